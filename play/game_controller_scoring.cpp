// A hit, its judgement, a closed touch or a miss reaches the score keeper, the health bar, the HUD and the play record.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "foundation/session/level_controller.h"
#include "music/character.h"
#include "music/event_handler.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "play/box_base.h"
#include "play/camera_shake.h"
#include "play/game_controller_detail.h"
#include "play/game_play_record_message.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/health_rule.h"
#include "play/record/game_play_record.h"
#include "play/text_score_bonus_effect.h"
#include "progress/activity/game_activity_center.h"
#include "progress/activity/song_play_activity.h"
#include "progress/boost/lucky_item_manager.h"

using namespace game_controller_detail;

namespace {

// Hundredths of a millisecond as text: "-125ms", "12.5ms", "0.01ms".
std::string OffsetText(long long centiMs) {
    // The sign is split off first, because division and remainder on a negative number would put a
    // minus into the digits.
    const bool negative = centiMs < 0;
    const long long a = negative ? -centiMs : centiMs;
    std::string text = negative ? "-" : "";
    text += std::to_string(a / 100);
    if (const long long rest = a % 100; rest != 0) {
        text += '.';
        // Both decimals are written by hand so that a leading zero survives and a trailing one is
        // dropped: 1205 gives "12.05ms" and 1250 gives "12.5ms".
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10) text += static_cast<char>('0' + rest % 10);
    }
    return text + "ms";
}

}  // namespace

// ---- The one path of a hit ----

void GameController::HitNote(BoxBase* box) {
    TruePressButton(box->isOpponent);
    // A stage that asks for it shakes the camera on each of the player's hits.
    if (const MapData* stage = mapData.get(); stage && stage->shakeOnHit > 0 && !box->isOpponent)
        if (CameraShake* shake = CameraShake::Instance()) shake->Shake(stage->shakeOnHit);
    bool taken = false;
    // The chart's events get the first say on a touched note; the usual health change follows only
    // if none of them took it.
    if (Vorn::EventHandler* events = Vorn::EventHandler::ins.get())
        taken = events->HandleEvent(Vorn::NoteEventType::TOUCHED_NOTE,
                                    Vorn::EventHandler::EventData(box->animIndex, box->noteTag, !box->isOpponent));
    if (!taken) HandleTouchSuccessNote(box);
    // The opponent's notes and the two-player lanes are not judged here.
    if (isTwoDravikMode || box->isOpponent || box->isJudged) return;
    // The judgement is stored on the box because CloseTouch scores by it later, and isJudged keeps
    // a second hit on the same box from being counted again.
    box->touchedState = PlayBoxTouchedEffectText(box);
    box->isJudged = true;
    if (box->touchedState == TouchedState::PERFECT)
        addTouchEffect(box, {box->WorldX(), PerfectLineY(box->isNoteDownToUp), 0}, box->animIndex,
                       box->touchEffTemplate.get());
}

// Ends a touch and pays its points. Scoring waits until here because a long note's worth depends
// on how much of it was held, which is unknown when HitNote judges the start. Opponent boxes end
// without points.
void GameController::CloseTouch(BoxBase* box) {
    HandleEndTouchSuccessNote(box);
    if (box->isOpponent) return;
    const bool isLong = box->IsLongNote();
    const ClosedTouch touch{box->touchedState, isLong, box->TotalTouchedNotes()};
    AddScore(scoreKeeper.calculateScore(touch, CurrentScoreRules()));
    if (isLong)
        if (const int heal = health_rule::ForHold(BoxBase::calculateLength(box->heldLength)); heal > 0)
            ApplyHealth({static_cast<float>(heal), 0});
}

TouchedState GameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const TouchedState state = GetTouchedState(box);
    // Judged comes first, so the counts copied to the record and the combo shown below already
    // include this hit.
    scoreKeeper.Judged(state);
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) scoreKeeper.CopyCountsTo(*record);
    // The music time at the touch itself, not at the frame that reported it.
    const float music = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
    // The look-back is in real seconds, so it is multiplied by the game speed to become music
    // time: at music time 10, 0.02 seconds back at speed 1.5 gives 9.97.
    const double at = static_cast<double>(music) - static_cast<double>(touchLookBackSeconds_) * gameSpeed;
    const double offset = at - (static_cast<double>(box->noteStartTime) + LineDelay());
    // Seconds become hundredths of a millisecond, so 0.02 gives 2000, shown as "20ms". Positive
    // means late and negative early.
    const long long centiMs = std::llround(offset * 100000.0);
    lastHitOffsetMs = static_cast<float>(centiMs) / 100.0f;
    if (TextScoreBonusEffect* effect = GetTextScoreBonusEffect())
        effect->PlayEffectByState(state, std::to_string(scoreKeeper.combo), OffsetText(centiMs));
    return state;
}

void GameController::PlayBoxTouchedEffectTextByState(TouchedState state) {
    scoreKeeper.Judged(state);
    // No box is involved, so there is no note time to measure against and the offset text stays
    // empty.
    if (TextScoreBonusEffect* effect = GetTextScoreBonusEffect())
        effect->PlayEffectByState(state, std::to_string(scoreKeeper.combo), "");
}

ScoreRules GameController::CurrentScoreRules() const {
    const LevelController* session = Session();
    // Without a session the boost is 1, which leaves the points unboosted.
    return {SessionDifficulty(), session ? session->GetBoostSpeedRate() : 1.0f};
}

void GameController::AddScore(int points) {
    // The boost applies to this gain alone, not to the total already earned.
    if (const LuckyItemManager* lucky = LuckyItemManager::ins()) points = lucky->BoostedScore(points);
    updateScore(scoreKeeper.score + points);
}

