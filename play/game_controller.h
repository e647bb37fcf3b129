#pragma once
// The level play controller of a level scene. Stand-in: the reload the
// session holder's developer jumps ask for, and what the music timeline and
// the chart events reach of it; play itself comes later.
#include "engine/core/handle.h"
#include "ui/scene_controller.h"

class MapData;
class MusicController;
namespace Vorn {
struct NoteEventItem;
}

class GameController : public SceneController {
public:
    engine::Handle<MusicController> musicController;  // the level's song clock (set with the scene)
    engine::Handle<MapData> mapData;                  // the level's stage, once loaded
    float boxSpeed = 0;                               // world units a second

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
};
