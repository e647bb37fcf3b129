/*
 * Moves and zooms a level's view by starting tweens, with the focus and zoom state read from and
 * written to the level itself. Focusing a character slides the background and leaves the camera
 * alone; focusing an object moves the camera, and character requests are dropped while that lasts.
 * An object focus runs in steps: a tween to the target, a call back to the level on arrival, then
 * a per-frame follow that needs the level's timer flag on. The opening zoom locks character focus
 * until its pull-back time has passed.
 */
#include "play/camera_focus.h"

#include <cmath>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "music/bpm_tick.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "play/game_controller.h"

namespace {

// std::to_string writes six decimals, so the trailing zeros go first and then a bare point:
// 0.400000 becomes "0.4" and 2.000000 becomes "2".
std::string Text(float value) {
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

// A character's fixed focus transform wins and gives both x and y. Without one only x is worked
// out and y stays 0, which FocusCharacter takes as "put the stage back at height 0".
engine::Vec3 CameraFocus::FocusPoint(const Character& c) const {
    if (const engine::Object* fixed = c.GetFocusTransform()) {
        const engine::Vec3 p = fixed->transform().position();
        return {p.x, p.y, 0};
    }
    const MapData* map = level_.mapData.get();
    const Character* me = map ? map->myPlayer.get() : nullptr;
    const Character* op = map ? map->opPlayer.get() : nullptr;
    const float x = c.GetCenterPosition().x;
    // The edge that faces the other singer, so both stay in view.
    const bool standsRight = (&c == me && op && x > op->GetCenterPosition().x) ||
                             (&c == op && me && x > me->GetCenterPosition().x);
    // With the two singers at x 4 and -4, the one at 4 gives its left edge and the one at -4 its
    // right. A character that is neither singer, or has no partner to compare with, gives its
    // right edge.
    return {standsRight ? c.GetLeftPosition().x : c.GetRightPosition().x, 0, 0};
}

void CameraFocus::FocusCharacter(Character* c) {
    if (level_.isFocusingObject) return;
    level_.focusedCharacter = c;
    level_.timeSinceLastPress = 0;
    engine::Object* background = level_.background.get();
    if (!background) return;
    engine::Tweens::Kill(background);
    const engine::Vec3 at = background->transform().position();
    // No character, or a locked focus, centres the stage at x 0 and keeps its height. The request
    // was already recorded in focusedCharacter above, so the lock holds back the slide, not the
    // bookkeeping.
    if (!c || level_.isFocusLocked) {
        engine::Tweens::Move(background, {0, at.y, at.z}, kMoveSeconds);
        return;
    }
    const engine::Vec3 focus = FocusPoint(*c);
    // The background moves opposite to the focus: at x 1 with the focus at x 4 it goes to -3, and
    // the focus lands on 0.
    engine::Tweens::Move(background, {at.x - focus.x, focus.y == 0 ? 0 : at.y - focus.y, 0}, kMoveSeconds);
}

void CameraFocus::FocusObject(engine::Object* target) {
    level_.isFocusingObject = true;
    level_.focusedObject = target;
    level_.focusObjectElapsed = 0;
    if (engine::Object* background = level_.background.get()) engine::Tweens::Kill(background);
    engine::Camera* camera = level_.mainCamera.get();
    if (!camera || !target) return;
    const engine::Vec3 p = target->transform().position();
    // The tween may finish after the level has gone, so the callback holds a handle and asks it
    // again on arrival.
    engine::Handle<GameController> owner(&level_);
    engine::Tweens::Move(camera->object(), {p.x, p.y, kCameraZ}, kMoveSeconds).OnComplete([owner] {
        if (GameController* level = owner.get()) level->OnFocusObjectReached();
    });
}

void CameraFocus::UpdateFocusObject() {
    if (!level_.isFocusingObject || !level_.isFocusObjectTimerOn) return;
    engine::Camera* camera = level_.mainCamera.get();
    engine::Object* target = level_.focusedObject.get();
    // A duration of -1 holds without a time limit; otherwise the follow lasts until the elapsed
    // time reaches it. The clock advances here alone, so the half-second travel before the timer
    // flag is set does not count.
    const bool holding = level_.focusObjectDuration == -1 || level_.focusObjectElapsed < level_.focusObjectDuration;
    // An object that has gone ends its focus like a hold that ran out.
    if (holding && target) {
        level_.focusObjectElapsed += engine::Time::deltaTime();
        if (camera) {
            const engine::Vec3 p = target->transform().position();
            camera->transform().SetPosition({p.x, p.y, kCameraZ});
        }
        return;
    }
    level_.isFocusingObject = false;
    level_.isFocusObjectTimerOn = false;
    level_.focusObjectDuration = -1;
    level_.focusedObject.reset();
    if (camera) engine::Tweens::Move(camera->object(), {0, 0, kCameraZ}, kMoveSeconds);
}

void CameraFocus::SetCameraZoom(float zoom, float duration) {
    engine::Camera* camera = level_.mainCamera.get();
    if (!camera) return;
    // Written as a negated "greater than" so that a NaN zoom is refused too, which a plain "less
    // or equal" would let through.
    if (!(zoom + 1 > kMinZoomFactor)) {
        engine::Log::Warning("A camera zoom of " + Text(zoom) + " is ignored: the camera goes back to its size");
        zoom = 0;
    }
    engine::Tweens::Kill(camera);
    // A smaller orthographic size is a closer view: a base size of 7 with zoom 0.4 gives 7 / 1.4 =
    // 5.
    const float size = level_.baseCameraSize / (zoom + 1);
    if (!(duration > 0)) {
        camera->orthographicSize = size;
        return;
    }
    engine::Tweens::To(
        camera, [camera] { return camera->orthographicSize; }, [camera](float v) { camera->orthographicSize = v; },
        size, duration);
}

void CameraFocus::SetMapZoom(float zoom, float duration) {
    float z = zoom + 1;
    if (std::fabs(z) < kMinZoomFactor) {
        engine::Log::Warning("A map zoom of " + Text(zoom) + " is ignored: the map goes back to its size");
        z = 1;
    }
    // Stored before the map is looked up, so the level keeps the zoom asked for even when there is
    // no map to scale.
    level_.mapZoom = z;
    MapData* map = level_.mapData.get();
    if (!map) return;
    engine::Object* o = map->object();
    engine::Tweens::Kill(kMapZoomId);
    // A negative factor shrinks instead of mirroring: with a base scale of 1, zoom 1 gives z 2 and
    // scale 2, while zoom -3 gives z -2 and scale 0.5.
    const float scale = z < 0 ? -level_.baseMapScale / z : z * level_.baseMapScale;
    if (!(duration > 0)) {
        o->transform().SetLocalScale(engine::Vec3::One() * scale);
        return;
    }
    engine::Tweens::Scale(o, scale, duration).SetId(kMapZoomId);
}

engine::Task CameraFocus::FirstZoom(GameController* level) {
    if (level->isFirstZoomDone) co_return;
    // Set before the first wait, so a second call made while this one is still running returns at
    // once.
    level->isFirstZoomDone = true;
    level->isFocusLocked = true;
    level->SetCameraZoom(kFirstZoom, 0);
    co_await engine::EndOfFrame();
    int bpm = level->musicController ? level->musicController->bpm : BPMTick::kDefaultBpm;
    if (bpm < 1) {
        engine::Log::Warning("The first zoom has no tempo to follow: " + std::to_string(BPMTick::kDefaultBpm) +
                             " beats a minute are used");
        bpm = BPMTick::kDefaultBpm;
    }
    // At 100 beats a minute this is 150 / 100 = 1.5 seconds, or 2.5 beats of 0.6 seconds. The
    // tempo was raised to at least 1 above, so the division holds.
    const float back = kFirstZoomBeatsTimes60 / static_cast<float>(bpm);
    level->SetCameraZoom(0, back);
    co_await engine::WaitSeconds(back);
    level->isFocusLocked = false;
}
