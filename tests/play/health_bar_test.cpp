// The shared health bar: its start, rises, falls, the opponent's floor,
// running out, the boost, what it draws and the corrupted mode it starts.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/do_trigger.h"
#include "play/health_bar.h"
#include "play/health_bar_animation.h"
#include "play/player_health2.h"
#include "tests/music/level_fixture.h"

// Checks the shared health bar and two components close to it: an animation that follows the bar's
// share, and a separate scripted counter. The fixture makes a bar, counts its death events and
// gives it to the level. A test then calls Reset with a stage, which sets the maximum and the
// starting health, before it raises, lowers or sets the value. Numbers are read straight from the
// bar, while moving parts such as the fill and the followed animation need frames to pass first.
class HealthBarTest : public LevelTest {
protected:
    // The bar has no usable health until the caller runs Reset on it. A second call replaces the
    // level's bar but leaves the older object in the world, and all bars made here add to the same
    // death counter.
    HealthBar* MakeBar() {
        engine::Object* o = engine::Object::Create("health");
        auto* bar = o->AddComponent<HealthBar>();
        bar->onDie.AddListener([this] { ++deaths; });
        level->healthBar = bar;
        return bar;
    }
    int deaths = 0;
};

// With the default factors a rise adds 1 per unit and a fall takes 2. The maximum is the stage's
// own if it has one, else 30, the boost doubles the 30 to 60, and play starts at half. Death is
// reported only when a fall reaches empty, not when health is set to nothing.
TEST_F(HealthBarTest, RulesOfTheSharedHealth) {
    enum Op { INCREASE, DECREASE, DECREASE_FLOOR, SET };
    struct Case {
        const char* what;
        bool boost;
        int stageMax;
        float start;  // below 0: the value Reset gives
        Op op;
        // A rise of 0 changes nothing; the first three rows use it to read what Reset gave.
        float amount;
        int floor;
        float expectHealth;
        float expectMax;
        int expectDeaths;
    } cases[] = {
        {"start of a stage without a maximum", false, 0, -1, INCREASE, 0, 0, 15, 30, 0},
        {"start with the health boost", true, 0, -1, INCREASE, 0, 0, 30, 60, 0},
        {"start with the stage's own maximum", false, 40, -1, INCREASE, 0, 0, 20, 40, 0},
        {"a hit rises by one", false, 0, 15, INCREASE, 1, 0, 16, 30, 0},
        {"a rise stops at the top", false, 0, 29.5f, INCREASE, 1, 0, 30, 30, 0},
        {"a miss falls by two", false, 0, 15, DECREASE, 1, 0, 13, 30, 0},
        {"half a miss at one empties the bar", false, 0, 1, DECREASE, 0.5f, 0, 0, 30, 1},
        {"a fall stops at empty", false, 0, 1, DECREASE, 3, 0, 0, 30, 1},
        {"the opponent's hit stops at its floor", false, 0, 6, DECREASE_FLOOR, 1, 5, 5, 30, 0},
        {"at the floor it stays", false, 0, 5, DECREASE_FLOOR, 1, 5, 5, 30, 0},
        {"below the floor it never heals", false, 0, 3, DECREASE_FLOOR, 1, 5, 3, 30, 0},
        {"a floor above the maximum never heals either", false, 3, 1, DECREASE_FLOOR, 1, 5, 1, 3, 0},
        {"a revival below zero gives empty, not death", false, 0, 10, SET, -3, 0, 0, 30, 0},
        {"a revival above the top gives full", false, 0, 10, SET, 99, 0, 30, 30, 0},
    };
    for (const Case& c : cases) {
        // The counter is shared by the bars of all rows, so it starts again at 0 for each.
        deaths = 0;
        session->isBoostHealth = c.boost;
        MapData* stage = MakeStage();
        stage->maxHealth = c.stageMax;
        HealthBar* bar = MakeBar();
        // The boost flag and the stage's maximum must be in place before this call, because the
        // maximum and starting health are worked out from them here.
        bar->Reset(stage);
        // Written to the field directly, which skips the limits and the death event, so the row's
        // own operation is the only thing measured.
        if (c.start >= 0) bar->currentHealth = c.start;
        switch (c.op) {
            case INCREASE: bar->Increase(static_cast<int>(c.amount)); break;
            case DECREASE: bar->Decrease(c.amount); break;
            // The floor limits the fall but must not lift the health. From 6 a fall of 2 would
            // give 4 and stops at 5; from 3 it stays at 3 instead of rising to 5. The same holds
            // when the floor of 5 lies above a maximum of 3.
            case DECREASE_FLOOR: bar->Decrease(c.amount, c.floor); break;
            case SET: bar->SetPlayerHealth(c.amount); break;
        }
        EXPECT_FLOAT_EQ(bar->currentHealth, c.expectHealth) << c.what;
        EXPECT_FLOAT_EQ(bar->MAX_HEALTH, c.expectMax) << c.what;
        EXPECT_EQ(deaths, c.expectDeaths) << c.what;
    }
}

