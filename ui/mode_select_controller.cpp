/*
 * Runs the mode list and the week browser laid over it: clicks and keys end in a scene load or in
 * a story week started through LoadGameScene. The story path stores the note direction in the
 * session, shows the browser, and then either checks the unlock and perhaps the network, or plays
 * a rewarded ad for a trial. Both routes meet in StartWeek, which sets isStarting. While the
 * browser is open the UI's own keyboard navigation is off, and Update reads the arrows and Enter
 * instead.
 */
#include "ui/mode_select_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/analytics_sink.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "foundation/game_constants.h"
#include "foundation/network_connection_status.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/song.h"
#include "services/ads/ads_manager.h"
#include "services/frc_updt.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_manager.h"
#include "ui/select_mode.h"
#include "ui/week_select.h"

void ModeSelectController::Start() {
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    engine::Object::Create("FrcUpdt")->AddComponent<FrcUpdt>();
    if (engine::Button* first = firstButton.get()) first->Select();
    if (engine::Object* button = gCharacterButton.get()) button->SetActive(GameConstants::IS_SHOW_CHARACTER_SELECT > 0);
    if (LevelController* session = LevelController::ins.get(); session && session->gameMode != GameMode::StoryMode) {
        session->gameMode = GameMode::StoryMode;
        // An event's or mode's key prefix would read its own progress as the story's.
        session->eventId.clear();
        // Rebuilt only after the mode and the event id are back to story values.
        session->UpdateListSong();
    }
}

// The picker on screen wins over the session's stored choice; with neither, the answer is normal.
DifficultMode ModeSelectController::ChosenDifficulty() const {
    if (const SelectMode* picker = selectMode.get()) return picker->currentDifficultMode;
    const LevelController* session = LevelController::ins.get();
    return session ? session->gameDifficultMode : DifficultMode::normal;
}

void ModeSelectController::OpenWeekSelect(int direction) {
    MenuAudio::PlaySFX("confirmMenu");
    if (LevelController* session = LevelController::ins.get())
        session->SelectGameNoteDirection(static_cast<NoteDirection>(direction));
    if (WeekSelect* weeks = weekSelect.get()) {
        // Showing again picks the stored week afresh.
        weeks->object()->SetActive(false);
        weeks->object()->SetActive(true);
        // The week list takes the arrow keys itself.
        engine::EventSystem::SetKeyboardNavigation(false);
        // Update skips the week keys of this frame: opened in frame 500, the list first reads them
        // in frame 501.
        weekListOpenedFrame_ = engine::Time::frameCount();
    }
}

void ModeSelectController::OnClickStoryMode() { OpenWeekSelect(static_cast<int>(NoteDirection::UP_TO_DOWN)); }

void ModeSelectController::OnClickStoryModeNoteUp() { OpenWeekSelect(static_cast<int>(NoteDirection::DOWN_TO_UP)); }

bool ModeSelectController::isWeekSelectOpen() const {
    const WeekSelect* weeks = weekSelect.get();
    return weeks && weeks->object()->activeInHierarchy();
}

void ModeSelectController::CloseWeekSelect() {
    if (WeekSelect* weeks = weekSelect.get()) weeks->object()->SetActive(false);
    // Undoes the switch made in OpenWeekSelect; selecting a button again gives the navigation a
    // place to start from.
    engine::EventSystem::SetKeyboardNavigation(true);
    if (engine::Button* first = firstButton.get()) first->Select();
}

// Null without a session or when the current week has no songs; callers take that as nothing to
// play.
std::shared_ptr<Song> ModeSelectController::FirstSongOfWeek() const {
    const LevelController* session = LevelController::ins.get();
    if (!session) return nullptr;
    auto songs = session->GetWeekSong(session->currentWeek);
    return songs.empty() ? nullptr : songs.front();
}

void ModeSelectController::StartWeek(bool tryWeek) {
    std::shared_ptr<Song> first = FirstSongOfWeek();
    if (!first) return;
    // Set before the task starts, so that the keys and clicks that check it stop at once.
    isStarting = true;
    StartTask(LoadGameScene(first, GameMode::StoryMode, ChosenDifficulty(), tryWeek));
}

void ModeSelectController::OnClickStartStoryMode() {
    const LevelController* session = LevelController::ins.get();
    if (isStarting || !session || !FirstSongOfWeek()) return;
    // Weeks up to and including the unlocked number pass: with 3 unlocked, week 3 goes on and week
    // 4 returns.
    if (LevelController::GetCurrentWeekUnlock(session->eventId, session->gameNoteDirection) < session->currentWeek) return;
    auto start = [this] { BeginWeek(); };
    // Only the value 1 asks for a connection first; with other values the week begins within this
    // call.
    if (GameConstants::IS_REQUIRE_NETWORK_TO_PLAY != 1) {
        start();
        return;
    }
    NetworkConnectionStatus* network = NetworkConnectionStatus::ins.get();
    if (!network) {
        engine::Log::Warning("No network check in this scene");
        ToastManager::Instance()->showToast(kNoNetworkText);
        return;
    }
    engine::Handle<ModeSelectController> self(this);
    network->checkNetwork([self, start](bool connected) {
        // start holds a plain this, so it may run only after the handle shows that the screen
        // still exists.
        if (!self) return;
        if (!connected) {
            ToastManager::Instance()->showToast(kNoNetworkText);
            return;
        }
        start();
    });
}

