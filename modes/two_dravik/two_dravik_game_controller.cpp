/*
 * Runs a duel on one chart, where the notes of one half fall to a lower line and those of the
 * other rise to an upper one. A box's isNoteDownToUp picks its half, and with it the line,
 * container, exit and the direction of the comparisons. SetUpMatch builds matchStats_ once the
 * base load is done; presses, holds and wrong taps then add to it, and the health bar is redrawn
 * from its share. At the end the same totals feed the result screen and the play record.
 */
#include "modes/two_dravik/two_dravik_game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input/lane_keys.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/haptics.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "modes/two_dravik/two_dravik_game_play_record.h"
#include "modes/two_dravik/two_dravik_game_result.h"
#include "modes/two_dravik/two_dravik_health_bar.h"
#include "modes/two_dravik/two_dravik_keys.h"
#include "modes/two_dravik/tap_area_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/character.h"
#include "music/event_handler.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "play/box_base.h"
#include "play/judging.h"
#include "services/ads/ads_manager.h"
#include "services/banner_area.h"
#include "services/game_event_tracker.h"
#include "ui/kit/image_animate.h"

namespace {

// Null when there is no session; the helpers below then fall back to Player 1 and song 0.
LevelController* Session() { return LevelController::ins.get(); }

bool SelectPlayer1() {
    const LevelController* s = Session();
    return !s || s->isSelectPlayer1;
}

int SongIndex() {
    const LevelController* s = Session();
    return s ? s->currentSongId : 0;
}

// A box's position is the centre of its head, so half a box lies on either side of it. With a box
// size of 2, a body of sizeY 5 reaches 4 beyond that centre, and a short note of sizeY 2 reaches
// 1.
float HalfBox() { return GameConstants::DEFAULT_BOX_SIZE / 2; }

// How far a box reaches beyond its head along its body.
float Reach(const BoxBase* box) { return std::max(HalfBox(), box->sizeY - HalfBox()); }

}  // namespace

TwoDravikGameController::TwoDravikGameController() { isTwoDravikMode = true; }

void TwoDravikGameController::Start() {
    // Paired with Restore in OnDestroy, so the two-player key layout lasts only as long as this
    // level.
    TwoDravikKeys::Apply();
    GameController::Start();
}

void TwoDravikGameController::Update() {
    GameController::Update();
    // Repeated every frame after the base update, so the key points follow the camera as it moves
    // or zooms.
    UpdateUpperKeyPoints();
}

void TwoDravikGameController::OnMusicStarted() {
    if (engine::Object* card = keysCard.get()) card->SetActive(false);
}

void TwoDravikGameController::OnDestroy() {
    TwoDravikKeys::Restore();
    GameController::OnDestroy();
}

// Places each upper lane key at the screen point where its lane crosses the upper line, so that
// the key's press lands in the upper half.
void TwoDravikGameController::UpdateUpperKeyPoints() {
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    // A table shorter than two players' lanes does not hold the two-player layout, and the upper
    // lanes would index past its end.
    if (!camera || engine::LaneKeys::count() < TwoDravikKeys::kPlayers * TwoDravikKeys::kLanes) return;
    const float line = PerfectLineY(true);
    for (int i = 0; i < kLanes; ++i)
        if (engine::Object* anchor = defaulBoxPos2[static_cast<size_t>(i)].get()) {
            const engine::Vec3 screen = camera->WorldToScreenPoint({anchor->transform().position().x, line, 0});
            engine::LaneKeys::SetPoint(TwoDravikKeys::EngineLane(1, i), {screen.x, screen.y});
        }
}

// ---- Loading ----

void TwoDravikGameController::LoadLineSettings() {
    // The lines lie at equal distances on either side of y = 0, the height at which getBoxTouched
    // and HandleEmptyTap divide the halves. Moving one line alone would upset that split.
    linePosY = -GameConstants::TWO_DRAVIK_LINE_POS_Y;
    topLinePosY = GameConstants::TWO_DRAVIK_LINE_POS_Y;
    baseSpeed = GameConstants::TWO_DRAVIK_DEFAULT_BOX_SPEED;
}

void TwoDravikGameController::LoadCustomHealthBar(MapData*) {}

