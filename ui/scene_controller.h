#pragma once
// Base of every scene's controller. Stand-in: the scene names and the step a
// menu scene runs when it comes up; loading screens and switching come later.
#include "engine/core/component.h"

class SceneController : public engine::Component {
public:
    static constexpr const char* SCENE_HOME = "Home";
    static constexpr const char* SCENE_LEVEL_SELECT = "LevelSelect2";
    static constexpr const char* SCENE_GAME = "Game";
    static constexpr const char* SCENE_GAME_NOTE_UP = "GameDownToUp";
    static constexpr const char* SCENE_GAME_TWO_DRAVIK = "GameTwoDravik";
    static constexpr const char* SCENE_GAME_LUMBO = "LumboGame";
    static constexpr const char* SCENE_GAME_SHOTTING_GAME = "ShottingGame";

    void Awake() override { RestoreSessionForMenus(); }

protected:
    // Outside the session's level scene the menus undo what a level did: the
    // note direction goes back to falling notes and an edited song list is
    // rebuilt for it.
    void RestoreSessionForMenus();
};
