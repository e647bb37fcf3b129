/*
 * Simulates particles in a fixed pool and draws each as a quad. Simulate ages and moves the live
 * ones, then spends the time step on emission; Emit fills free slots at the end of the live range.
 * Both keep live particles packed at the front, which the bounds and drawing loops rely on. In
 * local space, Prepare must run before Draw, since Draw places particles with the matrix it
 * stores.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_batch.h"
#include "engine/time/time.h"

namespace engine {

ParticleEmitter::ParticleEmitter() : rng_(0x9E3779B9u ^ static_cast<uint32_t>(creationIndex() * 2654435761u)) {
    // Zero is a fixed point of xorshift: the generator would return 0 forever.
    if (!rng_) rng_ = 1;
}

ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : Cloneable<ParticleEmitter, Renderer2D>(o),
      playOnAwake(o.playOnAwake),
      looping(o.looping),
      duration(o.duration),
      rateOverTime(o.rateOverTime),
      burstCount(o.burstCount),
      lifetime(o.lifetime),
      speed(o.speed),
      direction(o.direction),
      spread(o.spread),
      gravity(o.gravity),
      startSize(o.startSize),
      endSize(o.endSize),
      startColor(o.startColor),
      endColor(o.endColor),
      useUnscaledTime(o.useUnscaledTime),
      worldSpace(o.worldSpace),
      sprite_(o.sprite_),
      max_(o.max_),
      rng_(o.rng_ * 1103515245u + 12345u) {
    if (!rng_) rng_ = 1;
}

float ParticleEmitter::Random01() {
    // xorshift32: cheap, and a seed makes a run repeatable.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::EnsurePool() {
    if (pool_.size() != static_cast<size_t>(max_)) pool_.resize(static_cast<size_t>(max_));
}

void ParticleEmitter::SetMaxParticles(int n) {
    max_ = std::max(0, n);
    // Live particles past the new size are cut from the end before the pool shrinks, so the count
    // never exceeds it.
    count_ = std::min(count_, max_);
    EnsurePool();
}

void ParticleEmitter::Awake() {
    EnsurePool();
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    carry_ = 0;
    Emit(burstCount);
}

void ParticleEmitter::Stop() { playing_ = false; }
void ParticleEmitter::Clear() { count_ = 0; }

void ParticleEmitter::Emit(int n) {
    if (n <= 0) return;
    EnsurePool();
    // In local space the origin and rotation are left out here, because the emitter's matrix adds
    // them when drawing.
    const Vec3 origin = worldSpace ? transform().position() : Vec3{};
    const float baseAngle = direction + (worldSpace ? transform().worldRotationZ() : 0.0f);
    for (int k = 0; k < n && count_ < max_; ++k) {
        Particle& p = pool_[static_cast<size_t>(count_++)];
        // Spread is centred on the base angle: direction 90 with spread 30 gives 75 to 105
        // degrees.
        const float angle = (baseAngle + (Random01() - 0.5f) * spread) * kDeg2Rad;
        const float v = RandomIn(speed);
        p.position = origin;
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
        p.age = 0;
        // The floor keeps Draw from dividing age by a zero lifetime.
        p.lifetime = std::max(1e-4f, RandomIn(lifetime));
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, since the particle moved into this slot has not been aged yet.
            p = pool_[static_cast<size_t>(--count_)];  // the last live one takes its place
            continue;
        }
        p.velocity += gravity * dt;
        p.position += Vec3(p.velocity * dt);
        ++i;
    }
    // Emission follows the ageing loop, so new particles start moving on the next call.
    if (!playing_) return;
    float left = dt;
    // Splits a long step at cycle ends. Looping with duration 1, rate 10 and dt 2.5 from a fresh
    // cycle takes steps of 1, 1 and 0.5, emitting 10, 10 and 5 plus a burst at each of the two
    // restarts.
    while (left > 0 && playing_) {
        const float cycleLeft = std::max(0.0f, duration - cycleTime_);
        const float step = std::min(left, cycleLeft);
        carry_ += rateOverTime * step;
        // Whole particles are emitted and the fraction is kept: at 0.16 a frame, the seventh frame
        // reaches 1.12, emits one and carries 0.12.
        const int n = static_cast<int>(carry_);
        carry_ -= static_cast<float>(n);
        Emit(n);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ >= duration) {
            if (!looping) {
                playing_ = false;
            } else {
                cycleTime_ = 0;
                Emit(burstCount);
                if (duration <= 0) break;  // a zero cycle would spin
            }
        }
    }
}

void ParticleEmitter::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

Bounds ParticleEmitter::ComputeBounds(const Mat4& toWorld) const {
    Bounds b;
    for (int i = 0; i < count_; ++i) {
        const Vec3 p = worldSpace ? pool_[static_cast<size_t>(i)].position
                                  : toWorld.MultiplyPoint(pool_[static_cast<size_t>(i)].position);
        b.Encapsulate(p);
    }
    const float aspect = sprite_ && sprite_->rect.h > 0 ? sprite_->rect.w / sprite_->rect.h : 1;
    // Positions are centres, so the box grows by half the largest quad side; a wide sprite's width
    // exceeds its height by the aspect.
    b.Expand(std::max(startSize, endSize) * std::max(aspect, 1.0f) * 0.5f);
    return b;
}

Bounds ParticleEmitter::bounds() const { return ComputeBounds(transform().LocalToWorld()); }

Bounds ParticleEmitter::Prepare() {
    toWorld_ = worldSpace ? Mat4::Identity() : WorldMatrix(transform());
    return ComputeBounds(toWorld_);
}

void ParticleEmitter::Draw(const CameraView& view, SpriteBatch& batch) const {
    const Texture* tex = sprite_ && sprite_->texture ? sprite_->texture.get() : Texture::White().get();
    const Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    const float aspect = sprite_ && sprite_->rect.h > 0 ? sprite_->rect.w / sprite_->rect.h : 1;
    const Color tint = materialColor();
    const BlendMode blend = blendMode();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        // Stays below 1, because Simulate removes a particle once its age reaches its lifetime.
        const float t = p.age / p.lifetime;
        const float h = Lerp(startSize, endSize, t) * 0.5f, w = h * aspect;
        const Vec3 c = worldSpace ? p.position : toWorld_.MultiplyPoint(p.position);
        // Corners are offset along the world axes, so the emitter's rotation and scale move the
        // centres but do not turn or resize the quads.
        const Vec3 corners[4] = {{c.x - w, c.y + h, c.z}, {c.x + w, c.y + h, c.z}, {c.x + w, c.y - h, c.z},
                                 {c.x - w, c.y - h, c.z}};
        view.DrawQuad(batch, tex, blend, corners, uvs, Lerp(startColor, endColor, t) * tint);
    }
}

}  // namespace engine
