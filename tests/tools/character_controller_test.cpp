#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/sprite_resolver.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "tests/support/engine_fixture.h"
#include "tools/sprite_tool/character_controller.h"

using namespace sprite_tool;

namespace {

// Shows frames by name, without pictures.
struct Target : engine::Cloneable<Target>, engine::ISpriteTarget {
    void SetSprite(engine::SpritePtr s) override { sprite = std::move(s); }
    engine::SpritePtr GetSprite() const override { return sprite; }
    engine::SpritePtr sprite;
};

std::vector<std::string> Frames(const std::string& prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// A singer's clips shaped like the ones the tool writes: a one-beat bob at
// 24 fps, poses of 7 frames (0.29 s), two-frame holds at 8 fps, flinches of 7.
std::vector<CharacterClip> SingerClips() {
    std::vector<CharacterClip> clips{{"idle", Frames("idle", 8), 24, false, "IdleSpeed"}};
    for (int d = 0; d < 4; ++d) {
        const std::string lane = kLaneNames[d];
        clips.push_back({"sing" + lane, Frames("sing" + lane, 7), 24, false, ""});
        clips.push_back({"hold" + lane, Frames("hold" + lane, 2), 8, true, "SingLongSpeed" + std::to_string(d)});
        clips.push_back({"miss" + lane, Frames("miss" + lane, 7), 24, false, ""});
    }
    return clips;
}

class CharacterControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SpriteResolver::Set([](std::string_view ref) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = std::string(ref);
            return engine::SpritePtr(s);
        });
    }
    void TearDown() override {
        engine::SpriteResolver::Set({});
        EngineTest::TearDown();
    }
    engine::Animator* Make(const nlohmann::ordered_json& json) {
        std::string error;
        auto controller = engine::AnimatorController::Parse(json.dump(), &error);
        EXPECT_TRUE(controller) << error;
        engine::Object* o = engine::Object::Create("singer");
        o->AddComponent<Target>();
        auto* a = o->AddComponent<engine::Animator>();
        a->SetController(controller);
        return a;
    }
};

}  // namespace

TEST_F(CharacterControllerTest, ASingerHasEveryParameterTheCharactersDrive) {
    std::string error;
    const auto json = SingerController("chars/test.xml", SingerClips(), &error);
    ASSERT_FALSE(json.empty()) << error;
    auto c = engine::AnimatorController::Parse(json.dump(), &error);
    ASSERT_TRUE(c) << error;
    std::vector<std::pair<std::string, engine::AnimatorParameterType>> wanted{
        {"Idle", engine::AnimatorParameterType::Trigger}, {"IdleSpeed", engine::AnimatorParameterType::Float}};
    for (int d = 0; d < 4; ++d) {
        const std::string n = std::to_string(d);
        for (const char* t : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"})
            wanted.push_back({t + n, engine::AnimatorParameterType::Trigger});
        wanted.push_back({"SingLongSpeed" + n, engine::AnimatorParameterType::Float});
    }
    for (const auto& [name, type] : wanted) {
        const int i = c->FindParameter(name);
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c->parameters()[i].type, type) << name;
    }
    // Directions 4 to 7 fall back to 0 to 3 in the characters; no trigger of their own.
    EXPECT_LT(c->FindParameter("Sing4"), 0);
    EXPECT_EQ(c->states()[c->defaultState()].name, "idle");
    // Frames name the sheet they come from.
    EXPECT_EQ(c->states()[0].clip.frames[0], "chars/test.xml#idle0");
}