engine::Task TwoDravikGameController::LoadGame(std::shared_ptr<Song> song) {
    co_await GameController::LoadGame(std::move(song));
    // After a failed load matchStats_ stays null, which the methods that use it check for.
    if (isLoadFailed()) co_return;
    SetUpMatch();
}

// Builds both players' stats from the song's note counts and copes with a missing session, stage
// or music controller, since ShowResult may also call it late. The two swap flags cancel each
// other: both set gives true != true, so the counts are taken unswapped.
void TwoDravikGameController::SetUpMatch() {
    const LevelController* session = Session();
    const bool select1 = SelectPlayer1();
    // The sides as the boxes take them: the chart's player side, after the swaps.
    const bool swapped = (session && session->isSwapCharacter) != isDataSwap;
    // Without a music controller the summary keeps its default counts.
    SongNoteSummary summary;
    if (MusicController* music = musicController.get()) summary = music->GetSongDetail(swapped, boxSpeed);
    // Only the labels follow the choice of player. With Player 2 chosen the first stats are named
    // "Player 2" and "P2", but still take the player side's counts and myPlayer's icon.
    const std::string first = select1 ? "1" : "2";
    const std::string second = select1 ? "2" : "1";
    const MapData* stage = mapData.get();
    const Character* me = stage ? stage->myPlayer.get() : nullptr;
    const Character* op = stage ? stage->opPlayer.get() : nullptr;
    matchStats_ = std::make_unique<TwoDravikMatchStats>(
        std::make_unique<PlayerNoteStats>("Player " + first, "P" + first, summary.playerPieceCount,
                                          summary.playerNoteCount, me ? me->icon : nullptr),
        std::make_unique<PlayerNoteStats>("Player " + second, "P" + second, summary.opponentPieceCount,
                                          summary.opponentNoteCount, op ? op->icon : nullptr));
    // Draws the bar's opening share before anyone has hit a note.
    UpdateHealthShare();
    UpdateEventHandler();
}

void TwoDravikGameController::SetUpTapAreaLayers() {
    // Both lines get the same pair of orders; a line that is missing or has no TapAreaController
    // is passed over.
    for (engine::Object* area : {tTapArea.get(), tTapArea2.get()})
        if (TapAreaController* layers = area ? area->GetComponent<TapAreaController>() : nullptr) {
            layers->ChangeLayer1(kTapLayer1Order);
            layers->ChangeLayer2(kTapLayer2Order);
        }
}

void TwoDravikGameController::UpdateHealthShare() {
    if (!matchStats_) return;
    if (TwoDravikHealthBar* bar = twoDravikHealthBar.get()) bar->UpdateBar(matchStats_->HealthShare(), mapData.get());
}

void TwoDravikGameController::UpdateEventHandler() {
    Vorn::EventHandler* events = Vorn::EventHandler::ins.get();
    if (!events) return;
    // The items are changed in place through the reference, so the handler itself sees the new
    // type. Items without a note tag stay as they are.
    for (Vorn::NoteEventItem& item : events->noteEvents)
        if (!item.noteTag.empty()) {
            item.eventType = Vorn::NoteEventType::GENERATE_NOTE;
            item.ignoreGenerateNote = true;
        }
}

void TwoDravikGameController::OnStartAnimationsDone() {
    GameController::OnStartAnimationsDone();
    // Follows the base call, so that a banner shown there is hidden as well.
    AdsManager::Instance()->hideBannerView(true);
    if (BannerArea* area = BannerArea::ins.get()) area->Hide();
}

void TwoDravikGameController::ResumeGame() {
    GameController::ResumeGame();
    // Hidden again after each resume, once the base has finished, so this call has the last word
    // on the banner.
    AdsManager::Instance()->hideBannerView(true);
}

// ---- Halves ----

std::array<engine::Handle<engine::Object>, GameController::kLanes>& TwoDravikGameController::GetDefaultBoxPos(
    bool upper) {
    return upper ? defaulBoxPos2 : defaulBoxPos;
}

engine::Object* TwoDravikGameController::GetBoxsContainer(bool upper) {
    return upper ? boxsContainer2.get() : boxsContainer.get();
}

engine::Object* TwoDravikGameController::GetPerfectArea(bool upper) {
    return upper ? tTapArea2.get() : tTapArea.get();
}

