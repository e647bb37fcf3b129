/*
 * Fills a song row, opens locked songs after enough rewarded ads, and carries a tap on play
 * through to the loading of the level scene. TryPlaySong checks the song and, if required, the
 * network; BeginSong then leads to StartInSession, which writes the row's choices into the shared
 * LevelController and launches PrepareSongTask for the pack, the ad and the level. The scene
 * controller's isLoadingScene guards that path: StartInSession raises it and AbandonStart lowers
 * it after a failure. Callbacks hold the row by Handle and test it, since it may be gone when they
 * run.
 */
#include "ui/song_ui.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/analytics_sink.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/network_connection_status.h"
#include "foundation/player_counters.h"
#include "foundation/session/asset_delivery_download.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/song_disc_avatar.h"
#include "music/song.h"
#include "play/select_game_note_direction.h"
#include "progress/high_score.h"
#include "services/ads/ads_manager.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/tab_header.h"
#include "ui/kit/toast_manager.h"
#include "ui/list_song_controller.h"
#include "ui/select_mode.h"
#include "ui/swap_character_select.h"

namespace {

// An empty handle is skipped, so a template may leave parts out.
void SetShown(const engine::Handle<engine::Object>& handle, bool shown) {
    if (engine::Object* o = handle.get()) o->SetActive(shown);
}

}  // namespace

// ---- Showing a song ----

void SongUI::OnEnable() { ShowStars(GameStatic::getHighScoreStar(songID)); }

// With 2 stars, entries 0 and 1 show and the third hides; 0 hides them all, and a count above the
// size shows them all.
void SongUI::ShowStars(int stars) {
    for (size_t i = 0; i < Stars.size(); ++i) SetShown(Stars[i], static_cast<int>(i) < stars);
}

void SongUI::SetInfo(const std::string& index, std::shared_ptr<Song> newSong, int stars, int adsRemaining,
                     bool favourite, bool unlocked, int adsNeeded) {
    song = std::move(newSong);
    songID = song ? song->id : std::string();
    if (engine::Text* t = indexTxt.get()) t->text = index;
    if (engine::Text* t = songNameTxt.get()) t->text = song ? song->songName : std::string();
    if (engine::Text* t = singerTxt.get()) t->text = song ? song->singer : std::string();
    ShowStars(stars);
    if (TabHeader* mark = favoriteStar.get()) mark->setActive(favourite);
    ShowLockState(unlocked, adsRemaining);
    // adsNeeded is the full price in ads, adsRemaining what is left of it. CountWatchedAd
    // subtracts the saved count from the full price, so storing the remainder here would count
    // earlier views twice.
    totalNumAdsToUnlock = adsNeeded;
    if (engine::Object* label = object()->Find(kHighScorePath))
        if (HighScore* best = label->GetComponent<HighScore>()) best->RefreshInfo(songID);
    if (SwapCharacterSelect* swap = swapCharacterSelect.get()) swap->Init(song);
    if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) direction->Init(song);
}

void SongUI::ShowLockState(bool unlocked, int adsRemaining) {
    if (!unlocked)
        // A price lowered below what was already watched must not read as a debt.
        if (engine::Text* t = numAdsRemainText.get()) t->text = "x" + std::to_string(std::max(adsRemaining, 0));
    SetShown(unlockGroup, unlocked);
    SetShown(unlockButton, !unlocked);
    SetShown(iconLock, !unlocked);
    if (TabHeader* mark = favoriteStar.get()) mark->object()->SetActive(unlocked);
    if (engine::Image* bg = mainBackground.get()) bg->color = backgroundColor[unlocked ? 1 : 0];
    if (engine::Image* header = tabHeader.get()) header->object()->SetActive(unlocked);
    if (engine::Text* t = guildText.get()) t->text = kDifficultText;
    // Stays visible on a locked song too, since a watched ad can play the song before it is
    // unlocked, and the difficulty counts then.
    SetShown(gSelectMode, true);
}

void SongUI::toggleLikeSong() {
    const bool favourite = !GameStatic::isFavoriteSong(songID);
    if (TabHeader* mark = favoriteStar.get()) mark->setActive(favourite);
    GameStatic::setFavoriteSong(songID, favourite ? 1 : 0);
}

void SongUI::updateInfo(std::shared_ptr<Song> newSong) {
    song = std::move(newSong);
    songID = song ? song->id : std::string();
    if (engine::Text* t = songNameTxt.get()) t->text = song ? song->songName : std::string();
    if (engine::Text* t = singerTxt.get()) t->text = song ? song->singer : std::string();
    if (engine::Image* disc = avatar.get())
        if (const SongDiscAvatar* avatars = SongDiscAvatar::ins.get()) disc->SetSprite(avatars->getAvatar(songID));
}

