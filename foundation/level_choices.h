#pragma once
// The player's choices for the level about to be played that the layers below
// the session holder read: the level file's difficulty, the swapped sides and a
// custom song. The session holder (LevelController) is one and keeps them as
// its own fields; the level data and the music reach them through Current().
#include <memory>

#include "foundation/session_modes.h"

namespace engine {
class AudioClip;
}
struct RhythmData;  // the beat and onset analysis of a custom song

struct LevelChoices {
    DifficultMode gameDifficultMode = DifficultMode::normal;
    bool isSwapCharacter = false;
    std::shared_ptr<RhythmData> customSongData;
    std::shared_ptr<engine::AudioClip> customAudioClip;

    // The live session holder's choices; null while there is none.
    static const LevelChoices* Current() { return current_; }

protected:
    static inline const LevelChoices* current_ = nullptr;
};
