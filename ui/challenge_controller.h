#pragma once
// The challenge road map screen: built from the road map and the challenge
// store every time it is shown, so goals passed in play or bought with an ad
// show at once. It opens on the challenge last played, its goals ringed for
// the keys; Escape (or BACK) goes back to the mode list.
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "ui/flow/scene_controller.h"

namespace engine {
class Object;
class ScrollRect;
class Selectable;
}  // namespace engine
class ChallengeAchievementDetail;
class ChallengeItemController;
class ChallengeRoadMap;

class ChallengeController : public SceneController {
public:
    static constexpr float kMargin = 16;
    static constexpr float kLinkGap = 28;

    std::shared_ptr<ChallengeRoadMap> challengeRoadMap;  // the game's own when left empty
    engine::Handle<engine::Object> rootContainer;        // the scroll view's content
    engine::Handle<ChallengeAchievementDetail> challengeAchievementDetail;
    engine::Handle<engine::ScrollRect> scrollContainer;

    void Show();
    void Hide();
    void ScrollToPlayingChallenge();
    // Every node of the last build, in build order.
    std::vector<ChallengeItemController*> Nodes() const;
    // What the keys start on: the first goal of the challenge last played, else of the first playable one.
    engine::Selectable* MainButton() const;
    bool isBuilt() const { return built_; }

    void Start() override;
    void Update() override;

private:
    void BuildRoadMap();
    // Keeps the ringed goal inside the view as the keys move it.
    void KeepFocusInView();

    bool scrollPending_ = false;
    int framesWaited_ = 0;
    bool built_ = false;
};