// Seven falls of 2 take 15 down to 1, and the eighth would give -1, so the bar is empty and
// reports death. A ninth miss on the empty bar reports it again, so whatever listens must cope
// with more than one event.
TEST_F(HealthBarTest, EightMissesInARowLoseTheLevelAndEachFallBelowZeroSaysSo) {
    HealthBar* bar = MakeBar();
    bar->Reset(MakeStage());
    for (int i = 0; i < 7; ++i) bar->Decrease(1);
    EXPECT_FLOAT_EQ(bar->currentHealth, 1);
    EXPECT_EQ(deaths, 0);
    bar->Decrease(1);
    EXPECT_EQ(deaths, 1);
    bar->Decrease(1);
    EXPECT_EQ(deaths, 2);
    bar->RefillFull();
    EXPECT_FLOAT_EQ(bar->currentHealth, 30);
}

// The factors multiply the amount: a rise of 2 x 3 takes 15 to 21, and a fall of 0.5 x 4 takes it
// to 19. A default maximum of 0 is replaced by 30 with one warning.
TEST_F(HealthBarTest, RemoteFactorsAndAZeroMaximumAreGuarded) {
    GameConstants::HEALTH_INCREASE_AMOUNT = 3;
    GameConstants::HEALTH_DECREASE_AMOUNT = 4;
    HealthBar* bar = MakeBar();
    bar->Reset(MakeStage());
    bar->Increase(2);
    EXPECT_FLOAT_EQ(bar->currentHealth, 21);
    bar->Decrease(0.5f);
    EXPECT_FLOAT_EQ(bar->currentHealth, 19);

    GameConstants::DEFAULT_MAX_HEALTH = 0;
    // The capture has to exist before Reset, or the warning would be missed.
    engine::LogCapture log;
    bar->Reset(MakeStage());
    EXPECT_FLOAT_EQ(bar->MAX_HEALTH, 30);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(HealthBarTest, TheBarDrawsSharesIconsAndTheNumber) {
    MapData* stage = MakeStage();
    // Each sprite carries its own name, so a test can tell which icon is shown without comparing
    // pictures.
    auto icon = [](const char* name) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        s->rect = {0, 0, 100, 50};
        return engine::SpritePtr(s);
    };
    stage->myPlayer->icon = icon("hero");
    stage->myPlayer->iconDie = icon("hero-losing");
    stage->opPlayer->icon = icon("rival");
    stage->opPlayer->iconDie = icon("rival-losing");
    stage->myPlayer->isCustomHealthBarColor = true;
    stage->myPlayer->healthBarColor = {0, 1, 0, 1};

    engine::Object* canvas = engine::Object::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    auto ui = [&](const char* name) {
        engine::Object* o = engine::Object::Create(name, canvas);
        o->AddComponent<engine::RectTransform>();
        return o;
    };
    HealthBar* bar = MakeBar();
    bar->fillImage = ui("fill")->AddComponent<engine::Image>();
    bar->iconSlider = ui("slider")->AddComponent<engine::Slider>();
    bar->myIcon = ui("my")->AddComponent<engine::Image>();
    bar->opIcon = ui("op")->AddComponent<engine::Image>();
    bar->txtHealth = ui("text")->AddComponent<engine::Text>();
    bar->myHealthImage = ui("myHalf")->AddComponent<engine::Image>();
    // The images, slider and text are all connected before Reset, which gives the bar its stage
    // with the icons and the player's colour.
    bar->Reset(stage);

    // With a maximum of 30 the limits are 7.5 and 22.5, and both belong to the losing side. At 7.6
    // the share is about 0.253 and the player's normal icon is back; at 22.4 the opponent is not
    // losing yet.
    struct Case {
        float health;
        const char* myIcon;
        const char* opIcon;
        const char* text;
    } cases[] = {
        {7.5f, "hero-losing", "rival", "7.5"},  // a quarter: the player is losing
        {7.6f, "hero", "rival", "7.6"},
        {22.4f, "hero", "rival", "22.4"},
        {22.5f, "hero", "rival-losing", "22.5"},  // three quarters: the opponent is losing
        {15, "hero", "rival", "15"},
    };
    for (const Case& c : cases) {
        // Icons and number are checked without a frame in between, so they must change within this
        // call. Only the fill and the slider take time.
        bar->SetPlayerHealth(c.health);
        EXPECT_EQ(bar->myIcon->GetSprite()->name, c.myIcon) << c.health;
        EXPECT_EQ(bar->opIcon->GetSprite()->name, c.opIcon) << c.health;
        EXPECT_EQ(bar->txtHealth->text, c.text);
    }
    Step(31);  // the shares move there over half a second
    // The last row left 15 of 30, so both shares must have come to rest at 0.5.
    EXPECT_NEAR(bar->fillImage->fillAmount, 0.5f, 1e-4f);
    EXPECT_NEAR(bar->iconSlider->value(), 0.5f, 1e-4f);
    EXPECT_EQ(bar->myHealthImage->color, (engine::Color{0, 1, 0, 1}));
}

