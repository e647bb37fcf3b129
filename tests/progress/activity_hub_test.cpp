// The activity hub's dispatch: who gets which message, when, and what stays queued.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "play/action_event_activity.h"
#include "play/game_play_record_message.h"
#include "progress/activity/game_activity_center.h"
#include "progress/activity/song_play_activity.h"
#include "tests/support/engine_fixture.h"

namespace {

// A finished play of a kind of its own: no handler that names only the base takes it.
class ReplayRecordMessage : public GamePlayRecordMessage {
public:
    using GamePlayRecordMessage::GamePlayRecordMessage;
};

// Writes "<name>:<tag>" for each message it is handed.
struct Recorder : IActivityHandler {
    // The id is copied from the member, not from the parameter, which has been moved from by then.
    // This relies on name being declared before id, as members are initialised in the order of
    // their declaration.
    Recorder(std::string name, HandledActivitiesAttribute types, std::vector<std::string>& seen)
        : name(std::move(name)), types(std::move(types)), seen(seen), id(this->name) {}
    std::string name;
    HandledActivitiesAttribute types;
    // A reference to the fixture's list, shared by all recorders, so the order of calls between
    // handlers can be read from it.
    std::vector<std::string>& seen;
    // Kept apart from the name so that a test can give two recorders the same id and still tell
    // their entries apart.
    std::string id;
    std::function<void(const std::shared_ptr<GameActivity>&)> during;

    const std::string& Id() const override { return id; }
    const HandledActivitiesAttribute& HandledActivities() const override { return types; }
    void Handle(const std::shared_ptr<GameActivity>& a) override {
        seen.push_back(name + ":" + tags.at(a->activityId));
        // Runs after the entry is written, so a handler that throws here has still left its mark
        // in the list.
        if (during) during(a);
    }
    // Maps a message's own id to the short tag a test gave it. It is shared by all recorders and
    // outlives a test, hence the clearing in TearDown.
    static inline std::map<std::string, std::string> tags;
};

class ActivityHubTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Recorder::tags.clear();
        EngineTest::TearDown();
    }
    GameActivityCenter* hub() { return GameActivityCenter::Instance(); }

    // Makes the message, notes its tag and only then queues it: looking up a message without a tag
    // would throw. The message is returned so that a test can push the same one again.
    template <class T, class... Args>
    std::shared_ptr<T> Push(const std::string& tag, Args&&... args) {
        auto message = std::make_shared<T>(std::forward<Args>(args)...);
        Recorder::tags[message->activityId] = tag;
        hub()->PushActivity(message);
        return message;
    }
    std::shared_ptr<GamePlayRecordMessage> Finished(const std::string& tag) {
        return Push<GamePlayRecordMessage>(tag, std::make_shared<GamePlayRecord>());
    }
    std::shared_ptr<SongPlayActivity> Lost(const std::string& tag) {
        return Push<SongPlayActivity>(tag, std::make_shared<GamePlayRecord>());
    }
    std::vector<std::string> QueuedTags() {
        std::vector<std::string> tags;
        for (const auto& a : hub()->Queued()) tags.push_back(Recorder::tags.at(a->activityId));
        return tags;
    }

    std::vector<std::string> seen;
};

using Tags = std::vector<std::string>;
const auto kRecords = HandledActivitiesAttribute::Of<GamePlayRecordMessage>();
const auto kRecordsAndLosses = HandledActivitiesAttribute::Of<GamePlayRecordMessage, SongPlayActivity>();

}  // namespace

TEST_F(ActivityHubTest, EachMessageGoesToTheHandlersOfItsExactTypeInRegistrationOrder) {
    Recorder records("records", kRecords, seen), both("both", kRecordsAndLosses, seen);
    // The order of these two calls decides the order of the entries below: "records" gets each
    // finished play before "both" does.
    hub()->Register(&records);
    hub()->Register(&both);
    Finished("m1");
    Lost("lost");
    // Derived from the finished-play message that both handlers name, but a message is matched by
    // its exact type, so neither takes it.
    Push<ReplayRecordMessage>("replay", std::make_shared<GamePlayRecord>());
    Push<ActionEventActivity>("event", ActionEvent{"boss-laugh"});
    Finished("m2");
    EXPECT_TRUE(seen.empty()) << "nothing before the hub's frame";

    Step();
    EXPECT_EQ(seen, (Tags{"records:m1", "both:m1", "both:lost", "records:m2", "both:m2"}));
    EXPECT_EQ(QueuedTags(), (Tags{"replay", "event"})) << "a subclass is not its base; untaken messages wait";

    Step();
    EXPECT_EQ(seen.size(), 5u) << "no message is handed out twice";
    // The recorders live on the stack while the hub holds pointers to them, so they must be taken
    // out before the test ends.
    hub()->Unregister(&records);
    hub()->Unregister(&both);
}

