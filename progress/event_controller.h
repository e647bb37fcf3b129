#pragma once
// The limited event's scene: its name, one row per week with the rewards of
// the week after it, Next and Quit. Next plays the week the player stands at
// (the stored unlocked week of the event) at that week's own difficulty; a
// cleared week whose rewards are still waiting hands them over first, with
// the reward popup, and the scene comes again. After the last week the event
// starts over from week 0; rewards once received are not given again.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/event_data.h"
#include "ui/flow/scene_controller.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine
class LevelController;
class WeekEventItem;

class EventController : public SceneController {
public:
    static constexpr const char* kNoEventText = "Event data null error";
    static constexpr float kScrollSeconds = 2;
    static constexpr float kRewardPopupSeconds = 3;

    engine::Handle<engine::Object> tListHolder;
    // Row templates, hidden: a week and a reward row.
    engine::Handle<WeekEventItem> gWeekItem;
    engine::Handle<WeekEventItem> gRewardItem;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Button> btnNext;
    engine::Handle<engine::Button> btnQuit;
    // The reward-received popup, hidden until rewards are handed over.
    engine::Handle<WeekEventItem> gRewardReceive;
    engine::Handle<engine::ScrollRect> scrollbar;

    // The rewards of the week and its setting (none when the event has no such week).
    std::vector<EventReward> GetWeekReward(int week) const;
    const EventWeekSetting* GetWeekSetting(int week) const;

    // Hands the week's rewards over once, with the popup, and brings the scene again after it.
    void ReceiveReward(const std::vector<EventReward>& rewards, int weekIndex);
    // The play step: waiting rewards first, past the last week back to week 0, else the week.
    void OnClickNext();
    void OnClickQuit();

    // The rows in list order (week rows and reward rows).
    const std::vector<engine::Handle<WeekEventItem>>& Rows() const { return rows_; }
    // From a reward popup until the scene goes, or from a week's start: every button waits.
    bool isBusy() const { return busy_; }
    // The week before the current one has rewards not yet received.
    bool HasWaitingReward() const;
    // The scene's start has run (its rows are there).
    bool isStarted() const { return started_; }

    void Start() override;
    // Escape quits the event.
    void Update() override;

private:
    const EventData* Event() const;
    void BuildRows(const LevelController& session);
    engine::Task ScrollToCurrentWeek(float target);
    engine::Task CloseRewardPopup();

    std::vector<engine::Handle<WeekEventItem>> rows_;
    bool busy_ = false;
    bool started_ = false;
};
