/*
 * Builds the goal popup and turns a press of PLAY into a loading challenge level. Show stores the
 * challenge and goal that the later steps read. A press runs OnPlayButtonClicked, StartGoal,
 * PlaySong and Play, with a rewarded ad before StartGoal when the goal was passed by ad, and a
 * network check before Play when the game constants ask for one. Play sets up the session, raises
 * the host's isLoadingScene against a second start and leaves the rest to LoadTask. Callbacks hold
 * handles, since the popup can be gone when they run.
 */
#include "ui/challenge_achievement_detail.h"

#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/network_connection_status.h"
#include "foundation/player_counters.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "progress/challenge.h"
#include "services/ads/ads_manager.h"
#include "services/game_event_tracker.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/menu_audio.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_manager.h"

namespace {

constexpr float kBoxWidth = 460;
constexpr float kBoxHeight = 420;

}  // namespace

// The popup comes back inactive and without a host. The caller has to set host before a goal can
// start, because Play gives up when it finds none.
ChallengeAchievementDetail* ChallengeAchievementDetail::Create(engine::Object* parent) {
    engine::RectTransform* screen = engine::RectTransform::Create("GoalPopup", parent);
    screen->Stretch();
    auto* detail = screen->object()->AddComponent<ChallengeAchievementDetail>();
    engine::Button* veil = PopupStyle::AddVeil(screen->object());
    engine::RectTransform* box = PopupStyle::AddBox(screen->object(), {kBoxWidth, kBoxHeight});
    detail->txtTitle = PopupStyle::AddTitle(box->object(), 28, kBoxWidth - 40);
    detail->txtDescription = PopupStyle::AddMessage(box->object(), 96, kBoxWidth - 60);
    engine::Text* playLabel = nullptr;
    engine::Button* play = PopupStyle::AddButton(box->object(), "Play", true, &playLabel);
    engine::RectTransform::Of(play->object())->anchoredPosition.y = 250;
    playLabel->text = "PLAY";
    detail->playButton = play;
    engine::Image* ads = MenuStyle::Panel(play->object(), "AdsIcon", {12, 14, 44, 30}, MenuStyle::kGold, 10);
    // With the raycast off, a press on the mark goes to the button under it.
    ads->raycastTarget = false;
    engine::Text* adsText = MenuStyle::Label(ads->object(), "Label", {0, 0, 44, 30}, 15, MenuStyle::kInk, true);
    adsText->text = "AD";
    adsText->alignment = engine::Alignment::Center;
    detail->adsIcon = ads->object();
    engine::Text* closeLabel = nullptr;
    engine::Button* close = PopupStyle::AddButton(box->object(), "Close", false, &closeLabel);
    engine::RectTransform::Of(close->object())->anchoredPosition.y = 330;
    closeLabel->text = "CLOSE";

    engine::Handle<ChallengeAchievementDetail> self(detail);
    auto hide = [self] {
        if (auto* d = self.get()) d->Hide();
    };
    play->onClick.AddListener([self] {
        if (auto* d = self.get()) d->OnPlayButtonClicked();
    });
    close->onClick.AddListener(hide);
    veil->onClick.AddListener(hide);
    engine::Panel::Add(screen->object(), {play}, hide);
    screen->object()->SetActive(false);
    return detail;
}

void ChallengeAchievementDetail::Show(std::shared_ptr<BaseChallenge> challenge,
                                      std::shared_ptr<ChallengeAchievement> goal) {
    challenge_ = std::move(challenge);
    goal_ = std::move(goal);
    // Both pointers are stored before this test, so a null argument replaces the previous goal,
    // leaves the popup shown or hidden as it was, and makes OnPlayButtonClicked return at once.
    if (!challenge_ || !goal_) return;
    if (engine::Text* t = txtDescription.get()) t->text = goal_->Description();
    if (engine::Text* t = txtTitle.get()) t->text = goal_->Title();
    if (engine::Object* o = adsIcon.get()) o->SetActive(goal_->IsGotOverByAds(challenge_->Id()));
    object()->SetActive(true);
    object()->SetAsLastSibling();
}

void ChallengeAchievementDetail::Hide() { object()->SetActive(false); }

bool ChallengeAchievementDetail::isShown() const { return object()->activeSelf(); }

void ChallengeAchievementDetail::OnPlayButtonClicked() {
    if (!challenge_ || !goal_) return;
    // A press while a start is running is dropped here, before it can ask for another ad.
    if (SceneController* h = host.get(); h && h->isLoadingScene) return;
    if (!goal_->IsGotOverByAds(challenge_->Id())) {
        StartGoal();
        return;
    }
    engine::Log::Info("REQUIRE ADS!!!");
    engine::Handle<ChallengeAchievementDetail> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self] {
            if (auto* d = self.get()) d->StartGoal();
        },
        [] {
            engine::Log::Info("No ads avaiable now");
            ToastManager::Instance()->showToast(kNoAdsText);
        },
        nullptr, true);
    if (const auto& events = GameEventTracker::Instance().challengeEvent)
        events->OnWatchAdsToPlay(challenge_->Id(), goal_->id);
}

