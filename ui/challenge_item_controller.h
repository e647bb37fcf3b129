#pragma once
// One challenge on the road map: its name and state (got over, playable or
// locked), its goal rows, the links toward its fork neighbours and the link
// down to what it opens. A locked node's goals cannot be pressed.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "ui/challenge_road_map_build.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class BaseChallenge;
class ChallengeAchievement;
class ChallengeAchievementDetail;
class ChallengeAchievementItemController;

class ChallengeItemController : public engine::Component {
public:
    // The alpha of a link that is not drawn: kept above 0 so it stays a drawn image.
    static constexpr float kHiddenLinkAlpha = 0.0001f;
    static constexpr float kHeaderHeight = 40;
    static constexpr float kGoalPitch = 46;

    engine::Handle<engine::Image> left;
    engine::Handle<engine::Image> right;
    engine::Handle<engine::Object> top;
    engine::Handle<engine::Object> bottom;
    engine::Handle<engine::Object> challengeAchievementContainer;
    engine::Handle<engine::Object> lockObject;
    engine::Handle<engine::Image> face;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtState;

    // The card's height for that many goals.
    static float HeightFor(size_t goals);
    // A node `width` wide, its card's top-left at the given point of the parent; `linkGap` is the room above
    // and below the card the links cross.
    static ChallengeItemController* Create(engine::Object* parent, engine::Vec2 at, float width, float height,
                                           float linkGap);

    void Show(std::shared_ptr<BaseChallenge> challenge, const ChallengeLinkKind& kind,
              engine::Handle<ChallengeAchievementDetail> detail);
    const std::string& Id() const;
    const std::shared_ptr<BaseChallenge>& Challenge() const { return challenge_; }
    ChallengeLinkKind Kind() const { return kind_; }
    // The goal rows, in order.
    std::vector<ChallengeAchievementItemController*> Rows() const;

private:
    void ShowGoals();
    void OnGoalPlayRequested(const std::shared_ptr<ChallengeAchievement>& goal);

    std::shared_ptr<BaseChallenge> challenge_;
    ChallengeLinkKind kind_ = ChallengeLinkKind::Alone();
    engine::Handle<ChallengeAchievementDetail> detail_;
    float width_ = 0;
};
