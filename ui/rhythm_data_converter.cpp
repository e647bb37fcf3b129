/*
 * Turns an audio file into a playable level through three tasks. Analyse works in slices between
 * frames and leaves the clip and its rhythm data in the session; the character select then calls
 * EnterGame, whose ad callback starts StartCustomGame, and that picks the stage and hands over to
 * LoadGameScene. analysing_ blocks a second analysis while one runs, and ready_ marks the wait for
 * the player to continue. The callbacks hold a Handle instead of a bare this, because the
 * converter may be gone when they run.
 */
#include "ui/rhythm_data_converter.h"

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/audio/beat_analyser.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/analytics_sink.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/random_util.h"
#include "foundation/session/level_controller.h"
#include "music/rhythm_data.h"
#include "music/song.h"
#include "services/ads/ads_manager.h"
#include "ui/character_select.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_manager.h"

namespace {

// A random song of the session whose stage is in the build, so the first custom
// song needs no download; any song when none is.
std::shared_ptr<Song> RandomStageSong(const LevelController& session) {
    std::vector<std::shared_ptr<Song>> built;
    for (const auto& song : session.listSong)
        if (song && song->isIncludeInBuild) built.push_back(song);
    if (built.empty()) return session.SetRandomSong();
    // Range leaves out its upper end, so the size fits as it is: 4 songs give an index from 0 to
    // 3. The empty list has already been dealt with above.
    return built[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(built.size())))];
}

}  // namespace

void RhythmDataConverter::Update() {
    // When several files are dropped together, the first starts an analysis and the rest are
    // skipped while it runs.
    for (const std::string& path : engine::Input::droppedFiles())
        if (!analysing_) AnalyseClip(path);
}

void RhythmDataConverter::AnalyseClip(const std::string& path) {
    if (analysing_) return;
    // The flags are set before the task starts because Analyse and Fail write them too, and their
    // values must come last.
    analysing_ = true;
    ready_ = false;
    failure.clear();
    task_ = StartTask(Analyse(path));
}

// The path is taken by value so that the coroutine owns its copy; a reference could outlive the
// caller's string once the task waits for a frame.
engine::Task RhythmDataConverter::Analyse(std::string path) {
    AlphaLoading::Instance()->StartLoading(0.5f);
    engine::BeatAnalyser analyser;
    std::string error;
    if (!analyser.Open(path, error, maxSeconds)) {
        Fail(error, kUnreadableText);
        co_return;
    }
    // Step returns false while work is left. Waiting a frame after each slice lets the overlay
    // draw the new percentage, which is cut to a whole number: 0.456 shows as 45%.
    while (!analyser.Step(stepSeconds)) {
        if (AlphaLoading* overlay = AlphaLoading::Current())
            overlay->ShowCustomLoadingText(std::to_string(static_cast<int>(analyser.progress() * 100)) + "%");
        co_await engine::NextFrame();
    }
    // Only the last extension is dropped: "songs/My.Tune.mp3" names the clip "My.Tune".
    const std::string name = std::filesystem::path(path).stem().string();
    std::shared_ptr<engine::AudioClip> clip = analyser.TakeClip(name);
    if (!clip) {
        Fail("'" + path + "' holds no sound", kUnreadableText);
        co_return;
    }
    if (analyser.beats().empty()) {
        Fail("'" + path + "' holds no beats", kNoBeatsText);
        co_return;
    }
    auto data = std::make_shared<RhythmData>(RhythmData::FromAnalysis(analyser, clip->length()));
    engine::Log::Info("Onset count " + std::to_string(data->onsets.size()));
    customClip = clip;
    rhythmData = data;
    // Without a session the results stay in this component alone.
    if (LevelController* session = LevelController::ins.get()) {
        session->customAudioClip = clip;
        session->customSongData = data;
    }
    MenuAudio::PlaySFX("confirmMenu");
    if (engine::Object* panel = characterPanel.get()) panel->SetActive(true);
    if (CharacterSelect* select = characterSelect.get()) {
        engine::Handle<RhythmDataConverter> self(this);
        select->Open([self] {
            if (RhythmDataConverter* converter = self.get()) converter->EnterGame();
        });
    }
    analysing_ = false;
    ready_ = true;
    if (AlphaLoading* overlay = AlphaLoading::Current()) overlay->EndLoading(0.5f);
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    engine::AnalyticsSink::Get().Design("DataConvert:end-load-data");
}

