#pragma once
// The ball of the ball-hop mode: it runs forward at the song's speed, hops in
// an arc from the platform it left to the next one, follows the finger (or the
// arrow keys) sideways, squashes and stretches with its motion, and at each
// platform either lands on it or falls through.
//
// The ball moves at the fixed step (FixedUpdate), so the same inputs give the
// same path on every machine; the pointer is read each frame and only sets
// where the drag wants the ball.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "music/lumbo/level_generator.h"

namespace engine {
class Camera;
}

// What the player's character does for a landed record.
enum class LumboSing { None, Sing, SingLongStart, SingLongEnd };

struct LumboLanding {
    const LumboPlatform* platform = nullptr;  // the platform landed on (valid during the call)
    float distance = 0;  // from the ball to a point 0.3 above the platform
    bool perfect = false;  // distance < PERFECT_DISTANCE
    LumboSing sing = LumboSing::None;
};

// What the ball asks of the level.
class LumboBallHost {
public:
    virtual ~LumboBallHost() = default;
    // Nothing moves while paused; the finger steers only while playing.
    virtual bool IsPaused() const = 0;
    virtual bool IsPlaying() const = 0;
    // Where the platform's object stands now (a moving platform swings away from its record).
    virtual engine::Vec3 PlatformPosition(const LumboPlatform& platform) const { return platform.position; }
    // A landing: hit effect, the platform's "Hit", singing, score, health, the line handling.
    // Called before the track advances. The platform's noteData is null on the first platform
    // and those after the last note: no singing and no line handling then.
    virtual void OnLanded(const LumboLanding& landing) = 0;
    // No platform under the ball: the backing plate flashes, the line handling, the
    // wrong-tap penalty and the miss pose, all for the missed platform's note.
    virtual void OnFellThrough(const LumboPlatform& missed) = 0;
    // The ball is back on platform: its swing stops and the music goes to songTime.
    virtual void OnRevived(const LumboPlatform& platform, float songTime) = 0;
};

class Player : public engine::Component {
public:
    static constexpr float MAX_HOP_HEIGHT = 4;
    static constexpr float kSteerLerp = 0.4f;      // of the way to the drag's target each step
    static constexpr float kMaxSideOffset = 5;
    static constexpr float kPointerReach = 100;    // the finger's ray against the ground
    static constexpr float kLandingRadius = 0.5f;
    static constexpr float kLandingRaise = 0.3f;   // the scored point above the platform
    // Keys move the ball this many units a second per unit of sensitivity.
    static constexpr float kKeySteerSpeed = 4;

    LumboBallHost* host = nullptr;
    LevelGenerator* generator = nullptr;
    // The camera the finger looks through (none: the main one).
    engine::Handle<engine::Camera> camera;
    engine::Object* jumpingPart = nullptr;  // the visible ball, a child; carries the body
    uint32_t groundLayer = 0;    // masks
    uint32_t platformLayer = 0;

    float SpeedMoving = 10;
    float jumpHeigh = 5;
    float baseSize = 1;
    float scaleMultiplyer = 1;
    // Steering factor; the level sets it from the "player_sensitivity" setting before StartMoving.
    float sensitivity = 0;

    float hopDistance = 0;
    float hopProgress = 0;
    float sideOffset = 0;
    bool isDragging = false;
    bool isMoving = false;
    engine::Vec3 velocity;
    engine::Vec3 lastPosition;
    float pressX = 0;  // ground x where the current drag began

    // The forward speed for the level: base plus the level's offset, times the song's
    // multiple for the difficulty and the boost rate.
    static float SpeedFor(float speedOffset, float songSpeedMultiple, float boostRate);
    void ChangeSpeed(float speedOffset, float songSpeedMultiple, float boostRate) {
        SpeedMoving = SpeedFor(speedOffset, songSpeedMultiple, boostRate);
    }

    // Height of the hop at progress p (0..1) between platforms distance apart.
    static float HopHeight(float progress, float distance, float jumpHeigh);
    // (w, w, l): thinner and longer the faster the ball moves.
    static engine::Vec3 SquashScale(float speedPerStep, float baseSize, float scaleMultiplyer);
    // What the character sings on landing on record (null: a platform without a note).
    static LumboSing SingFor(const LumboNoteRecord* record);

    void StartMoving();
    // The ball flies off forward under physics (song end, level lost).
    void StopMoving();
    // Before a level, right after the generator's Init.
    void Reset();
    // After a revival or a pause: back onto the platform last left.
    void Revive();

    // Steering. A drag steers relative to where it began, scaled by sensitivity.
    void PressAt(float groundX);
    void DragTo(float groundX);
    void Release();
    // Keys: -1 left, +1 right, 0 still; held until changed.
    void SetSteerAxis(float axis) { steerAxis_ = axis < -1 ? -1 : (axis > 1 ? 1 : axis); }
    float steerAxis() const { return steerAxis_; }

    // One fixed step of dt seconds (FixedUpdate runs it).
    void Tick(float dt);

    bool HasFromPlatform() const { return hasFrom_; }
    bool HasToPlatform() const { return hasTo_; }
    const LumboPlatform& fromPlatform() const { return from_; }
    const LumboPlatform& toPlatform() const { return to_; }
    engine::Vec3 backPlate() const { return back_; }
    // The song time the music goes back to on a revival.
    float RevivalSongTime() const;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Steer(float dt);
    void Hop();
    void Land();
    void Advance();
    void Squash();
    void PlaceOn(float depth, float x);
    engine::Rigidbody* Body();

    engine::Rigidbody* body_ = nullptr;
    bool hasFrom_ = false, hasTo_ = false, hasBack_ = false;
    LumboPlatform from_, to_;
    engine::Vec3 back_;
    bool hasDragTarget_ = false;
    float dragTarget_ = 0;
    float steerAxis_ = 0;
    bool pointerDrag_ = false;  // the current drag is the pointer's own
    engine::Vec3 facing_{0, 0, 1};
};

// The keyboard's steering: left arrow or A -1, right arrow or D +1, both or neither 0.
float LumboKeySteerAxis();
