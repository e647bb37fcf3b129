/*
 * Tracks member toggles and settles which may be on together. Toggles add and remove themselves
 * and report when one turns on; the group then turns the others off through their own setters,
 * which ask back through MaySwitchOff. Raising allowSwitchOff during such a call is what lets
 * those setters through.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    // Removing first keeps a toggle from being listed twice; it also sweeps out dead handles and
    // moves a returning toggle to the end.
    Unregister(t);
    members_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [t](const Handle<Toggle>& h) { return !h || h.get() == t; }),
                   members_.end());
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& h : members_)
        if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool was = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = was;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    const bool was = allowSwitchOff;
    allowSwitchOff = true;  // the others may go off now that one is on
    for (Toggle* t : ActiveToggles())
        if (t != on) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = was;
}

bool ToggleGroup::MaySwitchOff(const Toggle* t) const {
    if (allowSwitchOff) return true;
    // Asked before t changes, so t still counts as on and must be passed over.
    for (Toggle* other : ActiveToggles())
        if (other != t) return true;
    return false;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& h : members_)
        if (Toggle* t = h.get()) {
            t->SetIsOn(true);
            return;
        }
}

}  // namespace engine