// A rise from 29.5 fills the bar in both halves. Without the effect object the stage stays as it
// was; with it the stage becomes corrupted and the opponent's hits get a damage of 1 and a floor
// of 5.
TEST_F(HealthBarTest, FillingTheBarTurnsTheStageCorruptedOnlyWithTheEffect) {
    MapData* stage = MakeStage();
    HealthBar* bar = MakeBar();
    bar->Reset(stage);
    bar->currentHealth = 29.5f;
    bar->Increase(1);
    EXPECT_FALSE(stage->isCorrupted);  // no corrupted screen effect in this level

    level->corruptedScreenEffect = engine::Object::Create("corrupted");
    level->corruptedScreenEffect->SetActive(false);
    // The bar is full by now, so the health is put back under the top and the next rise fills it
    // again.
    bar->currentHealth = 29.5f;
    bar->Increase(1);
    EXPECT_TRUE(stage->isCorrupted);
    EXPECT_EQ(stage->enemyDamage, 1);
    EXPECT_EQ(stage->minHPRemainWhenEnemyDamage, 5);

    // The opponent now costs two a hit, never below five.
    bar->currentHealth = 6;
    bar->Decrease(stage->enemyDamage, stage->minHPRemainWhenEnemyDamage);
    EXPECT_FLOAT_EQ(bar->currentHealth, 5);
}

