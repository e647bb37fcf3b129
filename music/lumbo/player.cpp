/*
 * Drives the ball along the generator's track. Update turns touches into a drag target; Tick eases
 * sideOffset toward it, advances this object in depth, then lets Hop place the visible child and
 * Squash shape it. Hop works between copies of two platforms, and when progress reaches 1, Land
 * reports a hit or miss to the host and Advance shifts the pair along. Reset belongs after the
 * generator's Init and before StartMoving, so that the copies are taken anew from the fresh track.
 */
#include "music/lumbo/player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

using engine::Vec3;

float Player::SpeedFor(float speedOffset, float songSpeedMultiple, float boostRate) {
    return (LumboConstants::DEFAULT_BALL_SPEED + speedOffset) * songSpeedMultiple * boostRate;
}

float Player::HopHeight(float progress, float distance, float jumpHeigh) {
    // The shifted cosine is 0 at progress 0 and 1 and peaks at 0.5. With jumpHeigh 5, platforms 6
    // apart give a peak of 3; at 10 apart the peak would be 5 and is cut flat at 4.
    const float h = std::fabs(std::cos((progress - 0.5f) * engine::kPi)) * jumpHeigh * distance * 0.1f;
    return std::clamp(h, 0.0f, MAX_HOP_HEIGHT);
}

Vec3 Player::SquashScale(float speedPerStep, float baseSize, float scaleMultiplyer) {
    // With base 1, multiplier 1 and 0.2 units moved in the step, the ball is 0.8 wide and 1.2
    // long. The lower limits keep a fast ball from shrinking to nothing or turning inside out.
    const float w = std::clamp(baseSize - speedPerStep * scaleMultiplyer, 0.4f, 2.0f);
    const float l = std::clamp(baseSize + speedPerStep * scaleMultiplyer, 0.4f, 3.0f);
    return {w, w, l};
}

LumboSing Player::SingFor(const LumboNoteRecord* record) {
    // The first platform and those after the last note carry no note.
    if (!record) return LumboSing::None;
    // Length is tested first, so a short record gives Sing even when flagged as a continuation.
    // The middle segments of a long note fall through to None.
    if (record->length <= 2 * LumboConstants::SEGMENT_UNIT_TIME) return LumboSing::Sing;
    if (!record->isContinuation) return LumboSing::SingLongStart;
    if (record->isLastSegment) return LumboSing::SingLongEnd;
    return LumboSing::None;
}

void Player::Awake() {
    Body();
    isMoving = false;
}

engine::Rigidbody* Player::Body() {
    // The scene may hand over the visible ball after this component woke.
    if (!body_ && jumpingPart) body_ = jumpingPart->GetComponent<engine::Rigidbody>();
    return body_;
}

void Player::StartMoving() {
    isMoving = true;
    // The drag starts with the next press (or the finger already down), not from a stale point.
    isDragging = false;
    hasDragTarget_ = false;
}

void Player::StopMoving() {
    // A second call must not launch the body again. facing_ has length 1, so the ball leaves at
    // SpeedMoving along its last direction of travel, rising or falling included.
    if (!isMoving) return;
    isMoving = false;
    if (engine::Rigidbody* body = Body()) {
        body->SetKinematic(false);
        body->SetVelocity(facing_ * SpeedMoving);
    }
    velocity = {};
}

void Player::PlaceOn(float depth, float x) {
    isMoving = false;
    isDragging = false;
    hasDragTarget_ = false;
    if (engine::Rigidbody* body = Body()) body->SetKinematic(true);
    velocity = {};
    // Depth is kept on this object and the sideways offset on the child, so each is written to its
    // own transform.
    Vec3 p = transform().localPosition();
    p.z = depth;
    transform().SetLocalPosition(p);
    sideOffset = x;
    if (jumpingPart) {
        jumpingPart->transform().SetLocalPosition({x, 0, 0});
        jumpingPart->transform().SetLocalScale(Vec3::One() * baseSize);
        jumpingPart->transform().SetLocalEulerAngles({});
        // The first step after standing still measures from here, not from the origin.
        lastPosition = jumpingPart->transform().position();
    }
    facing_ = {0, 0, 1};
}

