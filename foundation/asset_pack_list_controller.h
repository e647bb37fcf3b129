#pragma once
// The list of pack rows: it finds the registry when it comes up; the rows are
// placed by whoever lays the list out.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class AssetPackInfoController;
class GameAssetManager;

class AssetPackListController : public engine::Component {
public:
    engine::Handle<AssetPackInfoController> assetPackInfoTemplate;
    engine::Handle<engine::Object> assetPackListContent;
    engine::Handle<GameAssetManager> gameAssetManager;

    void Awake() override;
};
