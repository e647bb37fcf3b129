#pragma once
// A number the scene counts up or down (bound to buttons or triggers), shown
// on an optional label, that fires the first of its events whose range holds
// the new count.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/do_trigger.h"

namespace engine {
class Text;
}

struct GameCounterEvent {
    float countMin = 0;
    float countMax = 0;
    engine::Handle<DoTrigger> trigger;
};

class GameCounter : public engine::Component {
public:
    std::string counterID;
    engine::Handle<engine::Text> counterText;
    float currentCount = 0;
    std::string prefixCounterText;
    std::string afterFixCounterText;
    // Added to the count on the label only.
    float offsetCountDisplay = 0;
    std::vector<GameCounterEvent> listEvents;

    void Count(float delta);
    void SetCount(float value);

    // A float as the label writes it: the shortest text that reads back the same ("3", "2.5").
    static std::string CountText(float value);
};
