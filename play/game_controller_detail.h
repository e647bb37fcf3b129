#pragma once
// What the level controller's files share: the session's values they read, the delay a note
// meets the line by, and numbers as the log writes them.
#include <charconv>
#include <string>

#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "ui/kit/setting_controller.h"

namespace game_controller_detail {

inline std::string Number(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

inline LevelController* Session() { return LevelController::ins.get(); }

inline int SessionDifficulty() {
    const LevelController* s = Session();
    return s ? static_cast<int>(s->gameDifficultMode) : static_cast<int>(DifficultMode::normal);
}

inline float NoteDelaySeconds() { return SettingController::timeNoteDelay() / 1000.0f; }

// The seconds a note's chart time lies before the moment its box meets the line.
inline float LineDelay() {
    return GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT + NoteDelaySeconds();
}

}  // namespace game_controller_detail
