#pragma once
// The free-play list's row templates as the scene lays them out: the song
// card with its difficulty, side and note-direction choices, the notice row,
// and the smaller song card of the unlock popup. Each builder wires the
// card's buttons to its own components.
#include <functional>

namespace engine {
class Object;
}
class SongUI;

class SongRowTemplate {
public:
    static constexpr const char* kNoticeText =
        "Play STORY MODE to unlock the songs below for free, or watch ads to open them now!";

    // Puts a mode's own row on the card (a plain SongUI when empty).
    using RowMaker = std::function<SongUI*(engine::Object* card)>;
    // A song row inset in its parent (a list cell); UnlockGroup/Highscore lies right under it.
    static SongUI* Create(engine::Object* parent, const RowMaker& makeRow = {});
    // The notice row inset in its parent.
    static engine::Object* CreateNotice(engine::Object* parent);
    // The popup's card: disc, name, singer and a play button.
    static SongUI* CreateCard(engine::Object* parent);
};
