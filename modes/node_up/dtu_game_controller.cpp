#include "modes/node_up/dtu_game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "play/box_base.h"
#include "services/game_event_tracker.h"

namespace {

float HalfBox() { return GameConstants::DEFAULT_BOX_SIZE / 2; }

// How far a box reaches from its anchor along its body (a long note's body trails below it).
float Reach(const BoxBase* box) { return std::max(HalfBox(), box->sizeY - HalfBox()); }

}  // namespace

bool DTUGameController::IsBoxInTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float by = BoxYAtTouch(box);
    return std::fabs(point.x - box->WorldX()) <= BoxBase::SIZE_X && by - Reach(box) <= point.y &&
           point.y <= by + HalfBox() && !box->isOpponent && ((isLongPool && includeHeld) || !box->isTouched);
}

bool DTUGameController::IsBoxNearTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float tolerance = GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow();
    const float by = BoxYAtTouch(box);
    // A tap note may be caught a little early, below its body too; a long note only by its body.
    const float below = box->IsLongNote() ? 0.0f : tolerance;
    return std::fabs(point.x - box->WorldX()) <= BoxBase::SIZE_X + BoxBase::EXTRA_X &&
           by - below - Reach(box) <= point.y && point.y <= by + tolerance && !box->isOpponent &&
           ((isLongPool && includeHeld) || !box->isTouched);
}

bool DTUGameController::IsBoxOverLine(BoxBase* box, float margin) {
    return box->WorldY() >= PerfectLineY(box->isNoteDownToUp) + margin;
}

bool DTUGameController::IsBoxPassTouchArea(BoxBase* box) {
    return PerfectLineY(box->isNoteDownToUp) <
           box->WorldY() - Reach(box) - GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow();
}

bool DTUGameController::isTriggerExitBottom1(BoxBase* box) {
    // The exit line lies above the screen here: the whole box has gone past it.
    return bottom1Transform && bottom1Transform->transform().position().y <= box->WorldY() - box->sizeY;
}

bool DTUGameController::isTriggerPerfect(BoxBase* box) {
    if (PerfectLineY(box->isNoteDownToUp) > box->WorldY()) return false;
    OnBoxTriggerPrefectLine(box);
    return true;
}

void DTUGameController::addTouchEffect(BoxBase* /*box*/, engine::Vec3 position, int index,
                                       engine::Object* effectTemplate) {
    // The splash art is made for falling notes; mirrored it would spray into the stage.
    GameController::addTouchEffect(nullptr, position, index, effectTemplate);
}

std::vector<BoxBase*> DTUGameController::getBoxTouched(engine::Vec2 point, bool holdOnly, bool includeHeld) {
    std::vector<BoxBase*> found = GameController::getBoxTouched(point, holdOnly, includeHeld);
    // The rising box nearest the line is the highest one.
    std::sort(found.begin(), found.end(), [](const BoxBase* a, const BoxBase* b) {
        if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
        const float ay = a->transform().localPosition().y;
        const float by = b->transform().localPosition().y;
        if (ay != by) return ay > by;
        return a->boxID < b->boxID;
    });
    return found;
}

float DTUGameController::PressLineY(bool /*isDownToUp*/) { return pressLineY_; }

void DTUGameController::MoveBoxes() {
    if (engine::Object* container = boxsContainer.get())
        container->transform().Translate({0, boxSpeed * engine::Time::deltaTime(), 0});
}

void DTUGameController::SetPerfectArea() {
    GameController::SetPerfectArea();
    perfectArea = tTapArea2;
}

void DTUGameController::ScaleLinesToCamera(float oldSize, float newSize) {
    GameController::ScaleLinesToCamera(oldSize, newSize);
    // Read now, at rest: the area slides in when play begins.
    if (engine::Object* lower = tTapArea.get()) pressLineY_ = lower->transform().position().y;
}

engine::Object* DTUGameController::GetPerfectArea(bool /*isNoteDownToUp*/) { return tTapArea2.get(); }

const char* DTUGameController::ProgressionPrefix() const { return GameEventTracker::kNoteUpSongIndexPrefix; }
