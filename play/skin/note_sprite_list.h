#pragma once
// The frames of an animated note skin, on a note template beside its box:
// for each lane a sequence of pictures, the player's and the opponent's, for
// the head, the long-note body and its end cap. A renderer of the box that
// carries a frame animator plays its lane's sequence; the others keep the
// box's single pictures.
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

class NoteSpriteList : public engine::Cloneable<NoteSpriteList> {
public:
    // By lane: the frames of that lane, in order.
    using Sequences = std::vector<std::vector<engine::SpritePtr>>;

    Sequences iconSpriteList;
    Sequences iconSpriteListOpponent;
    Sequences lineSpriteList;
    Sequences lineSpriteListOpponent;
    Sequences lineEndSpriteList;
    Sequences lineEndSpriteListOpponent;
};
