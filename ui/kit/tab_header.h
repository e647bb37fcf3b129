#pragma once
// One tab of a group: while active its active objects show (and its inactive
// one hides) and its label takes the game's main colour; activating it turns
// the group's other tabs off.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}
class TabController;

class TabHeader : public engine::Component {
public:
    bool active = false;
    std::vector<engine::Handle<engine::Object>> listObjActive;
    engine::Handle<engine::Object> objInActive;
    engine::Handle<engine::Text> text;
    // Found among the parents when first started.
    engine::Handle<TabController> controller;

    void setActive(bool on);

    void Start() override;
};
