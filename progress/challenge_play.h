#pragma once
// A challenge goal played as a level ("GameChallenge"). Every change of the
// play record goes to the activity hub; the event handler tests it against the
// goal being played and, once the goal can no longer be reached, says the
// challenge is broken, which the level hears a frame later: it freezes and
// opens the broken panel. At the song's end the finished record goes out in
// place of the result screen: the goal is stored as got over or the failure
// reported, then the win/lose panel opens. The live text follows the play.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "play/game_controller.h"
#include "progress/activity/game_activity.h"
#include "progress/activity/i_activity_handler.h"
#include "progress/activity/i_filter_condition.h"

namespace engine {
class Text;
}
class GameActivityCenter;
class GamePlayRecord;
class IChallenge;
class ChallengeGameResult;
class ChallengeBrokenGameResult;

// What a broken challenge hands on: the record as it stood and the challenge.
class ChallengePlayRecordCondition : public IFilterCondition {
public:
    ChallengePlayRecordCondition(std::shared_ptr<const GamePlayRecord> record, std::shared_ptr<IChallenge> challenge)
        : record_(std::move(record)), challenge_(std::move(challenge)) {}
    const std::shared_ptr<const GamePlayRecord>& PlayRecord() const { return record_; }
    const std::shared_ptr<IChallenge>& Challenge() const { return challenge_; }

private:
    std::shared_ptr<const GamePlayRecord> record_;
    std::shared_ptr<IChallenge> challenge_;
};

class BrokeChallengeActivity : public GameActivity {
public:
    BrokeChallengeActivity(std::shared_ptr<IChallenge> challenge, std::shared_ptr<GamePlayRecord> record)
        : challenge_(std::move(challenge)), record_(std::move(record)) {}
    std::shared_ptr<IFilterCondition> GetCondition() const override {
        return std::make_shared<ChallengePlayRecordCondition>(record_, challenge_);
    }
    const std::shared_ptr<GamePlayRecord>& PlayRecord() const { return record_; }

private:
    std::shared_ptr<IChallenge> challenge_;
    std::shared_ptr<GamePlayRecord> record_;
};

// A scene handler that registers with the hub as it wakes and leaves it when destroyed.
class SceneActivityHandler : public engine::Component, public IActivityHandler {
public:
    SceneActivityHandler() : id_(GameActivity::NewGuid()) {}
    const std::string& Id() const override { return id_; }
    // Woken before the level's controller starts: the hub hands the finished record to this
    // handler first, so the goal is stored before the win/lose panel reads the store.
    void Awake() override;
    void OnDestroy() override { Dispose(); }
    void Dispose();

private:
    std::string id_;
    engine::Handle<GameActivityCenter> hub_;
};

// Tests the live record against the goal; stores the goal passed at the end.
class ChallengeEventHandler : public SceneActivityHandler {
public:
    const HandledActivitiesAttribute& HandledActivities() const override;
    void Handle(const std::shared_ptr<GameActivity>& activity) override;
};

// The goal's live lines on screen, from an empty record before the first note.
class ChallengeGameLiveUpdate : public SceneActivityHandler {
public:
    engine::Handle<engine::Text> txtChallengeGameInformation;

    const HandledActivitiesAttribute& HandledActivities() const override;
    void Handle(const std::shared_ptr<GameActivity>& activity) override;
    void Start() override;
};

class ChallengeGameController : public GameController, public IActivityHandler {
public:
    engine::Handle<ChallengeBrokenGameResult> challengeBrokenGameResult;
    engine::Handle<ChallengeGameResult> challengeGameResult;

    ChallengeGameController();

    const std::string& Id() const override { return id_; }
    const HandledActivitiesAttribute& HandledActivities() const override;
    void Handle(const std::shared_ptr<GameActivity>& activity) override;

    void Start() override;
    void OnDestroy() override;
    void Dispose();

    // The play was frozen by a broken goal.
    bool isChallengeBroken() const { return broken_; }
    // The music time when the goal broke (-1 while it holds).
    float BrokenAtTime() const { return brokenAt_; }

    void StartLoadNextLevel() override;
    // To the mode list, or the event scene of an event being played.
    void GoToModeSelect();

    void MissNote(int lane, int damage) override;

protected:
    TouchedState PlayBoxTouchedEffectText(BoxBase* box) override;
    void updateScore(int newScore) override;
    // The base result screen never shows here: the finished record goes to the hub instead.
    void ShowResult() override;
    engine::Task GoToHomeCor() override;

private:
    void PushPlayingActivity();
    engine::Task GoToModeSelectCor();

    std::string id_;
    engine::Handle<GameActivityCenter> hub_;
    bool broken_ = false;
    float brokenAt_ = -1;
};
