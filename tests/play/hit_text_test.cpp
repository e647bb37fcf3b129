// Judgement texts: taken from the pool or copied from the template, the combo
// digits, the display switches, the one-second rise and fade, and the way
// back to the pool (the plain kind too).
#include "play/text_score_bonus_effect.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/object_pool.h"
#include "play/judgement_art.h"
#include "play/sprite_text.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/setting_controller.h"

namespace {

// Drives TextScoreBonusEffect through its round trip: Take hands out a text from the pool or
// copies the template, PlayEffectByState shows it, stepped frames run the animation, and the end
// of the animation gives the text back. Each test starts with its own level object, template and
// pool. The checks read pool counts, active flags, transforms and colours, so frame counts stand
// for time, 60 steps to the second. A text stays in use until its play has been stepped to the
// end, which makes the order of Take, play and Step matter. The last test concerns JudgementArt
// alone and its sharing of outlined pictures.
class HitTextTest : public testing_support::EngineTest {
protected:
    // The level has to exist before the template, which is created with it as its argument.
    void SetUp() override {
        EngineTest::SetUp();
        level = engine::Object::Create("Level");
        templ = TextScoreBonusEffect::CreateTemplate(level);
    }
    // Successive calls draw on the same pool, so a text that has not come back yet is not handed
    // out again and the next call has to make a copy.
    TextScoreBonusEffect* Take() { return TextScoreBonusEffect::Take(pool, templ, level); }
    // The digits the slots show, "" for a hidden slot.
    static std::vector<std::string> Digits(const TextScoreBonusEffect* effect) {
        std::vector<std::string> out;
        for (const auto& slot : effect->numSprites) {
            // A hidden slot still adds an entry, so position in the result equals position on
            // screen: 7 on four slots reads 0, 0, 7 and an empty string.
            if (!slot->object()->activeSelf()) {
                out.push_back("");
                continue;
            }
            // A digit is known by the identity of its sprite: index d in numSpritesSource is the
            // digit shown. A visible slot with some other sprite adds no entry, which leaves the
            // result too short and fails the comparison.
            for (size_t d = 0; d < effect->numSpritesSource.size(); ++d)
                if (slot->GetSprite() == effect->numSpritesSource[d]) out.push_back(std::to_string(d));
        }
        return out;
    }
    // Local height, so where the text as a whole is placed does not enter into the rise that is
    // measured.
    static float Y(const engine::Handle<engine::Object>& o) { return o->transform().localPosition().y; }

    engine::Object* level = nullptr;
    engine::Object* templ = nullptr;
    // A member and not a static, so the counts start from zero in each test.
    ObjectPool pool;
};

}  // namespace

TEST_F(HitTextTest, AnEmptyPoolMakesAPlacedCopyAndAFinishedTextIsReused) {
    TextScoreBonusEffect* first = Take();
    ASSERT_NE(first, nullptr);
    engine::Object* copy = first->object();
    EXPECT_NE(copy, templ);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->parent(), level);
    EXPECT_FLOAT_EQ(copy->transform().position().y, -2);
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 1.3f);
    // The text is tied to the very pool it was taken from, the one whose counts are read below.
    EXPECT_EQ(first->pool, &pool);
    EXPECT_EQ(pool.usedCount(), 1u);
    EXPECT_FALSE(templ->activeSelf()) << "the template itself stays hidden";

    first->PlayEffectByState(TouchedState::PERFECT, "12", "+8ms");
    // While it plays it is in use: a second hit gets a copy of its own.
    TextScoreBonusEffect* second = Take();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.usedCount(), 2u);
    second->PlayEffectByState(TouchedState::GOOD, "13", "-20ms");

    // Nobody returns the texts by hand; running past the end of the play has to do it. 62 frames
    // are about 1.03 s, just over the one-second play.
    Step(62);  // a second and a bit
    EXPECT_EQ(pool.usedCount(), 0u);
    EXPECT_EQ(pool.freeCount(), 2u);
    EXPECT_FALSE(first->container->activeSelf());
    // Free texts are handed out first in, first out. Both plays ended, the first one's being the
    // older, so the two calls give first and then second, and the third finds nothing free.
    EXPECT_EQ(Take(), first) << "the oldest free text comes back first";
    EXPECT_EQ(Take(), second);
    EXPECT_EQ(Take()->object()->parent(), level) << "a third one is a new copy";
}