// Ends a failed analysis. customClip and rhythmData keep what an earlier good run left there. The
// flags are cleared before onFailed runs, so a handler that asks isAnalysing sees the run as over.
void RhythmDataConverter::Fail(const std::string& message, const std::string& toast) {
    engine::Log::Error("Custom song: " + message);
    analysing_ = false;
    ready_ = false;
    failure = message;
    if (AlphaLoading* overlay = AlphaLoading::Current()) overlay->EndLoading(0.5f);
    ToastManager::Instance()->showToast(toast);
    if (onFailed) onFailed(message);
}

void RhythmDataConverter::EnterGame() {
    engine::Handle<RhythmDataConverter> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self] {
            if (RhythmDataConverter* converter = self.get()) {
                // Cleared only here: when no ad is available ready_ stays as it was, and the
                // player can try to continue again.
                converter->ready_ = false;
                converter->task_ = converter->StartTask(converter->StartCustomGame());
            }
        },
        [] {
            engine::Log::Info("No ads avaiable now");
            ToastManager::Instance()->showToast(kNoAdsText);
        },
        nullptr, true);
}

engine::Task RhythmDataConverter::StartCustomGame() {
    engine::AnalyticsSink::Get().Design("DataConvert:start-game");
    MenuAudio::PlaySFX("confirmMenu");
    AlphaLoading::Instance()->StartLoading(0.5f);
    co_await engine::WaitRealSeconds(1);
    // Looked up after the wait, since a pointer taken before it might no longer hold.
    LevelController* session = LevelController::ins.get();
    if (!session) co_return;
    std::string id = engine::Prefs::GetString(kStageKey, kDefaultStage);
    // With no real stage chosen, a random one is picked and stored, so the next custom game finds
    // it in the preferences and plays on the same stage. If no song is found, the id is stored
    // unchanged.
    if (id.empty() || id == kDefaultStage) {
        if (std::shared_ptr<Song> song = RandomStageSong(*session)) id = song->id;
        engine::Prefs::SetString(kStageKey, id);
        engine::Prefs::Save();
    }
    // The session's custom song survives the start; it ends with the level.
    session->StartGame(GameMode::FreePlay, id, false);
    // A stage the player chose from a pack comes in first.
    if (std::shared_ptr<Song> song = session->GetCurrentSong(); song && !song->isIncludeInBuild) {
        co_await SceneController::FetchSongPack(song);
        // The awaited fetch hands no result back here, so success is judged by whether the stage
        // is ready. On failure the overlay must be closed here, because LoadGameScene, which
        // normally ends it, is not reached.
        if (!SceneController::IsSongStageReady(*song)) {
            if (AlphaLoading* overlay = AlphaLoading::Current()) overlay->EndLoading(0.5f);
            ToastManager::Instance()->showToast(SceneController::kLoadAssetFailText);
            co_return;
        }
    }
    // Players below the launch limit go straight to the level without an ad.
    if (PlayerCounters::GetLaunchCount() < GameConstants::MIN_LAUNCHES_FOR_LOADING_ADS) {
        task_ = StartTask(LoadGameScene());
        co_return;
    }
    engine::Handle<RhythmDataConverter> self(this);
    auto load = [self] {
        if (RhythmDataConverter* converter = self.get()) converter->task_ = converter->StartTask(converter->LoadGameScene());
    };
    AdsManager::Instance()->ShowAdsAndLoading(
        false,
        [load](bool shown) {
            // Loads at once only when no ad was shown; after a shown ad the load is left to the
            // callback passed last, so the two do not both start it.
            if (!shown) load();
        },
        load);
}

engine::Task RhythmDataConverter::LoadGameScene() {
    MenuAudio::StopBGM();
    if (AlphaLoading* overlay = AlphaLoading::Current()) overlay->EndLoading(0.2f);
    SceneLoading::Instance()->StartLoading();
    const std::string sceneName = LevelController::GetSceneGameName();
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
    while (!load->isDone) {
        SceneLoading::Instance()->ShowCustomLoadingText(std::to_string(static_cast<int>(load->progress * 100)) + "%");
        co_await engine::NextFrame();
    }
    if (!load->error.empty()) {
        engine::Log::Error("The level scene " + sceneName + " could not be loaded: " + load->error);
        // A failed load takes the loading screen down again; after a good one this task leaves it
        // up.
        if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    }
}
