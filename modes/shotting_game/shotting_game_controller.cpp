/*
 * Runs a level in which a gun's sight, not lanes, decides which notes are hit. Loading swaps in
 * the level's own tap line, then places the chosen gun, which stays hidden until the stage's
 * openings are over. During play HandleTouch reads the trigger, or lets steer replace it, and runs
 * either a fire step or a release step. Both steps gather the notes in play and hand them to
 * shooting_fire with callbacks that act on the boxes and the gun.
 */
#include "modes/shotting_game/shotting_game_controller.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/task/task.h"
#include "engine/tween/sequence.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/scene_names.h"
#include "foundation/session/level_controller.h"
#include "modes/shotting_game/gun_controller.h"
#include "modes/shotting_game/shooting_aim.h"
#include "modes/shotting_game/shooting_fire.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "play/box_base.h"
#include "play/text_score_bonus_effect.h"
#include "services/ads/ads_manager.h"
#include "services/game_event_tracker.h"
#include "ui/kit/scene_loading.h"

void ShottingGameController::Start() {
    GameController::Start();
    if (LevelController* session = LevelController::ins.get()) session->gameMode = GameMode::FreePlayShottingGame;
    // The arrows steer the sight here; no key plays a lane.
    savedLaneKeys_.clear();
    // Each binding is saved before it is cleared, at the index of its lane, so OnDestroy can put
    // it back by position.
    for (int i = 0; i < engine::LaneKeys::count(); ++i) {
        savedLaneKeys_.push_back(engine::LaneKeys::Bindings(i));
        engine::LaneKeys::Bind(i, {});
    }
}

void ShottingGameController::OnDestroy() {
    for (size_t i = 0; i < savedLaneKeys_.size(); ++i) engine::LaneKeys::Bind(static_cast<int>(i), savedLaneKeys_[i]);
    savedLaneKeys_.clear();
    // The line's pulse is bound to the sprite as its target, so it is ended here along with the
    // level.
    if (engine::SpriteRenderer* tap = tapSprite_.get()) engine::Tweens::Kill(tap);
    GameController::OnDestroy();
}

void ShottingGameController::LoadLineSettings() {
    GameController::LoadLineSettings();
    // Set after the base call, so this height stands whatever the base has loaded.
    linePosY = GameConstants::SHOOTING_LINE_POS_Y;
}

engine::Task ShottingGameController::LoadTapArea() {
    // The stage's own tap area steps aside: the shooting line is the level's own, with the stage's notes.
    if (MapData* stage = mapData.get()) {
        // The default area is spared, since it is the one about to be used, and an area without a
        // parent is left as it is.
        if (engine::Object* own = stage->tapArea.get(); own && own != gDefaultTapArea.get() && own->parent())
            own->SetActive(false);
        stage->tapArea = gDefaultTapArea;
        stage->perfectArea = gDefaultTapArea;
    }
    co_await GameController::LoadTapArea();
    engine::Object* line = tTapArea.get();
    // A level without a line object still loads; it only goes without the pulse.
    if (!line) co_return;
    engine::SpriteRenderer* sprite = line->GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = line->GetComponentInChildren<engine::SpriteRenderer>(true);
    tapSprite_ = sprite;
    if (sprite) {
        // The tween callbacks hold a handle, not the pointer, because the sprite can be destroyed
        // while the pulse is running.
        engine::Handle<engine::SpriteRenderer> h(sprite);
        auto alpha = [h] { return h ? h->color.a : 1.0f; };
        auto setAlpha = [h](float a) {
            if (engine::SpriteRenderer* s = h.get()) s->color.a = a;
        };
        engine::Sequence pulse = engine::Tweens::NewSequence();
        pulse.Append(engine::Tweens::To(sprite, alpha, setAlpha, kTapLineAlphaLow, kTapLinePulseSeconds))
            .Append(engine::Tweens::To(sprite, alpha, setAlpha, 1.0f, kTapLinePulseSeconds));
        pulse.SetTarget(sprite);
        pulse.SetLoops(-1);
    }
    co_await engine::NextFrame{};
}

engine::Task ShottingGameController::LoadGame(std::shared_ptr<Song> song) {
    co_await GameController::LoadGame(std::move(song));
    // After a failed load there is no level to equip, so no gun is placed.
    if (isLoadFailed()) co_return;
    SetUpGun();
}

