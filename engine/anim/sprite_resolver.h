#pragma once
// Turns the text a frame is named by ("chars/hero.png", "chars/hero.xml#idle0000")
// into a sprite. The atlas reader installs its own; until then a reference is
// the path of a whole picture in the assets folder.
#include <functional>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

using SpriteResolverFn = std::function<SpritePtr(std::string_view ref)>;

class SpriteResolver {
public:
    // An empty function puts the default back.
    static void Set(SpriteResolverFn resolver);
    // Null when the resolver finds nothing.
    static SpritePtr Resolve(std::string_view ref);
    // The default: the whole picture at that path (the fallback texture, with a log line, when it is missing).
    static SpritePtr LoadPicture(std::string_view path);
    // What Resolve does without a resolver set: "atlas.xml#frame" is a frame of an XML atlas,
    // anything else a whole picture.
    static SpritePtr Default(std::string_view ref);
};

}  // namespace engine
