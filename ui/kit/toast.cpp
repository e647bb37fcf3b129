/*
 * Builds a toast object in code and runs one message on it at a time: the message is measured, the
 * label sized, the pill fitted a moment later, and the object rises until OnComplete takes it
 * down. showToast has to run before SetHeight or FitBackgroundToText has any effect, since it
 * fills the handles they work through. The tweens carry the toast as their target, so a new
 * message on a reused object can stop what the last one left running.
 */
#include "ui/kit/toast.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/i_toast_cache.h"
#include "ui/kit/shape_sprites.h"

namespace {
// Room around the words inside the text element itself.
constexpr float kTextPaddingX = 30;
constexpr float kTextPaddingY = 12;
}  // namespace

engine::Object* Toast::CreateFromTemplate() {
    engine::RectTransform* rect = engine::RectTransform::Create("Toast");
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {0, 0};
    auto* pill = rect->object()->AddComponent<engine::Image>();
    pill->SetSprite(ShapeSprites::RoundedPanel(16));
    pill->type = engine::Image::Type::Sliced;
    // A light pill stands out on the game's dark screens.
    pill->color = engine::Color::FromRGBA8(246, 242, 255, 245);
    pill->raycastTarget = false;

    engine::RectTransform* label = engine::RectTransform::Create("Text", rect->object());
    label->anchorMin = label->anchorMax = label->pivot = {0.5f, 0.5f};
    auto* text = label->object()->AddComponent<engine::Text>();
    text->fontSize = 24;
    text->color = engine::Color::FromRGBA8(34, 24, 66);
    text->alignment = engine::Alignment::Center;
    text->raycastTarget = false;

    rect->object()->AddComponent<Toast>();
    rect->object()->SetActive(false);
    return rect->object();
}

float Toast::height() const {
    const engine::RectTransform* rect = rect_.get();
    return rect ? -rect->anchoredPosition.y : 0;
}

void Toast::SetHeight(float y) {
    // Layout runs downward, toasts rise upward.
    if (engine::RectTransform* rect = rect_.get()) rect->anchoredPosition = {0, -y};
}

void Toast::showToast(IToastCache* owner, const std::string& message, std::function<void()> onComplete) {
    owner_ = owner;
    auto* ownerComponent = dynamic_cast<engine::Component*>(owner);
    // Remembers which kind of owner this is, because an empty ownerAlive_ can mean either a
    // component that has gone or an owner that was never one.
    ownerIsComponent_ = ownerComponent != nullptr;
    ownerAlive_ = ownerComponent;
    onComplete_ = std::move(onComplete);
    infoText = message;
    engine::Text* text = object()->GetComponent<engine::Text>();
    if (!text) text = object()->GetComponentInChildren<engine::Text>(true);
    text_ = text;
    rect_ = engine::RectTransform::Of(object());

    // Needs rect_, set just above; it also puts a reused toast back at its start before the rise
    // is read from height().
    SetHeight(startPosition);
    if (text) {
        text->text = message;
        // The words size their own element; long lines wrap at the widest a toast goes.
        const engine::Vec2 natural = text->PreferredSize();
        const float width = std::min(natural.x, kMaxTextWidth);
        // A natural width of 1000 gives ceil(1000 / 460) = 3 lines, so the label becomes 490 wide
        // and three natural heights plus 12 tall.
        const float lines = natural.x > kMaxTextWidth ? std::ceil(natural.x / kMaxTextWidth) : 1;
        if (engine::RectTransform* label = engine::RectTransform::Of(text->object()); label != rect_.get())
            label->sizeDelta = {width + kTextPaddingX, natural.y * lines + kTextPaddingY};
    }

    object()->SetAsLastSibling();
    engine::Tweens::Kill(this);
    // Two fixed steps of real time, so the pill fits even while the game is paused.
    engine::Tweens::DelayedCall(2 * engine::Time::fixedDeltaTime(), [this] { FitBackgroundToText(); }, true)
        .SetTarget(this);
    // With the default start of -400 the rise ends at -350.
    const float from = height();
    engine::Tweens::To(this, [this] { return height(); }, [this](float y) { SetHeight(y); }, from + kRiseDistance,
                       kRiseSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetUnscaledTime()
        .OnComplete([this] { OnComplete(); });
}

void Toast::FitBackgroundToText() {
    engine::RectTransform* rect = rect_.get();
    engine::Text* text = text_.get();
    if (!rect || !text) return;
    const engine::RectTransform* label = engine::RectTransform::Of(text->object());
    // A label 490 wide gives a pill 500 wide.
    rect->sizeDelta = label->sizeDelta + engine::Vec2(kBackgroundMargin, kBackgroundMargin);
}

void Toast::OnComplete() {
    object()->SetActive(false);
    // An owner that went first gets nothing back.
    if (owner_ && (!ownerIsComponent_ || ownerAlive_)) owner_->backToCache(object());
    // Moved out and cleared before it runs: the object may already be back with its owner, so a
    // toast shown from inside the callback can reuse it and store a callback of its own, which
    // must not be wiped.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}
