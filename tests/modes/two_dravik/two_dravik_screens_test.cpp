// The duel's bar (icons at the quarter marks, the share texts), the result
// screen's reveal in its order with its buttons, and a song's two-player lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "modes/two_dravik/two_dravik_game_result.h"
#include "modes/two_dravik/two_dravik_health_bar.h"
#include "modes/two_dravik/two_dravik_match_stats.h"
#include "modes/two_dravik/two_dravik_unlock.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/song.h"
#include "tests/support/engine_fixture.h"

namespace {

// The sprites all share one white texture, so the tests tell them apart by name alone.
engine::SpritePtr Picture(const std::string& name) { return engine::Sprite::FromTexture(engine::Texture::White(), name); }

class TwoDravikScreensTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The constants are statics that a test can change, so each test here starts from the
        // defaults.
        GameConstants::ResetToDefaults();
    }
    engine::Text* Text(const char* name) {
        return engine::Object::Create(name)->AddComponent<engine::Text>();
    }
    engine::Image* Image(const char* name) {
        return engine::Object::Create(name)->AddComponent<engine::Image>();
    }
    // Gives a character two pictures with different names, such as "hero icon" and "hero losing",
    // so an image's sprite name says both whose icon it shows and which state it is in.
    Character* Singer(const char* name) {
        auto* c = engine::Object::Create(name)->AddComponent<Character>();
        c->icon = Picture(std::string(name) + " icon");
        c->iconDie = Picture(std::string(name) + " losing");
        return c;
    }
    static std::unique_ptr<TwoDravikMatchStats> Match() {
        return std::make_unique<TwoDravikMatchStats>(std::make_unique<PlayerNoteStats>("Player 1", "P1", 10, 10),
                                                     std::make_unique<PlayerNoteStats>("Player 2", "P2", 10, 10));
    }
};

// An image without a sprite gives an empty name, so the expectation fails with a readable
// difference instead of reading through a null pointer.
std::string Name(const engine::Image* image) {
    const engine::SpritePtr s = image->GetSprite();
    return s ? s->name : std::string();
}

}  // namespace

