#include "modes/lumbo/lumbo_game_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/task/task.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "foundation/game_constants.h"
#include "foundation/scene_names.h"
#include "foundation/session/level_controller.h"
#include "modes/lumbo/lumbo_game_manager.h"
#include "modes/lumbo/lumbo_game_ui.h"
#include "modes/lumbo/lumbo_music_controller.h"
#include "modes/lumbo/lumbo_platform.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/song.h"
#include "play/camera_focus.h"
#include "play/health_bar.h"
#include "play/health_rule.h"
#include "play/text_score_bonus_effect.h"
#include "progress/boost/lucky_item_manager.h"
#include "services/game_event_tracker.h"

namespace Lumbo {

LumboMusicController* LumboGameController::lumboMusic() const {
    return dynamic_cast<LumboMusicController*>(musicController.get());
}

LumboGameManager* LumboGameController::manager() const { return LumboGameManager::ins.get(); }

// ---- The track's questions ----

LumboNoteRecord* LumboGameController::GetNextNote(bool mustHit) {
    LumboMusicController* music = lumboMusic();
    return music ? music->GetNextNote(mustHit) : nullptr;
}

LumboNoteRecord* LumboGameController::GetNextNoteTemp(bool mustHit) {
    LumboMusicController* music = lumboMusic();
    return music ? music->GetNextNoteTemp(mustHit) : nullptr;
}

LumboNoteRecord* LumboGameController::GetOpNoteByTime(float time, bool mustHit) {
    LumboMusicController* music = lumboMusic();
    return music ? music->GetOpNoteByTime(time, mustHit) : nullptr;
}

float LumboGameController::CurrentSongTime() const {
    MusicController* music = musicController.get();
    return music ? music->GetCurrentTimePlay() : 0.0f;
}

float LumboGameController::BallSpeed() const {
    const LumboGameManager* m = manager();
    const Player* ball = m ? m->player.get() : nullptr;
    return ball ? ball->SpeedMoving : LumboConstants::DEFAULT_BALL_SPEED;
}

float LumboGameController::BallDepth() const {
    const LumboGameManager* m = manager();
    const Player* ball = m ? m->player.get() : nullptr;
    return ball ? ball->transform().localPosition().z : 0.0f;
}

// ---- The singers ----

Character* LumboGameController::MainSinger(bool isPlayer) const {
    const MapData* map = mapData.get();
    if (!map) return nullptr;
    return isPlayer ? map->myPlayer.get() : map->opPlayer.get();
}

void LumboGameController::PlayCharacterSing(int lane, bool isPlayer) {
    if (Character* c = MainSinger(isPlayer)) c->Sing(lane);
}

void LumboGameController::PlayCharacterSingLongStart(int lane, bool isPlayer) {
    if (Character* c = MainSinger(isPlayer)) c->SingLongStart(lane);
}

void LumboGameController::PlayCharacterSingLongEnd(int lane, bool isPlayer) {
    if (Character* c = MainSinger(isPlayer)) c->SingLongEnd(lane);
}

void LumboGameController::PlayCharacterMiss(int lane, bool isPlayer) {
    if (Character* c = MainSinger(isPlayer)) c->MissNote(lane);
}

void LumboGameController::FocusSide(bool playerSide, const LumboNoteRecord& record) {
    const MapData* map = mapData.get();
    if (!map) return;
    const std::vector<Character*> side = playerSide ? map->GetMyPlayer(record.tag) : map->GetOpPlayer(record.tag);
    focusedOnPlayer_ = playerSide;
    FocusCharacter(side.empty() ? nullptr : side.front());
    lastFocusTime_ = static_cast<float>(engine::Time::time());
}

std::optional<bool> LumboGameController::FocusTarget(const LumboNoteRecord& record, bool isMustHit,
                                                     bool focusedOnPlayer, float secondsSinceFocus) {
    const bool canMove = secondsSinceFocus > GameConstants::MIN_TIME_CHANGE_FOCUS;
    auto playerSide = [isMustHit](const LumboNoteRecord& r) { return r.isMustHit == isMustHit; };
    const bool mine = playerSide(record);
    // The first record shows who sings first.
    if (!record.previous) return record.next ? playerSide(*record.next) : mine;
    // The turn passes to the other side next: the camera goes ahead to it.
    if (record.next && playerSide(*record.next) != mine && canMove) return playerSide(*record.next);
    if (focusedOnPlayer != mine && canMove) return mine;
    return std::nullopt;
}

void LumboGameController::OnBoxTriggerPrefectLine(LumboNoteRecord& record) {
    if (record.isPerfectLineHandled) return;
    const float sinceFocus = static_cast<float>(engine::Time::time()) - lastFocusTime_;
    if (const std::optional<bool> side = FocusTarget(record, isMustHit, focusedOnPlayer_, sinceFocus))
        FocusSide(*side, record);
    record.isPerfectLineHandled = true;
}

void LumboGameController::MissPressButton(int lane, bool /*isNoteDownToUp*/) {
    const LevelController* session = LevelController::ins.get();
    if (session && session->isGhostTapping) return;
    if (const LuckyItemManager* lucky = LuckyItemManager::ins(); lucky && lucky->IsNotLoseHpWhenTouchWrong()) return;
    const MapData* map = mapData.get();
    MissNote(lane, map ? map->hpReduceWhenPressWrong : 1);
}

void LumboGameController::ScoreLanding(int points, TouchedState state) {
    AddScore(points);
    PlayBoxTouchedEffectTextByState(state);
}

// ---- The ball's questions ----

bool LumboGameController::IsPaused() const { return gameState == GameState::PAUSE; }

bool LumboGameController::IsPlaying() const { return gameState == GameState::PLAYING; }

engine::Vec3 LumboGameController::PlatformPosition(const LumboPlatform& platform) const {
    const LumboGameManager* m = manager();
    const Platform* view = m ? m->ViewOf(platform) : nullptr;
    if (!view) return platform.position;
    const engine::Vec3 at = view->transform().position();
    return {at.x, platform.position.y, platform.position.z};
}

void LumboGameController::OnLanded(const LumboLanding& landing) {
    const LumboPlatform& platform = *landing.platform;
    LumboGameManager* m = manager();
    if (Platform* view = m ? m->ViewOf(platform) : nullptr) view->Hit(landing.perfect);
    LumboNoteRecord* record = platform.noteData;
    // The first platform and those after the last note carry nothing to sing or score.
    if (!record) return;
    const int lane = LaneOf(*record);
    switch (landing.sing) {
        case LumboSing::Sing: PlayCharacterSing(lane, true); break;
        case LumboSing::SingLongStart: PlayCharacterSingLongStart(lane, true); break;
        case LumboSing::SingLongEnd: PlayCharacterSingLongEnd(lane, true); break;
        case LumboSing::None: break;
    }
    if (m) m->AddScore(landing.distance);
    if (HealthBar* bar = healthBar.get()) bar->Increase(static_cast<int>(health_rule::ForHit(false, 0, 0, true).amount));
    TruePressButton(false);
    countBoxPass(true);
    OnBoxTriggerPrefectLine(*record);
}

void LumboGameController::OnFellThrough(const LumboPlatform& missed) {
    LumboGameManager* m = manager();
    if (Platform* back = m ? m->BackOf(missed) : nullptr) back->PlayFailEff();
    LumboNoteRecord* record = missed.noteData;
    if (!record) return;
    const int lane = LaneOf(*record);
    OnBoxTriggerPrefectLine(*record);
    MissPressButton(lane, false);
    PlayCharacterMiss(lane, true);
}

void LumboGameController::OnRevived(const LumboPlatform& platform, float songTime) {
    LumboGameManager* m = manager();
    if (Platform* view = m ? m->ViewOf(platform) : nullptr) view->swinging = false;
    if (MusicController* music = musicController.get()) music->SetTimePlayMusic(songTime);
}

// ---- Life cycle ----

void LumboGameController::Start() {
    if (LevelController* session = LevelController::ins.get()) session->gameMode = GameMode::LumboFreePlay;
    // The arrows steer the ball here; no key plays a lane.
    savedLaneKeys_.clear();
    for (int i = 0; i < engine::LaneKeys::count(); ++i) {
        savedLaneKeys_.push_back(engine::LaneKeys::Bindings(i));
        engine::LaneKeys::Bind(i, {});
    }
    GameController::Start();
}

void LumboGameController::OnDestroy() {
    for (size_t i = 0; i < savedLaneKeys_.size(); ++i) engine::LaneKeys::Bind(static_cast<int>(i), savedLaneKeys_[i]);
    savedLaneKeys_.clear();
    if (engine::Object* bg = background.get()) engine::Tweens::Kill(bg);
    GameController::OnDestroy();
}

void LumboGameController::RefreshHud() {
    GameUI* ui = hud.get();
    MusicController* music = musicController.get();
    if (!ui || !music) return;
    if (scoreKeeper.score != hudScore_) ui->UpdateScoreUI(hudScore_ = scoreKeeper.score);
    if (const int stars = music->GetGameStarByNotePass(0); stars != hudStars_) ui->UpdateStarUI(hudStars_ = stars);
    const float length = music->songLength;
    ui->UpdateProgressStar(length > 0 ? std::clamp(music->GetCurrentTimePlay() / length, 0.0f, 1.0f) : 0.0f);
}

void LumboGameController::Update() {
    RefreshHud();
    LumboGameManager* m = manager();
    if (Player* ball = m ? m->player.get() : nullptr) ball->SetSteerAxis(IsPlaying() ? LumboKeySteerAxis() : 0.0f);
    if (!IsPlaying()) return;
    LumboMusicController* music = lumboMusic();
    if (!music) return;
    if (music->CheckEndSong()) {
        EndSong();
        if (Player* ball = m ? m->player.get() : nullptr) ball->StopMoving();
        return;
    }
    LumboNoteRecord* record = music->GetOpNoteByTime(music->GetCurrentTimePlay(), isMustHit);
    if (!record) return;
    const int lane = LaneOf(*record);
    if (record->length <= 2 * LumboConstants::SEGMENT_UNIT_TIME) PlayCharacterSing(lane, false);
    else if (!record->isContinuation) PlayCharacterSingLongStart(lane, false);
    else if (record->isLastSegment) PlayCharacterSingLongEnd(lane, false);
    PlayCharacterSing(lane, false);
    TruePressButton(true);
    OnBoxTriggerPrefectLine(*record);
}

engine::Task LumboGameController::LoadGame(std::shared_ptr<Song> song) {
    co_await GameController::LoadGame(song);
    if (isLoadFailed()) co_return;
    if (MapData* map = mapData.get()) {
        map->transform().SetLocalScale(map->transform().localScale() * kMapScale);
        AlignFeet();
    }
    // No note travels to a line here: the music starts right after the countdown.
    distanceMoving = 0;
    timeMoving = 0;
    LumboGameManager* m = manager();
    if (Player* ball = m ? m->player.get() : nullptr) {
        const LevelController* session = LevelController::ins.get();
        const float multiple = song ? song->GetSpeedMultiple(static_cast<int>(session ? session->gameDifficultMode
                                                                                      : DifficultMode::normal))
                                    : 1.0f;
        const LumboMusicController* music = lumboMusic();
        ball->ChangeSpeed(music ? music->lumboData.speedOffset : 0.0f, multiple,
                          session ? session->GetBoostSpeedRate() : 1.0f);
    }
    isMustHit = true;
    const LevelController* session = LevelController::ins.get();
    if (LumboMusicController* music = lumboMusic(); music && session && session->isSwapCharacter != isDataSwap)
        music->lumboData.MirrorSides();
    if (m) {
        m->SetUp(*this);
        m->InitGame();
    }
}

void LumboGameController::AlignFeet() {
    MapData* map = mapData.get();
    const engine::Object* feet = characterFootTrans.get();
    if (!map || !feet) return;
    float lowest = 9999;
    auto consider = [&lowest](const Character* c) {
        if (c) lowest = std::min(lowest, c->GetFootPosition().y);
    };
    consider(map->myPlayer.get());
    consider(map->opPlayer.get());
    consider(map->girlFriendPlayer.get());
    for (const auto& c : map->myPlayers) consider(c.get());
    for (const auto& c : map->opPlayers) consider(c.get());
    const float raise = feet->transform().position().y - lowest;
    // Raised to stand on the line, never lowered.
    if (lowest < 9999 && raise > 0) map->transform().Translate({0, raise, 0});
}

engine::Task LumboGameController::LoadTapArea() {
    // No tap line and no note skin in this mode.
    co_await engine::NextFrame{};
}

void LumboGameController::ScaleLinesToCamera(float oldSize, float newSize) {
    engine::Object* bg = background.get();
    if (!bg || oldSize <= 0) return;
    const float r = newSize / oldSize;
    bg->transform().SetLocalScale(bg->transform().localScale() * r);
    bg->transform().SetLocalPosition(bg->transform().localPosition() * r);
}

void LumboGameController::OnMusicStarted() {
    if (LumboGameManager* m = manager()) m->StartGame();
}

TextScoreBonusEffect* LumboGameController::GetTextScoreBonusEffect() {
    const engine::Object* source = nullptr;
    if (MapData* stage = mapData.get()) source = stage->textScoreBonusEffect.get();
    const bool fresh = textTouchEffPool.freeCount() == 0;
    TextScoreBonusEffect* effect = GameController::GetTextScoreBonusEffect();
    if (!effect || !fresh) return effect;
    // A new one floats above the singers' feet, larger than in the falling level.
    const engine::Vec3 t = source ? source->transform().position() : engine::Vec3{};
    const float feet = characterFootTrans ? characterFootTrans->transform().position().y : 0.0f;
    if (engine::Object* bg = background.get()) effect->object()->SetParent(bg, true);
    effect->object()->transform().SetPosition({t.x, feet + kTextAboveFeet, t.z});
    effect->object()->transform().SetLocalScale(engine::Vec3::One() * kTextScale);
    return effect;
}

void LumboGameController::FocusCharacter(Character* character) {
    if (isFocusingObject) return;
    focusedCharacter = character;
    timeSinceLastPress = 0;
    engine::Object* bg = background.get();
    if (!bg) return;
    engine::Tweens::Kill(bg);
    const engine::Vec3 at = bg->transform().position();
    float target = 0;
    if (character && !isFocusLocked) target = at.x - CameraFocus(*this).FocusPoint(*character).x;
    // Along x only: the stage keeps its height.
    engine::Tweens::Move(bg, {target, at.y, at.z}, kFocusSeconds);
}

void LumboGameController::PauseGame() {
    GameController::PauseGame();
    if (gameState != GameState::PAUSE) return;
    LumboGameManager* m = manager();
    if (Player* ball = m ? m->player.get() : nullptr) ball->Revive();
}

void LumboGameController::Revival(bool halfHealth) {
    GameController::Revival(halfHealth);
    LumboGameManager* m = manager();
    if (Player* ball = m ? m->player.get() : nullptr) ball->Revive();
}

void LumboGameController::PreGameOver() {
    const bool wasOver = gameState == GameState::GAME_OVER;
    GameController::PreGameOver();
    // A level that cannot be lost (the tutorial) goes on rolling.
    if (wasOver || gameState != GameState::GAME_OVER) return;
    LumboGameManager* m = manager();
    if (Player* ball = m ? m->player.get() : nullptr) ball->StopMoving();
}

engine::Task LumboGameController::GoToHomeCor() {
    co_await engine::WaitRealSeconds(1);
    if (LevelController* session = LevelController::ins.get()) session->eventId.clear();
    LeaveFor(SceneNames::SCENE_LEVEL_SELECT_LUMBO);
}

const char* LumboGameController::ProgressionPrefix() const { return GameEventTracker::kLumboSongIndexPrefix; }

}  // namespace Lumbo
