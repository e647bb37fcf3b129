/*
 * Polls the keyboard each frame and turns key changes into calls on one Character. The number keys
 * are read before the arrows, so a mode picked in a frame already applies to an arrow pressed in
 * that same frame.
 */
#include "ui/test_character_controller.h"

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "music/character.h"

namespace {

// The position in this table is the lane number passed to the character, so the order matters:
// SDLK_UP is lane 2.
constexpr SDL_Keycode kLaneKeys[] = {SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT};

}  // namespace

void TestCharacterController::Awake() {
    if (!character) character = engine::World::FindObjectOfType<Character>();
}

void TestCharacterController::Update() {
    if (engine::Input::GetKeyDown(SDLK_0)) isShortMode = isMissMode = false;
    if (engine::Input::GetKeyDown(SDLK_1)) {
        isShortMode = true;
        isMissMode = false;
    }
    if (engine::Input::GetKeyDown(SDLK_2)) {
        isShortMode = false;
        isMissMode = true;
    }
    Character* singer = character.get();
    if (!singer) return;
    for (int lane = 0; lane < 4; ++lane) {
        if (engine::Input::GetKeyDown(kLaneKeys[lane])) {
            if (isShortMode)
                singer->Sing(lane);
            else if (isMissMode)
                singer->MissNote(lane);
            else
                singer->SingLongStart(lane);
        }
        // Sing and MissNote are one call per press, so a release matters to held notes alone.
        if (engine::Input::GetKeyUp(kLaneKeys[lane]) && !isShortMode && !isMissMode) singer->SingLongEnd(lane);
    }
}