// ---- Unlocking by advertisements ----

bool SongUI::CountWatchedAd(const std::string& id) {
    // With a price of 3 and 1 ad already watched, 2 is saved and 3 - 1 - 1 = 1 remains, so the
    // song stays locked. The next view leaves 0 and opens it. A result below zero, after the price
    // has dropped, opens it as well. The count is saved first, so it stands even if the song then
    // fails to start.
    const int watched = GameStatic::getNumberAdsOfSong(id);
    GameStatic::setNumberAdsOfSong(id, watched + 1);
    const int remaining = totalNumAdsToUnlock - watched - 1;
    if (remaining > 0) {
        ShowLockState(false, remaining);
        return false;
    }
    GameStatic::setSongStatus(id, 1);
    // The list of songs opened lately names songs, not a mode's keys.
    GameStatic::setLastSongsUnlock(songID);
    GameStatic::countTotalNumberSongUnlock();
    ShowLockState(true, remaining);
    return true;
}

void SongUI::viewAdsToUnlock() {
    if (GameConstants::IS_TEST_MODE) {
        // No advertisement: the view counts as watched.
        if (!CountWatchedAd(songID)) {
            TryPlaySong();
            return;
        }
        if (const GameStatic* prefs = GameStatic::ins.get())
            if (ListSongController* list = prefs->listSongController.get()) list->loadListSong(list->currentTab, true);
        return;
    }
    AskRewardedAd([](SongUI& row) { row.OnUnlockAdWatched(); });
}

// The ad may end long after the tap, so the callback captures a Handle in place of this, and its
// own copy of watched. If the row is gone by then, watched does not run.
void SongUI::AskRewardedAd(std::function<void(SongUI&)> watched) {
    engine::Handle<SongUI> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self, watched] {
            if (SongUI* row = self.get()) watched(*row);
        },
        [] {
            engine::Log::Info("No ads avaiable now");
            ToastManager::Instance()->showToast(kNoAdsText);
        },
        nullptr, true);
}

void SongUI::OnUnlockAdWatched() {
    if (CountWatchedAd(songID)) ToastManager::Instance()->showToast(kUnlockedText);
    // Every advertisement watched also plays the song once.
    TryPlaySong();
    engine::AnalyticsSink::Get().Design("FreePlay:WatchAds:" + songID);
}

// ---- Starting a song ----

void SongUI::Play() { TryPlaySong(); }

void SongUI::TryPlaySong() {
    if (!song) {
        engine::Log::Error("Song :: " + songID + " undefined!!!");
        return;
    }
    if (GameConstants::IS_REQUIRE_NETWORK_TO_PLAY != 1) {
        BeginSong();
        return;
    }
    NetworkConnectionStatus* network = NetworkConnectionStatus::ins.get();
    if (!network) {
        // Having no checker counts as having no network: the player gets the toast and the song
        // does not start.
        engine::Log::Warning("No network check in this scene");
        OnPlayNetworkChecked(false);
        return;
    }
    engine::Handle<SongUI> self(this);
    network->checkNetwork([self](bool ok) {
        if (SongUI* row = self.get()) row->OnPlayNetworkChecked(ok);
    });
}

void SongUI::OnPlayNetworkChecked(bool ok) {
    if (ok)
        BeginSong();
    else
        ToastManager::Instance()->showToast(kNoNetworkText);
}

SceneController* SongUI::SceneHost() { return engine::World::FindObjectOfType<SceneController>(); }

void SongUI::RunOnHost(engine::Task task) {
    if (SceneController* host = SceneHost())
        host->StartTask(std::move(task));
    else
        StartTask(std::move(task));
}

// Static, because the row may be gone when a start fails. Both steps matter: with isLoadingScene
// left true, StartInSession would ignore further taps under this controller.
void SongUI::AbandonStart() {
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    if (SceneController* host = SceneHost()) host->isLoadingScene = false;
}

void SongUI::BeginSong() { StartInSession("FreePlay:PlaySong:", false); }