void TwoDravikGameController::MoveBoxes() {
    const float step = boxSpeed * engine::Time::deltaTime();
    if (engine::Object* down = boxsContainer.get()) down->transform().Translate({0, -step, 0});
    if (engine::Object* up = boxsContainer2.get()) up->transform().Translate({0, step, 0});
}

void TwoDravikGameController::ScaleLinesToCamera(float oldSize, float newSize) {
    GameController::ScaleLinesToCamera(oldSize, newSize);
    // A zoom from 5 to 6 gives 1.2; an old size of zero leaves everything as it is instead of
    // dividing by it.
    const float r = oldSize > 0 ? newSize / oldSize : 1.0f;
    if (engine::Object* exit = bottom2Transform.get())
        exit->transform().SetLocalPosition(exit->transform().localPosition() * r);
    if (engine::Object* mask = spriteMask.get()) {
        // Size and position both scale, so the mask covers the same share of the view after the
        // zoom.
        mask->transform().SetLocalScale(mask->transform().localScale() * r);
        mask->transform().SetLocalPosition(mask->transform().localPosition() * r);
    }
}

void TwoDravikGameController::ResetBoxes(bool destroy) {
    GameController::ResetBoxes(destroy);
    // MoveBoxes has carried the upper container away from its origin; left there, it would shift
    // the notes of the next run.
    if (engine::Object* up = boxsContainer2.get()) up->transform().SetLocalPosition({});
}

// The margin asks for that much more travel past the line. With the line at -3 and a margin of
// 0.5, a falling box counts from -3.5 down; a rising one mirrors this above its line.
bool TwoDravikGameController::IsBoxOverLine(BoxBase* box, float margin) {
    const float line = PerfectLineY(box->isNoteDownToUp);
    return box->isNoteDownToUp ? box->WorldY() >= line + margin : box->WorldY() <= line - margin;
}

// True once the whole note, body and touch margin included, lies beyond the line. Falling to a
// line at -4 with a reach of 1 and a margin of 0.5, a box at -6 has passed, since -4.5 is below
// -4; at -5 it has not, since -3.5 is still above.
bool TwoDravikGameController::IsBoxPassTouchArea(BoxBase* box) {
    const float e = Reach(box);
    const float m = GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow();
    const float line = PerfectLineY(box->isNoteDownToUp);
    return box->isNoteDownToUp ? line < box->WorldY() - e - m : box->WorldY() + e + m < line;
}

// Waits for the full sizeY to clear the exit, so a long body does not vanish while its tail is in
// view. A falling box of sizeY 3 leaves an exit at -10 once it is at -13 or lower. With no exit
// object the answer is false.
bool TwoDravikGameController::isTriggerExitBottom1(BoxBase* box) {
    if (box->isNoteDownToUp) {
        engine::Object* exit = bottom2Transform.get();
        return exit && exit->transform().position().y <= box->WorldY() - box->sizeY;
    }
    engine::Object* exit = bottom1Transform.get();
    return exit && exit->transform().position().y >= box->WorldY() + box->sizeY;
}

// More than a test: reaching the line also lets the box move the focus. It keeps answering true on
// later calls, while the box's own flag stops the focus step from running twice.
bool TwoDravikGameController::isTriggerPerfect(BoxBase* box) {
    const float line = PerfectLineY(box->isNoteDownToUp);
    const bool reached = box->isNoteDownToUp ? line <= box->WorldY() : line >= box->WorldY();
    if (!reached) return false;
    OnBoxTriggerPrefectLine(box);
    return true;
}

