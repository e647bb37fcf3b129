#pragma once
// Types a text in letter by letter. Colour tags come whole and are closed on
// the way, so every step shows well-formed rich text in its final colours;
// only the letters that show count toward the time.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/tween/tween.h"

namespace engine {
class Text;
}

class TextTween {
public:
    // Letters (code points) that show, tags left out.
    static size_t VisibleLength(std::string_view richText);
    // The text up to its first `letters` letters, with the colours open there closed.
    static std::string VisiblePrefix(std::string_view richText, size_t letters);
    // Empties the text element and types `full` into it at secondsPerLetter,
    // on real time; completing the tween shows the whole text. The tween dies with the element.
    static engine::Tween Type(engine::Text* text, std::string full, float secondsPerLetter);
};
