/*
 * Shows a batch of achievements as popups and takes the panel down when they have finished. Show
 * replaces the popups already there, each popup schedules its own shrinking, and Update polls them
 * until the panel can be hidden. Popups that have shrunk stay in the container until the next
 * batch retires them.
 */
#include "progress/achievement_notification_controller.h"

#include <string>

#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common_extensions.h"
#include "progress/achievement_views.h"

void AchievementNotificationItemController::Show(const AchievementPtr& shown) {
    achievement = shown;
    if (!shown) return;
    if (engine::Text* t = txtTitle.get()) t->text = shown->Title();
    if (engine::Text* t = txtContent.get()) t->text = shown->Content();
    if (engine::Image* i = icon.get()) i->SetSprite(AchievementViews::Icon(shown->icon));
    object()->SetActive(true);
    // The callback holds a handle instead of this, so it can test whether the popup still exists
    // when the delay is over; a later batch may have retired it.
    engine::Handle<AchievementNotificationItemController> self(this);
    // The popup stands for 6 seconds and shrinks during the next 0.5, so it is finished after 6.5.
    engine::Tweens::Scale(object(), 0.0f, kShrinkSeconds)
        .SetDelay(kShownSeconds)
        .SetTarget(object())
        .SetUnscaledTime()  // a paused level's result still lets them go
        .OnStart([self] {
            if (self) self->gone_ = true;
        });
}

void AchievementNotificationController::Show(const std::vector<AchievementPtr>& achievements) {
    engine::Log::Info("Show achievements: " + std::to_string(achievements.size()));
    if (achievements.empty()) return;
    engine::Object* container = collectedAchievementContainer.get();
    if (!container || !collectedAchievementPrefab) return;
    for (AchievementNotificationItemController* old : Popups()) AchievementViews::Retire(old->object());
    for (const AchievementPtr& a : achievements) {
        AchievementNotificationItemController* popup = collectedAchievementPrefab(container);
        if (!popup) continue;
        popup->Show(a);
        CommonExtensions::SetParentUnitScale(popup->object(), container);
    }
    if (engine::Object* p = panel.get()) p->SetActive(true);
}

void AchievementNotificationController::Hide() {
    if (engine::Object* p = panel.get()) p->SetActive(false);
}

bool AchievementNotificationController::isShown() const {
    const engine::Object* p = panel.get();
    return p && p->activeInHierarchy();
}

std::vector<AchievementNotificationItemController*> AchievementNotificationController::Popups() const {
    return AchievementViews::ChildrenWith<AchievementNotificationItemController>(collectedAchievementContainer.get());
}

void AchievementNotificationController::Update() {
    if (!isShown()) return;
    // gone_ is set when the shrinking starts, not when it ends, so the tween is checked as well.
    // One popup still waiting or shrinking keeps the whole panel up; an empty container lets it
    // hide at once.
    for (AchievementNotificationItemController* p : Popups())
        if (!p->isGone() || engine::Tweens::IsTweening(p->object())) return;
    Hide();
}

AchievementNotificationController* AchievementNotificationController::ForRun() {
    static engine::Handle<AchievementNotificationController> made;
    if (!made) made = AchievementViews::CreateNotificationPanel();
    return made.get();
}
