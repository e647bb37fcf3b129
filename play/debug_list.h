#pragma once
// The developers' commands on the debug console (its key opens it in debug
// builds only; a release build never makes this list):
//   kc N   "Khong chet": N >= 0 keeps health loss from ending the level, N < 0 lets it again
//   uw N   "Unlock Story Mode": the story is unlocked up to week N
//   sc     "Swap Character": the player's and the opponent's sides change places
// The list hides its test objects when it starts, then registers the commands.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/singleton.h"

class DebugList : public Singleton<DebugList> {
public:
    std::vector<engine::Handle<engine::Object>> listTestObjects;

    void Start() override;

    static void NotDie(int n);
    static void UnlockStoryModeWeek(int week);
    static void SwapCharacter();
    // The three commands on the console (again: the console keeps the newest).
    static void RegisterCommands();
};
