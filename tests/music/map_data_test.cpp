// The stage: characters by note tag, replacing characters (and the beat they
// listen to), exchanging places, swapping sides and the corrupted mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "play/health_bar.h"
#include "tests/music/level_fixture.h"

// These tests build a small stage with the level fixture's MakeStage and MakeCharacter, then call
// the stage directly and look at which character holds which role. The fixture's session says
// whether sides are swapped, and its level supplies the beat that characters listen to, so a test
// sets those up before the call it checks.
class MapDataTest : public LevelTest {};

// A tag is matched against a character's single tag and its tags list, and hits come back in list
// order. Without a hit the answer is the side's main character.
TEST_F(MapDataTest, CharactersByTag) {
    MapData* stage = MakeStage();
    Character* tagged = MakeCharacter("tagged", {}, stage->object());
    tagged->tag = "duet";
    Character* listed = MakeCharacter("listed", {}, stage->object());
    listed->tags = {"solo", "duet"};
    Character* untagged = MakeCharacter("untagged", {}, stage->object());
    stage->myPlayers = {tagged, listed, untagged};
    // The opponent's list is not empty but holds no tagged character, so every lookup on that side
    // has to fall back to opPlayer.
    stage->opPlayers = {untagged};

    struct Case {
        const char* tag;
        std::vector<Character*> mine;
        std::vector<Character*> theirs;
    } cases[] = {
        {"duet", {tagged, listed}, {stage->opPlayer.get()}},
        {"solo", {listed}, {stage->opPlayer.get()}},
        {"DUET", {stage->myPlayer.get()}, {stage->opPlayer.get()}},  // exact letters only
        {"", {stage->myPlayer.get()}, {stage->opPlayer.get()}},      // even with untagged ones listed
        {"nobody", {stage->myPlayer.get()}, {stage->opPlayer.get()}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage->GetMyPlayer(c.tag), c.mine) << c.tag;
        EXPECT_EQ(stage->GetOpPlayer(c.tag), c.theirs) << c.tag;
    }
    // This stage has no girlfriend, so the fallback itself is null: the list has one entry and
    // that entry is null. Callers must check the entry, not just the size.
    EXPECT_EQ(stage->GetGirlFriendPlayer("duet"), std::vector<Character*>{nullptr});  // never empty
}

TEST_F(MapDataTest, AReplacedCharacterLeavesTheBeatAndTheNewOneBobsToIt) {
    MapData* stage = MakeStage();
    Character* rival = stage->opPlayer.get();
    // Only a listener can hand its place over; the rival joins the beat so that there is something
    // to take away from it.
    rival->ListenToBeat(level);
    Character* corrupted = MakeCharacter("corrupted", {"Idle"}, stage->object());

    engine::LogCapture log;
    stage->ChangeOpPlayerInMap(corrupted->object());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ChangeOpPlayerInMap corrupted"));
    EXPECT_EQ(stage->opPlayer.get(), corrupted);
    EXPECT_FALSE(rival->isListeningToBeat());
    EXPECT_TRUE(corrupted->isListeningToBeat());

    // Replacing a character by itself must neither add a second listener nor lose the one there
    // is, or it would bob twice or not at all.
    stage->ChangeOpPlayerInMap(corrupted->object());  // again: still one listener
    EXPECT_EQ(level->beat.count(), 1);
    level->beat.Invoke(120);
    EXPECT_TRUE(corrupted->animator->GetBool("Idle"));
    EXPECT_FALSE(rival->animator->GetBool("Idle"));

    // A character that goes takes its listener with it.
    engine::World::Destroy(corrupted->object());
    // Destroy takes effect with the next step, so the listener is counted only after it.
    Step();
    EXPECT_EQ(level->beat.count(), 0);
    // The beat goes on without listeners; a call left behind for the destroyed character would be
    // reached here.
    level->beat.Invoke(120);
}

