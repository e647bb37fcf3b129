#pragma once
// Two groups of on-screen lane buttons, left (lanes 0 and 1) and right
// (lanes 2 and 3), that the level shows only while a pair of linked notes
// nears the line on that side. One a level scene at most; levels without it
// leave the groups alone.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class TapAreaGroupButton : public engine::Component {
public:
    static inline engine::Handle<TapAreaGroupButton> ins;

    engine::Handle<engine::Object> groupButtonLeft;
    engine::Handle<engine::Object> groupButtonRight;

    // Registers itself; both groups start hidden.
    void Awake() override;
    void OnDestroy() override;
    void SetGroupLeftActive(bool shown);
    void SetGroupRightActive(bool shown);
};