void ShottingGameController::SetUpGun() {
    guns_ = GunsConfig::Load(object());
    // An unknown id already falls back to the first gun, so null here means that no gun could be
    // had at all.
    const GunController* chosen = guns_ ? guns_->GetGunByID(PlayerCounters::currentGunId()) : nullptr;
    if (!chosen) {
        // No gun to draw: the sight still stands in the middle of the line and fires.
        engine::Log::Warning("The shooting level has no gun to place");
        return;
    }
    engine::Object* parent = gunContainerTrans ? gunContainerTrans.get() : object();
    GunController* gun = GunsConfig::Place(*chosen, parent);
    gun->object()->transform().SetPosition({0, 0, 0});
    gun->object()->transform().SetLocalScale(engine::Vec3::One());
    gun_ = gun;
    const float lineY = PerfectLineY(false);
    if (engine::Object* sight = gun->gunSightTrans.get()) {
        const engine::Vec3 p = sight->transform().position();
        // Only the height changes: the sight is lifted onto the shooting line and keeps its x and
        // depth.
        sight->transform().SetPosition({p.x, lineY, p.z});
    }
    gun->gunRestPosition = {GunController::kGunLocalPosition.x, lineY - kGunBelowLine, 0};
    const float h = mainCamera ? mainCamera->orthographicSize : 5.0f;
    // The sight's range is half the orthographic size to either side: a size of 5 gives -2.5 to
    // 2.5.
    gun->SetGunPosXConfig(-h / 2, h / 2);
    // Seen only once the stage's openings are over.
    gun->object()->SetActive(false);
    const MapData* stage = mapData.get();
    if (!stage || stage->listStartAnimation.empty()) {
        engine::Handle<ShottingGameController> self(this);
        // Waits about one frame, taking 1/60 of a second when deltaTime is zero. The handle covers
        // a level destroyed before the call comes.
        engine::Tweens::DelayedCall(engine::Time::deltaTime() > 0 ? engine::Time::deltaTime() : 1.0f / 60, [self] {
            if (ShottingGameController* level = self.get()) level->ShowGun();
        }).SetTarget(this);
    }
}

void ShottingGameController::ShowGun() {
    if (GunController* g = gun_.get()) g->object()->SetActive(true);
}

void ShottingGameController::OnStartAnimationsDone() {
    GameController::OnStartAnimationsDone();
    // A stage with openings shows the gun when they end (the gun is set up after them otherwise).
    if (gun_ && mapData && !mapData->listStartAnimation.empty()) ShowGun();
}

TextScoreBonusEffect* ShottingGameController::GetTextScoreBonusEffect() {
    TextScoreBonusEffect* effect = GameController::GetTextScoreBonusEffect();
    // The ordinary place is just above the lower line; the shooting line stands higher.
    if (effect) effect->object()->transform().SetPosition({0, PerfectLineY(false) + kTextAboveLine, 0});
    return effect;
}

// Without a gun or a sight the point falls back to x = 0 on the line, so firing still works with
// nothing drawn.
engine::Vec2 ShottingGameController::SightPoint() {
    const float lineY = PerfectLineY(false);
    const GunController* g = gun_.get();
    if (!g) return {0, lineY};
    const engine::Object* sight = g->gunSightTrans.get();
    if (!sight) return {0, lineY};
    const engine::Vec3 p = sight->transform().position();
    return {p.x, p.y};
}

// Boxes come in pool order, the tap pool first and then the tagged pools, and shooting_fire
// handles them in that order.
std::vector<BoxBase*> ShottingGameController::ShortNotesInPlay() {
    std::vector<BoxBase*> notes;
    ForEachUsedBox(boxSquarePool, [&](BoxBase* b) { notes.push_back(b); });
    // A tagged long note is held like the others, not shot like a tap.
    for (auto& [key, pool] : specialBoxPoolHash)
        ForEachUsedBox(pool, [&](BoxBase* b) {
            if (!b->IsLongNote()) notes.push_back(b);
        });
    return notes;
}

// The counterpart of ShortNotesInPlay: both walk the tagged pools and split them by IsLongNote, so
// a tagged box lands in exactly one of the two lists.
std::vector<BoxBase*> ShottingGameController::LongNotesInPlay() {
    std::vector<BoxBase*> notes;
    ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) { notes.push_back(b); });
    for (auto& [key, pool] : specialBoxPoolHash)
        ForEachUsedBox(pool, [&](BoxBase* b) {
            if (b->IsLongNote()) notes.push_back(b);
        });
    return notes;
}

