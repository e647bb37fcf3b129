/*
 * Builds the hint strings from the current lane bindings on every call, and LaneKeysText writes
 * them to its text, if it has one, each time it is enabled.
 */
#include "ui/kit/key_hints.h"

#include "engine/input/lane_keys.h"
#include "engine/ui/text.h"

std::string KeyHints::LaneKeys() { return "Lanes: " + engine::LaneKeys::Describe(); }

std::string KeyHints::LaneKey(int lane) {
    std::string out;
    for (SDL_Keycode key : engine::LaneKeys::Bindings(lane)) out += (out.empty() ? "" : " or ") + engine::LaneKeys::KeyLabel(key);
    return out.empty() ? "-" : out;
}

void LaneKeysText::OnEnable() {
    if (engine::Text* t = text.get()) t->text = KeyHints::LaneKeys() + (after.empty() ? "" : "\n" + after);
}
