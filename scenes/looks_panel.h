#pragma once
// The looks panel of the mode list: a chooser each for the player's
// character, the girlfriend, the opponent, the stage and the note skin,
// behind one row of tabs.
#include <vector>

namespace engine {
class Object;
}
class CharacterSelect;

namespace scenes {

struct LooksPanel {
    engine::Object* panel = nullptr;
    std::vector<CharacterSelect*> choosers;  // in tab order
    // Closes the open chooser and the panel.
    void Close() const;
};

// Built hidden under root; the button opens it on its first tab.
LooksPanel BuildLooksPanel(engine::Object* root);

}  // namespace scenes
