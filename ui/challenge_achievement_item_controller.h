#pragma once
// One goal of a road-map node: the opponent of the goal's song (bright once
// passed), a mark for passed or passed by ads, and the goal's title. Pressing
// it asks for the goal to be played.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class ChallengeAchievement;

class ChallengeAchievementItemController : public engine::Component {
public:
    static constexpr float kNotPassedIconAlpha = 0.3f;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Object> byPassIcon;
    engine::Handle<engine::Object> collectedIcon;
    engine::Handle<engine::Button> button;
    std::function<void(const std::shared_ptr<ChallengeAchievement>&)> OnPlayingChallengeEvent;

    // A row as the road map draws it, `width` wide, under the parent.
    static ChallengeAchievementItemController* Create(engine::Object* parent, float width);

    void Show(std::shared_ptr<ChallengeAchievement> goal, const std::string& challengeId);
    void OnClick();

    const std::shared_ptr<ChallengeAchievement>& Goal() const { return goal_; }
    const std::string& ChallengeId() const { return challengeId_; }

private:
    std::shared_ptr<ChallengeAchievement> goal_;
    std::string challengeId_;
};
