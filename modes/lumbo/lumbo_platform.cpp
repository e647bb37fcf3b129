/*
 * Runs a platform's feedback as tweens under two separate targets: the dip belongs to the body
 * object, the fail flash to the platform itself. Stopping one therefore leaves the other running,
 * and Reset ends only the flash. The swing uses no tween; Update works it out each frame from the
 * phase while swinging is on.
 */
#include "modes/lumbo/lumbo_platform.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/quad_renderer3d.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

namespace Lumbo {

namespace {

void SetAlpha(engine::QuadRenderer3D* r, float a) {
    if (r) r->color.a = a;
}

}  // namespace

void Platform::Hit(bool perfect) {
    if (engine::Animator* a = anim.get()) {
        a->SetTrigger("Hit");
        if (perfect) a->SetTrigger("Perfect");
    }
    // A small dip under the ball, deeper on a perfect landing.
    if (engine::Object* o = body.get()) {
        // An interrupted dip would leave the body off its place, and the new punch would start
        // from there; stop it and return to zero first.
        engine::Tweens::Kill(o);
        o->transform().SetLocalPosition({0, 0, 0});
        engine::Tweens::PunchPosition(o, {0, perfect ? -0.35f : -0.2f, 0}, 0.25f, 4, 0.5f).SetTarget(o);
    }
}

void Platform::Reset() {
    engine::QuadRenderer3D* body = meshRenderer.get();
    if (!body) return;
    engine::Tweens::Kill(this);
    SetAlpha(body, 0);
}

void Platform::PlayFailEff() {
    engine::QuadRenderer3D* body = meshRenderer.get();
    if (!body) return;
    engine::Tweens::Kill(this);
    // The tween's callbacks hold a handle, not the raw pointer, so a quad destroyed during the
    // flash is skipped.
    engine::Handle<engine::QuadRenderer3D> h(body);
    auto get = [h] { return h ? h->color.a : 0.0f; };
    auto set = [h](float a) { SetAlpha(h.get(), a); };
    engine::Sequence flash = engine::Tweens::NewSequence();
    flash.Append(engine::Tweens::To(get, set, 1.0f, kFlashSeconds)).Append(engine::Tweens::To(get, set, 0.0f, kFlashSeconds));
    // Each loop goes to full alpha and back in 0.2 s, so three loops take 0.6 s and end clear.
    flash.SetLoops(kFlashTimes);
    flash.SetTarget(this);
}

void Platform::SetSprite(int lane, engine::SpritePtr picture) {
    // Kept as given; the overload without a picture wraps the lane first.
    noteID = lane;
    if (engine::QuadRenderer3D* r = sprite.get()) {
        r->SetVisible(true);
        r->SetSprite(std::move(picture));
    }
}

void Platform::SetSprite(int lane) {
    // Wraps negative lanes too: 5 becomes 1, and -1 becomes 3.
    noteID = ((lane % 4) + 4) % 4;
    engine::SpritePtr picture =
        static_cast<size_t>(noteID) < noteSprites.size() ? noteSprites[static_cast<size_t>(noteID)] : nullptr;
    SetSprite(noteID, std::move(picture));
    if (engine::QuadRenderer3D* r = sprite.get())
        r->color = static_cast<size_t>(noteID) < noteColours.size() ? noteColours[static_cast<size_t>(noteID)]
                                                                   : engine::Color::White();
}

void Platform::HideSprite() {
    noteID = 0;
    if (engine::QuadRenderer3D* r = sprite.get()) r->SetVisible(false);
}

float Platform::SwingOffset(float phase) {
    // With a 2 s period, phase 0.5 gives 1.5, phase 1 gives 0 and phase 1.5 gives -1.5.
    return kSwingReach * std::sin(phase * 2 * engine::kPi / kSwingPeriod);
}

void Platform::OnCloned(const engine::CloneMap& map) {
    anim = map.Map(anim);
    body = map.Map(body);
    sprite = map.Map(sprite);
    meshRenderer = map.Map(meshRenderer);
    // The note record and the swing belong to the source platform; a copy starts without either.
    noteData = nullptr;
    swinging = false;
}

void Platform::Update() {
    if (!swinging) return;
    swingPhase += engine::Time::deltaTime();
    engine::Vec3 p = transform().position();
    // Set from the centre rather than added to the last x, so frame steps never build up drift.
    p.x = swingCentre + SwingOffset(swingPhase);
    transform().SetPosition(p);
}

}  // namespace Lumbo
