#include "ui/mode_song_ui.h"

#include "engine/core/object.h"
#include "engine/services/analytics_sink.h"
#include "foundation/session/level_controller.h"
#include "modes/mode_song_rules.h"
#include "music/song.h"
#include "play/select_game_note_direction.h"
#include "progress/high_score.h"
#include "ui/kit/toast_manager.h"

void ModeSongUI::SetInfo(const std::string& index, std::shared_ptr<Song> newSong, int stars, int /*adsRemaining*/,
                         bool favourite, bool /*unlocked*/, int /*adsNeeded*/) {
    // The list counts by the plain keys; this mode keeps its own.
    const ModeSongRules::Lock lock = newSong ? rules().LockOf(*newSong) : ModeSongRules::Lock{};
    SongUI::SetInfo(index, newSong, stars, lock.adsRemaining, favourite, lock.unlocked, lock.adsNeeded);
    if (engine::Object* label = object()->Find(kHighScorePath))
        if (HighScore* best = label->GetComponent<HighScore>()) best->RefreshInfo(rules().HighScoreKey(songID));
    if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->object()->SetActive(false);
}

void ModeSongUI::viewAdsToUnlock() {
    AskRewardedAd([](SongUI& row) { static_cast<ModeSongUI&>(row).OnModeAdWatched(); });
}

void ModeSongUI::OnModeAdWatched() {
    if (CountWatchedAd(rules().Key(songID))) ToastManager::Instance()->showToast(kUnlockedText);
    // Every advertisement watched also plays the song once.
    TryPlaySong();
    engine::AnalyticsSink::Get().Design(rules().watchAdsEvent + songID);
}

void ModeSongUI::LoadModeScene() {
    if (LevelController* session = LevelController::ins.get()) {
        session->eventId = rules().eventId;
        session->gameMode = rules().gameMode;
        session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    }
    RunOnHost(LoadSceneTask(LevelSceneName()));
}

// The session still says free play while the song is prepared; the mode's level is the row's to say.
std::string ModeSongUI::LevelSceneName() const { return rules().levelScene; }
