#pragma once
// A limited event as its song catalogue names it: a few weeks of songs, each
// played at a difficulty of its own, and the looks a cleared week gives.
// Its id prefixes every key of its progress and names its scene.
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "foundation/session_modes.h"

enum class EventRewardType { MyCharacter = 0, GirlFriend = 1, OpponentCharacter = 2, ArrowTheme = 3 };

struct EventWeekSetting {
    int index = 0;  // the event's week, from 0
    std::string weekName;
    DifficultMode hardMode = DifficultMode::normal;
};

struct EventReward {
    int weekIndex = 0;
    EventRewardType rewardType = EventRewardType::MyCharacter;
    std::string rewardId;  // the look's id in its chooser
    std::string rewardName;
    engine::SpritePtr rewardIcon;
    int number = 1;

    // The key the look's chooser reads: its prefix, "UnlockCharacter" and the id.
    std::string UnlockKey() const;
    // "BOYFRIEND", "GIRLFRIEND", "OPPONENT" or "ARROW".
    const char* TypeLabel() const;
};

struct EventData {
    std::string eventId;  // prefixes the event's keys and names its scene
    std::string eventName;
    std::vector<EventReward> listEventReward;
    std::vector<EventWeekSetting> listWeekSetting;

    // The rewards of that week, in list order.
    std::vector<EventReward> GetWeekReward(int week) const;
    // The first setting of that week, or none.
    const EventWeekSetting* GetWeekSetting(int week) const;

    // Set to 1 once the week's rewards were handed over.
    std::string ReceivedKey(int week) const;
    bool IsRewardReceived(int week) const;
    // The received key and every reward's unlock key of the week; false when they already were.
    bool GrantWeekRewards(int week) const;

    // {"eventId", "eventName", "listWeekSetting": [{"index", "weekName", "hardMode"}],
    //  "listEventReward": [{"weekIndex", "rewardType", "rewardId", "rewardName", "rewardIcon", "number"}]}.
    // hardMode is "easy", "normal", "hard" or 0..2; rewardType a type name or 0..3; rewardIcon a
    // sprite reference. An entry it cannot use is left out with a warning.
    static EventData FromJson(const engine::Json& json);
};
