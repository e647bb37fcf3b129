#pragma once
// The popups that announce what one activity just completed: every
// achievement of the batch at once, in order, each shrinking away after a
// while. A later batch takes the place of the one before; an empty one
// changes nothing. The panel takes no keys and no touches, so the screen
// under it (a level's result) goes on as before.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "progress/base_achievement.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AchievementNotificationItemController : public engine::Component {
public:
    static constexpr float kShownSeconds = 6;
    static constexpr float kShrinkSeconds = 0.5f;

    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txtContent;
    AchievementPtr achievement;

    // The texts and badge; after kShownSeconds the popup shrinks to nothing.
    void Show(const AchievementPtr& shown);
    // Shrunk away (or going).
    bool isGone() const { return gone_; }

private:
    bool gone_ = false;
};

class AchievementNotificationController : public engine::Component {
public:
    engine::Handle<engine::Object> collectedAchievementContainer;
    // Makes one popup under the parent.
    std::function<AchievementNotificationItemController*(engine::Object* parent)> collectedAchievementPrefab;
    // What goes up and down.
    engine::Handle<engine::Object> panel;

    void Show(const std::vector<AchievementPtr>& achievements);
    void Hide();
    bool isShown() const;
    std::vector<AchievementNotificationItemController*> Popups() const;

    // The run's panel, over every scene: made on first ask, kept across scene loads.
    static AchievementNotificationController* ForRun();

    // Hides the panel once its last popup has shrunk away.
    void Update() override;
};
