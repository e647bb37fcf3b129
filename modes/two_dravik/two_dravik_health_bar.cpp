/*
 * Draws the first player's share of the match as a fill, a slider, two faces and two numbers. Each
 * call of UpdateBar sets all of them from the one share it is given, so the bar keeps no score of
 * its own.
 */
#include "modes/two_dravik/two_dravik_health_bar.h"

#include <cstdio>

#include "modes/two_dravik/two_dravik_match_stats.h"
#include "music/character.h"
#include "music/map_data.h"

// The text handles go through the clone map so that a copied bar writes to its own texts.
void TwoDravikHealthBar::OnCloned(const engine::CloneMap& map) {
    HealthBar::OnCloned(map);
    txtOpponentHealth = map.Map(txtOpponentHealth);
    txtPlayerHealth = map.Map(txtPlayerHealth);
}

void TwoDravikHealthBar::OnEnable() {
    // Only the first enabling writes the even share; a bar hidden and shown again keeps its
    // numbers.
    if (shownOnce_) return;
    shownOnce_ = true;
    UpdateHealthText(0.5f);
}

std::string TwoDravikHealthBar::ShareText(float share) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(RoundShare(share)));
    return buffer;
}

void TwoDravikHealthBar::UpdateBar(float share, const MapData* stage) {
    // The fill is the opponent's part: a share of 0.7 fills 0.3 while the slider goes to 0.7.
    if (engine::Image* fill = fillImage.get()) TweenFill(fill, 1 - share);
    if (engine::Slider* slider = iconSlider.get()) TweenSlider(slider, share);
    const Character* me = stage ? stage->myPlayer.get() : nullptr;
    const Character* op = stage ? stage->opPlayer.get() : nullptr;
    if (me && op && myIcon && opIcon) {
        const bool meLosing = share <= kLosingShare;
        ShowIcon(myIcon.get(), me, meLosing);
        ShowIcon(opIcon.get(), op, !meLosing && share >= 1 - kLosingShare);
    }
    UpdateHealthText(share);
}

void TwoDravikHealthBar::UpdateHealthText(float share) {
    // Rounding comes before the subtraction so the two texts add up to 1.00: 0.427 becomes 0.43
    // and 0.57.
    const float r = RoundShare(share);
    if (engine::Text* t = txtOpponentHealth.get()) t->text = ShareText(1 - r);
    if (engine::Text* t = txtPlayerHealth.get()) t->text = ShareText(r);
}