TEST_F(CharacterControllerTest, PosesHoldUntilTheBeatAfterTheyLand) {
    std::string error;
    engine::Animator* a = Make(SingerController("chars/test.xml", SingerClips(), &error));
    struct Case {
        const char* name;
        const char* trigger;
        const char* state;
    };
    const Case cases[] = {
        {"a tap on the left", "Sing0", "singLeft"}, {"a tap up", "Sing2", "singUp"},
        {"a miss on the right", "MissNote3", "missRight"}, {"a miss down", "MissNote1", "missDown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->Play("idle");
        a->SetTrigger(c.trigger);
        Step(1);
        EXPECT_EQ(a->currentState(), c.state);
        // A beat while the pose is still landing waits for it.
        a->SetTrigger("Idle");
        Step(10);  // 0.17 s of a 0.29 s pose
        EXPECT_EQ(a->currentState(), c.state);
        Step(9);
        EXPECT_EQ(a->currentState(), "idle");
        // Without a beat a finished pose stays put.
        a->SetTrigger(c.trigger);
        Step(60);
        EXPECT_EQ(a->currentState(), c.state);
        a->SetTrigger("Idle");
        Step(1);
        EXPECT_EQ(a->currentState(), "idle");
    }
}

TEST_F(CharacterControllerTest, ALongNoteHoldsThroughBeatsAndSettlesOnItsEnd) {
    std::string error;
    engine::Animator* a = Make(SingerController("chars/test.xml", SingerClips(), &error));
    a->SetTrigger("SingLongStart1");
    Step(1);
    EXPECT_EQ(a->currentState(), "holdDown");
    for (int beat = 0; beat < 4; ++beat) {
        a->SetTrigger("Idle");
        Step(30);
        EXPECT_EQ(a->currentState(), "holdDown") << "beat " << beat;
    }
    // The loop keeps cycling its frames while held.
    EXPECT_GE(a->normalizedTime(), 1.0f);
    a->SetTrigger("SingLongEnd1");
    Step(1);
    EXPECT_EQ(a->currentState(), "singDown");
    EXPECT_GE(a->normalizedTime(), 0.5f);  // the settling half of the pose
    // The beat seen during the hold brings it home once the pose has landed.
    Step(12);
    EXPECT_EQ(a->currentState(), "idle");

    // A miss during a hold cuts it.
    a->SetTrigger("SingLongStart3");
    Step(1);
    a->SetTrigger("MissNote3");
    Step(1);
    EXPECT_EQ(a->currentState(), "missRight");
}

TEST_F(CharacterControllerTest, TheBobRestartsOnEveryBeatAtItsTempo) {
    std::string error;
    engine::Animator* a = Make(SingerController("chars/test.xml", SingerClips(), &error));
    Step(4);
    EXPECT_GT(a->normalizedTime(), 0.0f);
    a->SetTrigger("Idle");
    Step(1);
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_LT(a->normalizedTime(), 0.1f);  // started over

    // At 120 bpm the character sets IdleSpeed so the 8-frame bob lasts one beat: 0.333 / 0.5.
    a->SetFloat("IdleSpeed", (8.0f / 24) / 0.5f);
    a->SetTrigger("Idle");
    Step(16);  // the beat's own frame, then a quarter of a second: half a beat
    EXPECT_NEAR(a->normalizedTime(), 0.5f, 0.01f);
}

TEST_F(CharacterControllerTest, ABystanderSwaysOneSideThenTheOtherOnEachBeat) {
    std::vector<CharacterClip> clips{{"danceLeft", Frames("danceLeft", 6), 24, false, "IdleSpeed"},
                                {"danceRight", Frames("danceRight", 6), 24, false, "IdleSpeed"},
                                {"cheer", Frames("cheer", 4), 12, false, ""}};
    std::string error;
    const auto json = BystanderController("chars/test.xml", clips, &error);
    ASSERT_FALSE(json.empty()) << error;
    engine::Animator* a = Make(json);
    EXPECT_EQ(a->currentState(), "danceLeft");
    const char* expected[] = {"danceRight", "danceLeft", "danceRight"};
    for (const char* side : expected) {
        a->SetTrigger("Idle");
        Step(1);
        EXPECT_EQ(a->currentState(), side);
    }
    // A cheer played by name goes back to the sway on the first beat after it ends.
    a->Play("cheer");
    a->SetTrigger("Idle");
    Step(10);
    EXPECT_EQ(a->currentState(), "cheer");
    Step(12);
    EXPECT_EQ(a->currentState(), "danceLeft");
}

TEST_F(CharacterControllerTest, AMissingClipIsRefusedWithItsName) {
    std::string error;
    auto clips = SingerClips();
    clips.erase(clips.begin() + 3);  // missLeft
    EXPECT_TRUE(SingerController("chars/test.xml", clips, &error).empty());
    EXPECT_EQ(error, "no clip for the state 'missLeft'");
    EXPECT_TRUE(BystanderController("chars/test.xml", {{"danceLeft", {"a"}, 24, false, ""}}, &error).empty());
    EXPECT_EQ(error, "no clip for the state 'danceRight'");
}
