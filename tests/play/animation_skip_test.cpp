// The skip button of a stage's scripted animations: which objects a skip
// passes over, which it still plays, and that the sequence's end action runs
// once, however late or often the skip is pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "music/in_game_animation_control.h"
#include "play/game_controller.h"
#include "tests/support/engine_fixture.h"

namespace {

// An object of a sequence, as the sequence finds it when the skip comes.
enum class Mark { Played, Ignorable, Plain };

struct SkipCase {
    const char* name;
    std::vector<Mark> list;
    std::vector<bool> hidden;  // after the skip
    int playedNow;             // objects the skip still plays
};

class AnimationSkipTest : public testing_support::EngineTest, public testing::WithParamInterface<SkipCase> {};

engine::Task Forever() { co_await engine::WaitSeconds(1000); }

TEST_P(AnimationSkipTest, SkipPassesWhatMayBePassedAndPlaysTheRestOnce) {
    const SkipCase& c = GetParam();
    auto* level = engine::Object::Create("Level")->AddComponent<GameController>();
    Step();
    std::vector<engine::Object*> objects;
    for (size_t i = 0; i < c.list.size(); ++i) {
        engine::Object* o = engine::Object::Create("Anim" + std::to_string(i));
        auto* marker = o->AddComponent<InGameAnimationControl>();
        marker->isPlayed = c.list[i] == Mark::Played;
        marker->canIgnore = c.list[i] == Mark::Ignorable;
        objects.push_back(o);
        level->currentAnimations.emplace_back(o);
    }
    int done = 0;
    level->onAnimationsDone = [&] { ++done; };
    // A sequence under way, as the stage's ending would be.
    level->animationTask = level->StartTask(Forever());
    engine::LogCapture log;
    level->SkipAnimation();
    Step(5);
    // Objects of no known kind are logged as they are played.
    int played = 0;
    for (const auto& e : log.Entries()) played += e.text.find("Co animation null") != std::string::npos ? 1 : 0;
    EXPECT_EQ(played, c.playedNow);
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(!objects[i]->activeSelf(), c.hidden[i]) << "object " << i;
        EXPECT_TRUE(objects[i]->GetComponent<InGameAnimationControl>()->isPlayed) << "object " << i;
    }
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(level->animationTask.IsRunning());
    // A press after the end does nothing: the end action would run a second time.
    level->SkipAnimation();
    Step(5);
    EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AnimationSkipTest,
    testing::Values(SkipCase{"played_ignorable_plain_plain",
                             {Mark::Played, Mark::Ignorable, Mark::Plain, Mark::Plain},
                             {true, true, false, false},
                             2},
                    SkipCase{"plain", {Mark::Plain}, {false}, 1},
                    SkipCase{"played_played", {Mark::Played, Mark::Played}, {true, true}, 0},
                    SkipCase{"ignorable_plain_ignorable",
                             {Mark::Ignorable, Mark::Plain, Mark::Ignorable},
                             {true, false, false},
                             2}),
    [](const testing::TestParamInfo<SkipCase>& info) { return std::string(info.param.name); });

}  // namespace
