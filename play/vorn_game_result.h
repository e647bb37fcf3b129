#pragma once
// The result screen of a won level: its text typed in one line a second with
// a click each (the song, the score against the high score, the judgements,
// and the top percent when it is worth telling), the score and accuracy
// counting up beside it, and the ways on: next, replay and home, and in the
// free-play modes unlocking the current or the next song by rewarded ads.
// The challenge result screen derives from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"
#include "foundation/session_modes.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class BannerAds;
class GameController;
class NumberRunning;
struct Song;

class VornGameResult : public engine::Component {
public:
    static constexpr float kLineSeconds = 1;
    static constexpr float kCounterSeconds = 1;
    static constexpr int kTopShownBelow = 91;
    static constexpr const char* kNoAdsLog = "No ads avaiable now";
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kUnlockedToast = "Unlock song success!";

    engine::Handle<engine::Text> txtResult;
    engine::Handle<BannerAds> banner;
    bool isInfoShown = false;
    engine::Handle<engine::Object> btnHome;
    engine::Handle<engine::Object> btnNext;
    engine::Handle<engine::Object> btnUnlockAndNext;
    engine::Handle<engine::Object> btnReplay;
    engine::Handle<engine::Object> btnUnlockAndReplay;
    engine::Handle<engine::Text> txtNumAdsRemainCurrentSong;
    engine::Handle<engine::Text> txtNumAdsRemainNextSong;
    // The figures that count up as their line comes in; either may be absent.
    engine::Handle<NumberRunning> scoreCounter;
    engine::Handle<NumberRunning> accuracyCounter;
    // The card behind the screen and its rim: shorter by `freePlayRowHeight` when only next shows.
    std::vector<engine::Handle<engine::RectTransform>> card;
    float freePlayRowHeight = 0;

    // What the screen tells of a play.
    struct Figures {
        int score = 0;
        int highScore = 0;
        int perfect = 0, good = 0, cool = 0, bad = 0, miss = 0;
        float accuracy = 100;
        int top = 99;
    };
    static std::string InfoLine(const std::string& singer, const std::string& songName, DifficultMode difficulty);
    static std::string ScoreLine(int score, int highScore);
    static std::string JudgementLine(const Figures& f);
    static std::string TopLine(int top);
    static const char* DifficultyName(DifficultMode difficulty);
    // "result-" + the singer as a slot name: lower-case letters and digits, anything else a '-'.
    static std::string BannerId(const std::string& singer);
    // Free play, ball-hop free play and shooting free play: the modes with ad unlocks.
    static bool IsFreePlayMode(GameMode mode);

    // Ads still to watch before the song unlocks: 0 for a song free from the start.
    static int remainingAds(const Song& song);
    // A rewarded ad for the song; when watched, it counts (unlocking at the
    // cost) and then `then` runs, unlocked or not. No ad: a log line and a toast.
    static void WatchAdForSong(std::shared_ptr<Song> song, std::function<void()> then);

    // Overridable steps.
    virtual void FirstShow();
    virtual engine::Task UpdateInfo();
    virtual void OnClickBtnReplay();
    virtual void OnClickBtnNext();
    virtual void OnClickBtnUnlockAndNext();
    virtual void UpdateButtons();
    // Fixed steps.
    void OnClickBtnUnlockAndReplay();
    void OnClickBtnHome();
    engine::Task ReplayCor();

    // Gathered from the running level and the stored high score.
    virtual Figures Gather() const;

    void OnEnable() override;

protected:
    virtual void PlaySfx(const char* name);
    static GameController* Level();
    // One way out: a second press while leaving would move on twice.
    bool BeginLeaving();

private:
    static bool CountWatchedAd(const Song& song);
    void StartCounter(const engine::Handle<NumberRunning>& counter, double to);
    bool setUp_ = false;
    bool leaving_ = false;
    bool cardShort_ = false;
};