// The share is health over 30, so 15, 24 and 6 stand for 0.5, 0.8 and 0.2. Following both ways
// ends at the latest share. Following rises only keeps the highest, falls only the lowest, which
// is why 15 then 24 stays at 0.5. Reversed, 0.8 is shown as 1 - 0.8 = 0.2.
TEST_F(HealthBarTest, AStageAnimationFollowsTheBarAsItIsAskedTo) {
    HealthBar* bar = MakeBar();
    bar->Reset(MakeStage());
    level->gameState = GameState::PLAYING;
    struct Case {
        bool increase, decrease, reverse;
        std::vector<float> healths;
        float shown;
    } cases[] = {
        {true, true, false, {15, 24, 6}, 0.2f},
        {true, false, false, {15, 24, 6}, 0.8f},  // keeps the highest share reached
        {false, true, false, {15, 24, 6}, 0.2f},
        {false, true, false, {15, 24}, 0.5f},
        {true, true, true, {15, 24}, 0.2f},
    };
    for (const Case& c : cases) {
        engine::Object* o = engine::Object::Create("scrub");
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(Controller({}));
        auto* follow = o->AddComponent<HealthBarAnimation>();
        follow->animator = animator;
        follow->animationName = "dance";
        follow->runWhenIncrease = c.increase;
        follow->runWhenDescrease = c.decrease;
        follow->isReverse = c.reverse;
        for (float h : c.healths) {
            // One frame per value is needed, since the follower reads the bar in its own update.
            // Setting all values first would show it only the last.
            bar->currentHealth = h;
            Step();
        }
        EXPECT_TRUE(animator->IsInState("dance"));
        EXPECT_NEAR(animator->normalizedTime(), c.shown, 1e-4f);
        // The follower goes before the next row, so only that row's object reacts to the shared
        // bar.
        engine::World::DestroyImmediate(o);
    }
    // Outside play it leaves the animator alone.
    level->gameState = GameState::PAUSE;
    engine::Object* o = engine::Object::Create("idle");
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(Controller({}));
    o->AddComponent<HealthBarAnimation>()->animator = animator;
    Step();
    EXPECT_TRUE(animator->IsInState("idle"));
}

namespace {
// Stands in for a real trigger and only counts, which shows how often a row was pulled and not
// just that it was.
struct CountingTrigger : DoTrigger {
    int pulls = 0;
    void Trigger() override { ++pulls; }
};
}  // namespace

// The scripted counter has its own scale from 0 to 20, and its text shows one less than the value,
// so 20 reads 19 and 0 reads -1. A row is pulled when the new value lies in its range, both ends
// included: 20 pulls the upper row and 0 the lower one.
TEST_F(HealthBarTest, TheScriptedCounterPullsItsRowsAndEndsTheLevelBelowOne) {
    engine::Object* o = engine::Object::Create("counter");
    auto* low = o->AddComponent<CountingTrigger>();
    auto* high = o->AddComponent<CountingTrigger>();
    auto* counter = o->AddComponent<PlayerHealth2>();
    counter->listHealthChangeTrigger = {{0, 5, low}, {15, 20, high}};
    engine::Object* text = engine::Object::Create("text");
    text->AddComponent<engine::RectTransform>();
    counter->txtCurrentHealth = text->AddComponent<engine::Text>();
    Step();  // it starts at the full 20
    EXPECT_EQ(PlayerHealth2::ins.get(), counter);
    EXPECT_EQ(high->pulls, 1);
    EXPECT_EQ(counter->txtCurrentHealth->text, "19");

    // If this call were let through, the value would be 3 and the lower row would be pulled early.
    counter->Change(-17);  // not while the level is not playing
    EXPECT_EQ(counter->currentHealth, 20);

    level->gameState = GameState::PLAYING;
    counter->SetHP(3);
    EXPECT_EQ(low->pulls, 1);
    // 3 - 5 is held at 0, which is below one, so the level's end is started once and the lower row
    // is pulled a second time.
    counter->Change(-5);
    EXPECT_EQ(counter->currentHealth, 0);
    EXPECT_EQ(low->pulls, 2);
    EXPECT_EQ(level->preGameOvers, 1);
    EXPECT_EQ(counter->txtCurrentHealth->text, "-1");

    level->gameState = GameState::GAME_OVER;
    // A revival comes while the state is still game over, so the refill must work outside play,
    // unlike Change above. It also pulls the upper row again.
    counter->RecoverFull();  // revival: no guard
    EXPECT_EQ(counter->currentHealth, 20);
    EXPECT_EQ(high->pulls, 2);
}
