#pragma once
// The names the scenes are registered under. The scene controller answers to
// them too (SceneController::SCENE_GAME); code below the screen flow, such as
// the ads and the session holder, reads them here.

struct SceneNames {
    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_MODE_SELECT = "ModeSelect2";
    static constexpr const char* SCENE_LEVEL_SELECT = "LevelSelect2";
    static constexpr const char* SCENE_LEVEL_SELECT_TWO_DRAVIK = "LevelSelectTwoDravik";
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_GAME_NOTE_UP = "GameDownToUp";
    static constexpr const char* SCENE_GAME_TWO_DRAVIK = "GameTwoDravik";
    static constexpr const char* SCENE_GAME_CHALLENGE = "GameChallenge";
    static constexpr const char* SCENE_GAME_LUMBO = "LumboGame";
    static constexpr const char* SCENE_LEVEL_SELECT_LUMBO = "LevelSelectLumbo";
    static constexpr const char* SCENE_LEVEL_SELECT_SHOTTING_GAME = "LevelSelectShottingGame";
    static constexpr const char* SCENE_GAME_SHOTTING_GAME = "ShottingGame";
    static constexpr const char* SCENE_CHALLENGE = "Challenge";
};
