#pragma once
// Words that tell a desktop player which keys do what, read from the lane
// keys as they are bound when the words come up (so a rebinding shows).
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class KeyHints {
public:
    static constexpr const char* kNoteDelay = "Notes early or late? Note delay is in SETTINGS on the title screen";
    // The same where room is short (the title screen is where SETTINGS is).
    static constexpr const char* kNoteDelayShort = "Notes early or late? SETTINGS \u203a Note delay";

    // "Lanes: D F J K or ← ↓ ↑ →".
    static std::string LaneKeys();
    // One lane's keys: "F or ↓"; "-" for a lane without a key.
    static std::string LaneKey(int lane);
};

// Keeps a text on the lane keys: its words are rewritten each time it comes up.
class LaneKeysText : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    // Lines after the lane keys' line ("\n" + this), may be empty.
    std::string after;

    void OnEnable() override;
};
