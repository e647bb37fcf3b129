/*
 * Moves a UI element along x on a cosine of game time, with a random phase drawn when it is
 * enabled.
 */
#include "ui/moving_lop_ui.h"

#include <cmath>
#include <random>

#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/random_util.h"

// Range 3 gives x = 3 where the cosine is 1 and x = -3 where it is -1.
float MovingLopUI::X(float range, float speed, float time, float offset) {
    const float t = (std::cos((time + offset) * speed) + 1) * 0.5f;
    return -range + (range - -range) * t;
}

void MovingLopUI::OnCloned(const engine::CloneMap&) { rect_.reset(); }

void MovingLopUI::OnEnable() {
    rect_ = engine::RectTransform::Of(object());
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The draw is the phase in radians at any speed: at speed 2 a draw of 0.5 gives an offset of
    // 0.25.
    const float draw = unit(RandomUtil::Shared());
    // A speed of 0 stands still rather than dividing by it.
    offset_ = speed != 0 ? draw / speed : 0;
    if (unit(RandomUtil::Shared()) < 0.5f) speed = -speed;
}

void MovingLopUI::Update() {
    engine::RectTransform* rect = rect_.get();
    if (!rect) return;
    rect->anchoredPosition.x = X(range, speed, static_cast<float>(engine::Time::time()), offset_);
}
