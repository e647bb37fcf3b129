/*
 * Takes over the trigger and the sight of a running shooting level through the level's steer
 * callback. Update watches for a new level and installs the callback once for each; the level then
 * calls Steer, which places the sight before it returns whether to fire.
 */
#include "modes/shotting_game/shooting_auto_play.h"

#include <cmath>
#include <limits>

#include "engine/time/time.h"
#include "modes/shotting_game/gun_controller.h"
#include "modes/shotting_game/shotting_game_controller.h"
#include "play/box_base.h"
#include "ui/kit/dialog.h"

void ShootingAutoPlay::OnEnable() { Dialog::advanceByItself = true; }

void ShootingAutoPlay::OnDisable() {
    Dialog::advanceByItself = false;
    if (ShottingGameController* level = level_.get()) level->steer = nullptr;
    if (ShottingGameController* level = level_.get())
        if (GunController* gun = level->gun()) gun->followInput = true;
}

void ShootingAutoPlay::Update() {
    auto* level = dynamic_cast<ShottingGameController*>(GameController::THIS.get());
    if (!level || level == level_.get()) return;
    level_ = level;
    engine::Handle<ShootingAutoPlay> self(this);
    level->steer = [self](ShottingGameController& l) {
        ShootingAutoPlay* me = self.get();
        return me && me->enabled() && me->Steer(l);
    };
}

bool ShootingAutoPlay::Steer(ShottingGameController& level) {
    GunController* gun = level.gun();
    // Done before the playing check, so the player's input does not move the gun while the level
    // waits either.
    if (gun) gun->followInput = false;
    if (!level.isPlaying()) return false;
    const float line = level.PerfectLineY(false);
    // Shot in the frame nearest its moment: at most half a frame's travel off the line.
    const float halfStep = level.boxSpeed * engine::Time::timeScale() * engine::Time::deltaTime() / 2;
    BoxBase* held = nullptr;
    BoxBase* next = nullptr;
    float nextDistance = std::numeric_limits<float>::max();
    float dueX = 0;
    int due = 0;
    level.ForEachUsedBox([&](BoxBase* box, bool) {
        if (box->isOpponent || !box->isShowNote || !box->IsMustTouch()) return;
        if (box->isTouched) {
            if (box->IsLongNote() && !box->IsTouchEnd()) held = box;
            return;
        }
        const float distance = box->WorldY() - line;
        // At speed 12 and 60 frames a second a note moves 0.2 a frame, so halfStep is 0.1. A note
        // 0.15 above the line waits, and is shot a frame later at -0.05.
        if (distance <= halfStep) {
            dueX += box->WorldX();
            ++due;
        } else if (distance < nextDistance) {
            nextDistance = distance;
            next = box;
        }
    });
    auto aim = [gun](float x) {
        if (gun) gun->SetSightX(x);
    };
    // A note that is due takes the sight even while a long one is held.
    if (held && !due) {
        aim(held->WorldX());
        return true;
    }
    if (due) {
        // Notes at -0.6 and 0.6 put the sight at 0, inside the 0.79 half width of both.
        aim(dueX / static_cast<float>(due));
        ++shots_;
        return true;
    }
    if (next) aim(next->WorldX());
    return false;
}