// Decides whose character is in focus as a note crosses its line. The first note sets it, later
// ones may hand it on early to the side of the next note, and otherwise a note pulls it back to
// its own side. lastFocusSwitchTime keeps the later switches apart.
void TwoDravikGameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    if (box->isTriggerPerfect) return;
    const float now = static_cast<float>(engine::Time::time());
    MapData* stage = mapData.get();
    // When the side has no character for this tag, neither the focus nor its timer changes, so the
    // next note can try again.
    auto focus = [&](bool opponentSide) {
        if (!stage) return;
        std::vector<Character*> side = opponentSide ? stage->GetOpPlayer(box->noteTag) : stage->GetMyPlayer(box->noteTag);
        if (side.empty() || !side.front()) return;
        isFocusOnOpponent = opponentSide;
        FocusCharacter(side.front());
        lastFocusSwitchTime = now;
    };
    BoxBase* next = box->nextBox.get();
    const bool nextOtherSide = next && next->isOpponent != box->isOpponent;
    const float interval = GameConstants::TWO_DRAVIK_MIN_TIME_CHANGE_FOCUS;
    // A note with no previousBox skips the wait. A later one looks ahead only if the next note
    // belongs to the other side, the minimum time has passed and the two are far enough apart, so
    // quick exchanges do not throw the focus back and forth.
    if (!box->previousBox ||
        (nextOtherSide && now - lastFocusSwitchTime > interval &&
         std::fabs(next->WorldY() - box->WorldY()) > GameConstants::TWO_DRAVIK_MIN_DISTANCE_CHANGE_FOCUS)) {
        // The last note has no next one, so its own side is used.
        focus(next ? next->isOpponent : box->isOpponent);
    } else if (isFocusOnOpponent != box->isOpponent && now - lastFocusSwitchTime > interval) {
        focus(box->isOpponent);
    }
    // Set whether or not the focus moved, so each box gets a single chance.
    box->isTriggerPerfect = true;
}

// ---- Touches ----

std::vector<BoxBase*> TwoDravikGameController::getBoxTouched(engine::Vec2 point, bool holdOnly, bool includeHeld) {
    // The touch's height only picks the half; the note is judged where that half's line is.
    const bool upper = point.y >= 0;
    const engine::Vec2 q{point.x, PerfectLineY(upper)};
    std::vector<BoxBase*> found;
    // Keeps a box from being listed twice when more than one pass or pool offers it.
    auto add = [&](BoxBase* b) {
        if (b->isNoteDownToUp == upper && std::find(found.begin(), found.end(), b) == found.end()) found.push_back(b);
    };
    // Searches the pools with either the exact range or the wider near range. The near range
    // leaves out notes marked isMustTouchExactly and those already touched.
    auto pass = [&](bool near) {
        auto test = [&](BoxBase* b, bool isLong) {
            if (b->isNoteDownToUp != upper) return;
            if (near ? (!b->isMustTouchExactly && IsBoxNearTouchRange(q, b, isLong, false))
                     : IsBoxInTouchRange(q, b, isLong, includeHeld))
                add(b);
        };
        // With holdOnly set, only boxSquareLongPool is searched.
        if (!holdOnly) {
            ForEachUsedBox(boxSquarePool, [&](BoxBase* b) { test(b, false); });
            for (auto& [key, pool] : specialBoxPoolHash)
                ForEachUsedBox(pool, [&](BoxBase* b) {
                    if (!holdOnly || b->IsLongNote()) test(b, b->IsLongNote());
                });
        }
        ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) { test(b, true); });
    };
    pass(false);
    // The wider range is a fallback for a fresh press that hit nothing exactly; a held finger
    // never gets it.
    if (!includeHeld && found.empty()) pass(true);
    // The box nearest its line first, at equal priority.
    std::sort(found.begin(), found.end(), [upper](const BoxBase* a, const BoxBase* b) {
        // The lower priority number goes first. Within it, the furthest along wins: the lowest
        // falling note or the highest rising one. The box id settles equal heights, so the order
        // does not depend on which pool came first.
        if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
        const float ay = a->transform().localPosition().y;
        const float by = b->transform().localPosition().y;
        if (ay != by) return upper ? ay > by : ay < by;
        return a->boxID < b->boxID;
    });
    return found;
}

// The line has to lie between half a box ahead of the head and the end of the body behind it. For
// a falling note at -3 with a half box of 0.5 and a reach of 2, that is -3.5 to -1. A note already
// touched counts again only as a long one being held.
bool TwoDravikGameController::IsBoxInTouchRange(engine::Vec2 q, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float by = BoxYAtTouch(box);
    const float e = Reach(box);
    const bool inY = box->isNoteDownToUp ? by - e <= q.y && q.y <= by + HalfBox() : by - HalfBox() <= q.y && q.y <= by + e;
    return std::fabs(q.x - box->WorldX()) <= BoxBase::SIZE_X && inY && ((isLongPool && includeHeld) || !box->isTouched);
}

