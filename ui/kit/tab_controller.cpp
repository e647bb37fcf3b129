/*
 * Gathers the tabs below its object unless the list is already filled, and turns them off
 * together.
 */
#include "ui/kit/tab_controller.h"

#include "ui/kit/tab_header.h"

void TabController::Start() {
    if (!tabs.empty()) return;
    for (TabHeader* tab : object()->GetComponentsInChildren<TabHeader>(true)) tabs.emplace_back(tab);
}

void TabController::DisableAllTab() {
    for (auto& tab : tabs)
        if (TabHeader* t = tab.get()) t->setActive(false);
}

