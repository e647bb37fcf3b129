/*
 * Carries one note through its life on screen: placed from a pool, drawn as a head with an
 * optional long body, touched or missed, then handed back to the pool. initBox clears the last
 * placement and picks the lane's pictures, and setScaleBox then sizes them. Update watches for the
 * miss, the line and the exit, while touchedBox, longTouchedBox and touchEnd follow a hit from
 * press to release. The flags isTouched, touchEnded, isTriggerMissed and hasExitedBottom make each
 * of those steps happen once per placement. Scoring, health and lane animations are left to the
 * level.
 */
#include "play/box_base.h"

#include <algorithm>
#include <cmath>

#include "engine/services/haptics.h"
#include "foundation/game_constants.h"
#include "foundation/object_pool.h"
#include "music/character.h"
#include "music/event_handler.h"
#include "music/map_data.h"
#include "play/game_controller.h"
#include "play/health_rule.h"
#include "ui/kit/image_animate.h"

namespace {

// Whole units of a float ratio that should land on an integer: 3.2 / 1.6 is 2, not a hair above.
int CeilUnits(float value) { return static_cast<int>(std::ceil(value - 1e-4f)); }

// Null for a lane outside the list, which makes SetSprite leave the renderer's current picture
// alone.
const engine::SpritePtr* At(const std::vector<engine::SpritePtr>& list, int lane) {
    return lane >= 0 && lane < static_cast<int>(list.size()) ? &list[static_cast<size_t>(lane)] : nullptr;
}

void SetSprite(engine::SpriteRenderer* r, const std::vector<engine::SpritePtr>& list, int lane) {
    if (!r) return;
    if (const engine::SpritePtr* s = At(list, lane)) r->SetSprite(*s);
}

void SetVisible(engine::SpriteRenderer* r, bool shown) {
    if (r) r->SetVisible(shown);
}

// Empty without a level or map. Callers check each entry, as the list may hold nulls.
std::vector<Character*> Singers(const BoxBase& box) {
    GameController* level = box.gameController.get();
    MapData* map = level ? level->mapData.get() : nullptr;
    if (!map) return {};
    return box.isOpponent ? map->GetOpPlayer(box.noteTag) : map->GetMyPlayer(box.noteTag);
}

}  // namespace

// Points the part handles at the clone's own children; otherwise a clone would move and hide the
// parts of the box it was copied from.
void BoxBase::OnCloned(const engine::CloneMap& map) {
    icon = map.Map(icon);
    line = map.Map(line);
    lineEnd = map.Map(lineEnd);
    lineObj = map.Map(lineObj);
    cloneLineObj = map.Map(cloneLineObj);
    lineClone = map.Map(lineClone);
    lineCloneEnd = map.Map(lineCloneEnd);
}

// Comes before initBox, which asks the level for the note style and duel mode. The pool is where
// endMoving returns the box.
void BoxBase::setInfo(GameController* controller, ObjectPool* pool) {
    gameController = controller;
    pool_ = pool;
}

// Boxes sit in an unrotated, unscaled container, so their place is a sum (no matrices each frame).
engine::Vec2 BoxBase::WorldXY() const {
    engine::Vec3 at = transform().localPosition();
    for (const engine::Object* p = object()->parent(); p; p = p->parent()) {
        const engine::Transform& t = p->transform();
        // One turned or scaled parent makes the plain sum wrong, so the full transform answers
        // instead. The box's own scale does not matter, as it does not move its origin.
        if (t.localEulerAngles() != engine::Vec3{} || t.localScale() != engine::Vec3::One()) {
            const engine::Vec3 world = transform().position();
            return {world.x, world.y};
        }
        at += t.localPosition();
    }
    return {at.x, at.y};
}

float BoxBase::WorldY() const { return WorldXY().y; }

float BoxBase::WorldX() const { return WorldXY().x; }

float BoxBase::PerfectLineY() const {
    GameController* level = gameController.get();
    return level ? level->PerfectLineY(isNoteDownToUp) : 0.0f;
}

float BoxBase::getTopAnchorLocal() const { return transform().localPosition().y + sizeY + 0.1f; }

// Length alone decides; the note's num plays no part.
bool BoxBase::IsLongNote(int /*num*/, float size) { return size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE; }

// The tail lies sizeY above a falling note's head and below a rising one's. A falling head at -5
// with length 3 has its tail at -2, which counts as past a line at -2.
bool BoxBase::IsTailPastPerfectLine() const {
    const float line = PerfectLineY();
    return isNoteDownToUp ? line <= WorldY() - sizeY : line >= WorldY() + sizeY;
}

