#pragma once
// At most one toggle on among its members (exactly one unless switching
// them all off is allowed).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Cloneable<ToggleGroup> {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Toggle keeps these up to date.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // A member turned on: the others go off.
    void NotifyToggleOn(Toggle* t, bool notify);
    // May this member go off? (not when it is the last one on and switching off is not allowed)
    bool MaySwitchOff(const Toggle* t) const;
    // Turns the first member on when none is and switching off is not allowed.
    void EnsureValidState();

private:
    std::vector<Handle<Toggle>> members_;
};

}  // namespace engine
