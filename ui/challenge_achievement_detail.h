#pragma once
// The goal popup of the road map: the goal's title and what it asks, a mark
// when it was passed by watching an ad, and the play button. A goal passed by
// an ad is played only after another rewarded ad; any other goal plays at
// once: its song at its difficulty, falling notes, in the challenge level.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
class BaseChallenge;
class ChallengeAchievement;
class SceneController;
struct Song;

class ChallengeAchievementDetail : public engine::Component {
public:
    static constexpr const char* kNoAdsText = "No ads! Please try again later!";
    static constexpr const char* kNoNetworkText = "Network is not available, please try again later!";

    engine::Handle<engine::Text> txtDescription;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Object> adsIcon;
    engine::Handle<engine::Button> playButton;
    // Runs the start's tasks and the scene change; the popup goes with the scene.
    engine::Handle<SceneController> host;

    // The popup, hidden, over everything else under the parent.
    static ChallengeAchievementDetail* Create(engine::Object* parent);

    void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal);
    void Hide();
    bool isShown() const;
    void OnPlayButtonClicked();

    const std::shared_ptr<ChallengeAchievement>& Goal() const { return goal_; }

private:
    void StartGoal();
    void PlaySong();
    void Play();
    // Gives the player the road map back after a start that cannot go on.
    void AbandonStart();
    static engine::Task LoadTask(engine::Handle<ChallengeAchievementDetail> self, std::shared_ptr<Song> song,
                                 bool passedByAds);

    std::shared_ptr<BaseChallenge> challenge_;
    std::shared_ptr<ChallengeAchievement> goal_;
};