// Only the first touch counts. A finger that goes down over the interface is remembered in
// ignoredFinger_ and neither fires nor releases until it lifts, even if it slides off the button.
// The space bar is read afterwards and can hold the trigger whatever the finger does, so held and
// released may both be true; the caller gives held priority.
bool ShottingGameController::ReadTrigger(bool& released) {
    released = false;
    bool held = false;
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (!touches.empty()) {
        const engine::Touch& first = touches.front();
        if (first.phase == engine::TouchPhase::Began) {
            // Every new first touch resets this, so a finger that starts on the playfield clears
            // an older ignored id.
            ignoredFinger_ = engine::EventSystem::IsPointerOverUI(first.fingerId) ? first.fingerId : -1;
        }
        const bool ended = first.phase == engine::TouchPhase::Ended || first.phase == engine::TouchPhase::Canceled;
        if (first.fingerId == ignoredFinger_) {
            if (ended) ignoredFinger_ = -1;
        } else if (ended) {
            released = true;
        } else {
            held = true;
        }
    }
    if (engine::Input::GetKey(SDLK_SPACE)) held = true;
    else if (engine::Input::GetKeyUp(SDLK_SPACE)) released = true;
    return held;
}

void ShottingGameController::HandleTouch() {
    bool released = false;
    bool held = ReadTrigger(released);
    // An installed steer replaces the player's trigger completely. The release is then worked out
    // from the last frame: held before and not now.
    if (steer) {
        held = steer(*this);
        released = triggerHeld_ && !held;
    }
    if (held) FireStep();
    else if (released || triggerHeld_) ReleaseStep();
    triggerHeld_ = held;
}

void ShottingGameController::FireStep() {
    shooting_fire::Field field;
    field.shortNotes = ShortNotesInPlay();
    field.longNotes = LongNotesInPlay();
    field.sight = SightPoint();
    field.noteHeight = GameConstants::DEFAULT_BOX_SIZE;
    // Faster notes get a wider margin: at the default speed it is 0.3, at twice that 0.6, and it
    // stops growing at 1.
    field.wideMargin = shooting_aim::WideMargin(boxSpeed, GameConstants::DEFAULT_BOX_SPEED);
    // The callbacks keep this raw pointer, which is fine because Fire calls them before this
    // function returns and nothing stores them.
    GunController* g = gun_.get();
    shooting_fire::Actions actions;
    actions.touch = [this](BoxBase* box) { TouchBox(box, 0, {0, 0}, {0, 0}); };
    actions.hold = [this](BoxBase* box) {
        if (!box->canTouchLong) return;
        // Passes how far the box lies below its line: with the line at 2 and the box at -1, that
        // is 3 units.
        box->longTouchedBox(PerfectLineY(box->isNoteDownToUp) - box->WorldY());
    };
    actions.release = [](BoxBase* box) { box->touchEnd(); };
    actions.shot = [g] {
        if (g) g->PlayShotEff();
    };
    actions.shotLoop = [g] {
        if (g) g->PlayShotEffLoop();
    };
    actions.stopLoop = [g] {
        if (g) g->StopShotEffLoop();
    };
    shooting_fire::Fire(field, actions);
}

// Only release and stopLoop are filled in, as those are the ones Release calls.
void ShottingGameController::ReleaseStep() {
    GunController* g = gun_.get();
    shooting_fire::Actions actions;
    actions.release = [](BoxBase* box) { box->touchEnd(); };
    actions.stopLoop = [g] {
        if (g) g->StopShotEffLoop();
    };
    shooting_fire::Release(LongNotesInPlay(), actions);
}

engine::Task ShottingGameController::GoToHomeCor() {
    co_await engine::WaitRealSeconds(1);
    // The event id belongs to the session, which this level does not own, so it is cleared before
    // leaving for the song list.
    if (LevelController* session = LevelController::ins.get()) session->eventId.clear();
    LeaveFor(SceneNames::SCENE_LEVEL_SELECT_SHOTTING_GAME);
}

// The mode's progression events are named "shooting", its keys "shotting".
const char* ShottingGameController::ProgressionPrefix() const { return GameEventTracker::kShootingSongIndexPrefix; }
