// Touches: which box a finger hits, the hit, the hold and the release, and the lane feedback.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/services/haptics.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "play/box_base.h"
#include "play/game_controller_detail.h"
#include "play/judging.h"
#include "play/record/game_play_record.h"
#include "play/tap_area_group_button.h"
#include "progress/boost/lucky_item_manager.h"
#include "ui/kit/image_animate.h"
#include "ui/kit/setting_controller.h"
#include "ui/kit/touch_effect.h"

using namespace game_controller_detail;

// touchLookBack_ is how far the boxes moved since the finger event, so it comes off a rising box
// and is added to a falling one. With 0.2, a rising box now at 1.0 is judged at 0.8 and a falling
// one at 1.2. Outside HandleTouch it is 0.
float GameController::BoxYAtTouch(const BoxBase* box) const {
    const float y = box->WorldY();
    return box->isNoteDownToUp ? y - touchLookBack_ : y + touchLookBack_;
}

// Works through the fingers one by one and gathers in current the boxes they press or hold. The
// range and judging helpers read the look back set for the finger in hand, so it must be computed
// before they run.
void GameController::HandleTouch() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (touches.empty()) {
        heldBoxObjects.clear();
        return;
    }
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    std::vector<BoxBase*> current;
    for (const engine::Touch& touch : touches) {
        const engine::Vec3 w = camera ? camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0})
                                      : engine::Vec3{touch.position.x, touch.position.y, 0};
        const engine::Vec2 world{w.x, w.y};
        // Judged where the boxes stood when the finger went down, moved or lifted, not where this
        // frame finds them; a finger that stays put has nothing new to judge.
        const double since =
            touch.phase == engine::TouchPhase::Stationary ? 0.0 : engine::Time::frameRealtime() - touch.time;
        // In the tutorial's hold the boxes stand still: they stood where they are.
        touchLookBackSeconds_ = gameState == GameState::PLAYING
                                    ? static_cast<float>(std::clamp(since, 0.0, kMaxTouchLookBackSeconds))
                                    : 0.0f;
        // The seconds are real time, so the time scale turns them into the game time the boxes
        // moved in. A speed of 5, a scale of 1 and 0.02 seconds give 0.1 units.
        touchLookBack_ = boxSpeed * engine::Time::timeScale() * touchLookBackSeconds_;
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                if (touch.source != engine::TouchSource::LaneKey && engine::EventSystem::IsPointerOverUI(touch.fingerId))
                    break;  // the touch belongs to the screen's buttons
                std::vector<BoxBase*> hit;
                std::vector<BoxBase*> found = getBoxTouched(world, false, false);
                // One press takes the first box in getBoxTouched's order, plus its linked partner;
                // others in range are left for further fingers.
                if (!found.empty()) {
                    BoxBase* first = found.front();
                    if (record) record->OnPressedLane(first->lane);
                    TouchBox(first, touch.fingerId, touch.position, world);
                    hit.push_back(first);
                    if (BoxBase* linked = first->relationshipBox.get(); linked && !linked->isTouched && linked->IsMustTouch()) {
                        TouchBox(linked, touch.fingerId, touch.position, world);
                        hit.push_back(linked);
                    }
                }
                HandleEmptyTap(world, hit);
                current.insert(current.end(), hit.begin(), hit.end());
                break;
            }
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // Touched long notes are asked for too, since isTouched would otherwise rule out
                // the very note being held.
                for (BoxBase* box : getBoxTouched(world, true, true)) {
                    HoldBox(box, touch.fingerId, world);
                    current.push_back(box);
                    if (BoxBase* linked = box->relationshipBox.get()) HoldBox(linked, touch.fingerId, world);
                }
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                for (BoxBase* box : getBoxTouched(world, false, true)) {
                    ReleaseBox(box, touch.fingerId);
                    if (BoxBase* linked = box->relationshipBox.get()) ReleaseBox(linked, touch.fingerId);
                }
                break;
        }
    }
    // Range checks and judging outside the loop must see the boxes where they stand now.
    touchLookBack_ = 0;
    touchLookBackSeconds_ = 0;
    // A finger that slid off its lane, or a long note that left the touch range, closes its hold.
    for (const auto& held : heldBoxObjects) {
        engine::Object* o = held.get();
        BoxBase* box = o ? o->GetComponent<BoxBase>() : nullptr;
        if (box && std::find(current.begin(), current.end(), box) == current.end()) box->touchEnd();
    }
    heldBoxObjects.clear();
    // Handles, because a box may be destroyed before the next frame reads the list, as
    // ResetBoxes(true) does.
    for (BoxBase* box : current) heldBoxObjects.emplace_back(box->object());
}