bool TwoDravikGameController::IsBoxNearTouchRange(engine::Vec2 q, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float by = BoxYAtTouch(box);
    const float e = Reach(box);
    const float m = GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow();
    // A long note gets no extra margin at its tail, only ahead of its head. For a falling head at
    // 0 with a margin of 0.5 and a reach of 1, a short note covers -0.5 to 1.5 and a long one -0.5
    // to 1.
    const float t = box->IsLongNote() ? 0.0f : m;
    const bool inY = box->isNoteDownToUp ? by - t - e <= q.y && q.y <= by + m : by - m <= q.y && q.y <= by + t + e;
    return std::fabs(q.x - box->WorldX()) <= BoxBase::SIZE_X + BoxBase::EXTRA_X && inY &&
           ((isLongPool && includeHeld) || !box->isTouched);
}

// Hands the box its signed distance from the line and its container's offset at the press. The
// sign depends on the half: 0.5 short of the line is -0.5 for a falling note and 0.5 for a rising
// one.
void TwoDravikGameController::TouchBox(BoxBase* box, int, engine::Vec2, engine::Vec2) {
    if (!box) return;
    engine::Object* container = GetBoxsContainer(box->isNoteDownToUp);
    box->touchedBox(PerfectLineY(box->isNoteDownToUp) - BoxYAtTouch(box),
                    container ? container->transform().localPosition().y : 0.0f);
    lastTouchedBoxObject = box->object();
}

// A wrong tap is charged only when the press hit no note, fell on a lane and no missed note is
// pending in that half.
void TwoDravikGameController::HandleEmptyTap(engine::Vec2 point, const std::vector<BoxBase*>& touched) {
    if (!touched.empty()) return;
    const bool upper = point.y >= 0;
    const int lane = GetLanePress(point.x);
    if (lane < 0 || lane >= kLanes) return;
    // A press beside the lanes is no wrong tap.
    if (engine::Object* anchor = GetDefaultBoxPos(upper)[static_cast<size_t>(lane)].get())
        if (std::fabs(anchor->transform().position().x - point.x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return;
    // A press that comes just after an untouched note has gone out of range costs nothing.
    if (HasMissedBoxInHalf(upper)) return;
    MissPressButton(lane, upper);
}

// Looks through all the pools for an untouched note of this half that is already past its range.
// The first one found is kept and named in the log.
bool TwoDravikGameController::HasMissedBoxInHalf(bool upper) {
    BoxBase* pending = nullptr;
    auto look = [&](BoxBase* box) {
        if (!pending && box->isNoteDownToUp == upper && !box->isTouched && IsBoxPassTouchArea(box)) pending = box;
    };
    ForEachUsedBox(boxSquarePool, look);
    for (auto& [key, pool] : specialBoxPoolHash) ForEachUsedBox(pool, look);
    ForEachUsedBox(boxSquareLongPool, look);
    if (pending) engine::Log::Info("have box miss press " + pending->object()->ToString());
    return pending != nullptr;
}

void TwoDravikGameController::MissPressButton(int lane, bool upper) {
    PlayTouchAnim(lane, upper);
    // The lane still dips before the match is set up; only the charge needs the stats.
    if (!matchStats_) return;
    // The upper half is the second player's when Player 1 took the main character.
    if (upper == SelectPlayer1()) matchStats_->AddSecondPlayerMiss();
    else matchStats_->AddFirstPlayerMiss();
    UpdateHealthShare();
}

// Turns the voice back up after HandleMissNote has silenced it.
void TwoDravikGameController::TruePressButton(bool) {
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 1);
    engine::Haptics::Get().Play(engine::HapticStyle::Medium);
    timeSinceLastPress = 0;
}

// The first player has the lower half when Player 1 was chosen and the upper half when Player 2
// was. MissPressButton divides the halves by the same rule, and the two must stay in step or hits
// and misses would go to different players.
bool TwoDravikGameController::IsFirstPlayerBox(const BoxBase* box) const {
    return box->isNoteDownToUp != SelectPlayer1();
}

void TwoDravikGameController::HandleTouchSuccessNote(BoxBase* box) {
    if (!box) return;
    // The grade is taken at the press and stored on the box before anything is counted.
    const TouchedState state = GetTouchedState(box);
    box->touchedState = state;
    box->isJudged = true;
    if (matchStats_) {
        // A long note's units come when its hold closes.
        const int units = box->IsLongNote() ? 0 : box->TotalTouchedNotes();
        if (IsFirstPlayerBox(box)) matchStats_->AddFirstPlayerHit(units, state);
        else matchStats_->AddSecondPlayerHit(units, state);
    }
    // The effect sits on the line and not at the note's own height, so an early or late hit still
    // bursts at the receptor.
    addTouchEffect(box, {box->WorldX(), PerfectLineY(box->isNoteDownToUp), 0}, box->lane, box->touchEffTemplate.get());
    UpdateHealthShare();
}

// Closes a hold. The press already counted the grade with zero units, so only units are added
// here. With sizeY 4 and a margin of 0.3, a hold of 3.8 earns every unit, since 4.1 reaches 4,
// while a hold of 2 earns the segments touched. The minimum keeps a note from giving more units
// than it has.
void TwoDravikGameController::HandleEndTouchSuccessNote(BoxBase* box) {
    if (!box || !matchStats_ || !box->IsLongNote()) return;
    // Let go within the touch range of its tail, the note was held through: all of its units, as the
    // side's total counts them; let go earlier, the segments held.
    const bool heldThrough =
        box->heldLength + GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow() >= box->sizeY;
    const int units = heldThrough ? box->TotalNoteUnits() : std::min(box->TotalNoteUnits(), box->TotalTouchedNotes());
    PlayerNoteStats& player = IsFirstPlayerBox(box) ? matchStats_->FirstPlayer() : matchStats_->SecondPlayer();
    player.AddUnits(units);
    UpdateHealthShare();
}

void TwoDravikGameController::HandleMissNote(BoxBase* box) {
    // The voice of the side that missed goes quiet, and its character shows the miss; nobody is charged.
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 0);
    MapData* stage = mapData.get();
    if (!stage) return;
    // myPlayer sings for the first player and opPlayer for the second, whichever half each one
    // has.
    Character* singer = IsFirstPlayerBox(box) ? stage->myPlayer.get() : stage->opPlayer.get();
    if (singer) singer->MissNote(box->lane);
}

