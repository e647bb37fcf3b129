#pragma once
// Frame animation from a list of sprites on the object's image and/or sprite
// renderer: a new frame every timeChange seconds, looping or stopping on the
// last one, starting by itself when asked to.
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
    float timeChange = 0.1f;  // seconds a frame
    bool isLoop = true;
    bool autoPlay = true;
    // Menus animate on through a pause; level effects keep game time.
    bool unscaledTime = false;

    // From the first frame.
    void Play();
    // Stops on the last sprite.
    void Stop();
    // Shows spriteList[frame mod count] (nothing with an empty list).
    void UpdateSprite(int frame);

    bool isPlaying() const { return playing_; }
    int frameIndex() const { return index_; }

    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void FindTargets();

    engine::Handle<engine::Image> image_;
    engine::Handle<engine::SpriteRenderer> spriteRenderer_;
    bool searched_ = false;
    float elapsed_ = 0;
    int index_ = 0;
    bool playing_ = false;
};