// Collects the boxes strictly in range first and, for a fresh press that found none, those in the
// wider near range. An exact hit thus beats a near one whatever their priorities. holdOnly leaves
// out short notes; includeHeld lets touched long notes through and turns the second pass off.
std::vector<BoxBase*> GameController::getBoxTouched(engine::Vec2 point, bool holdOnly, bool includeHeld) {
    // The finger's height is replaced by the line's, so its x alone picks the lane. IsPressLine
    // checks the height later, in TouchBox and HandleEmptyTap.
    const engine::Vec2 p{point.x, PerfectLineY(false)};
    std::vector<BoxBase*> found;
    auto add = [&](BoxBase* box) {
        if (std::find(found.begin(), found.end(), box) == found.end()) found.push_back(box);
    };
    if (!holdOnly)
        ForEachUsedBox(boxSquarePool, [&](BoxBase* b) {
            if (IsBoxInTouchRange(p, b, false, includeHeld)) add(b);
        });
    // Tagged long notes are held like the others.
    for (auto& [key, pool] : specialBoxPoolHash)
        ForEachUsedBox(pool, [&](BoxBase* b) {
            const bool isLong = b->IsLongNote();
            if ((!holdOnly || isLong) && IsBoxInTouchRange(p, b, isLong, includeHeld)) add(b);
        });
    ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) {
        if (IsBoxInTouchRange(p, b, true, includeHeld)) add(b);
    });
    if (!includeHeld && found.empty()) {
        if (!holdOnly) {
            ForEachUsedBox(boxSquarePool, [&](BoxBase* b) {
                if (!b->isMustTouchExactly && IsBoxNearTouchRange(p, b, false, false)) add(b);
            });
            for (auto& [key, pool] : specialBoxPoolHash)
                ForEachUsedBox(pool, [&](BoxBase* b) {
                    if (!b->isMustTouchExactly && IsBoxNearTouchRange(p, b, b->IsLongNote(), false)) add(b);
                });
        }
        ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) {
            if (!b->isMustTouchExactly && IsBoxNearTouchRange(p, b, true, false)) add(b);
        });
    }
    // A strict order: priority, then place in the container, then the running number.
    std::sort(found.begin(), found.end(), [](const BoxBase* a, const BoxBase* b) {
        // The lowest priorityCheckTouch comes first: a box with 0 beats one with 1 even if it
        // stands higher. boxID settles equal heights, so the choice doesn't depend on pool order.
        if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
        const float ay = a->transform().localPosition().y;
        const float by = b->transform().localPosition().y;
        if (ay != by) return ay < by;
        return a->boxID < b->boxID;
    });
    return found;
}

bool GameController::IsBoxInTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float half = GameConstants::DEFAULT_BOX_SIZE / 2;
    const float by = BoxYAtTouch(box);
    // The box reaches half a default box below its y and sizeY less that half above it. With a
    // default size of 2 and a sizeY of 6, that is 1 below and 5 above; std::max keeps at least 1
    // above for a short note.
    return std::fabs(point.x - box->WorldX()) <= BoxBase::SIZE_X && by - half <= point.y &&
           point.y <= by + std::max(half, box->sizeY - half) && !box->isOpponent &&
           ((isLongPool && includeHeld) || !box->isTouched);
}

bool GameController::IsBoxNearTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float half = GameConstants::DEFAULT_BOX_SIZE / 2;
    const float reach = GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow();
    const float by = BoxYAtTouch(box);
    // A long note gets the extra reach below its y but none above the top of its body.
    const float above = box->IsLongNote() ? 0.0f : reach;
    return std::fabs(point.x - box->WorldX()) <= BoxBase::SIZE_X + BoxBase::EXTRA_X && by - reach <= point.y &&
           point.y <= by + above + std::max(half, box->sizeY - half) && !box->isOpponent &&
           ((isLongPool && includeHeld) || !box->isTouched);
}

