// Chart events acting on a level in play: each kind changes what it says
// (zooms, animations, character changes, speed, shakes, lyrics) and broken or
// unknown ones are logged and change nothing; notes already on their way
// when the speed changes still meet the line on their beat; an event at the
// song's start and two in one frame each act once. Also the readings of the
// values: which character a chart means, and numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "play/chart_event_actions.h"
#include "tests/play/stage_fixture.h"

using engine::LogCapture;
using engine::LogLevel;
using Side = ChartEventActions::Side;

namespace {

class ChartEventActionsTest : public StageTest {
protected:
    void RecordOffsets() {
        level->onTouchBox.AddListener([this](BoxBase* b) {
            if (b && !b->isOpponent) offsets.emplace_back(b->noteStartTime, level->lastHitOffsetMs);
        });
    }
    void ExpectAllPerfectOnTheBeat(size_t notes, float toleranceMs) {
        EXPECT_EQ(offsets.size(), notes);
        for (const auto& [time, ms] : offsets) EXPECT_LE(std::fabs(ms), toleranceMs) << "the note of " << time << " s";
        EXPECT_EQ(level->scoreKeeper.perfectCount, static_cast<int>(notes));
        EXPECT_EQ(level->scoreKeeper.missCount, 0);
    }
    float CameraRate() const { return camera->orthographicSize / level->baseCameraSize; }
    float MapRate() const { return stage->object()->transform().localScale().x / level->baseMapScale; }
    static float In(const Character* c, const char* state) { return c->animator->IsInState(state) ? 1.0f : 0.0f; }
    static Vorn::NoteEventItem Event(const std::string& name, const std::string& value1, const std::string& value2) {
        return Vorn::NoteEventItem(Vorn::NoteEventItem::ID_FOR_ALL_NOTE, name + "-" + value1 + "-" + value2, name,
                                   value1, value2, true, Vorn::NoteEventType::DATA_MUSIC_TRIGGER);
    }

