// The messages that carry a finished play and a scripted event to the
// activity hub, their conditions for the filters, and the hub's queue.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>

#include "engine/log/log.h"
#include "play/action_event_activity.h"
#include "play/game_play_record_message.h"
#include "progress/activity/game_activity_center.h"
#include "progress/activity/song_play_activity.h"
#include "tests/support/engine_fixture.h"

class PlayMessagesTest : public testing_support::EngineTest {};

// Compares raw pointers, so an equal copy of the record would fail. The same record is followed
// through the message, its condition and a SongPlayActivity.
TEST_F(PlayMessagesTest, AFinishedPlayIsSharedWithTheFiltersNotCopied) {
    auto record = std::make_shared<GamePlayRecord>("s1", 1, "week1", DifficultMode::normal);
    GamePlayRecordMessage message(record);
    EXPECT_EQ(message.PlayRecord().get(), record.get());
    auto condition = std::dynamic_pointer_cast<PlayRecordCondition>(message.GetCondition());
    // The cast gives null when the condition is of another type; the assert ends the test there,
    // before the pointer is used.
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->PlayRecord().get(), record.get());
    record->Score = 77;  // what the filters read is the record itself
    EXPECT_EQ(condition->PlayRecord()->Score, 77);

    SongPlayActivity lost(record);
    auto lostCondition = std::dynamic_pointer_cast<PlayRecordCondition>(lost.GetCondition());
    ASSERT_NE(lostCondition, nullptr);
    EXPECT_EQ(lostCondition->PlayRecord().get(), record.get());
}

TEST_F(PlayMessagesTest, AScriptedEventReachesTheFiltersWithItsId) {
    ActionEventActivity activity(ActionEvent{"boss-laugh"});
    EXPECT_EQ(activity.actionEvent().eventId, "boss-laugh");
    auto condition = std::dynamic_pointer_cast<ActionEventCondition>(activity.GetCondition());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->actionEvent.eventId, "boss-laugh");
    // The condition must not pass as a play record one as well, or code that tells conditions
    // apart by this cast would take a scripted event for a finished play.
    EXPECT_EQ(std::dynamic_pointer_cast<PlayRecordCondition>(activity.GetCondition()), nullptr);
}

TEST_F(PlayMessagesTest, EveryActivityGetsItsOwnGuid) {
    // The shape of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    auto record = std::make_shared<GamePlayRecord>();
    // All the messages share one record, so an id derived from the record alone would repeat.
    for (int i = 0; i < 200; ++i) {
        GamePlayRecordMessage message(record);
        EXPECT_TRUE(std::regex_match(message.activityId, guid)) << message.activityId;
        seen.insert(message.activityId);
    }
    // A set keeps one copy of equal strings, so a single repeated id would leave 199.
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(PlayMessagesTest, TheHubQueuesOnceAndHandsOutOnItsNextFrame) {
    engine::LogCapture log;
    GameActivityCenter* hub = GameActivityCenter::Instance();
    struct Listener : IActivityHandler {
        std::string id = "listener";
        // Names the one activity type this listener asks the hub for.
        HandledActivitiesAttribute types = HandledActivitiesAttribute::Of<GamePlayRecordMessage>();
        std::vector<std::string> received;
        const std::string& Id() const override { return id; }
        const HandledActivitiesAttribute& HandledActivities() const override { return types; }
        void Handle(const std::shared_ptr<GameActivity>& a) override { received.push_back(a->activityId); }
    } listener;
    // Registered before the push, which is why the log line below counts one handler.
    hub->Register(&listener);
    // A reference, so it shows what arrives in later frames.
    const std::vector<std::string>& received = listener.received;

    auto message = std::make_shared<GamePlayRecordMessage>(std::make_shared<GamePlayRecord>());
    hub->PushActivity(message);
    // The same object again, with the same activityId: the queue stays at one and the hub logs a
    // warning.
    hub->PushActivity(message);
    EXPECT_EQ(hub->Queued().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Double activity: " + message->activityId));
    EXPECT_TRUE(log.Contains("PushActivity, GamePlayRecordMessage, handler: 1"));
    EXPECT_TRUE(received.empty()) << "handlers hear of it on the hub's next frame";

    Step();
    EXPECT_EQ(received, std::vector<std::string>{message->activityId});
    EXPECT_TRUE(hub->Queued().empty());
    // A further frame shows that the message left the queue when it was handed out and is not
    // delivered twice.
    Step();
    EXPECT_EQ(received.size(), 1u);
    // The hub was given the address of a local variable, so it has to let go before the listener
    // goes out of scope.
    hub->Unregister(&listener);
}
