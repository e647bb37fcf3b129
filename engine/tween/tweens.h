#pragma once
// Makes tweens and runs them: every tween not inside a sequence steps once a
// frame in Phase::Update, on scaled time unless it asks for unscaled.
//
// A tween with a target (the Object helpers set it; SetTarget for the rest)
// checks it each step and dies quietly, with no callback, once it is gone.
// Kill by target or id reaches tweens running on their own, not ones inside a
// sequence (kill the sequence).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Object;

class Tweens {
public:
    // Generic: from get() when it starts to end. Other modules tween colours
    // and alpha of sprites and images this way, with their component as target.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    static Tween To(const Instance* target, std::function<float()> get, std::function<void(float)> set, float end,
                    float duration);
    static Tween To(const Instance* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                    float duration);
    static Tween To(const Instance* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                    float duration);
    static Tween To(const Instance* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                    float duration);
    // A number from one value to another, handed to onValue each step.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

    // An object's transform. Move is the world position; the rest are local.
    static Tween Move(Object* o, Vec3 to, float duration);
    static Tween LocalMove(Object* o, Vec3 to, float duration);
    static Tween LocalMoveX(Object* o, float to, float duration);
    static Tween LocalMoveY(Object* o, float to, float duration);
    static Tween Scale(Object* o, Vec3 to, float duration);
    static Tween Scale(Object* o, float to, float duration);
    // Local euler angles in degrees.
    static Tween Rotate(Object* o, Vec3 to, float duration);

    // Punches return to where they began; vibrato is the swings over the
    // duration and elasticity (0..1) how far they go back past rest.
    static Tween PunchPosition(Object* o, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Object* o, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Object* o, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Shakes jitter through vibrato random points within strength (per axis)
    // and end where they began; randomness 0..180 degrees, fadeOut shrinks them.
    static Tween ShakePosition(Object* o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    static Tween ShakeScale(Object* o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
    static Tween ShakeRotation(Object* o, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);

    static Sequence NewSequence();
    // Calls fn once after delay seconds.
    static Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);

    // Kills running tweens with this target or id; returns how many.
    static int Kill(const Instance* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Instance* target);
    static bool IsTweening(std::string_view id);
    // Tweens running on their own (sequences count once), finished ones kept alive too.
    static int ActiveCount();

    // One frame: the frame loop calls it with Time's deltas.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Frees every tween with no callbacks (shutdown and tests).
    static void Clear();
    // Shakes draw from this generator; a seed makes them repeat.
    static void SetRandomSeed(uint32_t seed);

private:
    friend class Tween;
    friend class Sequence;
    static Tween Add(std::unique_ptr<TweenNode> node);
    static std::unique_ptr<TweenNode> Detach(TweenNode* node);
    static void CompleteNode(TweenNode* node);
    template <class Match>
    static int KillWhere(Match match, bool complete);
};

}  // namespace engine
