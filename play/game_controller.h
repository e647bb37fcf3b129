#pragma once
// The level play controller of a level scene. Stand-in: the reload the
// session holder's developer jumps ask for, and what the stage, its
// characters and the health bar use of the level; play itself comes later.
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "play/game_state.h"
#include "ui/scene_controller.h"

class Character;
class HealthBar;
class MapData;

class GameController : public SceneController {
public:
    // A level keeps the session as the menus left it.
    void Awake() override {}
    // Stops the background music and loads the session's game scene again at once.
    virtual void ReloadScene();

    // Set while the level loads and plays.
    GameState gameState = GameState::PREPARING;
    engine::Handle<MapData> mapData;
    engine::Handle<HealthBar> healthBar;
    // Shown while the stage is corrupted; a level without one never turns corrupted.
    engine::Handle<engine::Object> corruptedScreenEffect;
    // Tints of the opponent in and out of corrupted mode, for stages without a replacement character.
    std::optional<engine::Color> corruptedColor;
    std::optional<engine::Color> normalColor;

    bool isPlaying() const { return gameState == GameState::PLAYING; }
    // The song clock's beat event (the music controller's); none until the level has one.
    virtual engine::UiEvent<int>* GetBeatEvent() { return nullptr; }
    // Camera focus and stage zoom.
    virtual void FocusCharacter(Character*) {}
    virtual void SetMapZoom(float /*zoom*/, float /*duration*/) {}
    // Health ran out: the level decides what follows.
    virtual void PreGameOver() {}
    // Each half of the health bar takes its character's own colour when the character asks for it.
    virtual void LoadCustomCharacterHealthBar(Character* player, Character* opponent);
};
