#pragma once
// Plays the ball-hop level by itself: the ball is held over the centre of the
// platform it flies to, so every landing is perfect. It lives across scene
// loads and finds each level's ball anew.
#include "engine/core/component.h"

namespace Lumbo {

class LumboAutoPlay : public engine::Component {
public:
    void Update() override { Steer(); }
    void FixedUpdate() override { Steer(); }

private:
    void Steer();
};

}  // namespace Lumbo