TEST_F(TwoDravikScreensTest, TheBarsIconsAndTexts) {
    TwoDravikHealthBar* bar = nullptr;
    {
        // The batch spans the creation and the wiring and ends with this scope, so the fields are
        // in place before the first texts are checked below.
        engine::AwakeBatch wiredFirst;
        bar = engine::Object::Create("bar")->AddComponent<TwoDravikHealthBar>();
        bar->myIcon = Image("my");
        bar->opIcon = Image("op");
        bar->txtPlayerHealth = Text("mine");
        bar->txtOpponentHealth = Text("theirs");
    }
    EXPECT_EQ(bar->txtPlayerHealth->text, "0.50") << "even before the first hit";
    EXPECT_EQ(bar->txtOpponentHealth->text, "0.50");

    auto* stage = engine::Object::Create("stage")->AddComponent<MapData>();
    stage->myPlayer = Singer("hero");
    stage->opPlayer = Singer("rival");
    // The share belongs to player 1. A side shows its losing picture at a quarter or less, the
    // mark itself included: 0.25 is losing for the hero, 0.26 is not, and 0.75 leaves the rival
    // exactly a quarter. The two texts must add up to 1.00 even at 0.125, where the exact half
    // goes to 0.12 on one side and 0.88 on the other.
    struct Case {
        float share;
        const char* my;
        const char* op;
        const char* mine;
        const char* theirs;
    } cases[] = {
        {0.25f, "hero losing", "rival icon", "0.25", "0.75"},  {0.26f, "hero icon", "rival icon", "0.26", "0.74"},
        {0.5f, "hero icon", "rival icon", "0.50", "0.50"},     {0.57f, "hero icon", "rival icon", "0.57", "0.43"},
        {0.75f, "hero icon", "rival losing", "0.75", "0.25"},  {0.125f, "hero losing", "rival icon", "0.12", "0.88"},
        {1.0f, "hero icon", "rival losing", "1.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        bar->UpdateBar(c.share, stage);
        EXPECT_EQ(Name(bar->myIcon.get()), c.my);
        EXPECT_EQ(Name(bar->opIcon.get()), c.op);
        EXPECT_EQ(bar->txtPlayerHealth->text, c.mine);
        EXPECT_EQ(bar->txtOpponentHealth->text, c.theirs);
    }
    // Without a stage the icons stay, the texts still follow.
    bar->UpdateBar(0.1f, nullptr);
    // The last case, at 1.00, left the hero's normal icon. With a stage, 0.10 would have changed
    // it to the losing one, so the name shows that the icon was left alone.
    EXPECT_EQ(Name(bar->myIcon.get()), "hero icon");
    EXPECT_EQ(bar->txtPlayerHealth->text, "0.10");
    // The one-player health never reaches it.
    bar->Decrease(100);
    bar->Decrease(100, 0);
    bar->Increase(100);
    bar->UpdateBar();
    // Still the text of the last share passed in: neither the changes of 100 nor the UpdateBar
    // without arguments rewrites it.
    EXPECT_EQ(bar->txtPlayerHealth->text, "0.10");
}

TEST_F(TwoDravikScreensTest, TheResultRevealsTheWinnerThenEachPlayerThenTheButtons) {
    auto* screenObject = engine::Object::Create("result");
    auto* screen = screenObject->AddComponent<TwoDravikGameResult>();
    // Everything hangs directly under the screen, so a part is active in the hierarchy only while
    // the screen is too.
    auto child = [&](const char* name) { return engine::Object::Create(name, screenObject); };
    screen->firstPlayerContainer = child("first");
    screen->secondPlayerContainer = child("second");
    screen->buttonContainer = child("buttons");
    screen->btnReplay = child("replay");
    screen->btnUnlockAndReplay = child("unlock");
    screen->gameResult = child("winner")->AddComponent<engine::Text>();
    screen->firstPlayerGameInformation = child("firstInfo")->AddComponent<engine::Text>();
    screen->secondPlayerGameInformation = child("secondInfo")->AddComponent<engine::Text>();
    screen->firstPlayerIcon = child("firstIcon")->AddComponent<engine::Image>();
    screen->secondPlayerIcon = child("secondIcon")->AddComponent<engine::Image>();
    screen->txtFirstPlayerTag = child("firstTag")->AddComponent<engine::Text>();
    screen->txtSecondPlayerTag = child("secondTag")->AddComponent<engine::Text>();
    screenObject->SetActive(false);

    // One duel with the texts and tints it must lead to. The pointer takes only lambdas without
    // captures, so each duel is played wholly on the match it is given.
    struct Case {
        const char* name;
        void (*play)(TwoDravikMatchStats&);
        const char* winner;
        const char* first;
        const char* second;
        bool firstGrey, secondGrey;
    } cases[] = {
        {"good against cool",
         [](TwoDravikMatchStats& m) {
             // The same duel as 60 / 115: 0.52 against 0.48. One unit of ten gives both 10.00%
             // accuracy, and neither has a perfect. In the next case the miss costs 20 of the
             // starting 50, hence 0.30 and 0.70, with the accuracy held at zero.
             m.AddFirstPlayerHit(1, TouchedState::GOOD);
             m.AddSecondPlayerHit(1, TouchedState::COOL);
         },
         "Win: Player 1", "Health: 0.52\nAcc: 10.00%\nPerfect: 0.00%", "Health: 0.48\nAcc: 10.00%\nPerfect: 0.00%",
         false, true},
        {"a miss", [](TwoDravikMatchStats& m) { m.AddFirstPlayerMiss(); }, "Win: Player 2",
         "Health: 0.30\nAcc: 0.00%\nPerfect: 0.00%", "Health: 0.70\nAcc: 0.00%\nPerfect: 0.00%", true, false},
        {"nothing played", [](TwoDravikMatchStats&) {}, "Draw", "Health: 0.50\nAcc: 0.00%\nPerfect: 0.00%",
         "Health: 0.50\nAcc: 0.00%\nPerfect: 0.00%", false, false},
    };
    auto shown = [](const engine::Handle<engine::Object>& o) { return o->activeInHierarchy(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto match = Match();
        c.play(*match);
        // The outcome is settled before the match goes to the screen, as the winner's text is
        // expected at once, ahead of the timed steps.
        match->ComputeResult();
        screen->Show(*match);
        ASSERT_TRUE(screenObject->activeInHierarchy());
        EXPECT_EQ(screen->gameResult->text, c.winner);
        // From the second case on, the reveal before has left these parts visible, so Show has to
        // hide them again and start over.
        EXPECT_FALSE(shown(screen->firstPlayerContainer));
        EXPECT_FALSE(shown(screen->buttonContainer));
        // Each step comes animTime after the one before.
        Step(static_cast<int>(screen->animTime * 60) + 1);
        EXPECT_TRUE(shown(screen->firstPlayerContainer));
        // The wait is one interval in frames at 60 a second, plus one frame for the fraction cut
        // off by the cast. An animTime of 0.5, for instance, would give 31 frames: enough for one
        // step and too few for two, so both the delay and the order are checked.
        EXPECT_FALSE(shown(screen->secondPlayerContainer));
        EXPECT_EQ(screen->firstPlayerGameInformation->text, c.first);
        EXPECT_EQ(screen->txtFirstPlayerTag->text, "P1");
        Step(static_cast<int>(screen->animTime * 60) + 1);
        EXPECT_TRUE(shown(screen->secondPlayerContainer));
        EXPECT_FALSE(shown(screen->buttonContainer));
        EXPECT_EQ(screen->secondPlayerGameInformation->text, c.second);
        EXPECT_EQ(screen->txtSecondPlayerTag->text, "P2");
        const engine::Color grey = TwoDravikGameResult::kLoserTint;
        // The screen is reused, so the tints must be undone as well as set: player 2 is grey
        // first, then player 1 alone, and after the draw neither.
        EXPECT_EQ(screen->firstPlayerIcon->color == grey, c.firstGrey);
        EXPECT_EQ(screen->secondPlayerIcon->color == grey, c.secondGrey);
        // Both players are visible by now, but the reveal counts as done only once the buttons are
        // there.
        EXPECT_FALSE(screen->isRevealDone());
        Step(static_cast<int>(screen->animTime * 60) + 1);
        EXPECT_TRUE(shown(screen->buttonContainer));
        EXPECT_TRUE(screen->isRevealDone());
        // No song in the session to lock: the plain replay.
        EXPECT_TRUE(screen->btnReplay->activeSelf());
        // Here activeSelf reads the button's own switch, whatever its parents do. Just one of the
        // two replay buttons is on.
        EXPECT_FALSE(screen->btnUnlockAndReplay->activeSelf());
    }
}

TEST_F(TwoDravikScreensTest, ASongsTwoPlayerLock) {
    // The songs all have the same id and so the same stored key. They differ only in the three
    // fields given here.
    auto song = [](bool online, int costAds, bool unlock) {
        Song s;
        s.id = "s1";
        s.IsOnline = online;
        s.costAds = costAds;
        s.unlock = unlock;
        return s;
    };
    // A song of the build takes its price from how many songs are unlocked so far: one
    // advertisement at 0, three at 5. An online song takes it from costAds, where 0 means open at
    // once. Remaining is the price less those watched, as in 3 - 1 = 2, and an open song needs
    // none.
    struct Case {
        const char* name;
        Song song;
        int storedUnlocked;  // songs unlocked so far, which sets the price of a song of the build
        int watched;
        bool unlocked;
        int needed, remaining;
    } cases[] = {
        {"a song of the build, first", song(false, 0, false), 0, 0, false, 1, 1},
        {"a song of the build, later", song(false, 0, false), 5, 1, false, 3, 2},
        {"an online song for free", song(true, 0, false), 0, 0, true, 0, 0},
        {"an online song for four", song(true, 4, false), 0, 1, false, 4, 3},
        {"a song open from the start", song(false, 0, true), 0, 0, true, 0, 0},
    };
    const std::string key = GameStatic::MakeKeyForTwoDravikMode("s1");
    EXPECT_EQ(key, "s1-2dravik");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored counts outlive a case and the key is shared, so each case starts from empty
        // preferences before it writes its own two values.
        engine::Prefs::DeleteAll();
        GameStatic::setTotalNumberSongUnlock(c.storedUnlocked);
        GameStatic::setNumberAdsOfSong(key, c.watched);
        const TwoDravikLock lock = TwoDravikLock::Of(c.song);
        EXPECT_EQ(lock.unlocked, c.unlocked);
        EXPECT_EQ(lock.needed, c.needed);
        EXPECT_EQ(lock.remaining, c.remaining);
    }
    // The advertisements count under the two-player key only; the last one opens the song here.
    engine::Prefs::DeleteAll();
    const Song online = song(true, 2, false);
    // The return value says whether this advertisement opened the song. At a price of 2 the first
    // one gives false and leaves 1, the second gives true.
    EXPECT_FALSE(TwoDravikLock::CountWatchedAd(online));
    EXPECT_FALSE(TwoDravikLock::Of(online).unlocked);
    EXPECT_EQ(TwoDravikLock::Of(online).remaining, 1);
    EXPECT_TRUE(TwoDravikLock::CountWatchedAd(online));
    EXPECT_TRUE(TwoDravikLock::Of(online).unlocked);
    EXPECT_FALSE(GameStatic::isSongUnlock("s1")) << "free play keeps its own lock";
    // Opening the song also raises the total of unlocked songs from 0 to 1, the same total that
    // sets the price of a song of the build.
    EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), 1);
}
