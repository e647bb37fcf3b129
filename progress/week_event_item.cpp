/*
 * Fills one row object either as a week or as the rewards after it, and can refill it later.
 * ShowWeek and ShowReward each set the type, the claim state, the marks and the button, while
 * FillRewards rebuilds just the icons and leaves the rest of the row alone. The widgets are
 * reached through handles that are checked before use, so a row without some of them still works;
 * the popup relies on this. OnCloned has to know every handle the row holds.
 */
#include "progress/week_event_item.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "music/song.h"
#include "play/record/play_mode.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* object = o.get()) object->SetActive(on);
}

void Write(const engine::Handle<engine::Text>& t, const std::string& words) {
    if (engine::Text* text = t.get()) text->text = words;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    // toupper is undefined for negative values, hence the unsigned char. It works byte by byte, so
    // multi-byte characters are not handled as letters.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

}  // namespace

void WeekEventItem::ShowWeek(const EventWeekSetting* setting, int week, int currentWeek,
                             const std::vector<std::shared_ptr<Song>>& songs) {
    type = WeekEventItemType::week;
    // Reset because the same object may have shown a claimable reward before.
    claimable_ = false;
    Write(txtName, setting ? setting->weekName : std::string());
    Write(txtHardMode, Upper(DifficultyName(setting ? setting->hardMode : DifficultMode::normal)));
    Show(gGlow, week == currentWeek);
    Show(gFinished, week < currentWeek);
    Show(gNext, true);
    for (size_t i = 0; i < listTxtTrackName.size(); ++i) {
        engine::Text* line = listTxtTrackName[i].get();
        if (!line) continue;
        // Lines past the last song are hidden: with 3 songs and 4 lines the fourth goes. Songs
        // beyond the number of lines are not shown.
        line->object()->SetActive(i < songs.size());
        if (i < songs.size() && songs[i]) line->text = songs[i]->songName;
    }
    if (engine::Button* b = button.get()) b->interactable = false;
}

void WeekEventItem::ShowReward(const std::vector<EventReward>& rewards, int week, int currentWeek, int lastWeek,
                               bool received, std::function<void()> onClaim) {
    type = WeekEventItemType::reward;
    // The week must lie strictly behind the player: with currentWeek 3, an unreceived reward of
    // week 2 can be claimed, one of week 3 cannot.
    claimable_ = week < currentWeek && !received;
    FillRewards(rewards);
    Show(gGlow, claimable_);
    Show(gFinished, received);
    Show(gNext, week != lastWeek);
    if (engine::Button* b = button.get()) {
        b->interactable = claimable_;
        // Old listeners go first, otherwise refilling the row would run several claims on one
        // click.
        b->onClick.RemoveAllListeners();
        if (claimable_ && onClaim) b->onClick.AddListener(std::move(onClaim));
    }
}

void WeekEventItem::FillRewards(const std::vector<EventReward>& rewards) {
    engine::Object* holder = tRewardHolder.get();
    const engine::Object* prefab = gPrefabRewardItem.get();
    if (!holder || !prefab) return;
    // Walks a copy of the child list, as destroying children may change the original. The prefab
    // may sit under the same holder and must survive, since the new icons are cloned from it.
    for (engine::Object* child : std::vector<engine::Object*>(holder->children()))
        if (child != prefab) engine::World::Destroy(child);
    for (const EventReward& reward : rewards) {
        engine::Object* item = engine::World::Instantiate(prefab, holder);
        item->SetName("Reward-" + reward.rewardId);
        // A reward without an icon keeps the sprite of the prefab.
        if (engine::Object* icon = item->Find("Icon"))
            if (auto* image = icon->GetComponent<engine::Image>(); image && reward.rewardIcon) image->SetSprite(reward.rewardIcon);
        if (engine::Object* label = item->Find("Text"))
            if (auto* text = label->GetComponent<engine::Text>()) text->text = reward.TypeLabel();
        // The prefab is hidden, so its clone has to be switched on.
        item->SetActive(true);
    }
}

// Points the handles at the clone's own widgets; one left out would keep referring to those of the
// source row. A new handle field needs a line here.
void WeekEventItem::OnCloned(const engine::CloneMap& map) {
    txtName = map.Map(txtName);
    txtHardMode = map.Map(txtHardMode);
    gGlow = map.Map(gGlow);
    gFinished = map.Map(gFinished);
    gNext = map.Map(gNext);
    for (auto& t : listTxtTrackName) t = map.Map(t);
    tRewardHolder = map.Map(tRewardHolder);
    gPrefabRewardItem = map.Map(gPrefabRewardItem);
    button = map.Map(button);
}
