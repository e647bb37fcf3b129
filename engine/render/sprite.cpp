#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromTexture(TexturePtr texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->name = name.empty() && texture ? texture->name() : std::move(name);
    s->texture = std::move(texture);
    return s;
}

}  // namespace engine