// The distance handed on is positive while the box was still below the line: a line at 3 and a box
// at 2.8 give 0.2. An opponent box skips touchedBox but is still remembered and announced through
// onTouchBox.
void GameController::TouchBox(BoxBase* box, int /*fingerIndex*/, engine::Vec2 /*point*/, engine::Vec2 worldPoint) {
    if (!box || !IsPressLine(worldPoint.y)) return;
    if (!box->isOpponent)
        box->touchedBox(PerfectLineY(box->isNoteDownToUp) - BoxYAtTouch(box),
                        boxsContainer ? boxsContainer->transform().localPosition().y : 0.0f);
    lastTouchedBoxObject = box->object();
    onTouchBox.Invoke(box);
}

void GameController::HoldBox(BoxBase* box, int /*fingerIndex*/, engine::Vec2 /*point*/) {
    // HandleTouch also sends linked boxes here without asking whether they are long notes, so
    // canTouchLong has to decide.
    if (!box || !box->canTouchLong) return;
    const float line = PerfectLineY(box->isNoteDownToUp);
    const float by = BoxYAtTouch(box);
    // The sign follows the direction, so the value is how far the box has gone past the line,
    // negative before it. A rising box at 3.5 with the line at 3 and a falling one at -3.5 with
    // the line at -3 both give 0.5.
    box->longTouchedBox(box->isNoteDownToUp ? by - line : line - by);
}

void GameController::ReleaseBox(BoxBase* box, int /*fingerIndex*/) {
    if (!box) return;
    box->touchEnd();
    lastTouchedBoxObject.reset();
    // Taken off last frame's list so the sweep at the end of HandleTouch doesn't call touchEnd on
    // it again.
    std::erase_if(heldBoxObjects, [box](const auto& h) { return h.get() == box->object(); });
}

// While HandleTouch runs a press, this grades the box's height at touch time; at other times
// touchLookBack_ is 0 and it grades the present height.
TouchedState GameController::GetTouchedState(BoxBase* box) {
    return judging::ResultFor(BoxYAtTouch(box), PerfectLineY(box->isNoteDownToUp), GetJudgeWindow());
}

void GameController::HandleEmptyTap(engine::Vec2 worldPoint, const std::vector<BoxBase*>& touched) {
    if (!touched.empty() || !IsPressLine(worldPoint.y)) return;
    // A press that catches a star is used up by it: no lane press, no wrong tap. A press that hit a
    // note has stopped above, so a star never takes a note's press.
    if (LuckyItemManager* lucky = LuckyItemManager::ins())
        if (lucky->HandleTouch(worldPoint.x, PerfectLineY(isNoteDownToUp), 0, isNoteDownToUp)) {
            PlayTouchAnim(GetLanePress(worldPoint.x), isNoteDownToUp);
            return;
        }
    const int lane = GetLanePress(worldPoint.x);
    if (lane < 0 || lane >= kLanes) return;
    // Every press counts for its nearest lane in the record, even one beside the lanes.
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) record->OnPressedLane(lane);
    // A press beside the lanes is no wrong tap.
    if (engine::Object* anchor = defaulBoxPos[static_cast<size_t>(lane)].get())
        if (std::fabs(anchor->transform().position().x - worldPoint.x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return;
    // One of the player's notes has passed untouched, in this lane or another, so the press is
    // taken as a late try and costs nothing.
    if (HasMissedBoxPending()) return;
    MissPressButton(lane, isNoteDownToUp);
}

// Picks the nearest anchor in x, however far away, or -1 when there is none. The strict comparison
// leaves a tie with the smaller index: a press at 0 between anchors at -0.5 and 0.5 gets the one
// looked at first.
int GameController::GetLanePress(float worldX) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < kLanes; ++i) {
        engine::Object* anchor = defaulBoxPos[static_cast<size_t>(i)].get();
        if (!anchor) continue;
        const float d = std::fabs(anchor->transform().position().x - worldX);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

bool GameController::HasMissedBoxPending() {
    BoxBase* pending = nullptr;
    ForEachUsedBox([&](BoxBase* box, bool) {
        if (!pending && !box->isOpponent && !box->isTouched && IsBoxPassTouchArea(box)) pending = box;
    });
    if (pending) engine::Log::Info("have box miss press " + pending->object()->ToString());
    return pending != nullptr;
}

// The animation plays for a forgiven press too; ghost tapping or the lucky item then ends it
// before MissNote. Without map data the loss is 1.
void GameController::MissPressButton(int lane, bool dir) {
    PlayTouchAnim(lane, dir);
    const LevelController* session = Session();
    if (session && session->isGhostTapping) return;
    if (const LuckyItemManager* lucky = LuckyItemManager::ins(); lucky && lucky->IsNotLoseHpWhenTouchWrong()) return;
    const MapData* stage = mapData.get();
    MissNote(lane, stage ? stage->hpReduceWhenPressWrong : 1);
}

// Raises the volume that OnBoxTriggerPrefectLine sets to 0 after missed boxes. Opponent boxes
// raise it too, but without vibration.
void GameController::TruePressButton(bool isOpponent) {
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 1);
    if (!isOpponent) engine::Haptics::Get().Play(engine::HapticStyle::Medium);
    timeSinceLastPress = 0;
}