void SongUI::StartInSession(const std::string& analyticsPrefix, bool twoPlayer) {
    SceneController* host = SceneHost();
    // A start (or a scene change) is already on its way: this tap is ignored.
    if (host && host->isLoadingScene) return;
    LevelController* session = LevelController::ins.get();
    if (!session) {
        engine::Log::Error("No session to start " + songID + " in");
        return;
    }
    // Raised only after the session check, because the return above does not pass through
    // AbandonStart and would leave the flag set.
    if (host) host->isLoadingScene = true;
    // A row without a picker leaves the session's difficulty as it was. Swap and note direction
    // differ: without their choosers they go back to false and UP_TO_DOWN, so nothing carries over
    // from an earlier song.
    if (const SelectMode* picker = selectMode.get()) session->gameDifficultMode = picker->currentDifficultMode;
    const SwapCharacterSelect* swap = swapCharacterSelect.get();
    session->isSwapCharacter = swap && swap->isSwapCharacter;
    const SelectGameNoteDirection* direction = selectGameNoteDirection.get();
    session->gameNoteDirection = direction ? direction->noteDirection : NoteDirection::UP_TO_DOWN;
    session->StartGame(GameMode::FreePlay, songID, false);
    // After StartGame, which clears it: the session then picks the duel's level scene.
    session->isModeTwoDravik = twoPlayer;
    MenuAudio::StopBGM();
    MenuAudio::PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    RunOnHost(PrepareSongTask(engine::Handle<SongUI>(this), song));
    engine::AnalyticsSink::Get().Design(analyticsPrefix + songID);
}

// Parameters are taken by value because the coroutine outlives the call that made it. The shared
// pointer keeps the chosen song even if the row shows another one meanwhile, and the row is a
// Handle to be tested after each wait.
engine::Task SongUI::PrepareSongTask(engine::Handle<SongUI> row, std::shared_ptr<Song> song) {
    co_await engine::WaitRealSeconds(1);
    if (song && !song->isIncludeInBuild) {
        engine::Log::Info("This song is load from server");
        engine::Handle<AssetDeliveryDownload> packs(AssetDeliveryDownload::Instance());
        if (AssetDeliveryDownload* p = packs.get()) p->LoadPack(*song, nullptr, nullptr);
        // The download gives up by itself when the store never answers.
        while (packs && !packs->isDone) {
            SceneLoading::Instance()->ShowCustomLoadingText(packs->statusText);
            co_await engine::NextFrame();
        }
        // The wait above ends on success, on failure and when the downloader itself disappears.
        // HasLoadedMap tells success from the rest, which release the loading screen and the
        // guard.
        if (!packs || !packs->HasLoadedMap()) {
            ToastManager::Instance()->showToast(kLoadAssetFailText);
            AbandonStart();
            co_return;
        }
    }
    // An ad already on screen (the one a difficulty press asked for) is let close first: the level
    // must not start under it, and this song's own ad gets its turn after it.
    while (AdsManager::Instance()->FullScreenBusy()) co_await engine::NextFrame();
    auto loadLevel = [row] {
        if (SongUI* r = row.get()) r->LoadModeScene();
    };
    // Needed ahead of the ad to tell whether the level is a placeholder. LevelSceneName is virtual
    // and LoadModeScene uses it too, so a row that overrides the name changes this check and the
    // scene loaded together.
    const std::string level = row ? row->LevelSceneName() : LevelController::GetSceneGameName();
    // No ad on the way to a level that is not in the game yet.
    if (PlayerCounters::GetLaunchCount() < GameConstants::MIN_LAUNCHES_FOR_LOADING_ADS ||
        engine::SceneManager::IsPlaceholder(level)) {
        loadLevel();
        co_return;
    }
    // Two callbacks share the job of going on: the first loads the level only when no ad was
    // shown, the second is for the case where one was. Dropping the test on shown could load the
    // level twice.
    AdsManager::Instance()->ShowAdsAndLoading(
        false,
        [loadLevel](bool shown) {
            if (!shown) loadLevel();
        },
        loadLevel);
}

void SongUI::LoadModeScene() { RunOnHost(LoadSceneTask(LevelSceneName())); }

std::string SongUI::LevelSceneName() const { return LevelController::GetSceneGameName(); }

// The percentage is cut, not rounded: a progress of 0.999 reads 99%.
engine::Task SongUI::LoadSceneTask(std::string sceneName) {
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    while (!load->isDone) {
        SceneLoading::Instance()->ShowCustomLoadingText(std::to_string(static_cast<int>(load->progress * 100)) + "%");
        co_await engine::NextFrame();
    }
    // The loop ends on failure too, so the error text decides whether the start has to be undone.
    if (!load->error.empty()) {
        engine::Log::Error("The level scene " + sceneName + " could not be loaded: " + load->error);
        AbandonStart();
    }
}
