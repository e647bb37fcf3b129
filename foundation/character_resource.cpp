/*
 * Builds character entries from an id plus either a fixed sprite or a renderer, and Icon() later
 * picks between the two.
 */
#include "foundation/character_resource.h"

#include <utility>

engine::SpritePtr CharacterResource::Icon() const {
    if (iconSprite) return iconSprite;
    // The renderer is asked on each call, so the icon follows what it currently shows. The cast
    // yields null for a null pointer or a component that shows no sprite.
    if (auto* target = dynamic_cast<const engine::ISpriteTarget*>(iconRenderer.get())) return target->GetSprite();
    return nullptr;
}

std::shared_ptr<CharacterResource> CharacterResource::CreateWithSprite(std::string id, engine::SpritePtr sprite) {
    auto resource = std::make_shared<CharacterResource>();
    resource->id = std::move(id);
    resource->iconSprite = std::move(sprite);
    return resource;
}

std::shared_ptr<CharacterResource> CharacterResource::CreateWithRenderer(std::string id,
                                                                         engine::Component* renderer) {
    auto resource = std::make_shared<CharacterResource>();
    resource->id = std::move(id);
    resource->iconRenderer = renderer;
    return resource;
}
