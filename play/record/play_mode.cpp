/*
 * Maps play modes and difficulties to fixed texts; the returned views point at string literals, so
 * they stay valid for the whole run and a caller need not keep a copy.
 */
#include "play/record/play_mode.h"

std::string_view PlayModeName(PlayMode mode) {
    switch (mode) {
        case PlayMode::FreePlay: return "FreePlay";
        case PlayMode::StoryMode: return "StoryMode";
        case PlayMode::EventMode: return "EventMode";
        case PlayMode::Challenge: return "Challenge";
        case PlayMode::LumboFreePlay: return "LumboFreePlay";
        case PlayMode::FreePlayShottingGame: return "FreePlayShottingGame";
        case PlayMode::NodeUp: return "NodeUp";
        case PlayMode::TwoDravik: return "TwoDravik";
    }
    // Reached by a value that no case lists, such as a number cast to PlayMode.
    return "FreePlay";
}

std::string_view DifficultyName(DifficultMode difficulty) {
    switch (difficulty) {
        case DifficultMode::easy: return "easy";
        case DifficultMode::normal: return "normal";
        case DifficultMode::hard: return "hard";
    }
    return "normal";
}
