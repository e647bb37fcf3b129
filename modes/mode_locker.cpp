/*
 * Awake compares the stored week with RequiredWeek and, if it falls short, Lock swaps the button's
 * action for a warning. A press then reaches the virtual ShowModeWarning, so a subclass can change
 * the message without touching the lock.
 */
#include "modes/mode_locker.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "foundation/common_extensions.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/something_went_wrong.h"
#include "foundation/session/storage_registry.h"

namespace {
const engine::Color kLockedGrey(0.5f, 0.5f, 0.5f, 1);
}

// Configured week 12 with 8 story weeks gives 8; without a session the configured week stands.
int ModeLocker::ClampToMaxWeek(int configuredWeek) {
    const LevelController* session = LevelController::ins.get();
    return session ? std::min(configuredWeek, session->GetMaxWeek()) : configuredWeek;
}

bool ModeLocker::IsLocked() {
    // Reaching the week is enough: for required week 3, a stored 2 locks and 3 opens.
    return StorageRegistry::Instance().GamePrefsStore().GetCurrentWeekUnlock() < RequiredWeek();
}

void ModeLocker::Awake() {
    button = object()->GetComponent<engine::Button>();
    locked_ = IsLocked();
    if (engine::Object* icon = lockIcon.get()) icon->SetActive(locked_);
    if (locked_) Lock();
}

void ModeLocker::Lock() {
    engine::Button* b = button.get();
    if (!b) return;
    b->colors.normal = kLockedGrey;
    // Must come before the new listener is added, or the press would still run the button's own
    // action.
    CommonExtensions::ClearClickListeners(b);
    // The button may outlive this component, so the listener checks a handle.
    engine::Handle<ModeLocker> self(this);
    b->onClick.AddListener([self] {
        if (ModeLocker* locker = self.get()) locker->ShowModeWarning();
    });
}

std::string ModeLocker::WarningText(std::string_view tail) {
    return kWarningHead + CommonExtensions::ToOrdinal(RequiredWeek()) + std::string(tail);
}

void ModeLocker::ShowWarningWithTail(std::string_view tail) {
    if (SomethingWentWrong* warning = modeWarning.get()) warning->ShowWarning(WarningText(tail));
}

void ModeLocker::ShowModeWarning() { ShowWarningWithTail(kBaseTail); }
