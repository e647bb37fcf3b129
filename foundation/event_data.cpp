/*
 * Reads an event's weeks and rewards from JSON and records in the preferences which weeks have
 * been paid out. FromJson fills the two lists and drops a malformed entry with a warning while
 * keeping the rest. GrantWeekRewards then ties the parts together: it tests the week's received
 * key, sets it, sets an unlock key for each reward of that week and saves. The reward table
 * supplies the names read from JSON, the key prefixes and the labels.
 */
#include "foundation/event_data.h"

#include "engine/anim/sprite_resolver.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"

namespace {

// Both pieces are part of saved preference keys, so changing either makes existing unlocks or
// received marks unreadable.
constexpr const char* kUnlockKey = "UnlockCharacter";
constexpr const char* kReceivedKey = "_reward_";

struct RewardTypeName {
    EventRewardType type;
    const char* name;
    const char* keyPrefix;  // the prefix of the chooser that shows such looks
    const char* label;
};
// ReadEnum turns a position in this list into the enum value, so the rows must stand in the
// numeric order of EventRewardType. A new row also needs an entry in kTypes in FromJson.
constexpr RewardTypeName kRewardTypes[] = {
    {EventRewardType::MyCharacter, "MyCharacter", "", "BOYFRIEND"},
    {EventRewardType::GirlFriend, "GirlFriend", "GF-", "GIRLFRIEND"},
    {EventRewardType::OpponentCharacter, "OpponentCharacter", "OP-", "OPPONENT"},
    {EventRewardType::ArrowTheme, "ArrowTheme", "NOTE-", "ARROW"},
};

const RewardTypeName& NameOf(EventRewardType type) {
    for (const RewardTypeName& t : kRewardTypes)
        if (t.type == type) return t;
    // A type outside the table is treated as the first row, so it gets that row's empty prefix and
    // label.
    return kRewardTypes[0];
}

// A name from the list or its number; false for anything else.
template <class Enum, size_t N>
bool ReadEnum(const engine::Json& v, const char* const (&names)[N], Enum& out) {
    // A number must lie in 0 to N - 1: with the three difficulties 2 is taken and 3 is refused.
    // Names must match exactly, case included, and out is left untouched on failure.
    if (v.is_number_integer()) {
        const int n = v.get<int>();
        if (n < 0 || n >= static_cast<int>(N)) return false;
        out = static_cast<Enum>(n);
        return true;
    }
    if (!v.is_string()) return false;
    for (size_t i = 0; i < N; ++i)
        if (v.get<std::string>() == names[i]) {
            out = static_cast<Enum>(i);
            return true;
        }
    return false;
}

// A missing key and a value that is not a string both read as empty, so callers test only for
// that.
std::string Text(const engine::Json& j, const char* key) {
    auto v = j.find(key);
    return v != j.end() && v->is_string() ? v->get<std::string>() : std::string();
}

bool Int(const engine::Json& j, const char* key, int& out) {
    auto v = j.find(key);
    // Strict about the kind: 2.0 and "2" are refused, and out keeps the value it had.
    if (v == j.end() || !v->is_number_integer()) return false;
    out = v->get<int>();
    return true;
}

}  // namespace

// A GirlFriend reward with id "amy" gives "GF-UnlockCharacteramy".
std::string EventReward::UnlockKey() const { return std::string(NameOf(rewardType).keyPrefix) + kUnlockKey + rewardId; }

const char* EventReward::TypeLabel() const { return NameOf(rewardType).label; }

std::vector<EventReward> EventData::GetWeekReward(int week) const {
    std::vector<EventReward> rewards;
    for (const EventReward& r : listEventReward)
        if (r.weekIndex == week) rewards.push_back(r);
    return rewards;
}

const EventWeekSetting* EventData::GetWeekSetting(int week) const {
    // The first setting with the index wins. The pointer leads into listWeekSetting, so it is
    // valid only while that list is unchanged.
    for (const EventWeekSetting& s : listWeekSetting)
        if (s.index == week) return &s;
    return nullptr;
}

// Event "fall" and week 2 give "fall_reward_2"; the event id keeps the weeks of different events
// apart.
std::string EventData::ReceivedKey(int week) const { return eventId + kReceivedKey + std::to_string(week); }

bool EventData::IsRewardReceived(int week) const { return engine::Prefs::GetInt(ReceivedKey(week), 0) > 0; }

bool EventData::GrantWeekRewards(int week) const {
    // A week pays out once; later calls return false and write nothing. A week without rewards is
    // still marked and returns true.
    if (IsRewardReceived(week)) return false;
    engine::Prefs::SetInt(ReceivedKey(week), 1);
    for (const EventReward& r : GetWeekReward(week)) engine::Prefs::SetInt(r.UnlockKey(), 1);
    // A won look must survive whatever comes next.
    engine::Prefs::Save();
    return true;
}

// Anything but an object gives an empty event, and a missing or non-array list simply stays empty.
EventData EventData::FromJson(const engine::Json& j) {
    EventData data;
    if (!j.is_object()) return data;
    data.eventId = Text(j, "eventId");
    data.eventName = Text(j, "eventName");
    const std::string where = "Event " + data.eventId + ": ";

    static const char* const kDifficulties[] = {"easy", "normal", "hard"};
    if (auto weeks = j.find("listWeekSetting"); weeks != j.end() && weeks->is_array())
        for (const auto& w : *weeks) {
            EventWeekSetting setting;
            // hardMode is optional: absent, the setting keeps its default; present but unreadable,
            // the whole week is dropped. The object test comes first below, so the fields of a
            // non-object are never read.
            auto mode = w.is_object() ? w.find("hardMode") : w.end();
            if (!w.is_object() || !Int(w, "index", setting.index) || setting.index < 0 ||
                (mode != w.end() && !ReadEnum(*mode, kDifficulties, setting.hardMode))) {
                engine::Log::Warning(where + "a week setting left out: " + w.dump());
                continue;
            }
            setting.weekName = Text(w, "weekName");
            data.listWeekSetting.push_back(std::move(setting));
        }

    // Taken from the table so that the names accepted here and the table's rows stay the same.
    static const char* const kTypes[] = {kRewardTypes[0].name, kRewardTypes[1].name, kRewardTypes[2].name,
                                         kRewardTypes[3].name};
    if (auto rewards = j.find("listEventReward"); rewards != j.end() && rewards->is_array())
        for (const auto& r : *rewards) {
            EventReward reward;
            // Unlike hardMode the type is required, as are weekIndex and a non-empty rewardId,
            // since the reward is found by its week and its unlock key is built from the type and
            // id.
            auto type = r.is_object() ? r.find("rewardType") : r.end();
            if (!r.is_object() || !Int(r, "weekIndex", reward.weekIndex) || type == r.end() ||
                !ReadEnum(*type, kTypes, reward.rewardType) || Text(r, "rewardId").empty()) {
                engine::Log::Warning(where + "a reward left out: " + r.dump());
                continue;
            }
            reward.rewardId = Text(r, "rewardId");
            reward.rewardName = Text(r, "rewardName");
            if (const std::string icon = Text(r, "rewardIcon"); !icon.empty())
                reward.rewardIcon = engine::SpriteResolver::Resolve(icon);
            // The result is ignored on purpose: without a whole number the reward keeps its
            // default count.
            Int(r, "number", reward.number);
            data.listEventReward.push_back(std::move(reward));
        }
    return data;
}
