#pragma once
// What an ad slot of our own shows instead of a stranger's ad: a picture with
// faces over its foot and a few words saying what it is. The game fills these
// from its content; the engine only draws them.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct AdPromotion {
    std::string kicker;  // what it is, small, above the title
    std::string title;
    std::string body;    // lines split by '\n'
    std::string action;  // the call on the card's button strip
    std::string picture;  // asset path of the art across the card's top; may be empty
    float pictureFocusY = 0.5f;  // the picture's height kept in view (0 top, 1 bottom)
    std::vector<std::string> faces;  // asset paths, drawn in a row over the picture's foot
    Color accent{0.98f, 0.44f, 0.66f, 1};
};

}  // namespace engine
