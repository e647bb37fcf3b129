#pragma once
// A chooser whose cells come from a collection of characters: each start-up
// of the grid replaces the cells with one copy of the template per resource.
#include <memory>

#include "engine/core/handle.h"
#include "foundation/character_resource_collection.h"
#include "ui/character_select.h"

class CharacterSelectCell;

class CharacterResourceCollectionController : public CharacterSelect {
public:
    engine::Handle<CharacterSelectCell> characterResourceTemplate;
    std::shared_ptr<CharacterResourceCollection> collection;

    void Initialize() override;
};