// Takes the new total, not a gain, and passes it to the score keeper, the record and the HUD so
// the three agree.
void GameController::updateScore(int newScore) {
    scoreKeeper.score = newScore;
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) record->Score = newScore;
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
}

// ---- Misses and health ----

void GameController::MissNote(int lane, int damage) {
    DecreaseHP(static_cast<float>(damage));
    if (MapData* stage = mapData.get())
        if (Character* me = stage->myPlayer.get()) me->MissNote(lane);
    // The voice goes quiet so the player hears the slip.
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 0);
    // Counted before the record and the HUD are refreshed, so both show this miss.
    scoreKeeper.Missed();
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) record->MissCount = scoreKeeper.missCount;
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
    // Only the lane is known here, so listeners must expect null in place of a box.
    onMissOrWrongTapBox.Invoke(nullptr);
}

// Takes health away unless the level cannot be lost, the undying time is running or a lucky item
// spares the loss. Each check returns before the bar is touched.
void GameController::DecreaseHP(float damage) {
    if (!health_rule::CanLose(notDie, IsUnDying())) return;
    // A boosting star that spares misses spares every loss that comes this way.
    LuckyItemManager* lucky = LuckyItemManager::ins();
    if (lucky && lucky->IsNotLoseHpWhenMissNote()) return;
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    // Kept to compare afterwards: a hit that leaves the bar where it was brings no star.
    const float before = bar->currentHealth;
    bar->Decrease(damage);
    // Only a real loss may bring a star.
    if (lucky && damage > 0 && bar->currentHealth < before) lucky->GenerateLuckyItem(LuckyItemType::LuckyStar);
}

bool GameController::IsUnDying() {
    MusicController* music = musicController.get();
    // The limit is in song time, not clock time: with undyingUntil at 42, a loss at 41.9 is spared
    // and one at 42 counts. Without music there is no protection.
    return music && music->GetCurrentTimePlay() < undyingUntil;
}

void GameController::HandleTouchSuccessNote(BoxBase* box) {
    if (!healthBar || !box) return;
    const MapData* stage = mapData.get();
    // The opponent's singing drains health only where a miss could: never through the protections.
    ApplyHealth(health_rule::ForHit(box->isOpponent, stage ? stage->enemyDamage : 0.0f,
                                    stage ? stage->minHPRemainWhenEnemyDamage : 0,
                                    health_rule::CanLose(notDie, IsUnDying())));
}

void GameController::ApplyHealth(const health_rule::Change& change) {
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    // The sign picks the direction. A gain loses its fraction, so 2.7 adds 2, while a loss is
    // passed on as a positive amount with its floor: -3 with floor 10 becomes Decrease(3, 10).
    // Zero does nothing.
    if (change.amount > 0) bar->Increase(static_cast<int>(change.amount));
    else if (change.amount < 0) bar->Decrease(-change.amount, change.floor);
}

TextScoreBonusEffect* GameController::GetTextScoreBonusEffect() {
    const engine::Object* source = nullptr;
    if (MapData* stage = mapData.get()) source = stage->textScoreBonusEffect.get();
    if (!source) {
        // Normally built by LoadGame already; this covers a call that comes before it, and the
        // template is then reused.
        if (!defaultTextEffect_) defaultTextEffect_ = TextScoreBonusEffect::CreateTemplate(object());
        source = defaultTextEffect_.get();
    }
    return TextScoreBonusEffect::Take(textTouchEffPool, source, worldGame ? worldGame.get() : object());
}

std::shared_ptr<GamePlayRecord> GameController::CreatePlayRecord(const std::string& songId, int week,
                                                                 const std::string& weekId, int difficulty) {
    return std::make_shared<GamePlayRecord>(songId, week, weekId, static_cast<DifficultMode>(difficulty));
}

void GameController::FillPlayRecord() {
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    if (!record) return;
    GamePlayRecord::Completion done;
    if (const LevelController* session = Session()) {
        done.gameMode = session->gameMode;
        done.noteDirection = session->gameNoteDirection;
        done.isTwoDravik = session->isModeTwoDravik;
        done.isClearWeek = session->IsClearWeek();
        done.isTryWeek = session->IsTryWeek();
    }
    // Fill goes first, and accuracy and top percent are set after it, so the values the screens
    // show are the ones that end up in the record.
    scoreKeeper.Fill(done, playerBoxPassCount);
    // The figures as the screens read them.
    done.accuracy = GetAccuracy();
    done.topPercent = GetTopPercent();
    record->Complete(done);
}

void GameController::PushFinishedGameActivity() {
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    if (!record) return;
    engine::Log::Info("PushFinishedGameActivity: " + record->ToString());
    // The message shares the record instead of copying it, so the record has to be filled before
    // this call, as FinishPlayRecord does.
    GameActivityCenter::Instance()->PushActivity(std::make_shared<GamePlayRecordMessage>(record));
}

void GameController::PushLostGameActivity() {
    FillPlayRecord();
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    if (!record) return;
    // Marked after the figures are complete and before the activity goes out, so its receivers
    // already see a lost play.
    record->MarkLost();
    GameActivityCenter::Instance()->PushActivity(std::make_shared<SongPlayActivity>(record));
}

void GameController::FinishPlayRecord() {
    // The order matters: the record is filled, then announced, and only then is the level declared
    // finished, so listeners to the end find complete figures.
    FillPlayRecord();
    PushFinishedGameActivity();
    FinishLevel();
}

void GameController::FinishLevel() {
    if (levelFinished_) return;
    // Set before the listeners run, so one that calls back into FinishLevel does not raise the
    // event a second time.
    levelFinished_ = true;
    onLevelFinished.Invoke();
}
