#pragma once
// The frames-per-second text, refreshed once a second on real time.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
}

class FpsCounter : public engine::Component {
public:
    // The counter made last; absent when there is none.
    static inline engine::Handle<FpsCounter> ins;

    engine::Handle<engine::Text> _fpsText;
    float _hudRefreshRate = 1;  // seconds between refreshes

    void ShowFPS(bool show);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    double nextRefresh_ = 0;  // unscaled seconds
};