TEST_F(HitTextTest, ATemplateWithoutTheEffectGivesNothingAndSaysWhy) {
    engine::LogCapture log;
    engine::Object* bare = engine::Object::Create("Bare");
    // Two ways to get nothing: a template without the component is named in a warning, and a null
    // template also gives null. Neither may leave an object counted as used.
    EXPECT_EQ(TextScoreBonusEffect::Take(pool, bare, level), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bare"));
    EXPECT_EQ(TextScoreBonusEffect::Take(pool, nullptr, level), nullptr);
    EXPECT_EQ(pool.usedCount(), 0u);
}

// Padding goes to three digits however many slots there are: 42 shows as 0, 4, 2 and a fourth slot
// stays hidden. 1234 fills four slots, while on three slots its last digit is dropped. An empty
// combo and 0 show no digits at all.
TEST_F(HitTextTest, TheComboFillsTheSlotsFromTheLeftPaddedToThreeDigits) {
    struct Case {
        const char* combo;
        std::vector<std::string> four;   // the game's own template
        std::vector<std::string> three;  // a template with three slots
    };
    const Case cases[] = {
        {"", {"", "", "", ""}, {"", "", ""}},
        {"0", {"", "", "", ""}, {"", "", ""}},
        {"7", {"0", "0", "7", ""}, {"0", "0", "7"}},
        {"42", {"0", "4", "2", ""}, {"0", "4", "2"}},
        {"999", {"9", "9", "9", ""}, {"9", "9", "9"}},
        {"1234", {"1", "2", "3", "4"}, {"1", "2", "3"}},
    };
    TextScoreBonusEffect* effect = Take();
    // The second template is cut down before Take copies it, so that the copy is born with three
    // slots.
    engine::Object* threeTempl = TextScoreBonusEffect::CreateTemplate(level);
    auto* threeSource = threeTempl->GetComponent<TextScoreBonusEffect>();
    // Both steps are needed: this removes the slot's object, the next line its entry. With the
    // entry left in, numSprites would still count four.
    engine::World::DestroyImmediate(threeSource->numSprites.back()->object());
    threeSource->numSprites.pop_back();
    // A pool of its own keeps texts of the two templates from being mixed up.
    ObjectPool threePool;
    TextScoreBonusEffect* three = TextScoreBonusEffect::Take(threePool, threeTempl, level);
    ASSERT_EQ(three->numSprites.size(), 3u);
    // The two texts are replayed without a step in between, so each play begins on top of an
    // unfinished one and must replace the digits it left.
    for (const Case& c : cases) {
        effect->PlayEffectByState(TouchedState::COOL, c.combo, "0ms");
        EXPECT_EQ(Digits(effect), c.four) << "combo '" << c.combo << "'";
        three->PlayEffectByState(TouchedState::COOL, c.combo, "0ms");
        EXPECT_EQ(Digits(three), c.three) << "combo '" << c.combo << "' on three slots";
        // The rating and the offset show whatever the combo.
        EXPECT_TRUE(effect->gTextCool->activeSelf());
        EXPECT_TRUE(effect->mainText->object()->activeSelf());
        EXPECT_EQ(effect->mainText->text(), "0ms");
    }
}

// One text is replayed for each judgement without going back to the pool, so a play also has to
// switch off the word before it: after PERFECT and then GOOD, the perfect picture must be hidden
// again.
TEST_F(HitTextTest, EachJudgementShowsOnlyItsOwnRatingWord) {
    TextScoreBonusEffect* effect = Take();
    const struct {
        TouchedState state;
        // A pointer to member, so that one loop can look up each word's handle on the same text.
        engine::Handle<engine::Object> TextScoreBonusEffect::*picture;
    } cases[] = {
        {TouchedState::PERFECT, &TextScoreBonusEffect::gTextPerfect},
        {TouchedState::GOOD, &TextScoreBonusEffect::gTextGood},
        {TouchedState::COOL, &TextScoreBonusEffect::gTextCool},
        {TouchedState::BAD, &TextScoreBonusEffect::gTextBad},
    };
    for (const auto& c : cases) {
        effect->PlayEffectByState(c.state, "5", "1ms");
        for (const auto& other : cases)
            EXPECT_EQ((effect->*other.picture)->activeSelf(), other.state == c.state)
                << static_cast<int>(c.state) << " vs " << static_cast<int>(other.state);
    }
}

TEST_F(HitTextTest, TheDisplaySwitchesHideTheirPartsAndTheRestStillPlays) {
    struct Case {
        bool rating, combo, hud;
        bool ratingShown, comboShown, textShown;
    };
    const Case cases[] = {
        {true, true, true, true, true, true},
        {false, true, true, false, true, true},
        {true, false, true, true, false, true},
        {true, true, false, false, false, false},  // the HUD switch takes the other two with it
    };
    for (const Case& c : cases) {
        // Settings last beyond one case, so each row sets all three switches and does not lean on
        // the row before.
        SettingController::Set(SettingSwitch::ShowRating, c.rating);
        SettingController::Set(SettingSwitch::ShowCombo, c.combo);
        SettingController::Set(SettingSwitch::ShowHUD, c.hud);
        // From the second row on this is the text the previous row gave back, so parts hidden then
        // must reappear: the second row hides the rating and the third expects to see it.
        TextScoreBonusEffect* effect = Take();
        effect->PlayEffectByState(TouchedState::PERFECT, "31", "+3ms");
        EXPECT_EQ(effect->ratingContainer->activeSelf(), c.ratingShown);
        EXPECT_EQ(effect->comboContainer->activeSelf(), c.comboShown);
        EXPECT_EQ(effect->mainText->object()->activeSelf(), c.textShown);
        // The play has to run even with its parts hidden, since its end is what returns the text
        // to the pool.
        EXPECT_TRUE(effect->isPlaying());
        Step(62);
        EXPECT_FALSE(effect->isPlaying());
    }
    EXPECT_EQ(pool.usedCount(), 0u) << "every text went back, hidden parts or not";
}

// Checkpoints add up in frames: 12 is 0.2 s, 30 is 0.5 s, 48 is 0.8 s and 62 is just past the end.
// The digits rise faster than the rating, which is why they are measured separately.
TEST_F(HitTextTest, TheRatingRisesSettlesFadesAndIsPutBackAfterOneSecond) {
    TextScoreBonusEffect* effect = Take();
    // Rest heights are read before the play moves anything; the rise is measured from them and
    // they must be restored at the end.
    const float ratingRest = Y(effect->gTextGood);
    const float digitRest = effect->numSprites[0]->object()->transform().localPosition().y;
    auto* rating = effect->gTextGood->GetComponent<engine::SpriteRenderer>();
    effect->PlayEffectByState(TouchedState::GOOD, "8", "-4ms");
    EXPECT_FLOAT_EQ(effect->mainText->object()->transform().localScale().x, 0.5f);

    Step(12);  // 0.2 s: the digits are up, the rating on its way
    EXPECT_NEAR(effect->numSprites[0]->object()->transform().localPosition().y, digitRest + 0.3f, 1e-4);
    EXPECT_GT(Y(effect->gTextGood), ratingRest + 0.05f);
    EXPECT_LT(Y(effect->gTextGood), ratingRest + 0.3f);
    Step(18);  // 0.5 s: at the top, fully opaque
    EXPECT_NEAR(Y(effect->gTextGood), ratingRest + 0.3f, 1e-3);
    EXPECT_NEAR(rating->color.a, 1, 0.02f);
    Step(18);  // 0.8 s: settled lower, half faded
    EXPECT_NEAR(Y(effect->gTextGood), ratingRest + 0.2f, 1e-3);
    // Wide bounds, because the fade only has to be under way here, neither untouched nor finished.
    EXPECT_GT(rating->color.a, 0.05f);
    EXPECT_LT(rating->color.a, 0.95f);
    EXPECT_LT(effect->mainText->alpha(), 0.95f);
    Step(14);  // past 1.0 s: restored and back in the pool
    // Restoring belongs to the return: the next Take gets this same object, and a leftover height
    // or alpha would show in its next play.
    EXPECT_FLOAT_EQ(Y(effect->gTextGood), ratingRest);
    EXPECT_FLOAT_EQ(effect->numSprites[0]->object()->transform().localPosition().y, digitRest);
    EXPECT_FLOAT_EQ(rating->color.a, 1);
    EXPECT_FLOAT_EQ(effect->mainText->alpha(), 1);
    EXPECT_FALSE(effect->container->activeSelf());
    EXPECT_EQ(pool.freeCount(), 1u);
}

// Ten frames into the play the pool takes the text back while its animation goes on. The
// animation's end then returns it a second time, and the pool must keep a single entry and log a
// warning.
TEST_F(HitTextTest, AReturnedTextIsNotFreedTwiceWhenTheLevelFreedItFirst) {
    TextScoreBonusEffect* effect = Take();
    effect->PlayEffectByState(TouchedState::BAD, "1", "+90ms");
    Step(10);
    pool.ReturnAll();  // the level empties its pools (a skip, a loss)
    // Opened after ReturnAll, so the warning can only come from the second return.
    engine::LogCapture log;
    Step(60);  // the animation still ends and returns it
    EXPECT_EQ(pool.freeCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "already free"));
    EXPECT_EQ(Take(), effect);
    // A doubled entry would hand the same object to two users at once. Null here shows that the
    // free list held it just once.
    EXPECT_EQ(pool.Get(), nullptr) << "one object, handed out once";
}