    std::vector<std::pair<float, float>> offsets;
};

TEST_F(ChartEventActionsTest, EachEventKindChangesTheStageAsItSays) {
    struct Look {
        const char* what;
        std::function<float()> read;
        float before;
        float after;
        float tolerance = 1e-3f;
    };
    struct Case {
        ChartEvent event;
        float settle;  // seconds after the event its effect is read
        std::vector<Look> looks;
    };
    const float zoomed = 1 / 1.03f;
    const std::vector<Case> cases = {
        {{1.0f, "Add_Camera_Zoom", "", ""}, 0.6f,
         {{"camera half-height", [&] { return CameraRate(); }, 1, zoomed},
          {"map scale", [&] { return MapRate(); }, 1, 1 + 0.015f - 0.03f / 1.03f}}},
        {{2.0f, "Play_Animation", "hey", "bf"}, 0.05f,
         {{"hero says hey", [&] { return In(hero, "hey"); }, 0, 1},
          {"rival stays", [&] { return In(rival, "hey"); }, 0, 0}}},
        {{2.5f, "Play_Animation", "laugh", "2"}, 0.05f, {{"friend laughs", [&] { return In(friendChar, "laugh"); }, 0, 1}}},
        {{3.25f, "Change_Character", "0", " hero-ALT "}, 0.05f,
         {{"the player is the spare", [&] { return stage->myPlayer.get() == heroAlt ? 1.0f : 0.0f; }, 0, 1},
          {"hero shown", [&] { return hero->object()->activeSelf() ? 1.0f : 0.0f; }, 1, 0},
          {"spare shown", [&] { return heroAlt->object()->activeSelf() ? 1.0f : 0.0f; }, 0, 1},
          {"spare takes the hero's alpha", [&] { return heroAlt->GetAlpha(); }, 1, 0.8f},
          {"hero's alpha", [&] { return hero->GetAlpha(); }, 0.8f, 0}}},
        {{4.0f, "Change_Scroll_Speed", "2", ""}, 0.05f,
         {{"speed", [&] { return level->GetSpeedRate(); }, 1, 2},
          {"travel time", [&] { return level->timeMoving * level->boxSpeed / level->distanceMoving; }, 1, 1}}},
        {{4.5f, "Screen_Shake", "0.2,0.01", ""}, 0.1f,
         {{"map shakes", [&] { return engine::Tweens::IsTweening(stage->object()) ? 1.0f : 0.0f; }, 0, 1},
          {"camera still", [&] { return engine::Tweens::IsTweening(camera->object()) ? 1.0f : 0.0f; }, 0, 0}}},
        {{5.0f, "Lyric", "", "Hello there"}, 0.05f,
         {{"lyric shown", [&] { return lyric->object()->activeSelf() ? 1.0f : 0.0f; }, 0, 1},
          {"lyric text", [&] { return lyricText->text == "Hello there" ? 1.0f : 0.0f; }, 0, 1}}},
        {{5.5f, "Add_Camera_Zoom", "0", "x"}, 0.6f, {{"camera unchanged", [&] { return CameraRate(); }, zoomed, zoomed}}},
        {{6.0f, "Change_Character", "1", " Rival "}, 0.05f,
         {{"rival stays the opponent", [&] { return stage->opPlayer.get() == rival ? 1.0f : 0.0f; }, 1, 1},
          {"and stays shown", [&] { return rival->object()->activeSelf() ? 1.0f : 0.0f; }, 1, 1}}},
        {{6.5f, "Play_Animation", "laugh", "dad"}, 0.05f, {{"rival laughs", [&] { return In(rival, "laugh"); }, 0, 1}}},
        {{7.0f, "Spin Around", "1", "2"}, 0.3f, {{"nothing moves", [&] { return CameraRate(); }, zoomed, zoomed}}},
        {{7.5f, "Change_Scroll_Speed", "0.5", "1"}, 0.5f, {{"halfway down the ramp", [&] { return level->GetSpeedRate(); }, 2, 1.5f, 0.04f}}},
    };
    std::vector<ChartEvent> events;
    for (const Case& c : cases) events.push_back(c.event);
    heroAlpha = 0.8f;
    BuildStageLevel({{11.5f, 0}}, events);
    LogCapture log;
    ASSERT_TRUE(StartStagePlay());
    for (const Case& c : cases) {
        const ChartEvent& e = c.event;
        ASSERT_TRUE(StepToMusic(e.time - 0.05f));
        for (const Look& l : c.looks) EXPECT_NEAR(l.read(), l.before, 1e-3f) << e.name << " before: " << l.what;
        ASSERT_TRUE(StepToMusic(e.time + c.settle));
        for (const Look& l : c.looks) EXPECT_NEAR(l.read(), l.after, l.tolerance) << e.name << " after: " << l.what;
    }
    ASSERT_EQ(acted.size(), cases.size()) << "each event once";
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(acted[i].name, cases[i].event.name);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Add_Camera_Zoom: 'x' is not a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Chart event 'Spin Around' has no stage action"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Anim to play: hey charcter bf"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Auto Change_Character: 0 to  hero-ALT  Char type 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Change scroll speed from "));
}

TEST_F(ChartEventActionsTest, ScrollSpeedEventsKeepEveryNoteInFlightOnItsBeat) {
    std::vector<Row> rows;
    for (int i = 0; i < 28; ++i) rows.push_back({3.0f + 0.25f * static_cast<float>(i), i % 4});
    rows.push_back({4.4f, 1, true, 0.6f});  // held across the jump
    BuildStageLevel(rows, {{4.5f, "Change_Scroll_Speed", "2", ""},
                           {6.0f, "Change_Scroll_Speed", "0.4", "1.5"},
                           {8.0f, "Change_Scroll_Speed", "3", "0.5"}});
    ASSERT_TRUE(StartStagePlay());
    const float base = level->boxSpeed;
    RecordOffsets();
    Autoplay();
    ASSERT_TRUE(StepToMusic(4.55f));
    EXPECT_NEAR(level->boxSpeed, base * 2, 1e-4f);
    ASSERT_TRUE(StepToMusic(7.6f));
    EXPECT_NEAR(level->boxSpeed, base * 0.8f, 1e-4f) << "relative to the speed it found";
    ASSERT_TRUE(StepToMusic(8.6f));
    EXPECT_NEAR(level->boxSpeed, base * 2.4f, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 60 * 20));
    ExpectAllPerfectOnTheBeat(29, 2.0f);
}

