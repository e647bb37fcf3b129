#pragma once
// One character the player can choose: its id and where its icon comes from.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

struct CharacterResource {
    std::string id;
    // A component that shows a sprite (an engine::ISpriteTarget), may be absent.
    engine::Handle<engine::Component> iconRenderer;
    engine::SpritePtr iconSprite;

    const std::string& Id() const { return id; }
    // The sprite when there is one, else what the renderer shows, else none.
    engine::SpritePtr Icon() const;

    static std::shared_ptr<CharacterResource> CreateWithSprite(std::string id, engine::SpritePtr sprite);
    // renderer must be a component that is also an engine::ISpriteTarget.
    static std::shared_ptr<CharacterResource> CreateWithRenderer(std::string id, engine::Component* renderer);
};