// A unit that has been started counts in full: with a unit of 1.6, a hold of 2.0 is 1.25 units and
// gives 2. A long note not held at all gives 0.
int BoxBase::TotalTouchedNotes() const {
    if (!IsLongNote()) return 1;
    return CeilUnits(heldLength / GameConstants::DEFAULT_BOX_SIZE);
}

int BoxBase::TotalNoteUnits() const {
    if (!IsLongNote()) return 1;
    return CeilUnits(sizeY / GameConstants::DEFAULT_BOX_SIZE);
}

// Half the note's units, rounded up and kept between 1 and the maximum. With a unit of 1.6, a
// length of 8 is 5 units, half is 2.5, so 3. The inner max keeps the clamp's upper bound from
// falling below its lower one.
int BoxBase::calculateLength(float length) {
    const int units = CeilUnits(length / GameConstants::DEFAULT_BOX_SIZE * 0.5f);
    return std::clamp(units, 1, std::max(1, GameConstants::MAX_HP_LOSS_LONG_NOTE));
}

// ---- Placement ----

void BoxBase::initBox(int id, int n, float s, float /*chartValue*/, engine::Vec3 localPosition, int laneIndex,
                      int anim, bool opponent, bool shown, const std::string& tag, float startTime, int chartId) {
    // Every mark of the last placement must go, or a recycled box would count as already hit,
    // missed or gone. sizeY and isNoteDownToUp are not set here: setScaleBox gives the first, and
    // the second must be right before this call, since the mask side depends on it.
    canTouchLong = false;
    isJudged = false;
    heldLength = 0;
    touchEnded = false;
    isLastBox = false;
    lastHoldEffectLength = 0;
    relationshipBox.reset();
    isTouched = false;
    ignoreTouch = false;
    isTriggerMissed = false;
    hasExitedBottom = false;
    isTriggerPerfect = false;
    touchedState = TouchedState::BAD;
    // The neighbours of a recycled box's last placement are someone else's now.
    previousBox.reset();
    nextBox.reset();

    boxID = id;
    num = n;
    speed = s;
    lane = laneIndex;
    animIndex = anim;
    isOpponent = opponent;
    isShowNote = shown;
    noteTag = tag;
    noteStartTime = startTime;
    noteId = chartId;
    transform().SetLocalPosition(localPosition);
    // A reset still waiting from the last placement must not run against this one.
    if (resetTask_.IsRunning()) StopTask(resetTask_);
    resetTask_ = StartTask(ResetAfterPhysicsStep());
    ApplyLaneSprites(lane);
    ShowClone(false);
    // The two halves of a duel share the screen: each half's notes stay on their own side of its mask.
    if (GameController* level = gameController.get(); level && level->isTwoDravikMode) {
        const auto side = isNoteDownToUp ? engine::SpriteMaskInteraction::VisibleInsideMask
                                         : engine::SpriteMaskInteraction::VisibleOutsideMask;
        for (engine::SpriteRenderer* r : object()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            r->maskInteraction = side;
    }
}

engine::Task BoxBase::ResetAfterPhysicsStep() {
    co_await engine::NextFixedStep();
    // A pooled box comes back clean; one already hit in the meantime keeps its hit.
    if (!isTouched) {
        touchEnded = false;
        canTouchLong = false;
        ShowHead(isShowNote);
    }
}

// The opponent's pictures apply only to an opponent's note, and only when the level does not give
// both sides the same look. The clone parts get the same pictures as the body, so the swap on a
// touch does not show. A lane beyond the lists keeps the old picture.
void BoxBase::ApplyLaneSprites(int laneIndex) {
    GameController* level = gameController.get();
    const bool opponentStyle = isOpponent && !(level && level->IsOpNoteSameWithPlayer());
    const auto& heads = opponentStyle ? iconSpriteListOpponent : iconSpriteList;
    const auto& bodies = opponentStyle ? lineSpriteListOpponent : lineSpriteList;
    const auto& ends = opponentStyle ? lineEndSpriteListOpponent : lineEndSpriteList;
    if (const NoteSpriteList* frames = object()->GetComponent<NoteSpriteList>()) {
        const auto& headFrames = opponentStyle ? frames->iconSpriteListOpponent : frames->iconSpriteList;
        const auto& bodyFrames = opponentStyle ? frames->lineSpriteListOpponent : frames->lineSpriteList;
        const auto& endFrames = opponentStyle ? frames->lineEndSpriteListOpponent : frames->lineEndSpriteList;
        SetSpriteOrAnimation(icon.get(), heads, headFrames, laneIndex);
        for (engine::SpriteRenderer* body : {line.get(), lineClone.get()})
            SetSpriteOrAnimation(body, bodies, bodyFrames, laneIndex);
        for (engine::SpriteRenderer* end : {lineEnd.get(), lineCloneEnd.get()})
            SetSpriteOrAnimation(end, ends, endFrames, laneIndex);
    } else {
        SetSprite(icon.get(), heads, laneIndex);
        SetSprite(line.get(), bodies, laneIndex);
        SetSprite(lineEnd.get(), ends, laneIndex);
        SetSprite(lineClone.get(), bodies, laneIndex);
        SetSprite(lineCloneEnd.get(), ends, laneIndex);
    }
    SetVisible(line.get(), isShowNote);
    SetVisible(lineEnd.get(), isShowNote);
    ShowHead(isShowNote);
}

// Frames win when the renderer has an animator and the lane has a sequence; otherwise the still
// picture is used.
void BoxBase::SetSpriteOrAnimation(engine::SpriteRenderer* renderer, const std::vector<engine::SpritePtr>& sprites,
                                   const NoteSpriteList::Sequences& frames, int laneIndex) {
    if (!renderer) return;
    ImageAnimate* animate = renderer->object()->GetComponent<ImageAnimate>();
    const bool hasFrames = laneIndex >= 0 && laneIndex < static_cast<int>(frames.size()) &&
                           !frames[static_cast<size_t>(laneIndex)].empty();
    if (animate && hasFrames) {
        animate->spriteList = frames[static_cast<size_t>(laneIndex)];
        // The lane's own picture at once, not the last placement's until the next frame comes round.
        animate->UpdateSprite(animate->frameIndex());
        return;
    }
    // A recycled box's animator would otherwise go on playing another lane's frames over this picture.
    if (animate) animate->spriteList.clear();
    SetSprite(renderer, sprites, laneIndex);
}

void BoxBase::ShowHead(bool shown) { SetVisible(icon.get(), shown); }

void BoxBase::ShowBody(bool shown) {
    if (engine::Object* body = lineObj.get()) body->SetActive(shown);
}

void BoxBase::ShowClone(bool shown) {
    if (engine::Object* clone = cloneLineObj.get()) clone->SetActive(shown);
}

void BoxBase::setScaleBox(float size, int n) {
    if (IsLongNote(n, size)) {
        SetScaleBoxForLongNote(size);
        return;
    }
    sizeY = size;
    const float u = GameConstants::DEFAULT_BOX_SIZE;
    // Box scale times head scale comes to u for both kinds of note. The head goes back to 1 here
    // because a box last used for a long note would otherwise draw it at u times u.
    transform().SetLocalScale({u, u, 1});
    if (engine::SpriteRenderer* head = icon.get()) head->transform().SetLocalScale(engine::Vec3::One());
    ShowBody(false);
}

// LayoutBody measures the cap's current sprite, so the lane's pictures must be in place first. The
// box stays at scale 1 so that lengths inside it are world lengths.
void BoxBase::SetScaleBoxForLongNote(float size) {
    sizeY = size;
    const float u = GameConstants::DEFAULT_BOX_SIZE;
    transform().SetLocalScale(engine::Vec3::One());
    // The head keeps a tap note's size while the box itself is at scale 1.
    if (engine::SpriteRenderer* head = icon.get()) head->transform().SetLocalScale({u, u, 1});
    if (engine::Object* body = lineObj.get()) body->transform().SetLocalPosition({});
    LayoutBody(line.get(), lineEnd.get(), size);
    ShowBody(isShowNote);
}

// Splits the length between body and cap and places each by its centre. Length 5 with a cap of 1
// gives a body of 4 centred at 2 and a cap centred at 4.5, negated for rising notes.
void BoxBase::LayoutBody(engine::SpriteRenderer* body, engine::SpriteRenderer* cap, float length) const {
    const float u = GameConstants::DEFAULT_BOX_SIZE;
    // Falling notes trail upward from the head, rising ones downward.
    const float along = isNoteDownToUp ? -1.0f : 1.0f;
    length = std::max(0.0f, length);
    float capLength = cap && cap->sprite() ? cap->sprite()->worldSize().y * u : 0.0f;
    float capScale = 1;
    // A remainder shorter than the cap squashes the cap: 0.5 left of a cap of 1 gives a scale of
    // 0.5 and no body.
    if (capLength > length) {
        capScale = capLength > 0 ? length / capLength : 0;
        capLength = length;
    }
    const float bodyLength = length - capLength;
    if (body) {
        const float spriteLength = body->size().y;
        body->transform().SetLocalPosition({0, along * bodyLength * 0.5f, 0});
        body->transform().SetLocalScale({u, spriteLength > 0 ? bodyLength / spriteLength : 0.0f, 1});
    }
    if (cap) {
        cap->transform().SetLocalPosition({0, along * (bodyLength + capLength * 0.5f), 0});
        cap->transform().SetLocalScale({u, u * capScale, 1});
        // The cap's picture has its rounded end at the bottom: falling notes turn it to face up.
        cap->flipY = !isNoteDownToUp;
    }
}

// ---- Each frame ----

bool BoxBase::LeftAtTheBottom(GameController* level) {
    // True once, when the box has just gone back to its pool; the caller must then leave it alone
    // for the frame.
    if (hasExitedBottom || !level->isTriggerExitBottom1(this)) return false;
    hasExitedBottom = true;
    if (GameConstants::IS_TEST_MODE) {
        // In test mode a touched long note is credited with its full length. The touch is closed
        // before endMoving, which drops the links and returns the box.
        heldLength = sizeY;
        touchEnd();
    }
    endMoving();
    return true;
}

void BoxBase::Update() {
    GameController* level = gameController.get();
    if (!level || level->gameState != GameState::PLAYING || isBoxTouchFail) return;
    if (level->isTwoDravikMode) {
        HandleUpdateForTwoDravikMode();
        return;
    }
    // Checked before the exit, so a note that passes both limits in one frame is still counted as
    // missed before it is recycled.
    if (!isTriggerMissed && level->IsBoxPassTouchArea(this)) {
        isTriggerMissed = true;
        MissIfUntouched();
    }
    if (LeftAtTheBottom(level)) return;  // back in its pool: nothing more this frame
    if (isMustTouch) {
        // An opponent's note hits itself on reaching the line. isTriggerPerfect stands first in
        // the condition, so it is called for the player's notes too.
        if (level->isTriggerPerfect(this) && isOpponent) touchedBox(0, level->boxsContainer ? level->boxsContainer->transform().localPosition().y : 0);
        if (isOpponent) {
            // The opponent's hold has no finger behind it: its length is the distance the box has
            // moved since the touch.
            if (IsLongNote() && isTouched) longTouchedBox(std::fabs(startTouchPositionY - WorldY()));
            return;
        }
    }
    if (isOpponent) return;
    // The player's hold ends when the tail passes, even if the finger is still down.
    if (IsLongNote() && isTouched && IsTailPastPerfectLine()) touchEnd();
}

// Neither side plays itself in a duel, so an opponent's box can be missed here and is not touched
// automatically.
void BoxBase::HandleUpdateForTwoDravikMode() {
    GameController* level = gameController.get();
    if (!level) return;
    if (!isTriggerMissed && level->IsBoxPassTouchArea(this)) {
        isTriggerMissed = true;
        HandleMissNote();
    }
    if (LeftAtTheBottom(level)) return;
    if (isMustTouch) level->isTriggerPerfect(this);
    if (IsLongNote() && isTouched && IsTailPastPerfectLine()) touchEnd();
}

void BoxBase::HandleMissNote() {
    GameController* level = gameController.get();
    if (!isTouched && level && level->isPlaying() && isMustTouch) level->HandleMissNote(this);
}

// Unlike the duel's HandleMissNote, this skips the opponent and ignored notes, and lets a scripted
// event consume the miss before the level takes health.
void BoxBase::MissIfUntouched() {
    GameController* level = gameController.get();
    if (isTouched || !level || !level->isPlaying() || isOpponent || !isMustTouch || ignoreTouch) return;
    if (Vorn::EventHandler* events = Vorn::EventHandler::ins.get())
        if (events->HandleEvent(Vorn::NoteEventType::MISS_NOTE, Vorn::EventHandler::EventData(animIndex, noteTag, true)))
            return;  // a scripted moment took the miss over
    level->MissNote(lane, health_rule::ForMiss(IsLongNote(), calculateLength(sizeY)));
}

// ---- Touches ----

bool BoxBase::touchedBox(float /*distance*/, float /*containerY*/) {
    GameController* level = gameController.get();
    if (isTouched || !level) return false;
    // HitNote runs while isTouched is still false. The flag must be set before the code below, as
    // touchEnd does nothing for an untouched box.
    level->HitNote(this);
    ShowHead(false);
    isTouched = true;
    startTouchPositionY = WorldY();
    const bool ownLane = !isOpponent || level->isTwoDravikMode;
    if (IsLongNote()) {
        canTouchLong = true;
        ShowBody(false);
        if (engine::Object* clone = cloneLineObj.get()) {
            clone->transform().SetLocalPosition({});
            LayoutBody(lineClone.get(), lineCloneEnd.get(), sizeY);
            ShowClone(isShowNote);
        }
        // The held pose and the lane's loop start first, so a note already past the line stops them again.
        for (Character* c : Singers(*this))
            if (c) c->SingLongStart(animIndex);
        if (ownLane) level->StartLoopTouchAnim(lane, isNoteDownToUp);
        if (IsTailPastPerfectLine()) touchEnd();
    } else {
        for (Character* c : Singers(*this))
            if (c) c->Sing(animIndex);
        if (ownLane) level->PlayTouchAnim(lane, isNoteDownToUp);
        // A tap has no hold, so its touch opens and closes within the same call.
        touchEnd();
    }
    return true;
}

void BoxBase::longTouchedBox(float length) {
    GameController* level = gameController.get();
    if (touchEnded || !IsLongNote() || !level) return;
    // Keeps the longest hold reported, so a smaller later value takes nothing back.
    heldLength = std::max(heldLength, length);
    // The effect repeats each time the hold grows by more than the step since the last one. With a
    // step of 1, lengths 0.6, 1.2, 1.9 and 2.3 fire at 1.2 and 2.3.
    if ((!isOpponent || level->isTwoDravikMode) && touchedState == TouchedState::PERFECT &&
        length > lastHoldEffectLength + SIZE_Y_SHOW_EFFECT) {
        lastHoldEffectLength = length;
        level->addTouchEffect(this, {WorldX(), PerfectLineY(), 0}, animIndex, touchEffTemplate.get());
        engine::Haptics::Get().Play(engine::HapticStyle::Medium);
    }
    if (engine::Object* clone = cloneLineObj.get()) {
        // What is left of the note starts at the line.
        const float left = std::max(0.0f, std::fabs(sizeY - length));
        const engine::Vec3 p = clone->transform().localPosition();
        // The offset cancels the box's own travel, so the clone stays on the line while it
        // shrinks: a note of 5 held for 2 is drawn with 3 left.
        clone->transform().SetLocalPosition({p.x, PerfectLineY() - WorldY(), p.z});
        LayoutBody(lineClone.get(), lineCloneEnd.get(), left);
    }
    if (IsTailPastPerfectLine()) touchEnd();
}

void BoxBase::touchEnd() {
    // Several paths can end the same hold (the tail, the exit, a release), and this guard lets the
    // first one count.
    if (!isTouched || touchEnded) return;
    GameController* level = gameController.get();
    if (IsLongNote()) {
        if (level) level->StopLoopTouchAnime(lane, isNoteDownToUp);
        for (Character* c : Singers(*this))
            if (c) c->SingLongEnd(animIndex);
    }
    // The points, and health for a long note's hold, once.
    if (level) level->CloseTouch(this);
    touchEnded = true;
    ShowClone(false);
}

void BoxBase::endMoving() {
    GameController* level = gameController.get();
    // A neighbour's link is cleared only if it still points here; a neighbour recycled since then
    // may already belong to other notes.
    ShowClone(false);
    // Neighbours must not take a recycled box for this note.
    if (BoxBase* next = nextBox.get(); next && next->previousBox.get() == this) next->previousBox.reset();
    if (BoxBase* previous = previousBox.get(); previous && previous->nextBox.get() == this) previous->nextBox.reset();
    if (BoxBase* linked = relationshipBox.get(); linked && linked->relationshipBox.get() == this)
        linked->relationshipBox.reset();
    previousBox.reset();
    nextBox.reset();
    relationshipBox.reset();
    object()->SetActive(false);
    // Without a pool the box simply stays inactive. The level is told either way, and countBoxPass
    // receives true for the player's notes.
    if (ObjectPool* p = pool()) p->Return(object());
    if (level) {
        level->ForgetBox(this);
        level->countBoxPass(!isOpponent);
    }
}

// Clears less than initBox does: the neighbours, touchedState and ignoreTouch keep their values
// until the next placement.
void BoxBase::reset() {
    isTouched = false;
    canTouchLong = false;
    isJudged = false;
    num = 0;
    speed = 0;
    heldLength = 0;
    touchEnded = false;
    isLastBox = false;
    lastHoldEffectLength = 0;
    relationshipBox.reset();
    isTriggerMissed = false;
    hasExitedBottom = false;
    isTriggerPerfect = false;
}
