// The small animation components of menus and levels: typewriter text,
// sprite-list frames, show and hide poses and the clock each runs on, lane
// splashes, triggers, the side to side drift and the pooled ring.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/do_trigger.h"
#include "foundation/pool.h"
#include "foundation/random_util.h"
#include "tests/support/engine_fixture.h"
#include "ui/animation_controller.h"
#include "ui/kit/animation_clip_trigger.h"
#include "ui/kit/animation_trigger.h"
#include "ui/kit/image_animate.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/show_animation.h"
#include "ui/kit/show_animation_tranform.h"
#include "ui/kit/text_animation.h"
#include "ui/kit/text_tween.h"
#include "ui/kit/touch_effect.h"
#include "ui/moving_lop_ui.h"
#include "ui/round_ring_effect.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Counts its own Trigger calls. The counter is not cleared between calls, so a test compares it
// with an earlier reading to learn what one call did.
class CountingTrigger : public DoTrigger {
public:
    int fired = 0;
    void Trigger() override { ++fired; }
};

// Turns inline JSON into a controller. The check is an EXPECT because gtest's ASSERT macros need a
// function that returns void; a failed parse therefore records the parser's error and still hands
// a null pointer to the caller.
std::shared_ptr<const engine::AnimatorController> Controller(const char* json) {
    std::string error;
    auto c = engine::AnimatorController::Parse(json, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

}  // namespace

// The count is in letters as the reader sees them: tags count for nothing and "à" is one letter
// although UTF-8 spends more than one byte on it. A cut inside a colour closes that colour, and a
// colour whose first letter is not reached yet is left out altogether, so 2 letters of the nested
// case give a and b with only the outer colour. An opening tag without its closing partner is
// plain text, hence "<co" for 3 letters.
TEST(TextTweenTest, APrefixKeepsItsColoursWholeAndClosed) {
    struct Case {
        const char* text;
        size_t letters;
        const char* prefix;
    } cases[] = {
        {"Hello", 2, "He"},
        {"<color=#FF0000>abc</color>d", 0, ""},
        {"<color=#FF0000>abc</color>d", 2, "<color=#FF0000>ab</color>"},
        {"<color=#FF0000>abc</color>d", 3, "<color=#FF0000>abc</color>"},
        {"<color=#FF0000>abc</color>d", 4, "<color=#FF0000>abc</color>d"},
        {"a<color=#00FF00AA>b<color=#0000FF>c</color></color>", 2, "a<color=#00FF00AA>b</color>"},
        {"<color=#FF0000>no partner", 3, "<co"},
        {"Xin chào!", 8, "Xin chào"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextTween::VisiblePrefix(c.text, c.letters), c.prefix);
    }
    // Both lengths agree with the prefixes above: a, b, c and d make 4 once the tags are dropped,
    // and the ninth letter of the second text is the "!" that its 8-letter prefix leaves off.
    EXPECT_EQ(TextTween::VisibleLength("<color=#FF0000>abc</color>d"), 4u);
    EXPECT_EQ(TextTween::VisibleLength("Xin chào!"), 9u);
}

class UiAnimationTest : public testing_support::EngineTest {
protected:
    engine::Canvas* canvas = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::Canvas::Create("Canvas");
    }
    // Makes a rect under the test's canvas. The position is set before any animation component is
    // added, so it is the rest position that the poses are measured from.
    engine::RectTransform* Rect(const char* name, Vec2 at = {}) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, canvas->object());
        rt->anchoredPosition = at;
        return rt;
    }
    // Sixty steps stand for one second. The product is rounded, since a float result a hair under
    // a whole number would otherwise lose a step; 0.55 s becomes 33 steps.
    void Seconds(float s) { Step(static_cast<int>(std::lround(s * 60))); }
};

