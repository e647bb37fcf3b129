#pragma once
// A button shown before play: watching a rewarded advertisement switches its
// boost on in the session for the next level. The in-use mark shows while the
// boost is on.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "progress/boost/boost_type.h"

namespace engine {
class Text;
}

class BoostItem : public engine::Component {
public:
    engine::Handle<engine::Object> gInUse;
    engine::Handle<engine::Text> txtInfo;
    BoostType boostType = BoostType::Health;

    // "x" + the factor the boost applies; empty for ghost tapping, which has none.
    static std::string InfoText(BoostType type);
    // Whether the session already has this boost on.
    static bool IsOn(BoostType type);

    // Bound to the button on the first enable.
    void OnClick();
    // The reward: the boost is on for the next level.
    void Activate();

    void OnEnable() override;

private:
    void SetInUse(bool on);
    bool bound_ = false;
};
