#pragma once
// One-line helpers for stages and menus: destroy after a while, show one of a
// few at random, a random colour from a list, the video on the main camera,
// hide the object when the component is switched off, and a plain marker.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/services/video_clip_player.h"

namespace engine {
class Material;
}  // namespace engine

class ECdestroyMe : public engine::Cloneable<ECdestroyMe> {
public:
    float deathtimer = 10;
    void Update() override;

private:
    float elapsed_ = 0;
};

class RadomParticles : public engine::Cloneable<RadomParticles> {
public:
    std::vector<engine::Handle<engine::Object>> gos;
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
};

class ChangeMaterialColor : public engine::Cloneable<ChangeMaterialColor> {
public:
    std::shared_ptr<engine::Material> targetMaterial;
    std::vector<engine::Color> colors;
    void ChangeColor();
};

class AutoSetMainCamera : public engine::Cloneable<AutoSetMainCamera> {
public:
    engine::Handle<engine::VideoClipPlayer> videoPlayer;
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override { videoPlayer = map.Map(videoPlayer); }
};

class HideWhenDisabled : public engine::Cloneable<HideWhenDisabled> {
public:
    void OnDisable() override;
};

// A marker with no behaviour of its own.
class sprite : public engine::Cloneable<sprite> {};
