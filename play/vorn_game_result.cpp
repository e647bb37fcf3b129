/*
 * Shows the figures of a finished play and the ways on from it. Enabling the screen runs a
 * one-time setup, then a coroutine that takes one snapshot of the level's figures and types them
 * line by line while two counters run. The buttons follow the game mode and the lock state of the
 * current and next song; a locked song is paid for in rewarded ads, counted per song in the stored
 * game state. The ways out coded here share one latch, taken before the level is told to move on,
 * so the first press wins. Level and session are looked up when needed and may be null.
 */
#include "play/vorn_game_result.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/log/log.h"
#include "engine/services/analytics_sink.h"
#include "engine/services/native_services.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/number_running.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/string_utils.h"
#include "music/audio/audio_manager2.h"
#include "music/song.h"
#include "play/game_controller.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/banner_ads.h"
#include "ui/kit/toast_manager.h"

namespace {

// An empty handle is passed over, so a screen may lack one of the buttons.
void SetShown(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get()) obj->SetActive(on);
}

// The shortest text that reads back as the value: 71.42, 100.
std::string Plain(float value) {
    // to_chars writes no terminating zero, so the string is built from the range up to end. A
    // float in its shortest form fits well within the buffer.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// The ad count, the song status and the lock checks below go through this key, so what one writes
// the other finds. Without a session it falls back to the bare id.
std::string KeyOf(const Song& song) {
    const LevelController* session = LevelController::ins.get();
    return session ? session->GetSongIdKey(song.id) : song.id;
}

// An online song carries its own price. For the others the price depends on how many songs are
// unlocked so far, so it can change when another song is unlocked.
int UnlockCost(const Song& song) {
    return song.IsOnline ? song.costAds : GameStatic::getNumberAdsNeedToUnLock(GameStatic::getTotalNumberSongUnlock());
}

}  // namespace

// ---- Texts ----

bool VornGameResult::IsFreePlayMode(GameMode mode) {
    return mode == GameMode::FreePlay || mode == GameMode::LumboFreePlay || mode == GameMode::FreePlayShottingGame;
}

const char* VornGameResult::DifficultyName(DifficultMode difficulty) {
    switch (difficulty) {
        case DifficultMode::easy: return "easy";
        case DifficultMode::normal: return "normal";
        case DifficultMode::hard: return "hard";
    }
    // Reached for a value outside the named ones. The switch has no default, so a compiler can
    // warn when a new difficulty has no case.
    return "normal";
}

// The first line of the text: it has no leading newline because it replaces what stands there,
// while the other lines are appended and bring their own.
std::string VornGameResult::InfoLine(const std::string& singer, const std::string& songName,
                                     DifficultMode difficulty) {
    return singer + " - " + songName + " - " + DifficultyName(difficulty);
}

std::string VornGameResult::ScoreLine(int score, int highScore) {
    return "\nScore:" + StringUtils::getNumberDot(score) + " - <color=#FBEF73>High score: " +
           StringUtils::getNumberDot(highScore) + "</color>";
}

// The labels do not follow the field names: perfect is shown as Sick, cool as Bad, and bad under
// the grey label after it. Swapping fields to fit the words would change the counts shown.
std::string VornGameResult::JudgementLine(const Figures& f) {
    return "\n<color=#43FFED>Sick:" + std::to_string(f.perfect) + "</color> - <color=#44FF46>Good:" +
           std::to_string(f.good) + "</color> - Bad:" + std::to_string(f.cool) + " - <color=#B3B3B3>Shit:" +
           std::to_string(f.bad) + "</color> - <color=#FF5F5F>Misses:" + std::to_string(f.miss) +
           "</color> - Accuracy:" + Plain(f.accuracy) + "%";
}

std::string VornGameResult::TopLine(int top) {
    return "\n<color=#4BCEFF>Top " + std::to_string(top) + "% player</color>";
}

std::string VornGameResult::BannerId(const std::string& singer) {
    std::string id = "result-";
    // Goes byte by byte, unsigned because isalnum and tolower do not accept negative values. "Mom
    // & Pop" gives "result-mom---pop", and a two-byte UTF-8 letter gives two dashes.
    for (unsigned char c : singer) {
        const char lower = static_cast<char>(std::tolower(c));
        id += (std::isalnum(c) && c < 0x80) ? lower : '-';
    }
    return id;
}

// ---- Unlocking by ads ----

int VornGameResult::remainingAds(const Song& song) {
    if (song.unlock) return 0;
    // With a cost of 5 and 2 ads counted this gives 3, which the button shows as "x3".
    return UnlockCost(song) - GameStatic::getNumberAdsOfSong(KeyOf(song));
}

