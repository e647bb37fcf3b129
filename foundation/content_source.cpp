/*
 * Resolves relative paths to text, sprites, clips and animators, trying an installed pack's folder
 * before the build's assets. PackFile makes that choice for the loaders: a path means the pack has
 * the file, nothing means the build is asked. Once the pack's copy is chosen, a failure to read it
 * is not covered by the build's copy. The prefetch calls only start work early and return nothing.
 */
#include "foundation/content_source.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/sprite_resolver.h"
#include "engine/log/log.h"
#include "engine/render/atlas.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"

// An empty folder gives a source that reads the build alone, as a default one does.
ContentSource ContentSource::Pack(std::string folder) {
    ContentSource source;
    source.packFolder_ = std::move(folder);
    return source;
}

std::optional<std::string> ContentSource::PackFile(std::string_view rel) const {
    // The path is checked before it is joined to the folder, so a refused one never reaches the
    // file system.
    if (packFolder_.empty() || !engine::Resources::IsValidPath(rel)) return std::nullopt;
    std::string path = packFolder_ + "/" + std::string(rel);
    // With an error code the test does not throw; a file system error counts as the pack not
    // having the file, and so does a directory.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

bool ContentSource::Exists(std::string_view rel) const {
    return PackFile(rel).has_value() || (engine::Resources::IsValidPath(rel) && engine::Resources::AssetExists(rel));
}

std::optional<std::string> ContentSource::LoadText(std::string_view rel) const {
    if (auto path = PackFile(rel)) {
        std::ifstream in(*path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A failed read gives nothing, where an empty file gives an empty text.
        if (in.bad()) {
            engine::Log::Error("Could not read " + *path);
            return std::nullopt;
        }
        return text.str();
    }
    if (!engine::Resources::IsValidPath(rel) || !engine::Resources::AssetExists(rel)) return std::nullopt;
    return engine::Resources::LoadText(rel);
}

engine::SpritePtr ContentSource::LoadSprite(std::string_view ref) const {
    if (ref.empty()) return nullptr;
    // Splits an atlas reference: "ui.xml#star" looks for the file "ui.xml" and then the frame
    // "star"; without '#' the whole ref is a picture file.
    const size_t hash = ref.find('#');
    if (hash == std::string_view::npos) {
        if (auto path = PackFile(ref)) return engine::Sprite::FromTexture(engine::Texture::LoadFile(*path), std::string(ref));
    } else if (auto path = PackFile(ref.substr(0, hash))) {
        // If the pack has the atlas but not the frame, the result is null; the build's atlas of
        // the same name is not tried.
        engine::SpritePtr sprite = engine::Atlas::LoadFile(*path)->Get(ref.substr(hash + 1));
        if (!sprite) engine::Log::Warning("No frame '" + std::string(ref.substr(hash + 1)) + "' in atlas " + *path);
        return sprite;
    }
    return engine::SpriteResolver::Resolve(ref);
}

std::shared_ptr<engine::AudioClip> ContentSource::LoadClip(std::string_view rel) const {
    if (auto path = PackFile(rel)) return engine::AudioClip::LoadFile(*path);
    return engine::AudioClip::Load(rel);
}

std::shared_ptr<const engine::AnimatorController> ContentSource::LoadAnimator(std::string_view rel) const {
    if (auto path = PackFile(rel)) {
        // LoadText asks PackFile again and so reads the same pack copy; when it gives nothing, the
        // error text logged below stays empty.
        auto text = LoadText(rel);
        std::string error;
        auto controller = text ? engine::AnimatorController::Parse(*text, &error) : nullptr;
        if (!controller) {
            engine::Log::Error("Animator controller " + *path + " could not be read: " + error);
            return nullptr;
        }
        // Its frames come from the pack's sheets as well.
        return controller->WithFrames([source = *this](std::string_view ref) { return source.LoadSprite(ref); });
    }
    return engine::AnimatorController::Load(rel);
}

void ContentSource::PrefetchSprite(std::string_view ref) const {
    if (ref.empty()) return;
    // Without a '#', find gives npos and substr keeps the whole ref.
    const std::string_view before = ref.substr(0, ref.find('#'));
    if (before.ends_with(".xml")) {
        engine::Atlas::Prefetch(before);
        return;
    }
    if (auto path = PackFile(ref)) engine::Texture::PrefetchFile(*path);
    else engine::Texture::Prefetch(ref);
}

// Walks the record recursively: strings are tested by their ending or for ".xml#", arrays and
// objects are entered, and numbers, booleans and nulls are passed over. For objects only the
// values are looked at, not the keys.
void ContentSource::PrefetchPicturesOf(const engine::Json& record) const {
    if (record.is_string()) {
        const std::string& text = record.get_ref<const std::string&>();
        const bool atlasFrame = text.find(".xml#") != std::string::npos;
        if (atlasFrame || text.ends_with(".png") || text.ends_with(".xml")) PrefetchSprite(text);
        return;
    }
    if (record.is_structured())
        for (const auto& item : record) PrefetchPicturesOf(item);
}

void ContentSource::PrefetchClip(std::string_view rel) const {
    if (!rel.empty() && !PackFile(rel)) engine::AudioClip::Prefetch(rel);
}