// The third case shows that hiding belongs to the end of typing: with the animation off the whole
// text stands there at once and the line stays, even with autoHideWhenFinish set.
TEST_F(UiAnimationTest, TextAnimationTypesAtItsPaceAndHidesWhenAsked) {
    struct Case {
        bool animate;
        bool autoHide;
        const char* afterTenthOfASecond;
        bool shownAtEnd;
    } cases[] = {{true, true, "He", false}, {true, false, "He", true}, {false, true, "Hello", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animate ? "typed" : "at once") + (c.autoHide ? ", hides" : ", stays"));
        engine::RectTransform* rt = Rect("Line");
        auto* text = rt->object()->AddComponent<engine::Text>();
        auto* typing = rt->object()->AddComponent<TextAnimation>();
        typing->isPlayAnimation = c.animate;
        typing->autoHideWhenFinish = c.autoHide;
        // Off before Play, so that the activeSelf check below proves Play itself turns the line
        // on.
        rt->object()->SetActive(false);
        typing->Play("Hello");
        EXPECT_TRUE(rt->object()->activeSelf());
        // Six steps are a tenth of a second, in which two of the five letters appear.
        Step(6);
        EXPECT_EQ(text->text, c.afterTenthOfASecond);
        // With the first six this makes 20 steps, a third of a second: time for the other three
        // letters and for the hiding after them. The text has to stay complete even on a line that
        // has been hidden.
        Step(14);
        EXPECT_EQ(text->text, "Hello");
        EXPECT_EQ(rt->object()->activeSelf(), c.shownAtEnd);
    }
}

TEST_F(UiAnimationTest, ImageAnimateStepsThroughItsFramesAndStopsOnTheLast) {
    engine::RectTransform* rt = Rect("Frames");
    auto* image = rt->object()->AddComponent<engine::Image>();
    auto* frames = rt->object()->AddComponent<ImageAnimate>();
    // Three different sizes give three distinct sprites, so the comparisons below can tell the
    // frames apart.
    const std::vector<engine::SpritePtr> sprites{ShapeSprites::Disc(8), ShapeSprites::Disc(16), ShapeSprites::Disc(24)};
    frames->spriteList = sprites;
    frames->timeChange = 0.1f;
    frames->isLoop = false;
    std::vector<engine::SpritePtr> seen;
    // Forty steps are about 0.67 s, while three frames of 0.1 s need 0.3 s. A list that wrongly
    // went round would therefore have time to start again, and since a sprite is noted whenever it
    // differs from the last one noted, the second round would lengthen the list.
    for (int i = 0; i < 40; ++i) {
        Step();
        if (image->GetSprite() && (seen.empty() || seen.back() != image->GetSprite())) seen.push_back(image->GetSprite());
    }
    EXPECT_EQ(seen, sprites) << "0, 1, 2 once each";
    EXPECT_FALSE(frames->isPlaying());

    frames->isLoop = true;
    // Play has to start again from a finished run, as the one-shot pass above has already stopped.
    frames->Play();
    Step(40);
    EXPECT_TRUE(frames->isPlaying()) << "a loop goes round";
    frames->Stop();
    EXPECT_EQ(image->GetSprite(), sprites.back()) << "Stop shows the last sprite";
    EXPECT_FALSE(frames->isPlaying());

    // An index outside the list wraps round it: 4 in a list of three is 1, and -1 is the last, 2.
    // The negative case needs care, because -1 % 3 is -1 in C++.
    frames->UpdateSprite(4);
    EXPECT_EQ(image->GetSprite(), sprites[1]);
    frames->UpdateSprite(-1);
    EXPECT_EQ(image->GetSprite(), sprites[2]);

    // A world sprite animates the same way; an empty list does nothing.
    engine::Object* world = engine::Object::Create("WorldFrames");
    auto* renderer = world->AddComponent<engine::SpriteRenderer>();
    auto* worldFrames = world->AddComponent<ImageAnimate>();
    worldFrames->spriteList = sprites;
    worldFrames->timeChange = 0.05f;
    Step(12);
    EXPECT_NE(renderer->GetSprite(), nullptr);
    // The list is emptied while the component is still running. There is nothing to compare
    // afterwards; the calls and the five steps only have to get through, where wrapping an index
    // by a size of 0 would divide by zero.
    worldFrames->spriteList.clear();
    worldFrames->Stop();
    worldFrames->UpdateSprite(3);
    Step(5);
}

