/*
 * Steps through spriteList on a timer and puts the current sprite on whichever targets the object
 * has. Update accumulates time, draws through UpdateSprite and then advances index_, so index_
 * names the next frame to draw while playing. Targets are looked up once, on first need.
 */
#include "ui/kit/image_animate.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

void ImageAnimate::FindTargets() {
    searched_ = true;
    image_ = object()->GetComponent<engine::Image>();
    spriteRenderer_ = object()->GetComponent<engine::SpriteRenderer>();
}

// A copy animates its own pictures, not the original's it was copied from.
void ImageAnimate::OnCloned(const engine::CloneMap& map) {
    image_ = map.Map(image_);
    spriteRenderer_ = map.Map(spriteRenderer_);
}

void ImageAnimate::Start() {
    FindTargets();
    if (autoPlay) Play();
}

// Draws nothing itself: the first sprite appears when Update has gathered more than timeChange
// seconds.
void ImageAnimate::Play() {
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
    if (spriteList.empty()) return;
    if (!searched_) FindTargets();
    const int count = static_cast<int>(spriteList.size());
    // The second modulo brings negative frames into range: with 4 sprites, -1 gives -1, then 3.
    const int i = ((frame % count) + count) % count;
    if (engine::Image* image = image_.get()) image->SetSprite(spriteList[static_cast<size_t>(i)]);
    if (engine::SpriteRenderer* r = spriteRenderer_.get()) r->SetSprite(spriteList[static_cast<size_t>(i)]);
}

void ImageAnimate::Update() {
    if (!searched_) FindTargets();
    const int count = static_cast<int>(spriteList.size());
    if (count == 0 || (!image_ && !spriteRenderer_) || timeChange <= 0 || !playing_) return;
    if (!isLoop && index_ >= count) return;
    elapsed_ += unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (elapsed_ <= timeChange) return;
    // Keeps the remainder, so 0.13 s against 0.1 carries 0.03 over; one call advances a single
    // frame at most.
    elapsed_ -= timeChange;
    UpdateSprite(index_);
    ++index_;
    if (isLoop) {
        index_ %= count;
    } else if (index_ >= count) {
        playing_ = false;
    }
}
