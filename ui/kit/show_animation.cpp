/*
 * Gives the shared show animation a UI panel's rect and image to work on.
 */
#include "ui/kit/show_animation.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

engine::RectTransform* ShowAnimation::Rect() {
    if (!rect_) rect_ = engine::RectTransform::Of(object());
    return rect_.get();
}

// Drops the copied handle, so the clone's Rect() looks up its own rect.
void ShowAnimation::OnCloned(const engine::CloneMap&) { rect_.reset(); }

engine::Vec2 ShowAnimation::Position() { return Rect()->anchoredPosition; }

void ShowAnimation::SetPosition(engine::Vec2 p) { Rect()->anchoredPosition = p; }

engine::Image* ShowAnimation::FadeImage() { return object()->GetComponent<engine::Image>(); }
