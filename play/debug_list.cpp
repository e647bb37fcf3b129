/*
 * Puts three developer commands on the debug console, each a lambda that checks its words and then
 * calls one of the static methods, which need no list object. Bad arguments throw
 * std::invalid_argument with the usage text as its message. The no-death flag is a class-wide
 * value of GameController, so it outlives the level in which it was set.
 */
#include "play/debug_list.h"

#include <stdexcept>

#include "engine/prefs/prefs.h"
#include "engine/services/console.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/storage_registry.h"
#include "music/map_data.h"
#include "play/game_controller.h"

namespace {

// The one whole-number argument of a command; anything else fails the line with its usage.
int TakeNumber(const std::vector<std::string>& args, const char* usage) {
    if (args.size() != 1) throw std::invalid_argument(std::string("usage: ") + usage);
    size_t used = 0;
    int n = 0;
    try {
        n = std::stoi(args[0], &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The number must use up the whole word: "12x" reads as 12 but stops after 2 of 3 characters
    // and fails, as do "abc" and a value too large for int, on which stoi throws. "-1" passes, so
    // a command that wants no negatives checks for itself.
    if (used == 0 || used != args[0].size()) throw std::invalid_argument(std::string("usage: ") + usage);
    return n;
}

void NoArguments(const std::vector<std::string>& args, const char* usage) {
    if (!args.empty()) throw std::invalid_argument(std::string("usage: ") + usage);
}

}  // namespace

void DebugList::Start() {
    for (const auto& h : listTestObjects)
        if (engine::Object* o = h.get()) o->SetActive(false);
    RegisterCommands();
}

void DebugList::NotDie(int n) { GameController::notDie = n >= 0; }

void DebugList::UnlockStoryModeWeek(int week) {
    StorageRegistry::Instance().GamePrefsStore().SetCurrentWeekUnlock(week);
    // The store waits for a save; a developer's unlock should outlive the run.
    engine::Prefs::Save();
}

void DebugList::SwapCharacter() {
    LevelController* session = LevelController::ins.get();
    if (!session) return;
    // The session's flag flips even when no level is running; a stage already loaded also swaps at
    // once, so the two stay in step.
    session->isSwapCharacter = !session->isSwapCharacter;
    if (const GameController* level = GameController::THIS.get())
        if (MapData* map = level->mapData.get()) map->SwapCharacter();
}

void DebugList::RegisterCommands() {
    engine::Console::Register("kc", "Khong chet", [](const std::vector<std::string>& args) {
        const int n = TakeNumber(args, "kc N (N >= 0: health never ends the level; N < 0: it does again)");
        NotDie(n);
        return std::string(GameController::notDie ? "health loss cannot end the level" : "health loss ends the level");
    });
    engine::Console::Register("uw", "Unlock Story Mode", [](const std::vector<std::string>& args) {
        const int week = TakeNumber(args, "uw WEEK (a week from 0)");
        if (week < 0) throw std::invalid_argument("usage: uw WEEK (a week from 0)");
        UnlockStoryModeWeek(week);
        return "story unlocked to week " + std::to_string(week);
    });
    engine::Console::Register("sc", "Swap Character", [](const std::vector<std::string>& args) {
        NoArguments(args, "sc");
        // Checked before the swap because the reply below reads the flag through the same handle.
        if (!LevelController::ins) return std::string("no session: nothing to swap");
        SwapCharacter();
        return std::string(LevelController::ins->isSwapCharacter ? "sides swapped" : "sides back as the stage has them");
    });
}
