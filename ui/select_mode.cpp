/*
 * Steps a difficulty choice round a ring of three and lights the matching marker; the choice stays
 * in this component and is not written to the session.
 */
#include "ui/select_mode.h"

#include "foundation/session/level_controller.h"
#include "services/ads/ads_manager.h"

void SelectMode::Start() {
    if (const LevelController* session = LevelController::ins.get()) currentDifficultMode = session->gameDifficultMode;
    ShowDifficulty();
}

void SelectMode::NextMode() { Step(1); }

// Two steps forward equal one back: from 1, (1 + 2) % 3 gives 0.
void SelectMode::PreviousMode() { Step(2); }

void SelectMode::Step(int by) {
    currentDifficultMode = static_cast<DifficultMode>((static_cast<int>(currentDifficultMode) + by) % 3);
    ShowDifficulty();
    AdsManager::Instance()->ShowAdsAndLoading(false, nullptr, nullptr);
}

void SelectMode::ShowDifficulty() {
    for (size_t i = 0; i < listDifficultMode.size(); ++i)
        if (engine::Object* marker = listDifficultMode[i].get())
            marker->SetActive(static_cast<int>(i) == static_cast<int>(currentDifficultMode));
}