// Without a container the play takes a simpler course: the combo goes into mainText as x25, filled
// with the judgement's colour, and the offset passed as third argument is not shown.
TEST_F(HitTextTest, ThePlainKindShowsTheComboInTheRatingColourAndComesBack) {
    TextScoreBonusEffect* effect = Take();
    // Destroyed at once, so the container is already gone when the play looks for it. The parts
    // the plain kind needs are then made directly under the effect.
    engine::World::DestroyImmediate(effect->container.get());  // a stage template without a container
    engine::Object* line = engine::Object::Create("mainText", effect->object());
    line->AddComponent<engine::SpriteRenderer>();
    effect->mainText = line->AddComponent<SpriteText>();
    effect->gTextPerfect = engine::Object::Create("perfect", effect->object());
    // Hidden beforehand, so that seeing it active later proves the play switched it on.
    effect->gTextPerfect->SetActive(false);
    effect->colorEffectPerfect = engine::Color(1, 0.8f, 0.2f, 1);

    effect->PlayEffectByState(TouchedState::PERFECT, "25", "ignored");
    EXPECT_EQ(effect->mainText->text(), "x25");
    EXPECT_EQ(effect->mainText->fill, effect->colorEffectPerfect);
    EXPECT_TRUE(effect->gTextPerfect->activeSelf());
    EXPECT_FLOAT_EQ(line->transform().localScale().x, 0.5f);
    // Seven frames are 0.117 s, one frame more than the tenth of a second the growth takes.
    Step(7);  // grown to full size in a tenth of a second
    EXPECT_NEAR(line->transform().localScale().x, 1, 1e-4);
    Step(60);
    EXPECT_FALSE(effect->gTextPerfect->activeSelf());
    EXPECT_FLOAT_EQ(effect->mainText->alpha(), 1) << "ready to be seen again";
    EXPECT_EQ(pool.freeCount(), 1u) << "the plain kind goes back to its pool too";
}