bool GameController::isTriggerPerfect(BoxBase* box) {
    if (PerfectLineY(box->isNoteDownToUp) < box->WorldY()) return false;
    // Can be reached again and again for the same box; the flag on the box makes the repeats
    // return at once.
    OnBoxTriggerPrefectLine(box);
    return true;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    if (box->isTriggerPerfect) return;
    // One untouched box at the line may still be hit a little late, so the volume drops only when
    // the box before it was left untouched as well.
    if (!box->isTouched)
        if (BoxBase* previous = box->previousBox.get(); previous && !previous->isTouched)
            if (MusicController* music = musicController.get())
                if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 0);

    const float now = static_cast<float>(engine::Time::time());
    MapData* stage = mapData.get();
    auto firstOf = [&](bool opponentSide) -> Character* {
        if (!stage) return nullptr;
        std::vector<Character*> side = opponentSide ? stage->GetOpPlayer(box->noteTag) : stage->GetMyPlayer(box->noteTag);
        return side.empty() ? nullptr : side.front();
    };
    // Side and switch time change only when a character is found, so a side without one doesn't
    // start the waiting time.
    auto focus = [&](bool opponentSide) {
        if (Character* c = firstOf(opponentSide)) {
            isFocusOnOpponent = opponentSide;
            FocusCharacter(c);
            lastFocusSwitchTime = now;
        }
    };
    BoxBase* next = box->nextBox.get();
    const bool nextOtherSide = next && next->isOpponent != box->isOpponent;
    // How far the next box trails this one on their way (below it when they rise).
    const float gap = !next ? 0.0f : box->isNoteDownToUp ? box->WorldY() - next->WorldY() : next->WorldY() - box->WorldY();
    // A box with no previous one sets the focus right away. Later the focus moves ahead to the
    // next box's side if the sides differ, enough time has passed and the gap is wide: a falling
    // box at -3 with the next at 2 has a gap of 5.
    if (!box->previousBox || (nextOtherSide && now - lastFocusSwitchTime > GameConstants::MIN_TIME_CHANGE_FOCUS &&
                              gap > GameConstants::MIN_DISTANCE_CHANGE_FOCUS)) {
        focus(next ? next->isOpponent : box->isOpponent);
    } else if (isFocusOnOpponent != box->isOpponent && now - lastFocusSwitchTime > GameConstants::MIN_TIME_CHANGE_FOCUS) {
        // Catches up on a switch that was held back: the box at the line pulls the focus to its
        // own side, whatever the gap.
        focus(box->isOpponent);
    }
    box->isTriggerPerfect = true;
}

// The lower half of the world takes presses, 0 included. Moving this bound changes both hits and
// wrong taps.
bool GameController::IsPressLine(float worldY) { return worldY <= 0; }

engine::Object* GameController::GetPerfectArea(bool) { return tTapArea.get(); }

bool GameController::IsBoxTouchLine(BoxBase* box) {
    const float line = PerfectLineY(box->isNoteDownToUp);
    const float y = box->WorldY();
    return line - GameConstants::BOX_TOUCH_OFFSET <= y && y <= line + GameConstants::BOX_TOUCH_OFFSET;
}

// A lane out of range, such as the -1 from GetLanePress, gives null, which Dip and Rise accept, so
// callers needn't check it.
ImageAnimate* GameController::LaneAnimator(const std::vector<engine::Handle<ImageAnimate>>& list, int lane) {
    return lane >= 0 && lane < static_cast<int>(list.size()) ? list[static_cast<size_t>(lane)].get() : nullptr;
}