// Hidden positions lie 3000 units from the rest at (100, 50). Y grows downward on a canvas, so
// coming from the bottom means starting at 50 + 3000 = 3050, and from the top at 50 - 3000 =
// -2950. The zooms change only the scale and the fade only the alpha; a shake has no hidden pose
// of its own, so its row equals the rest pose.
TEST_F(UiAnimationTest, APanelHidesInItsPoseAndComesToRestWhenEnabled) {
    struct Case {
        ShowAnimType type;
        Vec2 hiddenPosition;
        float hiddenScale;
        float hiddenAlpha;
    } cases[] = {
        {ShowAnimType::ZOOM_IN, {100, 50}, 5, 1},
        {ShowAnimType::ZOOM_OUT, {100, 50}, 0, 1},
        {ShowAnimType::MOVE_FROM_BOTTOM, {100, 3050}, 1, 1},
        {ShowAnimType::MOVE_FROM_TOP, {100, -2950}, 1, 1},
        {ShowAnimType::MOVE_FROM_LEFT, {-2900, 50}, 1, 1},
        {ShowAnimType::MOVE_FROM_RIGHT, {3100, 50}, 1, 1},
        {ShowAnimType::FADE, {100, 50}, 1, 0},
        {ShowAnimType::SHAKE, {100, 50}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::RectTransform* rt = Rect("Panel", {100, 50});
        // The panel is off while the component is added and filled in, so its type and delay are
        // in place before it is first enabled.
        rt->object()->SetActive(false);
        auto* image = rt->object()->AddComponent<engine::Image>();
        auto* show = rt->object()->AddComponent<ShowAnimation>();
        show->showAnimType = c.type;
        show->delayTime = 0.2f;
        rt->object()->SetActive(true);  // created: hidden pose, then the show tween
        EXPECT_EQ(rt->anchoredPosition, c.hiddenPosition);
        EXPECT_FLOAT_EQ(rt->object()->transform().localScale().x, c.hiddenScale);
        EXPECT_FLOAT_EQ(image->color.a, c.hiddenAlpha);
        // Nine steps, short of the 0.2 s delay, which lasts twelve. The panel has to wait in its
        // hidden pose, not at rest, or it would flash up before sliding in.
        Seconds(0.15f);
        EXPECT_EQ(rt->anchoredPosition, c.hiddenPosition) << "still waiting out its delay";
        // Brings the total to 0.75 s, which leaves 0.55 s for the tween once the delay is over.
        Seconds(0.6f);
        EXPECT_EQ(rt->anchoredPosition, Vec2(100, 50));
        EXPECT_FLOAT_EQ(rt->object()->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(image->color.a, 1);
        EXPECT_NEAR(rt->object()->transform().localEulerAngles().z, 0, 1e-3f) << "a shake ends where it began";

        show->HideAnimation();
        Seconds(0.55f);
        EXPECT_EQ(rt->anchoredPosition, c.hiddenPosition) << "the hide tween ends in the pose";
        // Turning the panel on first makes the next line a real disabling, whether or not the hide
        // tween had left it on. No step runs in between, so the pose has to be set within the
        // disabling itself and not by a tween.
        rt->object()->SetActive(true);
        rt->object()->SetActive(false);
        EXPECT_EQ(rt->anchoredPosition, c.hiddenPosition) << "disabled: the pose at once";
        EXPECT_FLOAT_EQ(rt->object()->transform().localScale().x, c.hiddenScale);
        engine::World::Destroy(rt->object());
        Step();
    }
}

// The same 3000 units as for panels, but the signs of y are turned: from the bottom starts at 2 -
// 3000 = -2998 and from the top at 2 + 3000 = 3002. The depth of 0.5 has to come through
// unchanged.
TEST_F(UiAnimationTest, ATransformSlidesInOnItsOwnAxesWithNoDelay) {
    struct Case {
        ShowAnimType type;
        Vec3 hidden;
    } cases[] = {{ShowAnimType::MOVE_FROM_BOTTOM, {1, -2998, 0.5f}}, {ShowAnimType::MOVE_FROM_TOP, {1, 3002, 0.5f}},
                 {ShowAnimType::MOVE_FROM_LEFT, {-2999, 2, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Object* o = engine::Object::Create("Thing");
        o->transform().SetLocalPosition({1, 2, 0.5f});
        o->SetActive(false);
        auto* show = o->AddComponent<ShowAnimationTranform>();
        show->showAnimType = c.type;
        o->SetActive(true);
        EXPECT_EQ(o->transform().localPosition(), c.hidden) << "y grows upward in the world";
        // No delay is set or waited for here, so the whole slide has to fit into these 33 steps.
        Seconds(0.55f);
        EXPECT_EQ(o->transform().localPosition(), Vec3(1, 2, 0.5f));
        engine::World::Destroy(o);
        Step();
    }
}

// The two components look alike but run on different clocks: the panel's tween ignores the time
// scale, the transform's obeys it. Moving either one to the other clock would freeze menus in a
// pause or let the world move during one.
TEST_F(UiAnimationTest, APanelComesOnDuringAPauseWhileATransformWaitsForTheGame) {
    engine::Time::SetTimeScale(0);
    engine::RectTransform* rt = Rect("Panel", {100, 50});
    rt->object()->SetActive(false);
    rt->object()->AddComponent<ShowAnimation>()->showAnimType = ShowAnimType::MOVE_FROM_LEFT;
    rt->object()->SetActive(true);
    engine::Object* thing = engine::Object::Create("Thing");
    thing->transform().SetLocalPosition({1, 2, 0});
    thing->SetActive(false);
    thing->AddComponent<ShowAnimationTranform>()->showAnimType = ShowAnimType::MOVE_FROM_LEFT;
    thing->SetActive(true);
    // The frames go on being stepped at time scale 0, which is what lets the panel arrive while
    // the transform stays at 1 - 3000 = -2999.
    Seconds(0.6f);
    EXPECT_EQ(rt->anchoredPosition, Vec2(100, 50)) << "menus move on while the game is paused";
    EXPECT_EQ(thing->transform().localPosition(), Vec3(-2999, 2, 0)) << "the world waits";
    engine::Time::SetTimeScale(1);
    // The slide needs its full time from here, as none of the paused steps counted towards it.
    Seconds(0.55f);
    EXPECT_EQ(thing->transform().localPosition(), Vec3(1, 2, 0));
}

TEST_F(UiAnimationTest, ATouchSplashTakesItsLanesColourAndFiresItsLanesTrigger) {
    engine::Object* splash = engine::Object::Create("Splash");
    engine::Object* particles = engine::Object::Create("Particles", splash);
    auto* emitter = particles->AddComponent<engine::ParticleEmitter>();
    // With play on awake switched off, the emitter can only be playing in the first case because
    // Play started it.
    emitter->playOnAwake = false;
    emitter->looping = false;
    emitter->burstCount = 8;
    auto* effect = splash->AddComponent<TouchEffect>();
    effect->particle = emitter;
    const std::vector<engine::Color> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    effect->colorLane = colours;
    std::vector<CountingTrigger*> triggers;
    for (int i = 0; i < 4; ++i) {
        // The triggers are added in lane order, because a lane's number is its index in
        // listTrigger, just as it is in colorLane.
        triggers.push_back(engine::Object::Create("Lane" + std::to_string(i), splash)->AddComponent<CountingTrigger>());
        effect->listTrigger.push_back(triggers.back());
    }
    // A lane outside the list, 5 or -1, still splashes in the first lane's colour but fires no
    // trigger.
    struct Case {
        int lane;
        engine::Color colour;
        int firedLane;  // -1: none
    } cases[] = {{2, colours[2], 2}, {0, colours[0], 0}, {5, colours[0], -1}, {-1, colours[0], -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lane);
        std::vector<int> before;
        for (auto* t : triggers) before.push_back(t->fired);
        effect->Play(c.lane);
        EXPECT_TRUE(emitter->isPlaying()) << "the particles play for any lane";
        EXPECT_EQ(emitter->startColor, c.colour);
        // The comparison counts as 1 or 0, so the played lane must have fired exactly once and the
        // others not at all. A firedLane of -1 equals no index and asks for 0 from all four.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(triggers[static_cast<size_t>(i)]->fired - before[static_cast<size_t>(i)], i == c.firedLane);
        Step(2);
    }
    // Only the particles' object is mirrored, by a y scale of -1. Going back to false has to
    // restore 1.
    effect->SetEffectDirection(true);
    EXPECT_EQ(particles->transform().localScale(), Vec3(1, -1, 1));
    effect->SetEffectDirection(false);
    EXPECT_EQ(particles->transform().localScale(), Vec3(1, 1, 1));

    // Without particles the trigger still fires.
    effect->particle.reset();
    // Lane 1 is not played by the table above, so its total of 1 comes from this call alone.
    effect->Play(1);
    EXPECT_EQ(triggers[1]->fired, 1);
}

TEST_F(UiAnimationTest, TriggersPlayTheirAnimationsAndSpareFlashesWhenLightsAreOff) {
    // The controller has no transitions, so a trigger that has been set stays set until it is
    // reset and can be read back afterwards.
    auto controller = Controller(
        R"({"parameters":[{"name":"flashBeat","type":"trigger"},{"name":"hit","type":"trigger"}],
            "states":[{"name":"idle","clip":{"frames":[]}},{"name":"other","clip":{"frames":[]}}]})");
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 3; ++i) {
        auto* a = engine::Object::Create("Anim" + std::to_string(i))->AddComponent<engine::Animator>();
        a->SetController(controller);
        animators.push_back(a);
    }
    // An animator counts as played when it is in "idle". The reset moves all three to "other"
    // first, otherwise those played in the case before would be counted again.
    auto playedCount = [&] {
        int n = 0;
        for (auto* a : animators) n += a->IsInState("idle");
        return n;
    };
    auto reset = [&] {
        for (auto* a : animators) a->Play("other");
    };

    auto* clips = engine::Object::Create("Clips")->AddComponent<AnimationClipTrigger>();
    // A numAnimationRandom of 0 plays the whole list and passes over the empty slot. With 2, two
    // different animators are needed, as picking one twice would leave the count at 1. With 10 the
    // number is cut to the three there are, and the field itself then reads 3.
    struct Case {
        int random;
        bool withEmptySlot;
        int played;
        int keptRandom;
    } cases[] = {{0, true, 3, 0}, {2, false, 2, 2}, {10, false, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        reset();
        clips->animations = {animators[0], animators[1], animators[2]};
        if (c.withEmptySlot) clips->animations.push_back({});
        clips->numAnimationRandom = c.random;
        clips->Trigger();
        EXPECT_EQ(playedCount(), c.played);
        EXPECT_EQ(clips->numAnimationRandom, c.keptRandom) << "lowered to the list's size, and kept";
    }

    auto* named = animators[0]->object()->AddComponent<AnimationController>();
    // One name in the list makes the random pick certain, so the test can tell which state must
    // follow.
    named->animationClips = {"other"};
    named->PlayAnimation("idle");
    EXPECT_TRUE(animators[0]->IsInState("idle"));
    named->PlayRandomAnimation();
    EXPECT_TRUE(animators[0]->IsInState("other"));

    auto* trigger = engine::Object::Create("Trigger")->AddComponent<AnimationTrigger>();
    // The empty second slot has to be skipped without disturbing the first.
    trigger->animators = {animators[0], {}};
    // Only the flash trigger depends on the stored light setting: "flashBeat" is held back at 0
    // and set at 1, while "hit" is set even at 0. A name the controller lacks sets nothing.
    struct Flash {
        const char* name;
        int lightsOn;
        bool set;
    } flashes[] = {{"flashBeat", 0, false}, {"flashBeat", 1, true}, {"hit", 0, true}, {"missing", 1, false}};
    for (const Flash& f : flashes) {
        SCOPED_TRACE(std::string(f.name) + " lights " + std::to_string(f.lightsOn));
        engine::Prefs::SetInt("IsFlashLightEnable", f.lightsOn);
        // Both triggers are cleared for each row, as one left set by an earlier row would pass for
        // a new one.
        animators[0]->ResetTrigger("flashBeat");
        animators[0]->ResetTrigger("hit");
        trigger->triggerName = f.name;
        trigger->Trigger();
        // HasParameter is asked first, so the "missing" row does not read a parameter that does
        // not exist.
        const bool set = animators[0]->HasParameter(f.name) && animators[0]->GetBool(f.name);
        EXPECT_EQ(set, f.set);
    }
}

// The expected values follow range * cos(speed * time): with range 3 and speed 2, a time of pi / 2
// gives 3 * cos(pi) = -3 and pi / 4 gives 3 * cos(pi / 2) = 0. The acos(-1) in the table is pi.
TEST_F(UiAnimationTest, MovingLopUIDriftsBetweenItsBoundsOutOfStep) {
    struct Case {
        float range, speed, time, offset, x;
    } cases[] = {{3, 2, 0, 0, 3}, {3, 2, std::acos(-1.0f) / 2, 0, -3}, {3, 2, std::acos(-1.0f) / 4, 0, 0},
                 {5, -1, 0, 0, 5}};
    for (const Case& c : cases) EXPECT_NEAR(MovingLopUI::X(c.range, c.speed, c.time, c.offset), c.x, 1e-4f);

    engine::RectTransform* rt = Rect("Drift", {0, 40});
    // A fixed seed makes the phase and the direction changes below the same on every run. It has
    // to come before the component is added, since the phase is already read right after that.
    RandomUtil::Seed(3);
    auto* drift = rt->object()->AddComponent<MovingLopUI>();
    EXPECT_GE(drift->phaseOffset(), 0);
    EXPECT_LT(drift->phaseOffset(), 0.5f);
    for (int i = 0; i < 90; ++i) {
        Step();
        // The small excess over 3 leaves room for float rounding. The drift is sideways only, so y
        // must stay exactly 40.
        EXPECT_LE(std::abs(rt->anchoredPosition.x), 3.0001f);
        EXPECT_EQ(rt->anchoredPosition.y, 40);
    }
    // Enabling the object again may change its speed, by chance. The wide limits on 40 tries only
    // rule out a speed that changes practically every time or hardly ever.
    int flips = 0;
    for (int i = 0; i < 40; ++i) {
        const float before = drift->speed;
        rt->object()->SetActive(false);
        rt->object()->SetActive(true);
        flips += before != drift->speed;
    }
    EXPECT_GT(flips, 5);
    EXPECT_LT(flips, 35);

    // A phase worked out by dividing by the speed would become infinite or NaN here and spoil the
    // position.
    drift->speed = 0;
    rt->object()->SetActive(false);
    rt->object()->SetActive(true);
    Step();
    EXPECT_TRUE(std::isfinite(rt->anchoredPosition.x)) << "a speed of 0 stands still";
}

TEST_F(UiAnimationTest, ARingGrowsAndFadesThenGoesBackToItsPool) {
    engine::Object* poolObject = engine::Object::Create("Rings");
    engine::Object* ring = engine::Object::Create("Ring");
    ring->AddComponent<engine::SpriteRenderer>(ShapeSprites::Circle(64, 6));
    ring->AddComponent<RoundRingEffect>();
    // The template itself stays off; the effect is tested on the item the pool hands out.
    ring->SetActive(false);
    Pool* pool = nullptr;
    {
        // The template and the amount are filled in inside the batch's scope, so the pool has both
        // by the time the scope closes and it is asked for an item.
        engine::AwakeBatch batch;
        pool = poolObject->AddComponent<Pool>();
        pool->itemTemplate = ring;
        pool->startAmount = 1;
    }
    engine::Object* item = pool->GetItem();
    ASSERT_NE(item, nullptr);
    auto* effect = item->GetComponent<RoundRingEffect>();
    auto* sprite = item->GetComponent<engine::SpriteRenderer>();
    // Init is given the pool because the ring returns itself there when it is done. It starts at
    // scale 0 in full colour, before any step.
    effect->Init(pool, engine::Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(item->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);
    // Half of the ring's run: half the alpha is gone and the scale is around 3.5, with a wide
    // margin because only the rough size matters.
    Seconds(1.5f);
    EXPECT_NEAR(item->transform().localScale().x, 3.5f, 0.6f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.1f);
    EXPECT_TRUE(item->activeSelf());
    // 3.1 s in all, just past the end of the fade.
    Seconds(1.6f);
    EXPECT_FALSE(item->activeSelf()) << "back in its pool, inactive";
    // One idle item means the ring came back once and the pool made no spare beside it.
    EXPECT_EQ(pool->idleItems.size(), 1u);

    // Out again: it starts from nothing.
    engine::Object* again = pool->GetItem();
    // The same object comes out again, still without an Init. Its scale and alpha must already be
    // back at 0 and 1, or the finished ring would show for a moment at its old size.
    EXPECT_EQ(again, item);
    EXPECT_FLOAT_EQ(item->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
}
