#pragma once
// The group of tabs under one object, of which one is active at a time.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class TabHeader;

class TabController : public engine::Component {
public:
    // Filled when first started from every tab below it.
    std::vector<engine::Handle<TabHeader>> tabs;

    void DisableAllTab();

    void Start() override;
};