// The receptor dips and comes back (or stays down while held).
void GameController::Dip(ImageAnimate* a, float depth, bool loop, bool back) {
    if (!a) return;
    a->isLoop = loop;
    a->Play();
    engine::Object* o = a->object();
    // A tween still running on this receptor would pull it towards another height.
    engine::Tweens::Kill(o);
    engine::Handle<engine::Object> h(o);
    auto tween = engine::Tweens::LocalMoveY(o, depth, 0.1f);
    if (back)
        tween.OnComplete([h] {
            if (engine::Object* x = h.get()) engine::Tweens::LocalMoveY(x, 0, 0.1f);
        });
}

void GameController::Rise(ImageAnimate* a) {
    if (!a) return;
    a->Stop();
    engine::Tweens::Kill(a->object());
    engine::Tweens::LocalMoveY(a->object(), 0, 0.1f);
}

void GameController::PlayTouchAnim(int lane, bool withSecondArea) {
    Dip(LaneAnimator(listTouchEffect, lane), -0.18f, false, true);
    if (withSecondArea) Dip(LaneAnimator(listNoteTargetEffect, lane), 0.18f, false, true);
}

void GameController::PlayTouchAnimMiss(int lane, bool /*withSecondArea*/) {
    Dip(LaneAnimator(listTouchEffect, lane), -0.18f, false, true);
}

// The receptors stay displaced and looping. StopLoopTouchAnime needs the same lane and
// withSecondArea to bring both back.
void GameController::StartLoopTouchAnim(int lane, bool withSecondArea) {
    Dip(LaneAnimator(listTouchEffect, lane), -0.18f, true, false);
    if (withSecondArea) Dip(LaneAnimator(listNoteTargetEffect, lane), 0.18f, true, false);
}

void GameController::StopLoopTouchAnime(int lane, bool withSecondArea) {
    Rise(LaneAnimator(listTouchEffect, lane));
    if (withSecondArea) Rise(LaneAnimator(listNoteTargetEffect, lane));
}

namespace {

// The effect can be destroyed during the wait, so the handle is asked again before the return. The
// pool is a bare pointer and has to outlive the wait.
engine::Task ReturnToPoolAfter(engine::Handle<engine::Object> effect, ObjectPool* pool, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (engine::Object* o = effect.get()) pool->Return(o);
}

}  // namespace

void GameController::addTouchEffect(BoxBase* box, engine::Vec3 position, int index, engine::Object* effectTemplate) {
    if (!SettingController::IsShowNoteSplash()) return;
    // The caller's template comes first, then the map's tapEffect, then touchEffectTemplate.
    engine::Object* source = effectTemplate;
    if (!source) {
        MapData* stage = mapData.get();
        source = stage && stage->tapEffect ? stage->tapEffect.get() : touchEffectTemplate.get();
    }
    if (!source) return;
    const TouchEffect* kind = source->GetComponent<TouchEffect>();
    // Templates with the same id share one pool, and those without a TouchEffect share the default
    // one.
    ObjectPool& pool = touchEffectPoolHash[kind ? kind->id : std::string("default")];
    engine::Object* effect = pool.Get();
    if (!effect) {
        effect = engine::World::Instantiate(source, worldGame.get(), false);
        effect->SetActive(true);
        pool.Track(effect);
    }
    effect->transform().SetPosition(position);
    float seconds = 1;
    if (TouchEffect* splash = effect->GetComponent<TouchEffect>()) {
        splash->SetEffectDirection(box && box->isNoteDownToUp);
        splash->Play(index);
        seconds = splash->time;
    }
    StartTask(ReturnToPoolAfter(effect, &pool, seconds));
}

// The left and right tap-button groups show while a linked pair nears the line on their side.
void GameController::CheckAndUpdateTapAreaButtonGroup() {
    TapAreaGroupButton* groups = TapAreaGroupButton::ins.get();
    if (!groups) return;
    bool left = false;
    bool right = false;
    // One linked box strictly between -3 and 1 is enough for its side: lane 1 at -2 shows the left
    // group, lane 2 at 0.5 the right. At exactly 1 it doesn't count.
    auto look = [&](BoxBase* box) {
        if (!box->relationshipBox) return;
        const float y = box->WorldY();
        if (!(y > -3.0f && y < 1.0f)) return;
        (box->lane <= 1 ? left : right) = true;
    };
    ForEachUsedBox(boxSquarePool, look);
    ForEachUsedBox(boxSquareLongPool, look);
    groups->SetGroupLeftActive(left);
    groups->SetGroupRightActive(right);
}
