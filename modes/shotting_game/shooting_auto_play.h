#pragma once
// Plays the shooting level by itself: the sight goes to the next note of the
// player ahead of it and the trigger is pulled in the frame the note meets
// the line (notes meeting it together are shot with the sight between them),
// and held through a long note to its end. Headless runs use it to play a
// shooting level to its end.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ShottingGameController;

class ShootingAutoPlay : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int shotsAsked() const { return shots_; }

    // The trigger for this frame, after the sight was put where it must be.
    bool Steer(ShottingGameController& level);

private:
    engine::Handle<ShottingGameController> level_;
    int shots_ = 0;
};
