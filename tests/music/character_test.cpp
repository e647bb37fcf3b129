// Singing characters: poses by direction, mirrored sides, tints, the idle
// speed on the beat, named animations and characters without a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "tests/music/level_fixture.h"

namespace {

// Every trigger of the animator that is set now.
std::vector<std::string> Fired(const Character& c) {
    // Names come in the controller's parameter order, not the order they were set. A trigger stays
    // set until a transition uses it, so the result can hold traces of several calls.
    std::vector<std::string> fired;
    for (const engine::AnimatorParameter& p : c.animator->controller()->parameters())
        if (p.type == engine::AnimatorParameterType::Trigger && c.animator->GetBool(p.name)) fired.push_back(p.name);
    return fired;
}

}  // namespace

class CharacterTest : public LevelTest {};

TEST_F(CharacterTest, SingsHoldsAndMissesByDirectionWithTheirTriggers) {
    enum Op { SING, LONG_START, LONG_END, MISS };
    // has lists the parameters the animator is given, fires the triggers expected after the call.
    // Sing and hold directions from 4 up try their own pose first, then the one four lower;
    // mirroring swaps 0 with 3. A mirrored 4 asks for Sing7, and without it for Sing3.
    struct Case {
        bool mirrored;
        Op op;
        int direction;
        std::initializer_list<const char*> has;
        std::vector<std::string> fires;
    } cases[] = {
        {false, SING, 0, {"Sing0", "Sing1", "Sing2", "Sing3"}, {"Sing0"}},
        {false, SING, 1, {"Sing0", "Sing1", "Sing2", "Sing3"}, {"Sing1"}},
        {false, SING, 2, {"Sing0", "Sing1", "Sing2", "Sing3"}, {"Sing2"}},
        {false, SING, 3, {"Sing0", "Sing1", "Sing2", "Sing3"}, {"Sing3"}},
        {true, SING, 0, {"Sing0", "Sing3"}, {"Sing3"}},
        {true, SING, 3, {"Sing0", "Sing3"}, {"Sing0"}},
        {true, SING, 1, {"Sing1", "Sing2"}, {"Sing1"}},
        {true, SING, 4, {"Sing3", "Sing7"}, {"Sing7"}},
        {true, SING, 4, {"Sing3"}, {"Sing3"}},  // 4 falls back to 0, mirrored to 3
        {false, SING, 6, {"Sing2"}, {"Sing2"}},
        {false, SING, 2, {"Sing0"}, {}},  // a pose the content left out
        {false, LONG_START, 2, {"SingLongStart2"}, {"SingLongStart2"}},
        {true, LONG_START, 0, {"SingLongStart0", "SingLongStart3"}, {"SingLongStart3"}},
        {false, LONG_START, 5, {"SingLongStart1"}, {"SingLongStart1"}},
        {false, LONG_END, 1, {"SingLongEnd1"}, {"SingLongEnd1"}},
        {false, LONG_END, 7, {"SingLongEnd3"}, {"SingLongEnd3"}},
        {false, MISS, 1, {"MissNote1"}, {"MissNote1"}},
        {true, MISS, 0, {"MissNote0", "MissNote3"}, {"MissNote3"}},
        {false, MISS, 5, {"MissNote1"}, {}},  // misses have no fallback
    };
    int i = 0;
    for (const Case& c : cases) {
        engine::LogCapture log;
        // A new character for each case, so no trigger carries over. i has already moved on when
        // the checks run, hence i - 1.
        Character* singer = MakeCharacter("singer" + std::to_string(i++), c.has);
        singer->isSwapCharacter = c.mirrored;
        switch (c.op) {
            case SING: singer->Sing(c.direction); break;
            case LONG_START: singer->SingLongStart(c.direction); break;
            case LONG_END: singer->SingLongEnd(c.direction); break;
            case MISS: singer->MissNote(c.direction); break;
        }
        EXPECT_EQ(Fired(*singer), c.fires) << "case " << i - 1;
        // Left-out poses are skipped without a word.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "case " << i - 1;
    }
}

TEST_F(CharacterTest, ALongNoteEndClearsItsStartAndAnyOtherHold) {
    Character* singer = MakeCharacter("singer", {"SingLongStart0", "SingLongStart2", "SingLongEnd0"});
    // Two starts without an end between them: the second clears the first. A trigger left set
    // could be used later and put the character into a hold that is over.
    singer->SingLongStart(2);
    singer->SingLongStart(0);
    EXPECT_EQ(Fired(*singer), (std::vector<std::string>{"SingLongStart0"}));
    singer->SingLongEnd(0);
    EXPECT_EQ(Fired(*singer), (std::vector<std::string>{"SingLongEnd0"}));
}

TEST_F(CharacterTest, AMissTintsTheSpriteUntilTheNextSingOrBeat) {
    Character* singer = MakeCharacter("singer", {"Sing0", "Idle"});
    // An alpha other than 1 shows that the tint changes r, g and b and keeps the character's own
    // alpha.
    singer->color = {1, 1, 1, 0.5f};
    const engine::SpriteRenderer* body = singer->bodyRenderer.get();
    ASSERT_TRUE(body);

    singer->MissNote(5);  // no such pose, the tint still shows
    const engine::Color miss = body->color;
    EXPECT_NEAR(miss.r, 0.33333334f, 1e-6f);
    EXPECT_NEAR(miss.g, 0.15686275f, 1e-6f);
    EXPECT_NEAR(miss.b, 0.75686276f, 1e-6f);
    EXPECT_EQ(miss.a, 0.5f);

    singer->Sing(0);
    EXPECT_EQ(body->color, singer->color);
    // Tints again, so that Idle has a tint to remove.
    singer->MissNote(0);
    singer->Idle(120);
    EXPECT_EQ(body->color, singer->color);
}

