/*
 * Switches one tab's objects and label, clearing its group first when it becomes active.
 */
#include "ui/kit/tab_header.h"

#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "ui/kit/tab_controller.h"

void TabHeader::Start() {
    if (!controller) controller = object()->GetComponentInParent<TabController>();
}

void TabHeader::setActive(bool on) {
    // DisableAllTab turns this tab off as well, so it must run before the lines below; its calls
    // pass false and so do not come back here.
    if (TabController* group = controller.get(); group && on && !active) group->DisableAllTab();
    active = on;
    for (auto& shown : listObjActive)
        if (engine::Object* o = shown.get()) o->SetActive(on);
    if (engine::Object* o = objInActive.get()) o->SetActive(!on);
    if (engine::Text* label = text.get()) label->color = on ? GameConstants::MAIN_COLOR : engine::Color::White();
}
