#pragma once
// Shows a world object (a singing character, a stage, a note skin) inside a
// UI rect: every visible sprite renderer under the watched root is drawn as a
// UI image, placed as it stands relative to the root and stacked by its
// sorting order. The menus have no world camera, so this is how their
// previews and dancing week pictures reach the screen; animations play on
// through the renderers as usual.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class WorldSpritePreview : public engine::Component {
public:
    // The world object shown; its own position is the rect's centre.
    engine::Handle<engine::Object> root;
    // Canvas units per world unit.
    float unitScale = 60;
    // A point of the root's space shown at the rect's centre.
    engine::Vec2 focus{0, 0};

    // Images drawn last frame (tests).
    int shownCount() const { return shown_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Mirror {
        engine::Handle<engine::SpriteRenderer> source;
        engine::Handle<engine::Image> image;
    };
    engine::Image* ImageFor(size_t index);
    void HideFrom(size_t index);

    std::vector<Mirror> mirrors_;
    int shown_ = 0;
};
