/*
 * Follows a challenge level frame by frame until it is decided, reports it as JSON on stdout and
 * quits the application. Watch registers Follow, which first looks for a failed start or load,
 * then asks Result for a verdict and hands it to Print. An empty verdict means not decided yet, so
 * Follow tries again on the next frame. Start and load failures go to stderr through Fail and set
 * the exit code; a lost challenge is an ordinary result and leaves it at 0.
 */
#include "scenes/challenge_run.h"

#include <cstdio>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "music/music_controller.h"
#include "play/auto_play.h"
#include "play/record/game_play_record.h"
#include "progress/challenge.h"
#include "progress/challenge_play.h"
#include "progress/challenge_result.h"
#include "scenes/level_start.h"

namespace challenge_run {

std::string Result(const ChallengeGameController& level) {
    // Checked first because a challenge can break while the level is still running, and that
    // settles it at once.
    if (level.isChallengeBroken()) return "broken";
    if (!level.isLevelFinished()) return "";
    const std::shared_ptr<GamePlayRecord> record = level.PlayRecord();
    // Out of health: the base game over, with no panel of the challenge's.
    if (record && !record->IsWin) return "failed";
    const ChallengeGameResult* panel = level.challengeGameResult.get();
    // The level may be finished before its panel is on screen; the verdict waits until the panel
    // is visible.
    if (!panel || !panel->object()->activeInHierarchy()) return "";
    return panel->isWin() ? "passed" : "failed";
}

namespace {

int exitCode = 0;

void Print(const ChallengeGameController& level, const std::string& result) {
    const std::shared_ptr<GamePlayRecord> record = level.PlayRecord();
    engine::Json line;
    // Without a record an empty object is written, so the key is present either way.
    line["play_record"] = record ? record->ToJson() : engine::Json::object();
    std::printf("%s\n", line.dump().c_str());
    MusicController* music = level.musicController.get();
    const float now = music ? music->GetCurrentTimePlay() : 0.0f;
    engine::Json outcome = engine::Json::object();
    outcome["id"] = BaseChallenge::PlayingChallenge ? BaseChallenge::PlayingChallenge->Id() : "";
    outcome["goal"] = BaseChallenge::PlayingChallengeAchievement ? BaseChallenge::PlayingChallengeAchievement->id : "";
    outcome["result"] = result;
    outcome["brokenLive"] = level.isChallengeBroken();
    // For a broken challenge this is the moment it broke, otherwise the current play time of the
    // music, or 0 without a music controller.
    outcome["time"] = level.isChallengeBroken() ? level.BrokenAtTime() : now;
    outcome["songLength"] = music ? music->songLength : 0.0f;
    engine::Json wrapped;
    wrapped["challenge"] = outcome;
    std::printf("%s\n", wrapped.dump().c_str());
    // Pushes both lines out before the quit, as stdout is usually buffered when it goes to a pipe
    // or file.
    std::fflush(stdout);
}

void Fail(const std::string& why) {
    std::fprintf(stderr, "beatduel: %s\n", why.c_str());
    exitCode = 1;
    engine::Application::Quit();
}

void Follow() {
    // Follow stays registered after Quit is requested, so this flag keeps a later frame from
    // reporting twice.
    static bool done = false;
    if (done) return;
    if (const std::string& failure = scenes::LevelStartFailure(); !failure.empty()) {
        done = true;
        Fail(failure);
        return;
    }
    // Null while there is no controller yet or another kind of level is running; both just mean
    // waiting.
    auto* level = dynamic_cast<ChallengeGameController*>(GameController::THIS.get());
    if (!level) return;
    if (level->isLoadFailed()) {
        done = true;
        Fail("the level could not be loaded (see the log)");
        return;
    }
    // Headless, nobody is there to take a revival: the offer is declined.
    if (level->isRevivalOffered() && engine::Application::isHeadless()) level->gameOver();
    const std::string result = Result(*level);
    if (result.empty()) return;
    done = true;
    Print(*level, result);
    engine::Application::Quit();
}

}  // namespace

int ExitCode() { return exitCode; }

void Watch(bool autoplay) {
    if (autoplay) {
        engine::Object* player = engine::Object::Create("AutoPlay");
        // Made before the level is there, so it has to outlive the scene loads on the way to it.
        player->DontDestroyOnLoad();
        player->AddComponent<AutoPlay>();
    }
    engine::Application::AddSystem(engine::Phase::LateUpdate, Follow);
}

}  // namespace challenge_run