void ChallengeAchievementDetail::StartGoal() {
    PlaySong();
    // PlaySong can return before Play has run, as the network answer comes through a callback;
    // this line does not wait for it.
    challenge_->SetPlaying(challenge_, goal_);
}

void ChallengeAchievementDetail::PlaySong() {
    if (GameConstants::IS_REQUIRE_NETWORK_TO_PLAY != 1) {
        Play();
        return;
    }
    NetworkConnectionStatus* network = NetworkConnectionStatus::ins.get();
    // A missing status component counts as no network, so the goal is not started.
    if (!network) {
        ToastManager::Instance()->showToast(kNoNetworkText);
        return;
    }
    engine::Handle<ChallengeAchievementDetail> self(this);
    // The toast needs nothing from the popup, so a failed check is reported even after the popup
    // is gone.
    network->checkNetwork([self](bool ok) {
        if (!ok)
            ToastManager::Instance()->showToast(kNoNetworkText);
        else if (auto* d = self.get())
            d->Play();
    });
}

void ChallengeAchievementDetail::Play() {
    LevelController* session = LevelController::ins.get();
    SceneController* h = host.get();
    // An ad or a network check may have taken time since the press, so the loading flag is tested
    // again here.
    if (!session || !h || h->isLoadingScene) {
        engine::Log::Error("No session or screen to start the goal " + goal_->id + " from");
        return;
    }
    const std::shared_ptr<Song> song = session->GetSong(goal_->SongId());
    if (!song) {
        engine::Log::Error("Song :: " + goal_->SongId() + " undefined!!!");
        ToastManager::Instance()->showToast(SceneController::kLoadAssetFailText);
        return;
    }
    // Raised after the last early return: set any sooner, a missing song would leave the flag up
    // and block later presses.
    h->isLoadingScene = true;
    session->gameDifficultMode = goal_->GetDifficultMode();
    session->isSwapCharacter = false;
    session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    session->StartGame(GameMode::Challenge, goal_->SongId(), false);
    MenuAudio::StopBGM();
    MenuAudio::PlaySFX("confirmMenu");
    SceneLoading::Instance()->StartLoading();
    if (const auto& events = GameEventTracker::Instance().challengeEvent)
        events->OnStartedChallenge(challenge_->Id(), goal_->id);
    // The song and the passed-by-ad answer are handed over by value, so the task need not read
    // them from a popup that may be gone.
    h->StartTask(LoadTask(engine::Handle<ChallengeAchievementDetail>(this), song, goal_->IsGotOverByAds(challenge_->Id())));
}

// Ends the loading screen and lowers the flag raised in Play; with the flag left up,
// OnPlayButtonClicked would drop each further press.
void ChallengeAchievementDetail::AbandonStart() {
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    if (SceneController* h = host.get()) h->isLoadingScene = false;
}

// Static, with its arguments kept in the coroutine frame, so nothing depends on `this` across a
// wait. The popup is looked up through self again after the waits.
engine::Task ChallengeAchievementDetail::LoadTask(engine::Handle<ChallengeAchievementDetail> self,
                                                  std::shared_ptr<Song> song, bool passedByAds) {
    co_await engine::WaitRealSeconds(1);
    if (song && !song->isIncludeInBuild) {
        engine::Log::Info("This song is load from server");
        co_await SceneController::FetchSongPack(song);
        if (!SceneController::IsSongStageReady(*song)) {
            ToastManager::Instance()->showToast(SceneController::kLoadAssetFailText);
            if (auto* d = self.get()) d->AbandonStart();
            co_return;
        }
    }
    ChallengeAchievementDetail* d = self.get();
    SceneController* h = d ? d->host.get() : nullptr;
    if (!h) co_return;
    const std::string level = SceneController::SCENE_GAME_CHALLENGE;
    // Started but not awaited, so the preload can go on while an ad is up. The paths below then go
    // through ActivateLoadedScene or OnSceneAdResult on the host.
    h->StartTask(h->PreloadSceneHeld(level));
    // No ad on the way to a level that is not in the game yet.
    if (PlayerCounters::GetLaunchCount() < GameConstants::MIN_LAUNCHES_FOR_LOADING_ADS || passedByAds ||
        engine::SceneManager::IsPlaceholder(level)) {
        // A goal passed by ad comes here because its rewarded ad was already watched. With a
        // minimum of 3 launches, launches 1 and 2 would come here too.
        h->ActivateLoadedScene();
        co_return;
    }
    engine::Handle<SceneController> hostHandle(h);
    AdsManager::Instance()->ShowAdsAndLoading(
        false,
        [hostHandle](bool shown) {
            if (SceneController* c = hostHandle.get()) c->OnSceneAdResult(shown);
        },
        [hostHandle] {
            if (SceneController* c = hostHandle.get()) c->ActivateLoadedScene();
        });
}
