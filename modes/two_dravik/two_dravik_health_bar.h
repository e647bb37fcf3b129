#pragma once
// The duel's tug-of-war bar: it shows the first player's share of the match
// (the main character's side) and nothing else moves it, so it never empties.
// The main character's icon turns to its losing face at a share of 0.25 or
// less, the opponent's at 0.75 or more; the two texts give each side's share.
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "play/health_bar.h"

class MapData;

class TwoDravikHealthBar : public engine::Cloneable<TwoDravikHealthBar, HealthBar> {
public:
    static constexpr float kLosingShare = 0.25f;

    engine::Handle<engine::Text> txtOpponentHealth;
    engine::Handle<engine::Text> txtPlayerHealth;

    void OnCloned(const engine::CloneMap& map) override;
    void OnEnable() override;

    // Nothing of the one-player health reaches this bar.
    void Decrease(float, int) override {}
    void Decrease(float) override {}
    void Increase(int) override {}
    void UpdateBar() override {}

    // share: the first player's, 0..1. The icons change only when the stage and both icons are there.
    void UpdateBar(float share, const MapData* stage);
    void UpdateHealthText(float share);

    // "0.43": two decimals of the share rounded halfway to even.
    static std::string ShareText(float share);

private:
    bool shownOnce_ = false;
};
