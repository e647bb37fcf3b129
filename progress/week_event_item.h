#pragma once
// A row of the event list: a week (its name, difficulty and songs) or the
// rewards that follow it (one icon with its kind per reward). The row marks
// the week in play (glow), what is behind the player (finished) and the way
// on to the next row (next); a reward row that can be claimed glows and
// clicks. The reward-received popup is such a row too.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/event_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
struct Song;

enum class WeekEventItemType { week = 0, reward = 1 };

class WeekEventItem : public engine::Cloneable<WeekEventItem> {
public:
    WeekEventItemType type = WeekEventItemType::week;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtHardMode;
    engine::Handle<engine::Object> gGlow;
    engine::Handle<engine::Object> gFinished;
    engine::Handle<engine::Object> gNext;
    std::vector<engine::Handle<engine::Text>> listTxtTrackName;
    engine::Handle<engine::Object> tRewardHolder;
    // One reward: an "Icon" image and a "Text" label under it; hidden itself.
    engine::Handle<engine::Object> gPrefabRewardItem;
    // The reward row's click.
    engine::Handle<engine::Button> button;

    // The week row: its setting (none: no name, normal), its songs in play order.
    void ShowWeek(const EventWeekSetting* setting, int week, int currentWeek,
                  const std::vector<std::shared_ptr<Song>>& songs);
    // The reward row of a week: claimable (it glows and clicks) while the week is
    // behind the player and its rewards are not received.
    void ShowReward(const std::vector<EventReward>& rewards, int week, int currentWeek, int lastWeek, bool received,
                    std::function<void()> onClaim);
    // Only the reward icons, for the popup.
    void FillRewards(const std::vector<EventReward>& rewards);

    bool IsClaimable() const { return claimable_; }

    void OnCloned(const engine::CloneMap& map) override;

private:
    bool claimable_ = false;
};