void Player::Reset() {
    // Clearing the flags is enough: Hop overwrites the old copies before it uses them.
    hasFrom_ = hasTo_ = hasBack_ = false;
    hopProgress = 0;
    hopDistance = 0;
    Vec3 first;
    if (generator && generator->PlatformCount() > 0) first = generator->GetSpecificPlatform(0).position;
    PlaceOn(first.z, first.x);
}

float Player::RevivalSongTime() const {
    // A platform lies at the depth the ball reaches PLATFORM_LEAD_TIME after its note.
    return from_.timePlay + LumboConstants::PLATFORM_LEAD_TIME;
}

void Player::Revive() {
    if (!hasFrom_) {
        PlaceOn(transform().localPosition().z, sideOffset);
        return;
    }
    // Asks for the platform's present place, since a moving one may have swung away from its
    // record. The from and to pair is kept, so the same hop starts over; PlaceOn clears isMoving,
    // so StartMoving is needed to run on.
    const Vec3 at = host ? host->PlatformPosition(from_) : from_.position;
    PlaceOn(at.z, at.x);
    if (host) host->OnRevived(from_, RevivalSongTime());
}

void Player::PressAt(float groundX) {
    isDragging = true;
    pressX = groundX;
    // The target is measured from the track's middle, so a press without movement eases the ball
    // toward x 0. Pressing at 1 and dragging to 3 with sensitivity 1.5 gives a target of 3.
    dragTarget_ = 0;
    hasDragTarget_ = true;
}

void Player::DragTo(float groundX) {
    if (!isDragging) return;
    dragTarget_ = (groundX - pressX) * sensitivity;
    hasDragTarget_ = true;
}

void Player::Release() {
    isDragging = false;
    hasDragTarget_ = false;
}

void Player::Update() {
    if (!host || !host->IsPlaying()) return;
    const int count = engine::Input::touchCount();
    const engine::Touch* touch = count > 0 ? &engine::Input::GetTouch(count - 1) : nullptr;
    if (!touch || !touch->isDown()) {
        // A release counts wherever the finger is, and a finger gone without an end ends its drag.
        if (pointerDrag_) Release();
        pointerDrag_ = false;
        return;
    }
    engine::Camera* view = camera ? camera.get() : engine::Camera::main();
    if (!view) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(view->ScreenPointToRay(touch->position), hit, kPointerReach, groundLayer))
        return;
    // A finger already down starts a new drag if StartMoving cancelled the old one or if something
    // other than the pointer began it; otherwise DragTo would measure from a stale pressX.
    if (touch->phase == engine::TouchPhase::Began || !isDragging || !pointerDrag_) {
        PressAt(hit.point.x);
        pointerDrag_ = true;
    } else {
        DragTo(hit.point.x);
    }
}

void Player::FixedUpdate() { Tick(engine::Time::fixedDeltaTime()); }

void Player::Tick(float dt) {
    if (host && host->IsPaused()) return;
    // Without a host the ball both steers and runs. Below, depth moves before Hop, which reads it,
    // and Squash comes last because it measures where Hop put the ball.
    if (!host || host->IsPlaying()) Steer(dt);
    if (!isMoving) return;
    Vec3 p = transform().localPosition();
    p.z += SpeedMoving * dt;
    transform().SetLocalPosition(p);
    Hop();
    Squash();
}

void Player::Steer(float dt) {
    float s = sideOffset;
    // Covers a share of the remaining distance per step, whatever dt is: from 0 toward 2 it goes
    // to 0.8, then 1.28. Changing the fixed step length therefore changes how quickly the drag
    // catches up.
    if (isDragging && hasDragTarget_) s = engine::Lerp(s, dragTarget_, kSteerLerp);
    s += steerAxis_ * kKeySteerSpeed * sensitivity * dt;
    sideOffset = std::clamp(s, -kMaxSideOffset, kMaxSideOffset);
}