TEST_F(ChartEventActionsTest, AnEventAtTheStartAndTwoInOneFrameEachActOnce) {
    std::vector<Row> rows;
    for (int i = 0; i < 8; ++i) rows.push_back({2.0f + 0.5f * static_cast<float>(i), i % 4});
    BuildStageLevel(rows, {{0, "Change_Scroll_Speed", "1.5", ""},
                           {3.0f, "Add_Camera_Zoom", "", "0.2"},
                           {3.0f, "Play_Animation", "hey", "0"}},
                    8);
    ASSERT_TRUE(StartStagePlay());
    const float base = level->baseSpeed;
    RecordOffsets();
    Autoplay();
    ASSERT_TRUE(StepToMusic(0.05f));
    ASSERT_EQ(acted.size(), 1u) << "the event at 0 acts as the song starts";
    EXPECT_LE(acted[0].musicTime, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(level->boxSpeed, base * 1.5f, 1e-4f);
    ASSERT_TRUE(StepToMusic(3.6f));
    ASSERT_EQ(acted.size(), 3u);
    EXPECT_EQ(acted[1].frame, acted[2].frame) << "both events of 3 s in one frame";
    EXPECT_NEAR(CameraRate(), 1 / 1.2f, 1e-3f);
    EXPECT_EQ(In(rival, "hey"), 1);
    ASSERT_TRUE(StepUntil([&] { return level->isLevelFinished(); }, 60 * 20));
    EXPECT_EQ(acted.size(), 3u) << "none acts twice";
    ExpectAllPerfectOnTheBeat(8, 1.0f);
}

TEST_F(ChartEventActionsTest, GuardedValuesLeaveTheViewAndSpeedWhole) {
    struct Case {
        ChartEvent event;
        float cameraRate;
        float speedRate;
        const char* logged;
    };
    const Case cases[] = {
        {{1.0f, "Add_Camera_Zoom", "0", "-1"}, 1 / 1.03f, 1, "would turn the view over"},
        {{2.0f, "Change_Scroll_Speed", "0", ""}, 1 / 1.03f, 1, "A scroll-speed factor of 0 is ignored"},
        {{3.0f, "Change_Scroll_Speed", "-2", "1"}, 1 / 1.03f, 1, "A scroll-speed factor of -2 is ignored"},
        {{4.0f, "Change_Scroll_Speed", "fast", ""}, 1 / 1.03f, 1, "Change scroll speed from "},
        {{5.0f, "Screen_Shake", "abc,1", "0.2"}, 1 / 1.03f, 1, nullptr},
    };
    std::vector<ChartEvent> events;
    for (const Case& c : cases) events.push_back(c.event);
    BuildStageLevel({{7.5f, 0}}, events, 8);
    LogCapture log;
    ASSERT_TRUE(StartStagePlay());
    for (const Case& c : cases) {
        ASSERT_TRUE(StepToMusic(c.event.time + 0.6f));
        EXPECT_NEAR(CameraRate(), c.cameraRate, 1e-3f) << c.event.name << " " << c.event.value1;
        EXPECT_NEAR(level->GetSpeedRate(), c.speedRate, 1e-5f) << c.event.name << " " << c.event.value1;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
        EXPECT_TRUE(std::isfinite(camera->orthographicSize));
    }
    EXPECT_EQ(acted.size(), std::size(cases));
}

TEST_F(ChartEventActionsTest, WithSwappedSidesTheChartStillMeansItsOwnCharacters) {
    // With the sides swapped the stage holds the chart's player in its opponent's role and back.
    struct Case {
        bool swapped;
        const char* who;
        const char* plays;
    };
    const Case cases[] = {
        {false, "bf", "hero"},  {false, "dad", "rival"}, {false, "gf", "friend"}, {true, "bf", "rival"},
        {true, "1", "rival"},   {true, "0", "hero"},     {true, "2", "friend"},
    };
    BuildStageLevel({{11.5f, 0}}, {});
    ASSERT_TRUE(StartStagePlay());
    for (const Case& c : cases) {
        session->isSwapCharacter = c.swapped;
        for (Character* ch : {hero, rival, friendChar}) ch->animator->Play("idle");
        level->HandleEvent(Event("Play_Animation", "laugh", c.who));
        for (Character* ch : {hero, rival, friendChar})
            EXPECT_EQ(ch->animator->IsInState("laugh"), ch->object()->name() == c.plays)
                << c.who << (c.swapped ? " swapped: " : ": ") << ch->object()->name();
        Step(10);  // the animation's lock runs out
    }
    // The chart's player side, swapped, is the stage's opponent role: its list and its change.
    session->isSwapCharacter = true;
    stage->myPlayers.clear();
    stage->opPlayers = {heroAlt};
    level->HandleEvent(Event("Change_Character", "0", "hero-alt"));
    EXPECT_EQ(stage->opPlayer.get(), heroAlt);
    EXPECT_EQ(stage->myPlayer.get(), hero);
    EXPECT_FALSE(rival->object()->activeSelf());
    ASSERT_EQ(stage->opPlayers.size(), 2u) << "the one replaced joins its side's list";
    EXPECT_EQ(stage->opPlayers[1].get(), rival);
    session->isSwapCharacter = false;
}

TEST_F(ChartEventActionsTest, WhatAnEventCannotFindIsLoggedAndChangesNothing) {
    struct Case {
        const char* name;
        const char* value1;
        const char* value2;
        const char* logged;  // null: nothing is said
    };
    const Case cases[] = {
        {"Play_Animation", "hey", "gf", "Can not find character to play animation"},
        {"Change_Character", "gf", "friend2", nullptr},
        {"Change_Character", "0", "nobody", "Can not find character name nobody"},
        {"Change_Character", "7", "hero-alt", nullptr},
        {"Lyric", "NoSuchLine", "hi", "Can not find TextAnimation component InGameShowText"},
        {"Screen_Shake", "0.2", ",0.5", nullptr},
    };
    BuildStageLevel({{11.5f, 0}}, {});
    ASSERT_TRUE(StartStagePlay());
    // A stage without a friend and without a lyric line.
    engine::World::Destroy(friendChar->object());
    engine::World::Destroy(lyric->object());
    Step();
    for (const Case& c : cases) {
        LogCapture log;
        level->HandleEvent(Event(c.name, c.value1, c.value2));
        Step();
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name << " " << c.value1;
        }
        EXPECT_EQ(stage->myPlayer.get(), hero) << c.name << " " << c.value1;
        EXPECT_TRUE(hero->object()->activeSelf()) << c.name << " " << c.value1;
        EXPECT_EQ(stage->opPlayer.get(), rival) << c.name << " " << c.value1;
        EXPECT_FALSE(engine::Tweens::IsTweening(stage->object())) << c.name << " " << c.value1;
        EXPECT_FALSE(engine::Tweens::IsTweening(camera->object())) << c.name << " " << c.value1;
    }
}