TEST_F(MapDataTest, ReplacementsFollowTheAuthoredRoleAndRefuseWhatIsNoCharacter) {
    MapData* stage = MakeStage();
    Character* hero = stage->myPlayer.get();
    Character* rival = stage->opPlayer.get();
    Character* newcomer = MakeCharacter("newcomer", {}, stage->object());
    Character* friendly = MakeCharacter("friend", {}, stage->object());

    session->isSwapCharacter = true;  // the authored opponent now stands on the player's side
    // The call names the authored role, not the current side. With sides swapped, changing the
    // opponent fills myPlayer, and the call for the player below fills opPlayer.
    stage->ChangeOpPlayerInMap(newcomer->object());
    EXPECT_EQ(stage->myPlayer.get(), newcomer);
    EXPECT_EQ(stage->opPlayer.get(), rival);
    stage->ChangeMyPlayerInMap(hero->object());
    EXPECT_EQ(stage->opPlayer.get(), hero);
    // Back to the normal sides, so that the refused replacements below are aimed at opPlayer,
    // which now holds the hero.
    session->isSwapCharacter = false;
    stage->ChangeGirlfriendInMap(friendly->object());
    EXPECT_EQ(stage->girlFriendPlayer.get(), friendly);

    engine::LogCapture log;
    // An object without a Character component. It and the null after it are both turned down, with
    // the hero left in place.
    engine::Object* plain = engine::Object::Create("plain");
    stage->ChangeOpPlayerInMap(plain);
    stage->ChangeOpPlayerInMap(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Doi nhan vat khong thanh cong - kiem tra lai - null"));
    EXPECT_EQ(stage->opPlayer.get(), hero);

    // Without a level nothing changes, and quietly.
    engine::World::DestroyImmediate(level);
    prefs->gameController.reset();
    log.Clear();
    stage->ChangeOpPlayerInMap(newcomer->object());
    EXPECT_EQ(stage->opPlayer.get(), hero);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(MapDataTest, ExchangingPlacesMovesFeetParentsScalesAndOrders) {
    MapData* stage = MakeStage();
    engine::Object* left = engine::Object::Create("left", stage->object());
    engine::Object* right = engine::Object::Create("right", stage->object());
    right->transform().SetLocalPosition({10, 0, 0});

    // The newcomer has a selection scale of 2 and the old one stands at (-1, 1). Matching scales
    // gives the newcomer (-1, 1) times 2 = (-2, 2) and the leaving one (1, 1) divided by 2 = (0.5,
    // 0.5). Different facing flips the sign of x on both. Without matching, the two scales simply
    // change hands.
    struct Case {
        bool sameFacing;
        bool matchScale;
        engine::Vec3 newcomerScale;
        engine::Vec3 leavingScale;
    } cases[] = {
        {true, true, {-2, 2, 1}, {0.5f, 0.5f, 1}},
        {false, true, {2, 2, 1}, {-0.5f, 0.5f, 1}},
        {true, false, {-1, 1, 1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        Character* newcomer = MakeCharacter("newcomer", {}, left);
        Character* old = MakeCharacter("old", {}, right);
        newcomer->characterSelectionScale = 2;
        // Facing differs when this flag differs between the two characters; the old one keeps its
        // default.
        newcomer->isBoyfriendTemplate = !c.sameFacing;
        newcomer->SetSortingOrder(3);
        old->transform().SetLocalScale({-1, 1, 1});
        old->SetSortingOrder(7);
        old->SetPosition({12, -1, 0});

        stage->SwapCharacter(newcomer, old, c.matchScale);
        EXPECT_EQ(newcomer->object()->parent(), right);
        EXPECT_EQ(old->object()->parent(), left);
        // Feet are compared in world space. The newcomer now hangs under right, at x = 10, and
        // still has its feet at 12, exactly where the old one stood.
        EXPECT_EQ(newcomer->GetFootPosition(), (engine::Vec3{12, -1, 0}));
        EXPECT_EQ(old->GetFootPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(newcomer->transform().localScale(), c.newcomerScale);
        EXPECT_EQ(old->transform().localScale(), c.leavingScale);
        EXPECT_EQ(newcomer->GetSortingOrder(), 7);
        EXPECT_EQ(old->GetSortingOrder(), 3);
        // Removed at once, so the next case starts with both places empty.
        engine::World::DestroyImmediate(newcomer->object());
        engine::World::DestroyImmediate(old->object());
    }
}

TEST_F(MapDataTest, SwappingSidesTwiceBringsTheStageBack) {
    // Roles and lists change sides in either pass; only the second pass also lets the characters
    // walk over.
    for (bool allowPlaces : {false, true}) {
        MapData* stage = MakeStage();
        stage->isAllowSwapPosition = allowPlaces;
        Character* hero = stage->myPlayer.get();
        Character* rival = stage->opPlayer.get();
        hero->SetPosition({-2, 0, 0});
        rival->SetPosition({2, 0, 0});
        // Only the player's list has an extra character, so the exchange of the two lists shows in
        // their sizes.
        Character* twin = MakeCharacter("twin", {}, stage->object());
        stage->myPlayers = {twin};

        // The session flag is set before the call, and cleared again before the call that swaps
        // back.
        session->isSwapCharacter = true;
        stage->SwapCharacter();
        EXPECT_EQ(stage->myPlayer.get(), rival);
        EXPECT_EQ(stage->opPlayer.get(), hero);
        EXPECT_EQ(stage->opPlayers.size(), 1u);
        EXPECT_TRUE(stage->myPlayers.empty());
        EXPECT_EQ(hero->isSwapCharacter, allowPlaces);
        EXPECT_EQ(rival->isSwapCharacter, allowPlaces);
        // With places allowed the hero goes from x = -2 to the rival's 2 and is mirrored to face
        // inwards; otherwise it stays put though it now plays the opponent.
        EXPECT_EQ(hero->GetFootPosition().x, allowPlaces ? 2.0f : -2.0f);
        EXPECT_EQ(hero->transform().localScale().x, allowPlaces ? -1.0f : 1.0f);

        session->isSwapCharacter = false;
        stage->SwapCharacter();
        EXPECT_EQ(stage->myPlayer.get(), hero);
        EXPECT_EQ(stage->myPlayers.size(), 1u);
        EXPECT_FALSE(hero->isSwapCharacter || rival->isSwapCharacter);
        EXPECT_EQ(hero->GetFootPosition().x, -2.0f);
        EXPECT_EQ(hero->transform().localScale().x, 1.0f);
        engine::World::DestroyImmediate(stage->object());
    }
}

// Adds what the corrupted mode acts on: a screen effect, switched off at first so that a test can
// see it come on, and a health bar on the level. Both hang on the level rather than the stage, so
// they remain when the stage is destroyed.
class CorruptedModeTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        stage = MakeStage();
        effect = engine::Object::Create("effect");
        effect->SetActive(false);
        level->corruptedScreenEffect = effect;
        level->healthBar = engine::Object::Create("health")->AddComponent<HealthBar>();
    }
    MapData* stage = nullptr;
    engine::Object* effect = nullptr;
};

TEST_F(CorruptedModeTest, TenSecondsOfHostileOpponentThenTheStagesOwnRules) {
    // Values unlike the mode's own 1 and 5, so that both the override and the later return to them
    // can be seen.
    stage->enemyDamage = 2;  // authored
    stage->minHPRemainWhenEnemyDamage = 3;
    level->corruptedColor = engine::Color{1, 0, 0, 1};
    level->normalColor = engine::Color{1, 1, 1, 1};
    Character* rival = stage->opPlayer.get();

    stage->ChangeStatusCorrupted();
    EXPECT_TRUE(stage->isCorrupted);
    // The rules change within the call itself, before any step; the effect and the tint come
    // later.
    EXPECT_EQ(stage->enemyDamage, 1);
    EXPECT_EQ(stage->minHPRemainWhenEnemyDamage, 5);
    EXPECT_EQ(level->focused, std::vector<Character*>{rival});
    ASSERT_EQ(level->zooms.size(), 1u);
    EXPECT_EQ(level->zooms[0], (std::pair<float, float>{0.4f, 0.5f}));

    // At sixty steps a second, 30 steps are 0.5 s; one more makes sure that moment has passed.
    // With the next 32, about 1.05 s have gone by when the zoom returns to 0.
    Step(31);  // 0.5 s: the sound, the effect and the tint
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(rival->color, (engine::Color{1, 0, 0, 1}));
    Step(32);
    ASSERT_EQ(level->zooms.size(), 2u);
    EXPECT_EQ(level->zooms[1], (std::pair<float, float>{0, 0.5f}));

    stage->ChangeStatusCorrupted();  // a full bar meanwhile starts nothing new
    EXPECT_EQ(level->zooms.size(), 2u);

    // 530 steps more bring the total to 593, just under ten seconds; the 15 after that bring it to
    // 608, just over. The mode has to end between the two.
    Step(9 * 60 - 10);
    EXPECT_TRUE(stage->isCorrupted);
    Step(15);
    EXPECT_FALSE(stage->isCorrupted);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(stage->enemyDamage, 2);
    EXPECT_EQ(stage->minHPRemainWhenEnemyDamage, 3);
    EXPECT_EQ(rival->color, (engine::Color{1, 1, 1, 1}));

    stage->ChangeStatusCorrupted();  // after it, the next one does
    // One zoom more than before shows that ending the mode cleared whatever held back the repeated
    // call.
    EXPECT_EQ(level->zooms.size(), 3u);
}

TEST_F(CorruptedModeTest, ACorruptedCharacterStandsInForTheOpponentAndHandsBack) {
    Character* rival = stage->opPlayer.get();
    rival->ListenToBeat(level);
    Character* monster = MakeCharacter("monster", {"Idle"}, stage->object());
    monster->object()->SetActive(false);
    rival->corruptedCharacter = monster;
    monster->normalCharacter = rival;
    rival->SetAlpha(0.8f);

    // Through ChangeOpPlayerInMap a swapped session would send the replacement to myPlayer; the
    // corrupted mode must put it on opPlayer all the same.
    session->isSwapCharacter = true;  // the replacement still takes the opponent's side
    stage->ChangeStatusCorrupted();
    Step(31);
    EXPECT_EQ(stage->opPlayer.get(), monster);
    EXPECT_NE(stage->myPlayer.get(), monster);
    EXPECT_TRUE(monster->object()->activeSelf());
    EXPECT_FALSE(rival->object()->activeSelf());
    EXPECT_FLOAT_EQ(monster->GetAlpha(), 0.8f);
    EXPECT_TRUE(monster->isListeningToBeat());
    EXPECT_FALSE(rival->isListeningToBeat());

    Step(10 * 60);
    EXPECT_EQ(stage->opPlayer.get(), rival);
    EXPECT_TRUE(rival->object()->activeSelf());
    EXPECT_FALSE(monster->object()->activeSelf());
    EXPECT_EQ(level->beat.count(), 1);
}

TEST_F(CorruptedModeTest, AStageLeftDuringTheSequenceTakesItAlong) {
    stage->ChangeStatusCorrupted();
    // Ten steps are short of the 0.5 s at which the effect appears, so the stage goes while the
    // sequence is still waiting.
    Step(10);
    engine::World::Destroy(stage->object());
    // Longer than the whole mode. Had the sequence outlived its stage, it would have sent a second
    // zoom to the level by now.
    Step(11 * 60);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(level->zooms.size(), 1u);
}
