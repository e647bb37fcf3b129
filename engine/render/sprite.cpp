/*
 * Builds a sprite covering a whole texture and converts a sprite's pixel rectangle to texture
 * coordinates.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromTexture(TexturePtr texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // The texture's name is read before the pointer is moved away on the next line.
    s->name = name.empty() && texture ? texture->name() : std::move(name);
    s->texture = std::move(texture);
    return s;
}

Rect Sprite::uvRect() const {
    if (!texture || texture->isFallback() || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // A rect at x 64 and 32 wide in a 256-pixel texture gives u 0.25 and width 0.125.
    return {rect.x / tw, rect.y / th, rect.w / tw, rect.h / th};
}

}  // namespace engine