TEST_F(ActivityHubTest, UntakenMessagesWaitForAHandlerUnlessTheyAskToBeDropped) {
    Lost("lost-early");
    Finished("early");
    // Three frames without a handler change nothing, so the lost play, which would be dropped
    // after a dispatch, is still queued.
    Step(3);
    EXPECT_EQ(QueuedTags(), (Tags{"lost-early", "early"})) << "with no handler at all nothing moves, not even a drop";

    Recorder records("records", kRecords, seen);
    hub()->Register(&records);
    Step();
    EXPECT_EQ(seen, (Tags{"records:early"}));
    EXPECT_TRUE(hub()->Queued().empty()) << "the lost play nobody takes is dropped after one dispatch";

    Recorder losses("losses", HandledActivitiesAttribute::Of<SongPlayActivity>(), seen);
    // Only the handler for finished plays is registered during the next frame. That dispatch drops
    // the lost play, so the handler registered after it finds nothing.
    Lost("lost-late");
    Step();
    hub()->Register(&losses);
    Step();
    EXPECT_EQ(seen, (Tags{"records:early"})) << "dropped before its handler came";
    hub()->Unregister(&records);
    hub()->Unregister(&losses);
}

TEST_F(ActivityHubTest, DoublesAreRefused) {
    engine::LogCapture log;
    Recorder first("first", kRecords, seen), again("again", kRecordsAndLosses, seen);
    // The hub tells handlers apart by id, not by address. The second is refused, so its wider list
    // of types never takes effect either.
    again.id = first.id;
    hub()->Register(&first);
    hub()->Register(&again);
    EXPECT_EQ(hub()->HandlerCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "is existing"));

    auto message = Finished("m");
    // The same object again: it is recognised by its activity id and not queued twice.
    hub()->PushActivity(message);
    EXPECT_EQ(hub()->Queued().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Double activity: " + message->activityId));
    EXPECT_TRUE(log.Contains("PushActivity, GamePlayRecordMessage, handler: 1"));

    Step();
    EXPECT_EQ(seen, (Tags{"first:m"}));
    hub()->Unregister(&again);  // by id: the first goes too
    EXPECT_EQ(hub()->HandlerCount(), 0u);
}

TEST_F(ActivityHubTest, WhatAHandlerDoesDuringDispatchCountsFromTheNextMessageOrFrame) {
    Recorder quitter("quitter", kRecords, seen), stayer("stayer", kRecordsAndLosses, seen);
    hub()->Register(&quitter);
    hub()->Register(&stayer);
    int pushes = 0;
    // Does everything at once in the middle of a dispatch: leaves the hub, pushes the current
    // message again and pushes a new one.
    quitter.during = [&](const std::shared_ptr<GameActivity>& a) {
        hub()->Unregister(&quitter);
        hub()->PushActivity(a);  // still queued: a double
        // Staying at 1 shows that the handler wasn't called for m2, although m2 was already queued
        // when it left.
        ++pushes;
        Finished("pushed-during");
    };
    Finished("m1");
    Finished("m2");
    Step();
    // For m1 both are called, although the first leaves on the way. For m2 only "stayer" remains,
    // and the message pushed meanwhile isn't handed out until the next frame.
    EXPECT_EQ(seen, (Tags{"quitter:m1", "stayer:m1", "stayer:m2"}))
        << "the others still get the message it left on; it gets none after";
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(QueuedTags(), (Tags{"pushed-during"})) << "a message pushed while handing out waits a frame";
    Step();
    EXPECT_EQ(seen.back(), "stayer:pushed-during");
    hub()->Unregister(&stayer);
}

TEST_F(ActivityHubTest, AHandlerThatFailsDoesNotStopTheOthersNorGetTheMessageAgain) {
    // The failing handler is registered first, so the other is reached only if the hub catches the
    // exception and goes on.
    Recorder failing("failing", kRecords, seen), after("after", kRecords, seen);
    failing.during = [](const std::shared_ptr<GameActivity>&) { throw std::runtime_error("broken content"); };
    hub()->Register(&failing);
    hub()->Register(&after);
    engine::LogCapture log;
    Finished("m");
    // The second frame would show a repeat: a message kept because of the failure would be handed
    // out again and add entries.
    Step(2);
    EXPECT_EQ(seen, (Tags{"failing:m", "after:m"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken content"));
    EXPECT_TRUE(hub()->Queued().empty());
    hub()->Unregister(&failing);
    hub()->Unregister(&after);
}
