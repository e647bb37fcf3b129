#include "scenes/shotting_game_song_ui.h"

#include "engine/log/log.h"
#include "engine/services/analytics_sink.h"
#include "foundation/scene_names.h"
#include "foundation/session/level_controller.h"
#include "modes/shotting_game/shooting_song_keys.h"
#include "music/song.h"
#include "play/select_game_note_direction.h"
#include "progress/high_score.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/toast_manager.h"

void ShottingGameSongUI::SetInfo(const std::string& index, std::shared_ptr<Song> newSong, int stars,
                                 int /*adsRemaining*/, bool favourite, bool /*unlocked*/, int /*adsNeeded*/) {
    // The list counts by the plain keys; this mode keeps its own.
    const shooting_song::LockState lock = newSong ? shooting_song::StateOf(*newSong) : shooting_song::LockState{};
    SongUI::SetInfo(index, newSong, stars, lock.adsRemaining, favourite, lock.unlocked, lock.adsNeeded);
    if (engine::Object* label = object()->Find(kHighScorePath))
        if (HighScore* best = label->GetComponent<HighScore>()) best->RefreshInfo(shooting_song::Key(songID));
    // The notes only fall in this mode.
    if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->object()->SetActive(false);
}

void ShottingGameSongUI::viewAdsToUnlock() {
    engine::Handle<ShottingGameSongUI> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self] {
            if (ShottingGameSongUI* row = self.get()) row->OnShootingAdWatched();
        },
        [] {
            engine::Log::Info("No ads avaiable now");
            ToastManager::Instance()->showToast(kNoAdsText);
        },
        nullptr, true);
}

void ShottingGameSongUI::OnShootingAdWatched() {
    if (CountWatchedAd(shooting_song::Key(songID))) ToastManager::Instance()->showToast(kUnlockedText);
    TryPlaySong();
    engine::AnalyticsSink::Get().Design(shooting_song::kWatchAdsEvent + songID);
}

void ShottingGameSongUI::LoadModeScene() {
    if (LevelController* session = LevelController::ins.get()) {
        session->eventId = shooting_song::kEventId;
        session->gameMode = GameMode::FreePlayShottingGame;
        session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    }
    RunOnHost(LoadSceneTask(SceneNames::SCENE_GAME_SHOTTING_GAME));
}