TEST_F(CharacterTest, IdleMatchesTheBeatOncePerTempo) {
    Character* singer =
        MakeCharacter("singer", {"Idle", "IdleSpeed", "SingLongSpeed0", "SingLongSpeed1", "SingLongSpeed2"});
    singer->singLongClip = {"hold0", "hold1"};
    engine::Animator* a = singer->animator.get();

    // Speed is clip length over beat length: 0.25 / 0.5 = 0.5. By the same rule hold0 lasts 0.5 s
    // and gives 1, and hold1 lasts 1 s and gives 2.
    singer->Idle(120);  // idle 0.25 s in a 0.5 s beat
    EXPECT_TRUE(a->GetBool("Idle"));
    EXPECT_FLOAT_EQ(a->GetFloat("IdleSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(a->GetFloat("SingLongSpeed0"), 1.0f);
    EXPECT_FLOAT_EQ(a->GetFloat("SingLongSpeed1"), 2.0f);
    EXPECT_FLOAT_EQ(a->GetFloat("SingLongSpeed2"), 0.0f);  // no clip for it

    // A marker that Idle would overwrite if it set the speeds again.
    a->SetFloat("IdleSpeed", 9);
    singer->Idle(120);  // same tempo: the speeds are not set again
    EXPECT_FLOAT_EQ(a->GetFloat("IdleSpeed"), 9.0f);
    // The scale multiplies the result: 0.25 s in a 1 s beat is 0.25, times 2 is 0.5. The new tempo
    // makes Idle set the speed anew.
    singer->idleSpeedScale = 2;
    singer->Idle(60);
    EXPECT_FLOAT_EQ(a->GetFloat("IdleSpeed"), 0.5f);

    singer->Idle(0);  // no tempo: nothing to divide by
    EXPECT_FLOAT_EQ(a->GetFloat("IdleSpeed"), 0.5f);
    // A tempo of 0 is not remembered either, so lastBpm still names the tempo the speeds were made
    // for.
    EXPECT_FLOAT_EQ(singer->lastBpm, 60.0f);
}

TEST_F(CharacterTest, ANamedAnimationLocksOutPosesForItsLength) {
    Character* singer = MakeCharacter("singer", {"Sing0", "Idle"});
    singer->PlayAnimationByName("dance");  // the exact name wins over "dance-long"
    EXPECT_TRUE(singer->animator->IsInState("dance"));
    EXPECT_TRUE(singer->isPlayingAnimation);

    // Hidden and shown again halfway, the lock still ends on time.
    singer->object()->SetActive(false);
    // 60 frames hidden plus 61 shown make just over 2 s. A lock that stood still while hidden
    // would have about 1 s to go at the Sing after them.
    Step(60);
    singer->object()->SetActive(true);
    singer->Sing(0);
    // Both calls are dropped, not queued: once the lock ends, Sing0 is set by a new call and Idle
    // stays unset.
    singer->Idle(100);
    EXPECT_TRUE(Fired(*singer).empty());

    Step(61);  // past 2 s
    singer->Sing(0);
    EXPECT_EQ(Fired(*singer), std::vector<std::string>{"Sing0"});
    EXPECT_FALSE(singer->isPlayingAnimation);

    singer->PlayAnimationByName("long");  // no exact name: the ones containing it
    EXPECT_TRUE(singer->animator->IsInState("dance-long"));
}

TEST_F(CharacterTest, WithoutAPictureEveryCallIsSafe) {
    engine::Object* o = engine::Object::Create("bare");
    o->transform().SetPosition({2, 3, 0});
    auto* c = o->AddComponent<Character>();
    c->Sing(1);
    c->SingLongStart(1);
    c->SingLongEnd(1);
    c->MissNote(1);
    c->Idle(120);
    c->SetColor({1, 0, 0, 1}, 0.5f);
    c->SetAlpha(0.2f);
    // Without a picture the object's own position stands in for centre and bottom.
    EXPECT_EQ(c->GetCenterPosition(), (engine::Vec3{2, 3, 0}));
    EXPECT_EQ(c->GetBottomPosition(), (engine::Vec3{2, 3, 0}));
    EXPECT_EQ(c->GetSortingOrder(), 0);
    // The new colour is stored though there is nothing to paint, and SetAlpha leaves its alpha at
    // 1.
    EXPECT_EQ(c->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(CharacterTest, FeetFocusAndVisibility) {
    Character* c = MakeCharacter("walker");
    engine::Object* foot = engine::Object::Create("foot", c->object());
    foot->transform().SetLocalPosition({0, -1.5f, 0});
    c->footTranform = foot;
    // Places the foot, not the object's origin: the foot hangs 1.5 below, so the origin goes to 2
    // + 1.5 = 3.5.
    c->SetPosition({4, 2, 0});
    EXPECT_EQ(c->GetFootPosition(), (engine::Vec3{4, 2, 0}));
    EXPECT_EQ(c->transform().position(), (engine::Vec3{4, 3.5f, 0}));

    c->focusScale = 3;
    EXPECT_EQ(c->GetFocusScale(), engine::Vec3::One());  // no focus point
    c->focusCameraTranform = foot;
    EXPECT_EQ(c->GetFocusScale(), (engine::Vec3{3, 3, 3}));

    // Takes hold when a character is made: the new one has its renderer off, while c, made
    // earlier, stays visible.
    GameConstants::IS_SHOW_CHARACTER = 0;
    Character* hidden = MakeCharacter("hidden");
    EXPECT_FALSE(hidden->bodyRenderer->enabled());
    EXPECT_TRUE(c->bodyRenderer->enabled());
}
