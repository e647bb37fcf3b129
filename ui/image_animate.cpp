/*
 * Update gathers frame time and, each time timeChange has passed, shows the sprite at index_ and
 * steps on. Play rewinds without drawing, so the first sprite appears one timeChange later.
 */
#include "ui/image_animate.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

ImageAnimate::ImageAnimate(const ImageAnimate& other)
    : Cloneable(other),
      spriteList(other.spriteList),
      timeChange(other.timeChange),
      isLoop(other.isLoop),
      autoPlay(other.autoPlay) {}

void ImageAnimate::FindTargets() {
    if (found_) return;
    // Set even when neither target exists, so the lookup is made once.
    found_ = true;
    image_ = object()->GetComponent<engine::Image>();
    renderer_ = object()->GetComponent<engine::SpriteRenderer>();
}

void ImageAnimate::Start() {
    FindTargets();
    if (autoPlay) Play();
}

void ImageAnimate::Play() {
    FindTargets();
    elapsed_ = 0;
    index_ = 0;
    playing_ = true;
}

void ImageAnimate::Stop() {
    playing_ = false;
    if (spriteList.empty()) return;
    index_ = static_cast<int>(spriteList.size()) - 1;
    UpdateSprite(index_);
}

void ImageAnimate::UpdateSprite(int frame) {
    FindTargets();
    if (spriteList.empty()) return;
    const int count = static_cast<int>(spriteList.size());
    // The double modulo keeps negative frames in range: with 4 sprites, -1 gives 3.
    const engine::SpritePtr& sprite = spriteList[static_cast<size_t>(((frame % count) + count) % count)];
    if (engine::Image* i = image_.get()) i->SetSprite(sprite);
    if (engine::SpriteRenderer* r = renderer_.get()) r->SetSprite(sprite);
}

void ImageAnimate::Update() {
    const int count = static_cast<int>(spriteList.size());
    if (count == 0 || (!image_ && !renderer_) || timeChange <= 0 || !playing_) return;
    if (!isLoop && index_ >= count) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ <= timeChange) return;
    // Keeps the remainder, but one call shows one frame at most: 0.12 s at 0.05 a frame leaves
    // 0.07 for the next.
    elapsed_ -= timeChange;
    UpdateSprite(index_);
    // From here index_ names the next frame; a one-shot run ends with it equal to count.
    ++index_;
    if (isLoop) index_ %= count;
    else if (index_ >= count) playing_ = false;
}