TEST(ChartEventValueTest, WhichCharacterAChartMeans) {
    struct AnimationCase {
        const char* value;
        Side side;
    };
    const AnimationCase animation[] = {
        {"bf", Side::Player},      {"BF ", Side::Player},          {" boyfriend", Side::Player},
        {"gf", Side::Girlfriend},  {"GirlFriend", Side::Girlfriend}, {"1", Side::Player},
        {"2", Side::Girlfriend},   {"0", Side::Opponent},          {"dad", Side::Opponent},
        {"x", Side::Opponent},     {" 1", Side::Opponent},         {"", Side::Opponent},
    };
    for (const auto& c : animation) EXPECT_EQ(ChartEventActions::AnimationSide(c.value), c.side) << "'" << c.value << "'";

    struct ChangeCase {
        const char* value;
        int side;
    };
    const ChangeCase change[] = {
        {"gf", 2},       {"girlfriend", 2}, {"dad", 1}, {"opponent", 1}, {"Opponent", 0},
        {"GF", 0},       {"0", 0},          {"1", 1},   {"2", 2},        {"3", 3},
        {"bf", 0},       {"", 0},
    };
    for (const auto& c : change) EXPECT_EQ(ChartEventActions::ChangeSide(c.value), c.side) << "'" << c.value << "'";
}

TEST(ChartEventValueTest, NumbersReadTheSameEverywhere) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    const Case cases[] = {
        {"1.5", 1.5f}, {" 0.25 ", 0.25f}, {"-2", -2.0f}, {"3", 3.0f},         {"1,5", std::nullopt},
        {"", std::nullopt}, {"x", std::nullopt}, {"1.5x", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChartEventActions::ReadNumber(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
