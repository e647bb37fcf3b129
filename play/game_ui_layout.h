#pragma once
// The level's screen as the game lays it out at 540 x 960 (and fits to other
// windows): the song time bar, the health bar with the characters' icons, the
// info line, the frame counter and the pause button across the top; the
// countdown in the middle; the skip buttons; and the pause, revival, result,
// game-over and week-clear screens, hidden until called. Everything is wired
// to the GameUI on the canvas.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "music/map_data_loader.h"

class FpsCounter;
class GameUI;
class HealthBar;
class MusicTimeBar;

class GameUILayout {
public:
    static constexpr int kSortingOrder = 10;
    static constexpr int kStoryBoxSortingOrder = MapDataLoader::kStoryBoxSortingOrder;
    static_assert(kStoryBoxSortingOrder == kSortingOrder - 1, "the story box sits right under the HUD");
    static constexpr float kStoryBoxLift = MapDataLoader::kStoryBoxLift;

    struct Built {
        GameUI* ui = nullptr;
        HealthBar* healthBar = nullptr;  // for the level's healthBar
        MusicTimeBar* timeBar = nullptr;
        FpsCounter* fps = nullptr;
        engine::Object* pausePanel = nullptr;
        engine::Object* pauseButton = nullptr;
    };

    // A canvas with the whole HUD, woken once everything is wired. makeUi puts
    // the GameUI (or a kind of it) on the canvas object; the plain one by default.
    static Built Build(const std::function<GameUI*(engine::Object* canvas)>& makeUi = {});
};