void Player::Hop() {
    if (!generator || !jumpingPart) return;
    // The first two steps after Reset only take one platform each, while depth already advances.
    // The window must hold at least two platforms, as the lookup throws when the index is out of
    // range.
    if (!hasFrom_) {
        from_ = generator->GetSpecificPlatform(0);
        hasFrom_ = true;
        return;
    }
    if (!hasTo_) {
        to_ = generator->GetSpecificPlatform(1);
        hasTo_ = true;
        return;
    }
    if (!hasBack_) {
        back_ = generator->GetSpecificPlatformBack(1);
        hasBack_ = true;
    }
    const Vec3 a = host ? host->PlatformPosition(from_) : from_.position;
    const Vec3 b = host ? host->PlatformPosition(to_) : to_.position;
    // Includes the sideways gap, so wide lane changes hop higher, whereas progress below depends
    // on depth alone.
    hopDistance = (b - a).Length();
    const float span = b.z - a.z;
    const float z = transform().localPosition().z;
    // Two platforms at one depth: the hop is over at once rather than dividing by zero.
    hopProgress = span > 0 ? std::clamp((z - a.z) / span, 0.0f, 1.0f) : 1.0f;
    const float height = HopHeight(hopProgress, hopDistance, jumpHeigh);
    jumpingPart->transform().SetLocalPosition({sideOffset, height, 0});
    if (hopProgress >= 1) Land();
}

void Player::Land() {
    const Vec3 ball = jumpingPart->transform().position();
    // Physics overlap alone decides hit or miss; the distance below only grades a hit.
    const bool touched = !engine::Physics::OverlapSphere(ball, kLandingRadius, platformLayer).empty();
    if (touched) {
        const Vec3 at = host ? host->PlatformPosition(to_) : to_.position;
        LumboLanding landing;
        landing.platform = &to_;
        landing.distance = (ball - (at + Vec3{0, kLandingRaise, 0})).Length();
        landing.perfect = landing.distance < LumboConstants::PERFECT_DISTANCE;
        landing.sing = SingFor(to_.noteData);
        if (host) host->OnLanded(landing);
    } else if (host) {
        host->OnFellThrough(to_);
    }
    // Must follow the host calls, which are handed to_ itself; Advance overwrites it.
    Advance();
}

void Player::Advance() {
    // Taken as copies, so from_ stays readable after the generator retires its own record.
    // GetNextPlatform moves the window on, so it runs once per hop.
    from_ = to_;
    to_ = generator->GetNextPlatform();
    back_ = generator->GetSpecificPlatformBack(1);
    hasBack_ = true;
}

void Player::Squash() {
    const Vec3 now = jumpingPart ? jumpingPart->transform().position() : transform().position();
    // Displacement per fixed step, not per second.
    velocity = now - lastPosition;
    lastPosition = now;
    const float speed = velocity.Length();
    if (!jumpingPart) return;
    // A ball at rest keeps its last facing, which also avoids dividing by zero.
    if (speed > 0) {
        facing_ = velocity / speed;
        const float yaw = std::atan2(facing_.x, facing_.z) * engine::kRad2Deg;
        // Climbing gives a negative pitch. The clamp stops rounding just past 1 from making asin
        // return NaN.
        const float pitch = -std::asin(std::clamp(facing_.y, -1.0f, 1.0f)) * engine::kRad2Deg;
        jumpingPart->transform().SetLocalEulerAngles({pitch, yaw, 0});
    }
    jumpingPart->transform().SetLocalScale(SquashScale(speed, baseSize, scaleMultiplyer));
}

float LumboKeySteerAxis() {
    using engine::Input;
    const bool left = Input::GetKey(SDL_SCANCODE_LEFT) || Input::GetKey(SDL_SCANCODE_A);
    const bool right = Input::GetKey(SDL_SCANCODE_RIGHT) || Input::GetKey(SDL_SCANCODE_D);
    return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
}