void ModeSelectController::BeginWeek() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    MenuAudio::PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    StartWeek(false);
}

void ModeSelectController::OnClickTryWeekWithAds() {
    // The unlock number is not checked here: the ad is what lets a locked week be tried.
    if (isStarting || watchingAd_ || !FirstSongOfWeek()) return;
    // A week whose level is not in the game yet only leads to the card that says so: no ad buys that.
    if (engine::SceneManager::IsPlaceholder(LevelController::GetSceneGameName())) {
        BeginWeek();
        return;
    }
    // Set before the ad is asked for, so an answer that comes at once can still clear it; until
    // then further presses return above.
    watchingAd_ = true;
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
    // The answers may come after this screen has gone.
    engine::Handle<ModeSelectController> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self] {
            ModeSelectController* c = self.get();
            if (!c) return;
            c->watchingAd_ = false;
            const LevelController* session = LevelController::ins.get();
            if (!session) return;
            // Copied before the start, so the event names the week that was tried even if starting
            // changes the session.
            const int week = session->currentWeek;
            c->StartWeek(true);
            // Week 3 with rising notes is counted as WeekSelect:NoteUpTryWeek:3, with falling
            // notes as WeekSelect:TryWeek:3.
            const bool noteUp = session->gameNoteDirection == NoteDirection::DOWN_TO_UP;
            engine::AnalyticsSink::Get().Design(std::string(noteUp ? "WeekSelect:NoteUpTryWeek:" : "WeekSelect:TryWeek:") +
                                                std::to_string(week));
        },
        [self] {
            // The toast is shown even when the screen has gone; only the flag needs the screen.
            if (ModeSelectController* c = self.get()) c->watchingAd_ = false;
            ToastManager::Instance()->showToast(kNoAdsText);
        },
        [self] {
            if (ModeSelectController* c = self.get()) c->watchingAd_ = false;
            ToastManager::Instance()->showToast(kSkippedAdText);
        },
        true);
}

void ModeSelectController::StartFreePlayScene(const char* scene) {
    if (isStarting) return;
    isStarting = true;
    // Stored before the load, so the next scene can find the chosen difficulty in the session.
    if (LevelController* session = LevelController::ins.get()) session->gameDifficultMode = ChosenDifficulty();
    LoadScene(scene);
}

void ModeSelectController::OnClickFreePlay() { StartFreePlayScene(SCENE_LEVEL_SELECT); }
void ModeSelectController::OnClickFreePlayTwoDravik() { StartFreePlayScene(SCENE_LEVEL_SELECT_TWO_DRAVIK); }
void ModeSelectController::OnClickFreePlayLumbo() { StartFreePlayScene(SCENE_LEVEL_SELECT_LUMBO); }
void ModeSelectController::OnClickFreePlayShottingGame() { StartFreePlayScene(SCENE_LEVEL_SELECT_SHOTTING_GAME); }
void ModeSelectController::OnChallengeMenuClicked() { LoadScene(SCENE_CHALLENGE); }
void ModeSelectController::OnClickHome() { LoadScene(SCENE_HOME); }
void ModeSelectController::OnClickEvent(const std::string& sceneName) { LoadScene(sceneName); }

// The navigation switch is global, so leaving with the week browser open must not carry the off
// state into the next scene.
void ModeSelectController::OnDestroy() { engine::EventSystem::SetKeyboardNavigation(true); }

void ModeSelectController::Update() {
    if (isStarting || engine::EventSystem::isEditingText()) return;
    if (engine::Input::backButtonDown()) {
        // One press undoes one step: the first open panel in the list, else the week browser, else
        // the screen itself.
        for (auto& step : backClosesPanels)
            if (engine::Object* p = step.panel.get(); p && p->activeInHierarchy()) {
                if (step.close)
                    step.close();
                else
                    p->SetActive(false);
                return;
            }
        if (isWeekSelectOpen()) {
            CloseWeekSelect();
            return;
        }
        OnClickHome();
        return;
    }
    WeekSelect* weeks = weekSelect.get();
    if (!weeks || !isWeekSelectOpen() || engine::Time::frameCount() == weekListOpenedFrame_) return;
    // An open panel on top keeps the week keys from acting on the browser under it.
    for (auto& step : backClosesPanels)
        if (engine::Object* p = step.panel.get(); p && p->activeInHierarchy()) return;
    if (engine::Input::GetKeyDown(SDLK_LEFT)) weeks->PrevWeek();
    if (engine::Input::GetKeyDown(SDLK_RIGHT)) weeks->NextWeek();
    if (engine::Input::GetKeyDown(SDLK_RETURN) || engine::Input::GetKeyDown(SDLK_SPACE)) {
        engine::Object* start = weeks->gStartGame.get();
        engine::Object* lock = weeks->gLockWeek.get();
        // The visible button decides what Enter or Space does; the start button goes first if both
        // show.
        if (start && start->activeInHierarchy()) OnClickStartStoryMode();
        else if (lock && lock->activeInHierarchy()) OnClickTryWeekWithAds();
    }
}
