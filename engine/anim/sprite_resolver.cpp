#include "engine/anim/sprite_resolver.h"

#include <string>

#include "engine/render/texture.h"

namespace engine {

namespace {

SpriteResolverFn& Current() {
    static SpriteResolverFn fn;
    return fn;
}

}  // namespace

void SpriteResolver::Set(SpriteResolverFn resolver) { Current() = std::move(resolver); }

SpritePtr SpriteResolver::Resolve(std::string_view ref) {
    const SpriteResolverFn& fn = Current();
    return fn ? fn(ref) : LoadPicture(ref);
}

SpritePtr SpriteResolver::LoadPicture(std::string_view path) {
    return Sprite::FromTexture(Texture::Load(path), std::string(path));
}

}  // namespace engine
