#pragma once
// Cycles a picture through a list of sprites, one every timeChange seconds,
// on the image or sprite renderer of its object. Stand-in: the frame player
// the level's lanes and splashes use; the other UI animation helpers come
// with the menus.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class ImageAnimate : public engine::Cloneable<ImageAnimate> {
public:
    std::vector<engine::SpritePtr> spriteList;
    float timeChange = 0.05f;  // seconds a frame
    bool isLoop = true;
    bool autoPlay = true;

    ImageAnimate() = default;
    // Settings only: a copy finds its own picture.
    ImageAnimate(const ImageAnimate& other);

    void Start() override;
    void Update() override;

    // From the first frame.
    void Play();
    // Stops on the last frame.
    void Stop();
    // Shows frame i (wrapping); nothing for an empty list.
    void UpdateSprite(int frame);
    bool isPlaying() const { return playing_; }
    int frameIndex() const { return index_; }

private:
    void FindTargets();
    engine::Handle<engine::Image> image_;
    engine::Handle<engine::SpriteRenderer> renderer_;
    bool found_ = false;
    float elapsed_ = 0;
    int index_ = 0;
    bool playing_ = false;
};
