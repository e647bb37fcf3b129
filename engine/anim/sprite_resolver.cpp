/*
 * Turns a frame reference into a sprite through one process-wide function that Set can replace, or
 * through Default when none is set.
 */
#include "engine/anim/sprite_resolver.h"

#include <string>

#include "engine/log/log.h"
#include "engine/render/atlas.h"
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
    return fn ? fn(ref) : Default(ref);
}

SpritePtr SpriteResolver::Default(std::string_view ref) {
    // The first '#' splits the reference: "chars/hero.xml#idle0000" has it at 14, giving atlas
    // "chars/hero.xml" and frame "idle0000". A missing frame logs a warning and returns null.
    const size_t hash = ref.find('#');
    if (hash == std::string_view::npos) return LoadPicture(ref);
    auto atlas = Atlas::Load(ref.substr(0, hash));
    SpritePtr sprite = atlas->Get(ref.substr(hash + 1));
    if (!sprite) Log::Warning("No frame '" + std::string(ref.substr(hash + 1)) + "' in atlas " + std::string(ref.substr(0, hash)));
    return sprite;
}

SpritePtr SpriteResolver::LoadPicture(std::string_view path) {
    return Sprite::FromTexture(Texture::Load(path), std::string(path));
}

}  // namespace engine