// Each half has its own list of receptors, and they dip the way its notes travel: 0.18 up above,
// 0.18 down below.
void TwoDravikGameController::PlayTouchAnim(int lane, bool upper) {
    if (upper) Dip(LaneAnimator(listNoteTargetEffect, lane), 0.18f, false, true);
    else Dip(LaneAnimator(listTouchEffect, lane), -0.18f, false, true);
}

void TwoDravikGameController::StartLoopTouchAnim(int lane, bool upper) {
    if (upper) Dip(LaneAnimator(listNoteTargetEffect, lane), 0.18f, true, false);
    else Dip(LaneAnimator(listTouchEffect, lane), -0.18f, true, false);
}

void TwoDravikGameController::StopLoopTouchAnime(int lane, bool upper) {
    // Has to pick the same list as StartLoopTouchAnim, or the receptor that was pressed down would
    // not rise.
    Rise(LaneAnimator(upper ? listNoteTargetEffect : listTouchEffect, lane));
}

// ---- The end ----

std::shared_ptr<GamePlayRecord> TwoDravikGameController::CreatePlayRecord(const std::string& songId, int week,
                                                                          const std::string& weekId, int difficulty) {
    // The cast checks nothing, so the number passed in must be a DifficultMode value.
    return std::make_shared<TwoDravikGamePlayRecord>(songId, week, weekId, static_cast<DifficultMode>(difficulty));
}

