/*
 * Writes score, progress and stars into the scene's display objects. Each element is reached
 * through a handle and skipped when that handle is empty, so a scene may leave some out.
 */
#include "modes/lumbo/lumbo_game_ui.h"

#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/text_score_bonus_effect.h"

namespace Lumbo {

void GameUI::Show() { object()->SetActive(true); }

void GameUI::Hide() { object()->SetActive(false); }

void GameUI::PlayScoreBonusTextEffect(TouchedState state, const std::string& text) {
    if (TextScoreBonusEffect* effect = scoreBonusText.get()) effect->PlayEffectByState(state, text, "");
}

void GameUI::ShowLoadingText() {
    if (engine::Object* o = loadingTextObj.get()) o->SetActive(true);
}

void GameUI::HideLoadingText() {
    if (engine::Object* o = loadingTextObj.get()) o->SetActive(false);
}

void GameUI::UpdateScoreUI(int score) {
    if (engine::Text* t = scoreText.get()) t->text = std::to_string(score);
}

void GameUI::UpdateProgressStar(float fraction) {
    // Only the width changes, and the fraction is not clamped: 0.5 of the default 1165 gives
    // 582.5.
    if (engine::RectTransform* bar = progressStar.get()) bar->sizeDelta = {progressWidth * fraction, bar->sizeDelta.y};
}

void GameUI::UpdateStarUI(int stars) {
    engine::Object* all[3] = {star1.get(), star2.get(), star3.get()};
    for (int i = 0; i < 3; ++i)
        if (all[i]) all[i]->SetActive(stars > i);
    if (stars < 1 || stars > 3) return;
    engine::Object* newest = all[stars - 1];
    if (!newest) return;
    // A pop still running would go on writing the scale, so it is killed before the star is set to
    // zero. The star then grows to 3 and settles at 1, 0.15 s each way.
    engine::Tweens::Kill(newest);
    newest->transform().SetLocalScale(engine::Vec3{});
    engine::Sequence pop = engine::Tweens::NewSequence();
    pop.Append(engine::Tweens::Scale(newest, kPopScale, kPopSeconds)).Append(engine::Tweens::Scale(newest, 1.0f, kPopSeconds));
    // The target lets the Kill above find this sequence next time.
    pop.SetTarget(newest);
}

}  // namespace Lumbo
