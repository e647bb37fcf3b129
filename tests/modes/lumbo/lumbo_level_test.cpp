// The ball-hop level in its real scene, headless on the virtual clock with a
// week 1 song: the autoplay's ball lands on platform after platform while the
// opponent sings by the clock; a pause and a revival put the ball back on its
// last platform with the music at that platform's time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/session/level_controller.h"
#include "modes/lumbo/lumbo_auto_play.h"
#include "modes/lumbo/lumbo_game_controller.h"
#include "modes/lumbo/lumbo_game_manager.h"
#include "modes/lumbo/lumbo_music_controller.h"
#include "play/health_bar.h"
#include "play/lucky_stars.h"
#include "scenes/level_start.h"
#include "tests/support_game/level_scene_test.h"

using namespace Lumbo;

namespace {

constexpr int kMinute = 60 * 60;

class LumboLevelTest : public testing_support::LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        engine::Object* o = engine::Object::Create("LumboAutoPlay");
        // The autoplay is made before the level starts, so it has to outlive the change of scene.
        o->DontDestroyOnLoad();
        o->AddComponent<LumboAutoPlay>();
        std::string error;
        ASSERT_TRUE(scenes::StartLumboPlay("week1-porch-lights", DifficultMode::normal, error)) << error;
        // Ball() and SongTime() dereference what they find without a check, so the tests rely on
        // this wait. The order of the conditions matters too: Manager() is tested before its
        // player is read.
        ASSERT_TRUE(StepUntil([] { return Level() && Manager() && Manager()->player && Level()->isPlaying(); }, kMinute));
    }

    static LumboGameController* Level() { return dynamic_cast<LumboGameController*>(GameController::THIS.get()); }
    static LumboGameManager* Manager() { return LumboGameManager::ins.get(); }
    static Player* Ball() { return Manager()->player.get(); }
    static float SongTime() { return Level()->musicController->GetCurrentTimePlay(); }

    // The score grows by whole landings and may pass the value asked for. Callers that want more
    // play therefore read the score again first: at 4 points a perfect landing, 12 more points
    // take three landings.
    void PlayUntilScore(int score) {
        ASSERT_TRUE(StepUntil([score] { return Level()->scoreKeeper.score >= score; }, 2 * kMinute));
    }

    // The ball stands still on its last platform, the music at that platform's time.
    void ExpectBackOnLastPlatform() {
        Player* ball = Ball();
        ASSERT_TRUE(ball->HasFromPlatform());
        EXPECT_FALSE(ball->isMoving);
        const LumboPlatform& last = ball->fromPlatform();
        EXPECT_NEAR(ball->transform().localPosition().z, last.position.z, 1e-3);
        // The position is split over two transforms: the ball itself carries z, its jumpingPart x.
        // The x is compared with what PlatformPosition returns, not with the record's own
        // position.
        EXPECT_NEAR(ball->jumpingPart->transform().position().x, Level()->PlatformPosition(last).x, 1e-3);
        EXPECT_NEAR(SongTime(), ball->RevivalSongTime(), 0.02);
    }
};

