/*
 * Fills achievement rows and rebuilds the list from the collection. The center calls the list,
 * which retires its old rows, makes a new one for each achievement whose Show() is true, lets the
 * row fill itself and moves collected rows to the front. Widget handles are tested before use, so
 * a row may lack some of them.
 */
#include "progress/achievement_list_controller.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common_extensions.h"
#include "progress/achievement_views.h"

void AchievementItemController::Show(const AchievementPtr& shown) {
    achievement = shown;
    if (!shown) return;
    if (engine::Text* t = txtTitle.get()) t->text = shown->Title();
    if (engine::Text* t = txtContent.get()) t->text = shown->Content();
    const bool collected = shown->Collected();
    if (engine::Object* o = locked.get()) o->SetActive(!collected);
    if (engine::Object* o = blur.get()) o->SetActive(!collected);
    if (engine::Image* i = icon.get()) i->SetSprite(AchievementViews::Icon(shown->icon));
    // A collected achievement is not asked for its progress; the empty value's target of 0 keeps
    // the bar hidden.
    const AchievementProgress p = collected ? AchievementProgress::Empty() : shown->Progress();
    const bool counting = !collected && p.Target > 0;
    if (engine::Object* o = progressContainer.get()) o->SetActive(counting);
    if (counting) {
        if (engine::Image* fill = progress.get()) fill->fillAmount = ProgressFill(p);
        if (engine::Text* t = txtProgressDetail.get()) t->text = ProgressDetail(p);
    }
    object()->SetActive(true);
}

std::string AchievementItemController::ProgressDetail(const AchievementProgress& p) {
    return std::to_string(p.Current) + " / " + std::to_string(p.Target);
}

float AchievementItemController::ProgressFill(const AchievementProgress& p) {
    if (p.Target <= 0) return 0;
    // The casts avoid integer division: 3 of 4 gives 0.75, while 7 of 5 is held at 1.
    return std::clamp(static_cast<float>(p.Current) / static_cast<float>(p.Target), 0.0f, 1.0f);
}

void AchievementListController::Show() {
    engine::Object* container = achievementContainer.get();
    if (!container) return;
    // Old rows go before the collection is checked, so a list without one ends up empty. Rows()
    // returns its own vector, so detaching rows does not disturb this loop.
    for (AchievementItemController* row : Rows()) AchievementViews::Retire(row->object());
    if (!achievementCollection || !achievementItemPrefab) return;
    int collected = 0;
    for (const AchievementPtr& a : achievementCollection->AllAchievements()) {
        if (!a || !a->Show()) continue;
        AchievementItemController* row = achievementItemPrefab(container);
        if (!row) continue;
        row->Show(a);
        CommonExtensions::SetParentUnitScale(row->object(), container);
        // collected counts the rows already moved, so the next one lands right behind them. With A
        // open, B collected, C open and D collected, B goes to 0 and D to 1, giving B, D, A, C.
        if (a->Collected()) row->object()->SetSiblingIndex(collected++);
    }
}

std::vector<AchievementItemController*> AchievementListController::Rows() const {
    return AchievementViews::ChildrenWith<AchievementItemController>(achievementContainer.get());
}

void AchievementCenterController::ShowAchievementList() {
    if (AchievementListController* list = achievementListController.get()) list->Show();
    if (engine::Object* p = panel.get()) {
        p->SetActive(true);
        p->SetAsLastSibling();
    }
}

void AchievementCenterController::Hide() {
    if (engine::Object* p = panel.get()) p->SetActive(false);
}

bool AchievementCenterController::isShown() const {
    const engine::Object* p = panel.get();
    return p && p->activeInHierarchy();
}
