#pragma once
// The three-step difficulty picker of the song rows and the mode select
// screen: next and previous go round easy, normal and hard, and one marker
// per difficulty shows the choice. Each press also offers an interstitial.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/session_modes.h"

class SelectMode : public engine::Component {
public:
    DifficultMode currentDifficultMode = DifficultMode::normal;
    // One marker per difficulty, easy first.
    std::vector<engine::Handle<engine::Object>> listDifficultMode;

    // Easy, normal, hard, easy...
    void NextMode();
    // Easy, hard, normal, easy...
    void PreviousMode();
    void ShowDifficulty();

    // Starts from the session's difficulty.
    void Start() override;

private:
    void Step(int by);
};
