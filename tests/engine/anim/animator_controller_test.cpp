/*
 * Checks the way from controller JSON to pictures on a target: parsing into parameters, states and
 * transitions, refusal of bad input, loading by asset path, and turning frame references into
 * sprites. Parsing is checked on the returned controller alone; where behaviour matters, an
 * animator drives a FakeTarget, Step moves the loop on, and the names the target was shown are
 * compared. SpriteResolver::Set swaps the engine-wide resolver, so two of the tests install their
 * choice before resolving anything, while WithFrames ties a resolver to a single controller.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/texture.h"
#include "tests/engine/anim/anim_fixture.h"

using namespace engine;
using anim_test::FakeTarget;

namespace {

class AnimatorControllerTest : public anim_test::AnimTest {};

// Written-out and left-out fields sit side by side so that defaults can be told from values read.
// State "b" has only a name, the first transition leaves out canTransitionToSelf and the second
// leaves out exitTime. The default state is the second one, so its index 1 cannot be confused with
// a fallback to the first state.
const char* kSmall = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "n", "type": "int", "default": 3},
                 {"name": "on", "type": "bool", "default": true}],
  "defaultState": "b",
  "states": [{"name": "a", "speed": 0.5, "clip": {"frames": ["x", "y"], "fps": 8, "loop": true, "events": ["e"]}},
             {"name": "b"}],
  "transitions": [{"from": "*", "to": "a", "conditions": [{"parameter": "go", "mode": "if"}], "offset": 0.5},
                  {"from": "a", "to": "b", "hasExitTime": true}]
})";

}  // namespace

TEST_F(AnimatorControllerTest, ReadsParametersStatesAndTransitionsWithTheirDefaults) {
    std::string error;
    auto c = AnimatorController::Parse(kSmall, &error);
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->parameters().size(), 3u);
    EXPECT_EQ(c->parameters()[0].type, AnimatorParameterType::Trigger);
    // Defaults are kept as floats whatever the parameter type: the int 3 becomes 3.0 and the bool
    // true becomes 1.0.
    EXPECT_EQ(c->parameters()[1].defaultValue, 3.0f);
    EXPECT_EQ(c->parameters()[2].defaultValue, 1.0f);
    EXPECT_EQ(c->defaultState(), 1);
    const AnimatorState& a = c->states()[0];
    EXPECT_EQ(a.speed, 0.5f);
    EXPECT_EQ(a.clip.frames, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(a.clip.loop);
    // Length is frames over rate, 2 / 8 = 0.25 seconds; the state's speed of 0.5 does not enter
    // into it.
    EXPECT_FLOAT_EQ(a.clip.length(), 0.25f);
    EXPECT_EQ(a.clip.events, std::vector<std::string>{"e"});
    const AnimatorState& b = c->states()[1];
    // State "b" has no clip at all, so these are the values of a clip that was never described.
    EXPECT_EQ(b.clip.fps, 24.0f);
    EXPECT_FALSE(b.clip.loop);
    EXPECT_EQ(b.speed, 1.0f);
    ASSERT_EQ(c->transitions().size(), 2u);
    EXPECT_EQ(c->transitions()[0].from, AnimatorTransition::kAnyState);
    EXPECT_EQ(c->transitions()[0].offset, 0.5f);
    EXPECT_TRUE(c->transitions()[0].canTransitionToSelf);
    // With hasExitTime but no exitTime the transition waits for 1.0, the end of the first pass.
    EXPECT_EQ(c->transitions()[1].exitTime, 1.0f);

    // The defaults reach the animator.
    Animator* anim = Make(kSmall);
    EXPECT_EQ(anim->currentState(), "b");
    EXPECT_EQ(anim->GetInteger("n"), 3);
    EXPECT_TRUE(anim->GetBool("on"));
    anim->SetTrigger("go");
    // The step that takes the transition adds no clip time. Otherwise the time below would be 0.5
    // plus (1/60 x 0.5) / 0.25, about 0.533.
    Step(1);
    EXPECT_EQ(anim->currentState(), "a");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f);  // the transition's offset
}

TEST_F(AnimatorControllerTest, BrokenControllersAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The number cases turn on type limits: 1e400 is beyond a double, so the JSON reader itself
    // fails; 1e39 and 1e300 fit a double but not a float, whose largest value is about 3.4e38;
    // 1e10 fits a float but not a 32-bit int. States in the messages are counted from 1, not from
    // 0.
    const Case cases[] = {
        {R"({"states": [)", "broken JSON"},
        {R"([1, 2])", "the top level must be an object"},
        {R"({"states": []})", "it has no states"},
        {R"({"states": {"name": "a"}})", "\"states\" must be a list"},
        {R"({"states": [{"clip": {}}]})", "state 1 has no \"name\""},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "state 'a' is named twice"},
        {R"({"states": [{"name": "a", "clip": {"fps": 0}}]})", "\"fps\" must be above 0"},
        {R"({"states": [{"name": "a", "clip": {"frames": ["x", 3]}}]})", "every one of \"frames\""},
        {R"({"states": [{"name": "a", "clip": {"loop": "yes"}}]})", "\"loop\" must be true or false"},
        {R"({"states": [{"name": "a"}], "defaultState": "b"})", "the default state 'b' is not a state"},
        {R"({"parameters": [{"name": "p", "type": "string"}], "states": [{"name": "a"}]})", "unknown type 'string'"},
        {R"({"parameters": [{"name": "p", "type": "int"}, {"name": "p", "type": "bool"}], "states": [{"name": "a"}]})",
         "parameter 'p' is named twice"},
        {R"({"parameters": [{"name": "p", "type": "int", "default": true}], "states": [{"name": "a"}]})",
         "does not fit its type"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "z", "hasExitTime": true}]})",
         "goes to 'z', which is not a state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "q", "to": "a", "hasExitTime": true}]})",
         "comes from 'q', which is not a state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a"}]})",
         "neither conditions nor an exit time"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "x", "mode": "if"}]}]})",
         "uses 'x', which is not a parameter"},
        {R"({"parameters": [{"name": "b", "type": "bool"}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "b", "mode": "greater", "threshold": 1}]}]})",
         "mode 'greater' does not fit the bool 'b'"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "f", "mode": "if"}]}]})",
         "mode 'if' does not fit the float 'f'"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "f", "mode": "less"}]}]})",
         "has no \"threshold\""},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "f", "mode": "about", "threshold": 1}]}]})",
         "unknown mode 'about'"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "hasExitTime": true, "exitTime": -1}]})",
         "cannot be below 0"},
        {R"({"states": [{"name": "a", "speedParameter": "tempo"}]})", "\"speedParameter\" 'tempo' is not a float parameter"},
        {R"({"parameters": [{"name": "tempo", "type": "int"}], "states": [{"name": "a", "speedParameter": "tempo"}]})",
         "\"speedParameter\" 'tempo' is not a float parameter"},
        {R"({"states": [{"name": "a", "speedParameter": 2}]})", "\"speedParameter\" must be a text"},
        // Numbers out of range: too big for the reader, or for the value they set.
        {R"({"a": 1e400})", "broken JSON"},
        {R"({"states": [{"name": "a", "speed": -1e400}]})", "broken JSON"},
        {R"({"states": [{"name": "a", "speed": 1e39}]})", "\"speed\" is out of range"},
        {R"({"states": [{"name": "a", "clip": {"fps": 1e300}}]})", "\"fps\" is out of range"},
        {R"({"parameters": [{"name": "n", "type": "int", "default": 1e10}], "states": [{"name": "a"}]})",
         "\"default\" is out of range"},
        {R"({"parameters": [{"name": "f", "type": "float", "default": -1e39}], "states": [{"name": "a"}]})",
         "\"default\" is out of range"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "a"}],
             "transitions": [{"from": "a", "to": "a", "conditions": [{"parameter": "f", "mode": "less", "threshold": 1e300}]}]})",
         "\"threshold\" is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Declared inside the loop, so a reason left by the case before cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.json, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Four ways to fail: a transition without a target state, bad JSON, an absent file and a path that
// leaves the assets folder. All must end the same way, with an animator that accepts calls and
// does nothing.
TEST_F(AnimatorControllerTest, AnUnreadableFileGivesOneLogLineAndAQuietAnimator) {
    WriteAsset("anim/broken.json", R"({"states": [{"name": "idle"}], "transitions": [{"from": "idle"}]})");
    WriteAsset("anim/garbled.json", "{ not json");
    struct Case {
        const char* path;
        const char* line;
    };
    const Case cases[] = {
        {"anim/broken.json", "Animator controller 'anim/broken.json' could not be read: transition 1 has no \"to\""},
        {"anim/garbled.json", "Animator controller 'anim/garbled.json' could not be read: broken JSON"},
        {"anim/missing.json", "Animator controller 'anim/missing.json' could not be read: no such file"},
        {"../outside.json", "Animator controller '../outside.json' could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        Object* o = Object::Create("hero");
        auto* target = o->AddComponent<FakeTarget>();
        auto* a = o->AddComponent<Animator>();
        EXPECT_FALSE(a->LoadController(c.path));
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
        EXPECT_NE(log.Entries()[0].text.find(c.line), std::string::npos) << log.Entries()[0].text;
        // It does nothing, and says nothing more.
        a->SetTrigger("sing");
        a->SetBool("happy", true);
        a->Play("idle");
        EXPECT_FALSE(a->HasParameter("sing"));
        EXPECT_FALSE(a->GetBool("sing"));
        Step(10);
        EXPECT_EQ(a->currentState(), "");
        EXPECT_EQ(a->normalizedTime(), 0.0f);
        EXPECT_TRUE(target->shown.empty());
        // Still the one load error. Unknown names earn a warning on a working animator, but not on
        // one whose controller failed to load.
        EXPECT_EQ(log.Entries().size(), 1u);
        // Removed at once, so the next case starts without this animator still being stepped.
        World::DestroyImmediate(o);
    }
}

TEST_F(AnimatorControllerTest, LoadsFromTheAssetsFolderOnceWhileCached) {
    WriteAsset("anim/hero.json", kSmall);
    auto first = AnimatorController::Load("anim/hero.json");
    ASSERT_TRUE(first);
    // Compares pointers, not contents: a second read of the file would give a different object and
    // fail here.
    EXPECT_EQ(AnimatorController::Load("anim/hero.json"), first);
    Object* o = Object::Create("hero");
    auto* a = o->AddComponent<Animator>();
    EXPECT_TRUE(a->LoadController("anim/hero.json"));
    EXPECT_EQ(a->controller(), first);
}

TEST_F(AnimatorControllerTest, TheDefaultResolverLoadsWholePicturesByPath) {
    // Takes out the resolver installed by the fixture, so references go to the built-in one that
    // reads from the assets folder.
    SpriteResolver::Set(nullptr);
    // 6 by 4, so a mix-up of width and height would show.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    std::filesystem::create_directories(assets_.File("pics"));
    ASSERT_EQ(IMG_SavePNG(s, assets_.File("pics/frame.png").c_str()), 0);
    SDL_FreeSurface(s);

    SpritePtr sprite = SpriteResolver::Resolve("pics/frame.png");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->texture->width(), 6);
    EXPECT_EQ(sprite->rect.h, 4.0f);
    EXPECT_FALSE(sprite->texture->isFallback());

    LogCapture log;
    SpritePtr missing = SpriteResolver::Resolve("pics/none.png");
    // A picture that cannot be found still gives a sprite, carrying the fallback texture, so
    // callers get something to draw; only the log and isFallback tell it apart.
    ASSERT_TRUE(missing && missing->texture);
    EXPECT_TRUE(missing->texture->isFallback());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // An animator frames its clips through it.
    const char* json = R"({"states": [{"name": "a", "clip": {"frames": ["pics/frame.png"]}}]})";
    FakeTarget* target = nullptr;
    // No Step is needed: entering the default state already shows its first frame.
    Make(json, &target);
    ASSERT_TRUE(target->sprite && target->sprite->texture);
    EXPECT_EQ(target->sprite->texture->height(), 4);
}

TEST_F(AnimatorControllerTest, AnInstalledResolverSeesEveryReferenceOnce) {
    std::vector<std::string> asked;
    SpriteResolver::Set([&](std::string_view ref) {
        // The view is copied into a string because the text behind it need not outlive the call.
        asked.emplace_back(ref);
        return ref == "skip" ? nullptr : Sprite::FromTexture(Texture::White(), std::string(ref));
    });
    const char* json = R"({"states": [{"name": "a", "clip": {"frames": ["chars/hero.xml#idle0000", "skip"], "fps": 12, "loop": true}},
                                       {"name": "b", "clip": {"frames": ["b0"]}}]})";
    FakeTarget* target = nullptr;
    Animator* a = Make(json, &target);
    Step(20);  // four loops through both frames
    // Each reference is asked for once however often the loop comes round, and the null for "skip"
    // is remembered like any other answer.
    EXPECT_EQ(asked, (std::vector<std::string>{"chars/hero.xml#idle0000", "skip"}));  // the second state not yet
    // A frame with no sprite leaves the last one showing.
    EXPECT_EQ(target->current(), "chars/hero.xml#idle0000");
    a->Play("b");
    a->Play("a");
    // Play("b") adds "b0" as the third request; going back to "a" reuses what was found the first
    // time.
    EXPECT_EQ(asked.size(), 3u);
}

// Content from outside the assets (an installed pack) brings a controller whose frames it finds itself;
// the controller it was copied from still asks the engine's resolver.
TEST_F(AnimatorControllerTest, ACopyWithItsOwnFramesShowsThemAndLeavesTheOriginalAlone) {
    std::string error;
    auto original = AnimatorController::Parse(R"({"states": [{"name": "a", "clip": {"frames": ["f0", "f1"], "fps": 12, "loop": true}}]})", &error);
    ASSERT_TRUE(original) << error;
    std::vector<std::string> asked;
    // Gives a new controller with the same states whose references go to this callback. The
    // "pack:" prefix marks each sprite that came through it.
    auto own = original->WithFrames([&](std::string_view ref) {
        asked.emplace_back(ref);
        return Sprite::FromTexture(Texture::White(), "pack:" + std::string(ref));
    });
    ASSERT_NE(own, original);
    EXPECT_EQ(own->states().size(), 1u);
    EXPECT_EQ(own->FindState("a"), 0);

    engine::Object* o = engine::Object::Create("packed");
    auto* target = o->AddComponent<FakeTarget>();
    o->AddComponent<Animator>()->SetController(own);
    // At 12 fps a frame lasts 5 steps, so 10 steps are enough to bring up f1 as well.
    Step(10);
    EXPECT_EQ(asked, (std::vector<std::string>{"f0", "f1"}));
    EXPECT_EQ(target->shown.front(), "pack:f0");
    // Searched for rather than read from the end, since the loop may have wrapped back to f0 by
    // now.
    EXPECT_NE(std::find(target->shown.begin(), target->shown.end(), "pack:f1"), target->shown.end());

    FakeTarget* plain = nullptr;
    Make(R"({"states": [{"name": "a", "clip": {"frames": ["f0"]}}]})", &plain);
    Step(1);
    EXPECT_EQ(plain->current(), "f0");  // the fixture's resolver, not the pack's
    // The original answers "f1" with no prefix, so WithFrames left its resolver as it was.
    EXPECT_EQ(original->ResolveFrame("f1")->name, "f1");
    // Neither the plain animator nor the original went through the pack's callback, so its list
    // has not grown.
    EXPECT_EQ(asked.size(), 2u);
}