bool VornGameResult::CountWatchedAd(const Song& song) {
    const std::string key = KeyOf(song);
    const int counted = GameStatic::getNumberAdsOfSong(key);
    GameStatic::setNumberAdsOfSong(key, counted + 1);
    // `counted` is the number from before this ad, hence the extra 1: cost 3 with 2 counted gives
    // 3 - 2 - 1 = 0 and unlocks. It is worked out before the total of unlocked songs goes up
    // below, since that total can set the price.
    const bool unlocked = UnlockCost(song) - counted - 1 <= 0;
    if (unlocked) {
        GameStatic::setSongStatus(key, 1);
        GameStatic::setLastSongsUnlock(song.id);
        GameStatic::countTotalNumberSongUnlock();
        ToastManager::Instance()->showToast(kUnlockedToast);
    }
    engine::AnalyticsSink::Get().Design("FreePlay:WatchAds:" + song.id);
    return unlocked;
}

void VornGameResult::WatchAdForSong(std::shared_ptr<Song> song, std::function<void()> then) {
    // With no song there is no ad, no toast, and `then` does not run.
    if (!song) return;
    // The callback holds its own shared pointer, so the song lives until the ad has ended,
    // whatever the session does meanwhile.
    AdsManager::Instance()->ShowRewardedAd(
        [song, then] {
            CountWatchedAd(*song);
            if (then) then();
        },
        [] {
            engine::Log::Info(kNoAdsLog);
            ToastManager::Instance()->showToast(kNoAdsToast);
        },
        nullptr, true);
}

// ---- Showing ----

GameController* VornGameResult::Level() {
    // Null when either the game state or its level is gone, so each caller checks the result.
    GameStatic* prefs = GameStatic::ins.get();
    return prefs ? prefs->gameController.get() : nullptr;
}

void VornGameResult::PlaySfx(const char* name) { AudioManager2::Instance()->PlaySFX(name); }

void VornGameResult::OnEnable() {
    if (!setUp_) {
        setUp_ = true;
        FirstShow();
    }
    // The flag is set at the very end of the typing. Enabling again after that keeps the finished
    // text; enabling before it starts a new run.
    if (!isInfoShown) StartTask(UpdateInfo());
}

void VornGameResult::FirstShow() {
    const LevelController* session = LevelController::ins.get();
    const auto current = session ? session->GetCurrentSong() : nullptr;
    // Stays empty without a session or a current song, which is why front() is read below only
    // after an empty check.
    const auto week = current ? session->GetWeekSong(current->GetSessionWeek()) : std::vector<std::shared_ptr<Song>>{};
    if (BannerAds* slot = banner.get()) {
        // The id is set before the slot is activated, so that activation already finds the id of
        // this week's singer.
        if (!week.empty()) slot->id = BannerId(week.front()->singer);
        slot->object()->SetActive(true);
    }
    if (!week.empty() && week.front()->id != Song::TutorialId) engine::NativeServices::Get().RequestReview();
    // No app-open ad right after the result comes up.
    AppOpenAdsManager::Instance()->lastTimeShowAppOpenAd = static_cast<float>(engine::Time::realtimeSinceStartup());
    UpdateButtons();
}

VornGameResult::Figures VornGameResult::Gather() const {
    Figures f;
    GameController* level = Level();
    // The defaults stand without a level: zero counts, accuracy 100 and top 99, which is too high
    // for the top line to appear.
    if (!level) return f;
    f.score = level->scoreKeeper.score;
    f.perfect = level->scoreKeeper.perfectCount;
    f.good = level->scoreKeeper.goodCount;
    f.cool = level->scoreKeeper.coolCount;
    f.bad = level->scoreKeeper.badCount;
    f.miss = level->scoreKeeper.missCount;
    f.accuracy = level->GetAccuracy();
    f.top = level->GetTopPercent();
    const LevelController* session = LevelController::ins.get();
    const auto song = session ? session->GetCurrentSong() : nullptr;
    // The key the session saves the song's best under.
    const int stored = song ? GameStatic::getHighScore(session->eventId + song->id) : 0;
    // A record just made counts at once, even if not stored yet: stored 5000 and score 6200 give
    // 6200. The high score is thus never below the score beside it.
    f.highScore = std::max(stored, f.score);
    return f;
}

void VornGameResult::StartCounter(const engine::Handle<NumberRunning>& counter, double to) {
    if (NumberRunning* c = counter.get()) c->startRun(0, to, kCounterSeconds, nullptr);
}

