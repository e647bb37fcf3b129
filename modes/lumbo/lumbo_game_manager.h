#pragma once
// The ball-hop scene's manager: it holds the ball, the track and its platform
// objects, the colour theme and the ring effects; it resets a run, starts the
// ball once the music is under way and turns each landing into points.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/task/task.h"
#include "music/lumbo/level_generator.h"
#include "music/lumbo/player.h"
#include "engine/render/sprite.h"
#include "play/touched_state.h"

class Pool;
class GameTheme;

namespace Lumbo {

class LumboGameController;
class Platform;

class LumboGameManager : public engine::Component {
public:
    static inline engine::Handle<LumboGameManager> ins;

    int score = 0;
    int bestScore = 0;
    int star = 0;
    int round = 1;
    int perfectCount = 0;
    bool isRevival = false;
    int revivalTime = 0;
    engine::Handle<Player> player;
    std::unique_ptr<LevelGenerator> levelGenerator;
    engine::Handle<GameTheme> gameTheme;
    engine::Handle<LumboGameController> gameController;
    // Platform objects: still ones, moving ones (their child "Top" swings) and the plates under them.
    engine::Handle<Pool> platformPool;
    engine::Handle<Pool> movingPlatformPool;
    engine::Handle<Pool> platformBackPool;
    // A ring from the landing point in the theme's colour (the scene's ring pool).
    std::function<void(engine::Vec3 at, engine::Color colour)> playRing;
    // The camera that follows the ball, and the ground the finger's ray meets, kept level with it.
    engine::Handle<engine::Object> trackCamera;
    engine::Vec3 cameraOffset{0, 7, -14};
    engine::Handle<engine::Object> ground;
    // The lane pictures of the level's notes (entry lane remainder 4); empty: plain platforms.
    std::vector<engine::SpritePtr> notePictures;

    // The judgement of a landing this far from its point, and its points.
    static TouchedState Judge(float distance, int& points);

    // Makes the track for the level (the controller is its host). Before InitGame.
    void SetUp(LumboGameController& controller);
    void InitGame();
    void Replay() { InitGame(); }
    // Music on, then the ball runs once the song is past the level's start.
    void StartGame();
    void AddScore(float distance);

    // The objects of a laid platform, while it is in the window.
    Platform* ViewOf(const LumboPlatform& platform) const;
    Platform* BackOf(const LumboPlatform& platform) const;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    struct Views {
        engine::Handle<engine::Object> top;
        engine::Handle<engine::Object> back;
        bool moving = false;
    };
    void Laid(const LumboPlatform& platform);
    void Retired(const LumboPlatform& platform);
    engine::Task RunStart();

    std::map<int, Views> views_;  // by the platform's serial
    engine::TaskHandle startTask_;
};

}  // namespace Lumbo
