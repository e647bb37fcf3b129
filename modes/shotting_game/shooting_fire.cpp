/*
 * Decides for one frame which notes are hit, held or let go, and reports each decision through the
 * caller's callbacks. Fire makes four passes: short then long notes against the strict area, then
 * the same against the wide area for notes not yet settled. The touched state lives in the boxes,
 * so the touch and release callbacks are expected to update it.
 */
#include "modes/shotting_game/shooting_fire.h"

#include <algorithm>

#include "modes/shotting_game/shooting_aim.h"
#include "play/box_base.h"
#include "play/game_controller.h"

namespace shooting_fire {

namespace {

bool Shootable(const BoxBase* box) { return box && !box->isOpponent && box->isShowNote; }

engine::Vec2 At(const BoxBase* box) { return {box->WorldX(), box->WorldY()}; }

void Call(const std::function<void(BoxBase*)>& fn, BoxBase* box) {
    if (fn) fn(box);
}

void Call(const std::function<void()>& fn) {
    if (fn) fn();
}

}  // namespace

void Fire(const Field& f, const Actions& a) {
    std::vector<const BoxBase*> handled;
    auto isHandled = [&](const BoxBase* b) { return std::find(handled.begin(), handled.end(), b) != handled.end(); };
    auto strict = [&](const BoxBase* b) { return shooting_aim::InStrictArea(f.sight, At(b), b->sizeY, f.noteHeight); };
    auto wide = [&](const BoxBase* b) { return shooting_aim::InWideArea(f.sight, At(b), b->sizeY, f.wideMargin); };
    // Set once a long note has been newly hit in this call. It keeps continuous fire from being
    // started twice, or stopped for another note let go in the same frame.
    bool looping = false;

    for (BoxBase* b : f.shortNotes) {
        if (!Shootable(b)) continue;
        const bool inside = strict(b);
        if (inside && !b->isTouched) {
            Call(a.touch, b);
            Call(a.shot);
        } else if (!inside && b->isTouched && !b->IsTouchEnd()) {
            Call(a.release, b);
        } else if (!inside) {
            // Not settled here, so the wide pass may still hit it.
            continue;
        }
        // A hit note still inside is settled too: the wide area, shorter below, must not let it go.
        handled.push_back(b);
    }
    for (BoxBase* b : f.longNotes) {
        // A long note outside the strict area is not released yet, since the wide area may still
        // hold it.
        if (!Shootable(b) || !strict(b)) continue;
        if (b->isTouched) {
            Call(a.hold, b);
        } else {
            Call(a.touch, b);
            // Two long notes met at once start one continuous fire.
            if (!looping) Call(a.shotLoop);
            looping = true;
        }
        handled.push_back(b);
    }
    for (BoxBase* b : f.shortNotes) {
        if (!Shootable(b) || isHandled(b)) continue;
        const bool inside = wide(b);
        if (inside && !b->isTouched) {
            Call(a.touch, b);
            Call(a.shot);
        } else if (!inside && b->isTouched && !b->IsTouchEnd()) {
            Call(a.release, b);
        }
    }
    for (BoxBase* b : f.longNotes) {
        if (!Shootable(b) || isHandled(b)) continue;
        const bool inside = wide(b);
        if (!inside) {
            if (b->isTouched && !b->IsTouchEnd()) {
                Call(a.release, b);
                if (!looping) Call(a.stopLoop);
            }
        } else if (b->isTouched) {
            Call(a.hold, b);
        } else {
            Call(a.touch, b);
            if (!looping) Call(a.shotLoop);
            looping = true;
        }
    }
}

// Short notes need no release here, as the caller passes only the long ones; untouched and
// finished notes are passed over.
void Release(const std::vector<BoxBase*>& longNotes, const Actions& a) {
    for (BoxBase* b : longNotes)
        if (Shootable(b) && b->isTouched && !b->IsTouchEnd()) {
            Call(a.release, b);
            Call(a.stopLoop);
        }
}

}  // namespace shooting_fire
