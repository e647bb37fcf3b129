/*
 * Carries out small scene effects, each in a component that works alone; the random ones pick an
 * index through RandomUtil and do nothing when their list is empty.
 */
#include "play/scene_helpers.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/services/video_clip_player.h"
#include "engine/time/time.h"
#include "foundation/random_util.h"

void ECdestroyMe::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= deathtimer) engine::World::Destroy(object());
}

void RadomParticles::Awake() {
    if (gos.empty()) return;
    // The list size is the upper bound, so Range must leave that bound out: three entries need
    // picks of 0, 1 or 2.
    const int pick = RandomUtil::Range(0, static_cast<int>(gos.size()));
    if (engine::Object* o = gos[static_cast<size_t>(pick)].get()) o->SetActive(true);
}

void RadomParticles::OnCloned(const engine::CloneMap& map) {
    for (auto& g : gos) g = map.Map(g);
}

void ChangeMaterialColor::ChangeColor() {
    if (!targetMaterial || colors.empty()) return;
    targetMaterial->SetColor(colors[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(colors.size())))]);
}

void AutoSetMainCamera::Awake() {
    if (engine::VideoClipPlayer* player = videoPlayer.get()) player->targetCamera = engine::Camera::main();
}

// If the object itself was switched off, activeSelf is already false and there is nothing left to
// hide.
void HideWhenDisabled::OnDisable() {
    // Switched off on an active object: the whole object goes.
    if (object()->activeSelf()) object()->SetActive(false);
}
