#pragma once
// The story week list. Stand-in: its current instance, which the session
// holder tests before it plays a preloaded stage's music.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class WeekSelect : public engine::Component {
public:
    static inline engine::Handle<WeekSelect> ins;

    void Awake() override { ins = this; }
};