TEST_F(LumboLevelTest, TheBallLandsOnEveryPlatformAndTheOpponentSingsByTheClock) {
    // Every landing comes the same time after its note, the first platforms' too.
    std::vector<float> lags;
    int landed = 0;
    ASSERT_TRUE(StepUntil([&] {
        // A rise in perfectCount marks a landing, and by then fromPlatform() is the platform just
        // reached. The lag is the song time less that platform's timePlay.
        if (Level()->scoreKeeper.perfectCount > landed) {
            landed = Level()->scoreKeeper.perfectCount;
            lags.push_back(SongTime() - Ball()->fromPlatform().timePlay);
        }
        return Level()->scoreKeeper.score >= 40;
    }, 2 * kMinute));
    // Forty points at 4 a landing make ten landings, hence at least ten lags.
    ASSERT_GE(lags.size(), 10u);
    for (float lag : lags) EXPECT_NEAR(lag, LumboConstants::PLATFORM_LEAD_TIME, 0.04) << "landing " << &lag - &lags[0];
    EXPECT_EQ(Level()->scoreKeeper.missCount, 0);
    // Holds only if every point came from a perfect landing; a single GOOD, worth 3, would break
    // it.
    EXPECT_EQ(Level()->scoreKeeper.score, 4 * Level()->scoreKeeper.perfectCount);
    EXPECT_EQ(LevelController::ins->gameMode, GameMode::LumboFreePlay);
    // The opponent's records due by now have all been sung, none ahead of their time.
    const float now = SongTime();
    int sung = 0;
    for (const LumboNoteRecord& r : Level()->lumboMusic()->lumboData.recordList) {
        // Records whose isMustHit equals the level's are the player's own and are left out.
        if (r.isMustHit == Level()->isMustHit) continue;
        // Records within 0.1 of now are not judged, as they may or may not have been taken yet.
        // With now at 20, one at 19.8 must be taken, one at 20.2 must not, and one at 19.95 is
        // passed over.
        if (r.startTime < now - 0.1f) {
            EXPECT_TRUE(r.isTaken) << r.startTime;
        } else if (r.startTime > now + 0.1f) {
            EXPECT_FALSE(r.isTaken) << r.startTime;
        }
        sung += r.isTaken;
    }
    // Without this, the loop would also pass if the opponent had sung nothing at all.
    EXPECT_GT(sung, 0);
}

TEST_F(LumboLevelTest, APauseAndAResumeGoOnFromTheLastPlatform) {
    PlayUntilScore(20);
    // Pausing in mid-hop makes the return to the platform a real move, not a ball that was
    // standing there already.
    Step(7);  // somewhere in a hop
    Level()->PauseGame();
    ExpectBackOnLastPlatform();
    const float pausedAt = SongTime();
    Step(120);
    EXPECT_NEAR(SongTime(), pausedAt, 1e-3) << "the music waits with the ball";
    Level()->ResumeGame();
    const int before = Level()->scoreKeeper.score;
    PlayUntilScore(before + 12);
    EXPECT_EQ(Level()->scoreKeeper.missCount, 0) << "the ball takes up the track where it stood";
}

TEST_F(LumboLevelTest, ALostLevelStopsTheBallAndARevivalSetsItBack) {
    PlayUntilScore(20);
    Step(5);
    Level()->healthBar->Decrease(1000);
    ASSERT_TRUE(StepUntil([] { return Level()->isRevivalOffered(); }, kMinute));
    EXPECT_FALSE(Ball()->isMoving) << "the ball flies off when the level is lost";
    // Play goes on from here without a ResumeGame call, as the further 12 points show.
    Level()->Revival(false);
    ExpectBackOnLastPlatform();
    const int before = Level()->scoreKeeper.score;
    PlayUntilScore(before + 12);
    EXPECT_EQ(Level()->scoreKeeper.missCount, 0);
}

}  // namespace

namespace {

// The same fall is made twice, and only the star activated in between differs. It costs health the
// first time and nothing the second.
TEST_F(LumboLevelTest, AFallCostsHealthUnlessABoostingStarForgivesIt) {
    PlayUntilScore(8);
    HealthBar* bar = Level()->healthBar.get();
    auto* stars = Level()->object()->GetComponent<LuckyStars>();
    ASSERT_TRUE(stars && bar);
    const float before = bar->currentHealth;
    Level()->MissPressButton(1, false);
    EXPECT_LT(bar->currentHealth, before) << "a fall is a wrong tap";
    LuckyStarItem& star = stars->star()->Generate(*stars, nullptr);
    star.Activate(stars->Now());
    // Taken again after the first fall, so the comparison below measures the second one alone.
    const float boosted = bar->currentHealth;
    Level()->MissPressButton(1, false);
    EXPECT_EQ(bar->currentHealth, boosted);
    const int score = Level()->scoreKeeper.score;
    // The star activated above is still at work, so the 4 points passed in count as 8.
    Level()->ScoreLanding(4, TouchedState::PERFECT);
    EXPECT_EQ(Level()->scoreKeeper.score, score + 8) << "a boosting star doubles a landing's points";
}

}  // namespace
