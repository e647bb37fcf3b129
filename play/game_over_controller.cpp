/*
 * Runs the game over screen: it chooses between the plain replay button and the unlock button, and
 * carries the replay through to the GameController. Both buttons end in ReplayCor, which starts
 * loading the next scene, waits out the closing animation and then asks the level to replay.
 * isReplayPress lets one replay through, and GameController later reads it to decide whether to
 * offer a boost. That offer comes back here through ShowBoostItemAutoUse.
 */
#include "play/game_over_controller.h"

#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/map_data.h"
#include "music/song.h"
#include "play/game_controller.h"
#include "play/vorn_game_result.h"

namespace {

GameController* Level() {
    GameStatic* prefs = GameStatic::ins.get();
    return prefs ? prefs->gameController.get() : nullptr;
}

void SetShown(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get()) obj->SetActive(on);
}

}  // namespace

void GameOverController::PlaySfx(const char* name) { AudioManager2::Instance()->PlaySFX(name); }

void GameOverController::OnEnable() {
    GameController* level = Level();
    const MapData* stage = level ? level->mapData.get() : nullptr;
    // Runs on each enabling, while FirstShow sets up the buttons just once.
    if (stage && stage->animCustomGameOver)
        for (const auto& o : listGameOverObject) SetShown(o, false);
    if (!setUp_) {
        setUp_ = true;
        FirstShow();
    }
}

void GameOverController::FirstShow() {
    const LevelController* session = LevelController::ins.get();
    const auto song = session ? session->GetCurrentSong() : nullptr;
    const bool freePlay = session && VornGameResult::IsFreePlayMode(session->gameMode);
    // The lock matters in free play alone; in other modes the plain replay button shows even for a
    // locked song.
    const bool locked = freePlay && song && !GameStatic::isSongUnlock(session->GetSongIdKey(song->id));
    SetShown(btnReplay, !locked);
    SetShown(btnUnlockAndReplay, locked);
    if (locked)
        if (engine::Text* t = txtNumAdsRemain.get()) t->text = "x" + std::to_string(VornGameResult::remainingAds(*song));
}

void GameOverController::OnBtnReplayClick() {
    if (isReplayPress) return;
    isReplayPress = true;
    StartTask(ReplayCor());
}

void GameOverController::OnClickBtnUnlockAndReplay() {
    if (isReplayPress) return;
    const LevelController* session = LevelController::ins.get();
    engine::Handle<GameOverController> self(this);
    VornGameResult::WatchAdForSong(session ? session->GetCurrentSong() : nullptr, [self] {
        GameOverController* screen = self.get();
        // The flag is set here and not at the click, so an ad that brings no reward leaves both
        // buttons usable. A replay may have begun meanwhile, hence the second check.
        if (!screen || screen->isReplayPress) return;
        screen->isReplayPress = true;
        screen->StartTask(screen->ReplayCor());
    });
}

engine::Task GameOverController::ReplayCor() {
    AudioManager2::Instance()->StopBGM();
    PlaySfx("gameOverEnd");
    if (engine::Animator* a = animator.get())
        if (a->HasParameter("Confirm")) a->SetTrigger("Confirm");
    // Started before the wait so the load can use the delay.
    if (GameController* level = Level()) level->StartLoadNextLevel();
    // Real seconds: the level froze its clock at the loss.
    co_await engine::WaitRealSeconds(kLeaveDelay);
    ReplayLevel();
}

void GameOverController::ReplayLevel() {
    if (GameController* level = Level()) level->ReplayLevel();
}

void GameOverController::ShowBoostItemAutoUse(BoostType type) {
    // A boost type other than these two has no offer, so the scene is let in below.
    const char* name = type == BoostType::Health ? kHealthOffer : type == BoostType::GhostTap ? kGhostTapOffer : nullptr;
    engine::Object* offer = name ? object()->Find(name) : nullptr;
    if (offer) {
        offer->SetActive(true);
        return;
    }
    // Without its offer the level would wait behind the overlay for good.
    if (GameController* level = Level()) level->AllowActiveScene();
}