// Song, difficulty and figures are taken before the first wait, so the lines agree with each other
// even if the level or session changes while they are typed. The song comes in at 1 s, the score
// at 2, the judgements at 3 and the top percent, if shown, at 4.
engine::Task VornGameResult::UpdateInfo() {
    const LevelController* session = LevelController::ins.get();
    const auto song = session ? session->GetCurrentSong() : nullptr;
    const DifficultMode difficulty = session ? session->gameDifficultMode : DifficultMode::normal;
    const Figures f = Gather();
    auto write = [this](const std::string& line, bool append) {
        PlaySfx("confirmMenu");
        if (engine::Text* t = txtResult.get()) t->text = append ? t->text + line : line;
    };
    if (engine::Text* text = txtResult.get()) text->text.clear();
    co_await engine::WaitRealSeconds(kLineSeconds);
    write(InfoLine(song ? song->singer : std::string(), song ? song->songName : std::string(), difficulty), false);
    co_await engine::WaitRealSeconds(kLineSeconds);
    write(ScoreLine(f.score, f.highScore), true);
    StartCounter(scoreCounter, f.score);
    co_await engine::WaitRealSeconds(kLineSeconds);
    write(JudgementLine(f), true);
    // The figure as its line writes it: 71.42, not the float's 71.4199981.
    StartCounter(accuracyCounter, std::round(static_cast<double>(f.accuracy) * 100) / 100);
    co_await engine::WaitRealSeconds(kLineSeconds);
    // 90 is shown and 91 is not. Without the line its wait is skipped too, so the screen counts as
    // finished a second earlier.
    if (f.top < kTopShownBelow) {
        write(TopLine(f.top), true);
        co_await engine::WaitRealSeconds(kLineSeconds);
    }
    isInfoShown = true;
}

void VornGameResult::UpdateButtons() {
    const LevelController* session = LevelController::ins.get();
    const bool freePlay = session && IsFreePlayMode(session->gameMode);
    // True when the card's height does not fit the mode. It starts at full height, so free play
    // changes nothing, and the first call in another mode takes one row off. Later calls find the
    // flag set and do not shrink it again.
    if (cardShort_ == freePlay) {
        cardShort_ = !freePlay;
        for (const auto& handle : card)
            if (engine::RectTransform* back = handle.get()) back->sizeDelta.y += freePlay ? freePlayRowHeight : -freePlayRowHeight;
    }
    // Past this branch the session is known to exist, because freePlay is false without one.
    if (!freePlay) {
        for (const auto* b : {&btnHome, &btnReplay, &btnUnlockAndReplay, &btnUnlockAndNext}) SetShown(*b, false);
        SetShown(btnNext, true);
        return;
    }
    SetShown(btnHome, true);
    const auto current = session->GetCurrentSong();
    // No current song counts as open, so replay is offered and remainingAds is not called on null.
    const bool currentOpen = !current || GameStatic::isSongUnlock(KeyOf(*current));
    SetShown(btnReplay, currentOpen);
    SetShown(btnUnlockAndReplay, !currentOpen);
    if (!currentOpen)
        if (engine::Text* t = txtNumAdsRemainCurrentSong.get()) t->text = "x" + std::to_string(remainingAds(*current));
    const auto next = session->GetNextSong();
    // When there is no next song the plain next button stays, and the level decides what follows.
    const bool nextLocked = next && !GameStatic::isSongUnlock(KeyOf(*next));
    SetShown(btnNext, !nextLocked);
    SetShown(btnUnlockAndNext, nextLocked);
    if (nextLocked)
        if (engine::Text* t = txtNumAdsRemainNextSong.get()) t->text = "x" + std::to_string(remainingAds(*next));
}

// ---- Buttons ----

bool VornGameResult::BeginLeaving() {
    // The latch is never released: once a way out is taken, the buttons of this screen stay dead.
    if (leaving_) return false;
    leaving_ = true;
    return true;
}

void VornGameResult::OnClickBtnNext() {
    if (!BeginLeaving()) return;
    if (GameController* level = Level()) level->OnBtnNextClick();
}

void VornGameResult::OnClickBtnReplay() {
    if (!BeginLeaving()) return;
    StartTask(ReplayCor());
}

void VornGameResult::OnClickBtnHome() {
    if (!BeginLeaving()) return;
    if (GameController* level = Level()) level->GoToHome();
}

engine::Task VornGameResult::ReplayCor() {
    if (GameController* level = Level()) level->StartLoadNextLevel();
    co_await engine::WaitRealSeconds(1);
    // Looked up again because the level may have gone during the wait.
    if (GameController* level = Level()) level->ReplayLevel();
}

void VornGameResult::OnClickBtnUnlockAndReplay() {
    // Checks the latch without taking it, since the ad may not be shown or watched to the end. The
    // callback takes it, so the other buttons still work after a failed ad.
    if (leaving_) return;
    const LevelController* session = LevelController::ins.get();
    engine::Handle<VornGameResult> self(this);
    WatchAdForSong(session ? session->GetCurrentSong() : nullptr, [self] {
        if (VornGameResult* screen = self.get())
            if (screen->BeginLeaving()) screen->StartTask(screen->ReplayCor());
    });
}

void VornGameResult::OnClickBtnUnlockAndNext() {
    if (leaving_) return;
    const LevelController* session = LevelController::ins.get();
    // The ad can outlast the screen, so the callback holds a handle and does nothing once the
    // screen is gone.
    engine::Handle<VornGameResult> self(this);
    // The next song is entered even when this ad left it locked: one ad, one play.
    WatchAdForSong(session ? session->GetNextSong() : nullptr, [self] {
        if (VornGameResult* screen = self.get())
            if (screen->BeginLeaving())
                if (GameController* level = Level()) level->NextLevel();
    });
}
