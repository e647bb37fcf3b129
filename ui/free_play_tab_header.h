#pragma once
// A tab of the free-play bar: a tab with an icon, and the story week it
// shows (week tabs only).
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "ui/kit/tab_header.h"

namespace engine {
class Image;
}

class FreePlayTabHeader : public TabHeader {
public:
    engine::Handle<engine::Image> icon;
    int week = 0;

    // A given sprite becomes the icon (shown); the icon then keeps the sprite's shape.
    void SetIcon(engine::SpritePtr sprite);
};