namespace {

// Outlined words are drawn once per look and shared; any change of look is a new picture.
TEST_F(HitTextTest, TheSameWordsInTheSameLookShareOnePicture) {
    const engine::Color fill = engine::Color::White(), dark = engine::Color::FromRGBA8(28, 14, 44);
    engine::SpritePtr first = JudgementArt::Outlined("-12.5", 30, fill, dark, 3);
    ASSERT_NE(first, nullptr);
    // Pointers are compared: equal means the one shared sprite, not a second drawing that looks
    // the same.
    EXPECT_EQ(JudgementArt::Outlined("-12.5", 30, fill, dark, 3), first);
    // Each row changes one argument of the first call, so an argument left out of the sharing key
    // would make its row return the first sprite.
    struct Case {
        const char* what;
        engine::SpritePtr sprite;
    } other[] = {
        {"other words", JudgementArt::Outlined("-12.6", 30, fill, dark, 3)},
        {"other size", JudgementArt::Outlined("-12.5", 31, fill, dark, 3)},
        {"other fill", JudgementArt::Outlined("-12.5", 30, engine::Color(1, 0, 0), dark, 3)},
        {"other outline", JudgementArt::Outlined("-12.5", 30, fill, engine::Color::Black(), 3)},
        {"thicker outline", JudgementArt::Outlined("-12.5", 30, fill, dark, 4)},
    };
    for (const Case& c : other) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        EXPECT_NE(c.sprite, first) << c.what;
    }
    // Index 4 is the thicker outline, so the row order matters here. Going from 3 to 4 must widen
    // the picture itself.
    EXPECT_GT(other[4].sprite->rect.w, first->rect.w) << "the outline is drawn, not just keyed";
    // Empty words give null and not an empty picture, so users of the result have to allow for it.
    EXPECT_EQ(JudgementArt::Outlined("", 30, fill, dark, 3), nullptr);
}

}  // namespace
