/*
 * Keeps bundles and loose sprites in two maps by name and builds sprites from picture bytes. The
 * maps follow different rules for a repeated name: bundles keep the first entry, sprites take the
 * latest.
 */
#include "foundation/game_asset_manager.h"

#include "engine/log/log.h"
#include "engine/render/texture.h"

std::vector<std::string> GameAssetManager::GetAssetPackNameList() const {
    std::vector<std::string> names = installtimeAssetPackNameList;
    // Appending in this order is what callers see; a pack listed under two kinds appears twice.
    names.insert(names.end(), fastfollowAssetPackNameList.begin(), fastfollowAssetPackNameList.end());
    names.insert(names.end(), ondemandAssetPackNameList.begin(), ondemandAssetPackNameList.end());
    return names;
}

void GameAssetManager::AddAssetBundle(const std::string& name, std::shared_ptr<const AssetBundle> bundle) {
    if (!AssetBundles.emplace(name, std::move(bundle)).second)
        engine::Log::Warning("Asset bundle " + name + " is already registered; the first one stays");
}

std::shared_ptr<const AssetBundle> GameAssetManager::GetAssetBundleForName(const std::string& name) const {
    auto it = AssetBundles.find(name);
    // An unknown name gives null, so callers must check.
    return it == AssetBundles.end() ? nullptr : it->second;
}

void GameAssetManager::AddSpriteAsset(const std::string& name, engine::SpritePtr sprite) {
    // Stored before the event fires, so a listener already finds the new sprite under its name.
    SpriteAssets[name] = std::move(sprite);
    NewSpriteEvent.Invoke();
}

engine::SpritePtr GameAssetManager::GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    engine::TexturePtr texture = engine::Texture::FromBytes(bytes.data(), bytes.size(), "raw image");
    if (!texture) return nullptr;
    // Works on a copy, so the settings below change this sprite alone.
    auto sprite = std::make_shared<engine::Sprite>(*engine::Sprite::FromTexture(texture, "raw image"));
    sprite->pivot = {0.5f, 0.5f};
    sprite->pixelsPerUnit = 100;
    return sprite;
}