void TwoDravikGameController::PushFinishedGameActivity() {
    // The record tells the match as both players played it, not the one-player counters nobody fed.
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord(); record && matchStats_) {
        const PlayerNoteStats& a = matchStats_->FirstPlayer();
        const PlayerNoteStats& b = matchStats_->SecondPlayer();
        record->PerfectCount = a.perfect + b.perfect;
        record->GoodCount = a.good + b.good;
        record->CoolCount = a.cool + b.cool;
        record->MissCount = a.miss + b.miss;
        record->Score = a.Score() + b.Score();
        const int total = a.TotalNotes() + b.TotalNotes();
        // Each side is held at zero on its own, so a negative count on one does not eat into the
        // other's hits.
        const int hits = std::max(0, a.hit) + std::max(0, b.hit);
        // A percentage cut, not rounded, to two decimals: 2 hits of 3 give 0.6666..., floored to
        // 6666 and then 66.66. It is capped at 100, and a match without notes gives 0.
        record->Accuracy = total > 0 ? std::floor(std::min(1.0f, static_cast<float>(hits) / total) * 10000) / 100 : 0.0f;
        // The perfect share divides by NoteCount, where the accuracy divides by TotalNotes: 30
        // perfects in 40 notes give 75.
        const int notes = a.NoteCount() + b.NoteCount();
        record->TopPercent = GamePlayRecord::TopPercentOf(
            record->Accuracy, notes > 0 ? 100.0f * static_cast<float>(a.perfect + b.perfect) / notes : 0.0f);
    }
    // Comes last, so the base works on the record as filled in above.
    GameController::PushFinishedGameActivity();
}

void TwoDravikGameController::EndAnimationEnd() {
    AudioManager2::Instance()->StopBGM();
    canStartPlay = true;
    if (MapData* stage = mapData.get(); stage && stage->musicInst)
        AudioManager2::Instance()->PlayBGMusic(stage->musicInst, true);
    LevelController* session = Session();
    if (session) session->ResetBoostEffect();
    AdsManager::Instance()->showBannerView(false);
    // Outside free play the result comes at once with no interstitial. A missing session takes the
    // advertisement route, as free play does.
    if (session && session->gameMode != GameMode::FreePlay) {
        ShowResultOnce();
        return;
    }
    // The result comes after the interstitial closes, and at once when none is shown.
    engine::Handle<TwoDravikGameController> self(this);
    AdsManager::Instance()->ShowAdsAndLoading(
        true,
        [self](bool shown) {
            if (TwoDravikGameController* level = self.get(); level && !shown) level->ShowResultOnce();
        },
        [self] {
            if (TwoDravikGameController* level = self.get()) level->ShowResultOnce();
        });
}

void TwoDravikGameController::ShowResultOnce() {
    // The two advertisement callbacks can both lead here, so the flag goes up before the result is
    // shown; the screen appears once and the record is finished once.
    if (resultShown_) return;
    resultShown_ = true;
    ShowResult();
}

void TwoDravikGameController::ShowResult() {
    // If the load never got as far as the match, it is built now, since the lines below use the
    // stats unchecked.
    if (!matchStats_) SetUpMatch();
    // Computed before the screen reads the stats.
    matchStats_->ComputeResult();
    if (TwoDravikGameResult* screen = twoDravikGameResult.get()) screen->Show(*matchStats_);
    FinishPlayRecord();
}

// Replays by loading the scene anew instead of resetting this one in place.
void TwoDravikGameController::OnReplayButtonClicked() { LoadScene(SCENE_GAME_TWO_DRAVIK); }

engine::Task TwoDravikGameController::GoToHomeCor() {
    // Counts real time, so a stopped game clock does not hold up the way home.
    co_await engine::WaitRealSeconds(1);
    // Cleared before the scene changes, so the session no longer says the duel is on when the next
    // scene reads it.
    if (LevelController* session = Session()) session->isModeTwoDravik = false;
    LeaveTo(SCENE_LEVEL_SELECT_TWO_DRAVIK);
}

// ---- Analytics ----

void TwoDravikGameController::TrackLevelStart() {
    // Start, complete and fail build their id from the same prefix and song index; change one
    // alone and its events no longer match the others. Without a session the index is 0.
    GameEventTracker::Instance().customGameEvent->ProgressionStart(
        GameEventTracker::ProgressionId(GameEventTracker::kTwoDravikSongIndexPrefix, SongIndex()));
}

void TwoDravikGameController::TrackLevelComplete() {
    GameEventTracker::Instance().customGameEvent->ProgressionComplete(
        GameEventTracker::ProgressionId(GameEventTracker::kTwoDravikSongIndexPrefix, SongIndex()), scoreKeeper.score);
}

void TwoDravikGameController::TrackLevelFail() {
    GameEventTracker::Instance().customGameEvent->ProgressionFail(
        GameEventTracker::ProgressionId(GameEventTracker::kTwoDravikSongIndexPrefix, SongIndex()), scoreKeeper.score);
}
