/*
 * Shows and hides two button groups through one shared handle, set in Awake.
 */
#include "play/tap_area_group_button.h"

namespace {

void Show(engine::Object* group, bool shown) {
    if (group && group->activeSelf() != shown) group->SetActive(shown);
}

}  // namespace

void TapAreaGroupButton::Awake() {
    ins = this;
    Show(groupButtonLeft.get(), false);
    Show(groupButtonRight.get(), false);
}

void TapAreaGroupButton::OnDestroy() {
    // Another instance may have registered since; its handle must outlive this one.
    if (ins.get() == this) ins.reset();
}

void TapAreaGroupButton::SetGroupLeftActive(bool shown) { Show(groupButtonLeft.get(), shown); }

void TapAreaGroupButton::SetGroupRightActive(bool shown) { Show(groupButtonRight.get(), shown); }
