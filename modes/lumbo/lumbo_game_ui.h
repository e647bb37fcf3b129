#pragma once
// The ball-hop heads-up display: the score, the star bar with its three
// stars, and the loading line.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "play/touched_state.h"

class TextScoreBonusEffect;
namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Lumbo {

class GameUI : public engine::Cloneable<GameUI> {
public:
    static constexpr float kPopScale = 3;
    static constexpr float kPopSeconds = 0.15f;

    engine::Handle<TextScoreBonusEffect> scoreBonusText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::RectTransform> progressStar;
    engine::Handle<engine::Object> star1, star2, star3;
    engine::Handle<engine::Object> loadingTextObj;
    float progressWidth = 1165;

    void Show();
    void Hide();
    void PlayScoreBonusTextEffect(TouchedState state, const std::string& text);
    void ShowLoadingText();
    void HideLoadingText();
    void UpdateScoreUI(int score);
    void UpdateProgressStar(float fraction);
    // Stars 1 to 3 pop the newest in; other counts only show or hide the three.
    void UpdateStarUI(int stars);
};

}  // namespace Lumbo
