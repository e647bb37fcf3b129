#pragma once
// The level play controller of a level scene. Stand-in: the reload the
// session holder's developer jumps ask for, and what the music timeline, the
// chart events, the stage, its characters and the health bar reach of the
// level; play itself comes with the level.
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "play/game_state.h"
#include "play/object_pool.h"
#include "ui/scene_controller.h"

class BeatTickEvent;
class Character;
class HealthBar;
class MapData;
class GameUI;
class MusicController;
class TextScoreBonusEffect;
namespace Vorn {
struct NoteEventItem;
}

class GameController : public SceneController {
public:
    engine::Handle<MusicController> musicController;  // the level's song clock (set with the scene)
    engine::Handle<MapData> mapData;                  // the level's stage, once loaded
    engine::Handle<HealthBar> healthBar;
    float boxSpeed = 0;  // world units a second

    // Set while the level loads and plays.
    GameState gameState = GameState::PREPARING;
    // Shown while the stage is corrupted; a level without one never turns corrupted.
    engine::Handle<engine::Object> corruptedScreenEffect;
    // Tints of the opponent in and out of corrupted mode, for stages without a replacement character.
    std::optional<engine::Color> corruptedColor;
    std::optional<engine::Color> normalColor;

    // A level keeps the session as the menus left it.
    void Awake() override {}
    // Stops the background music and loads the session's game scene again at once.
    void ReloadScene() override;
    // The music is ready: start play (mode 1 from the level's start, 0 after a revival).
    virtual void startGame(int /*mode*/) {}
    // Jumps the song and the chart ahead by seconds.
    virtual void SkipTime(float /*seconds*/) {}
    // A chart event's action (camera zoom, animation, character change, lyric, shake, speed).
    virtual void HandleEvent(const Vorn::NoteEventItem& /*item*/) {}

    bool isPlaying() const { return gameState == GameState::PLAYING; }
    // The song clock's beat event (the music controller's); none until the level has one.
    virtual BeatTickEvent* GetBeatEvent();
    // Camera focus and stage zoom.
    virtual void FocusCharacter(Character*) {}
    virtual void SetMapZoom(float /*zoom*/, float /*duration*/) {}
    // Health ran out: the level decides what follows.
    virtual void PreGameOver() {}
    // Each half of the health bar takes its character's own colour when the character asks for it.
    virtual void LoadCustomCharacterHealthBar(Character* player, Character* opponent);

    // ---- What the HUD and the judgement texts read and call; the level fills them in. ----
    engine::Handle<GameUI> gameUI;  // the level's screen layer
    int score = 0;
    int missCount = 0;
    float baseSpeed = 6.25f;       // the speed the judge windows are measured against
    bool isTwoDravikMode = false;  // set per scene
    engine::Handle<engine::Object> tTapArea;   // tap area on the tap line
    engine::Handle<engine::Object> tTapArea2;  // tap area on the top line, in the layouts that have one
    ObjectPool textTouchEffPool;               // the judgement texts
    // Percent, two decimals truncated; 100 before anything was judged.
    virtual float GetAccuracy() { return 100; }
    // The note speed over the base speed.
    virtual float GetSpeedRate() { return baseSpeed > 0 ? boxSpeed / baseSpeed : 1.0f; }
    // A judgement text from the pool or a new copy of the stage's template
    // (the game's own when the stage has none), under this level's object.
    virtual TextScoreBonusEffect* GetTextScoreBonusEffect();
    virtual void PauseGame() {}
    virtual void ResumeGame() {}
    // Health back (half or full) and the song rewound for another try.
    virtual void Revival(bool /*halfHealth*/) {}
    virtual void gameOver() {}
    virtual void GoToHome() {}
    virtual void ReplayLevel() {}
    virtual void StartLoadNextLevel() {}

private:
    engine::Handle<engine::Object> defaultTextEffect_;
};
