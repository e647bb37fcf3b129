#pragma once
// A particle system that draws itself: bursts at the start of each cycle,
// a steady rate while playing, lifetime, speed, direction and spread,
// gravity, size and colour over life, one sprite for all. Particles live in
// a pool sized once, so emitting allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/render/renderer2d.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleEmitter : public Cloneable<ParticleEmitter, Renderer2D> {
public:
    struct Range {
        float min = 1, max = 1;
    };
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    ParticleEmitter();
    // Settings only; the copy starts with no particles.
    ParticleEmitter(const ParticleEmitter& other);

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;       // seconds of one emission cycle
    float rateOverTime = 10;  // particles a second while playing
    int burstCount = 0;       // at the start of each cycle
    Range lifetime{1, 1};     // seconds
    Range speed{1, 1};        // world units a second
    float direction = 90;     // degrees: 0 is +x, 90 is up (plus the emitter's rotation)
    float spread = 0;         // degrees: the whole width of the cone around direction
    Vec2 gravity{0, 0};       // world units a second squared
    float startSize = 0.1f, endSize = 0.1f;  // world units (the sprite's height)
    Color startColor = Color::White(), endColor = Color::White();
    bool useUnscaledTime = false;
    // World space: particles stay where they were emitted when the emitter moves.
    // Local space: they move with it.
    bool worldSpace = true;

    // Null draws plain squares.
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    const SpritePtr& sprite() const { return sprite_; }
    // Pool size; particles beyond a smaller size are dropped.
    void SetMaxParticles(int n);
    int maxParticles() const { return max_; }
    void SetSeed(uint32_t seed) { rng_ = seed ? seed : 1; }

    // Starts a cycle with its burst; no effect while already playing.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emits now at the emitter (as many as the pool has room for).
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    // Playing or with live particles.
    bool IsAlive() const { return playing_ || count_ > 0; }
    int particleCount() const { return count_; }
    const Particle& particle(int i) const { return pool_[static_cast<size_t>(i)]; }

    // Advances by dt seconds (Update does this with the frame's delta).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;

    Bounds bounds() const override;
    Bounds Prepare() override;
    void Draw(const CameraView& view, SpriteBatch& batch) const override;

private:
    float Random01();
    float RandomIn(Range r) { return r.min + (r.max - r.min) * Random01(); }
    void EnsurePool();
    Bounds ComputeBounds(const Mat4& toWorld) const;

    SpritePtr sprite_;
    std::vector<Particle> pool_;  // live ones are [0, count_)
    int count_ = 0;
    int max_ = 100;
    bool playing_ = false;
    float cycleTime_ = 0;
    float carry_ = 0;  // fraction of a particle owed by the rate
    uint32_t rng_;
    Mat4 toWorld_;     // set by Prepare for local-space drawing
};

}  // namespace engine
