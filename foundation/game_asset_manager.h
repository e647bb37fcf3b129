#pragma once
// The registry of delivered content: the pack names by delivery kind (with
// the install, right after it, on demand), the bundles loaded from them and
// the loose sprites, kept across scene loads. A bundle here is an installed
// pack's folder.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_event.h"

struct AssetBundle {
    std::string name;
    std::string folder;  // absolute
};

class GameAssetManager : public engine::Component {
public:
    std::vector<std::string> discreteAssetNameList;
    std::vector<std::string> installtimeAssetPackNameList;
    std::vector<std::string> fastfollowAssetPackNameList;
    std::vector<std::string> ondemandAssetPackNameList;
    std::string discreteAssetPackName;
    std::map<std::string, std::shared_ptr<const AssetBundle>> AssetBundles;
    std::map<std::string, engine::SpritePtr> SpriteAssets;
    engine::UiEvent<> NewSpriteEvent;

    // Install-time names, then fast-follow, then on-demand (a new list).
    std::vector<std::string> GetAssetPackNameList() const;
    std::vector<std::string> GetAssetBundleNameList() const { return GetAssetPackNameList(); }
    bool IsSingleAssetBundleAssetPack(const std::string& name) const { return name != discreteAssetPackName; }
    const std::vector<std::string>& GetDiscreteAssetNameList() const { return discreteAssetNameList; }

    // A name given twice keeps the first bundle (and says so).
    void AddAssetBundle(const std::string& name, std::shared_ptr<const AssetBundle> bundle);
    std::shared_ptr<const AssetBundle> GetAssetBundleForName(const std::string& name) const;
    void AddSpriteAsset(const std::string& name, engine::SpritePtr sprite);

    // The whole picture as a sprite, pivot in the centre, 100 pixels a unit;
    // none when the bytes are not a picture.
    static engine::SpritePtr GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes);

    void Awake() override { object()->DontDestroyOnLoad(); }
};
