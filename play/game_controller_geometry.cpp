// The lane container, its speed and the lines a box is measured against.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "music/song.h"
#include "play/box_base.h"
#include "play/game_controller_detail.h"
#include "play/judging.h"

using namespace game_controller_detail;

// Sets how fast the boxes travel and measures them against the judging lines. The container drops
// by boxSpeed units a second, and distanceMoving divided by boxSpeed gives timeMoving, the travel
// time from spawn to line. The tests on boxes compare world heights with line heights cached by
// RememberRestingLines. The lines must therefore be placed and cached first, then
// ComputeDistanceMoving runs, then resetSpeed.
void GameController::MoveBoxes() {
    if (engine::Object* container = boxsContainer.get())
        container->transform().Translate({0, -boxSpeed * engine::Time::deltaTime(), 0});
}

void GameController::resetSpeed() {
    const int difficulty = SessionDifficulty();
    const float multiple = song_ ? song_->GetSpeedMultiple(difficulty) : 1.0f;
    const float offset = musicController ? musicController->levelData.speedOffset : 0.0f;
    const LevelController* session = Session();
    const float boost = session ? session->GetBoostSpeedRate() : 1.0f;
    // The offset is added before the factors, so it is multiplied too: base 6, offset 1, multiple
    // 1.5 and boost 1 give 10.5.
    float speed = (baseSpeed + offset) * multiple * boost;
    // Written as a negated test so that NaN is caught along with zero and negative speeds;
    // timeMoving below divides by the result.
    if (!(speed > 0)) {
        const float fallback = GameConstants::DEFAULT_BOX_SPEED > 0 ? GameConstants::DEFAULT_BOX_SPEED : 6.25f;
        engine::Log::Warning("Box speed " + Number(speed) + " is not positive: " + Number(fallback) + " is used");
        speed = fallback;
    }
    boxSpeed = speed;
    timeMoving = distanceMoving / boxSpeed;
    engine::Log::Info("resetSpeed :: " + Number(boxSpeed) + " - timeMoving :: " + Number(timeMoving) +
                      " - distanceMoving :: " + Number(distanceMoving) + "--- speed multiple : " + Number(multiple));
}

void GameController::ChangeSpeed(float speed) {
    if (!(speed > 0)) {
        engine::Log::Warning("A scroll speed of " + Number(speed) + " is ignored");
        return;
    }
    // Every box already on its way keeps its time at the line: its distance scales with the speed.
    const float k = boxSpeed > 0 ? speed / boxSpeed : 1.0f;
    // With the line at -4 and a box at 6, going from speed 5 to 10 gives k = 2 and a new height of
    // 16: 20 units at speed 10 still take 2 seconds.
    if (k != 1.0f) {
        ForEachUsedBox([&](BoxBase* box, bool) {
            const float line = PerfectLineY(box->isNoteDownToUp);
            const float y = box->WorldY();
            engine::Vec3 p = box->transform().localPosition();
            // The shift is worked out in world height and added to the local position, so the
            // container itself stays where it is.
            p.y += (line + (y - line) * k) - y;
            box->transform().SetLocalPosition(p);
            if (box->IsLongNote()) box->SetScaleBoxForLongNote(box->sizeY * k);
            // Touch start and held lengths are distances as well; left unscaled, a hold under way
            // would be measured in the old speed's units.
            box->startTouchPositionY = line + (box->startTouchPositionY - line) * k;
            box->heldLength *= k;
            box->lastHoldEffectLength *= k;
        });
    }
    boxSpeed = speed;
    timeMoving = distanceMoving / speed;
}

// Changes the engine's time scale and the music's playback speed together so that boxes and song
// stay in step. Returns false, with nothing touched, for a speed that is not positive or is
// already in use.
bool GameController::changeGameSpeed(float speed) {
    if (!(speed > 0) || speed == gameSpeed) return false;
    engine::Time::SetTimeScale(speed);
    gameSpeed = speed;
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->ChangePlaybackSpeed(speed);
    return true;
}

float GameController::GetSpeedRate() const { return baseSpeed > 0 ? boxSpeed / baseSpeed : 1.0f; }

float GameController::GetJudgeWindow() const {
    return judging::WindowFor(boxSpeed, baseSpeed, GameConstants::MAX_MULTIPLIER_TOUCH_AREA);
}

int GameController::GetScoreBonusBySpeed() const {
    // Whole units above the base speed count, and slower play costs nothing: 8.9 over a base of 6
    // gives 2, and 5 gives 0.
    return static_cast<int>(std::floor(std::max(0.0f, boxSpeed - baseSpeed)));
}

int GameController::GetScoreBonusByGameSpeed() const {
    // 1.3 gives 3: the tenths must not fall a hair short of a whole number.
    return static_cast<int>((gameSpeed - 1) * 10 + (gameSpeed >= 1 ? 1e-4f : -1e-4f));
}

void GameController::ComputeDistanceMoving() {
    engine::Object* spawn = defaulBoxPos[0].get();
    const float from = spawn ? spawn->transform().position().y : 0.0f;
    distanceMoving = std::fabs(from - PerfectLineY(isNoteDownToUp));
    engine::Log::Info("distanceMoving :: " + Number(distanceMoving));
}

void GameController::ScaleLinesToCamera(float oldSize, float newSize) {
    float r = oldSize > 0 ? newSize / oldSize : 1.0f;
    if (!(oldSize > 0)) engine::Log::Warning("Camera size " + Number(oldSize) + " cannot be scaled from: lines kept");
    auto scale = [r](engine::Object* o) {
        if (o) o->transform().SetLocalPosition(o->transform().localPosition() * r);
    };
    scale(bottom1Transform.get());
    scale(topTransform.get());
    if (engine::Object* tap = tTapArea.get()) {
        // The tap area is put back at its design height before scaling, so the factor applies to
        // that height and not to wherever the area stands now.
        tap->transform().SetLocalPosition({0, linePosY, 0});
        scale(tap);
    }
    if (engine::Object* top = tTapArea2.get(); top && (isNoteDownToUp || isTwoDravikMode)) {
        top->transform().SetLocalPosition({0, topLinePosY, 0});
        scale(top);
    }
    if (engine::Object* stage = background.get())
        stage->transform().SetLocalScale(stage->transform().localScale() * r);
    // The lines have just moved, so the cached heights are taken again; the distance and the box
    // tests read the cache, not the objects.
    RememberRestingLines();
}

void GameController::SetPerfectArea() {
    perfectArea = tTapArea;
    RememberRestingLines();
}

void GameController::RememberRestingLines() {
    // A missing area leaves its earlier height in place. Index 0 is for boxes coming down and
    // index 1 for boxes going up.
    if (engine::Object* down = GetPerfectArea(false)) restingLineY_[0] = down->transform().position().y;
    if (engine::Object* up = GetPerfectArea(true)) restingLineY_[1] = up->transform().position().y;
}

float GameController::PerfectLineY(bool isDownToUp) { return restingLineY_[isDownToUp ? 1 : 0]; }

std::array<engine::Handle<engine::Object>, GameController::kLanes>& GameController::GetDefaultBoxPos(bool) {
    return defaulBoxPos;
}

engine::Object* GameController::GetBoxsContainer(bool) { return boxsContainer.get(); }

engine::Vec3 GameController::ToContainerPosition(engine::Vec3 p) const {
    const float y = boxsContainer ? boxsContainer->transform().position().y : 0.0f;
    return {p.x, p.y + std::fabs(y), p.z};
}

bool GameController::IsBoxOverLine(BoxBase* box, float margin) {
    // The margin pushes the limit below the line: with the line at -3 and a margin of 0.5, a box
    // counts from -3.5 downwards.
    return box->WorldY() <= PerfectLineY(box->isNoteDownToUp) - margin;
}

bool GameController::IsBoxPassTouchArea(BoxBase* box) {
    // Finds the box's upper end from its position. With a default size of 2, a box of height 2
    // reaches 1 above it and a long one of height 5 reaches 4, so a long note has not passed until
    // its tail has.
    const float half = GameConstants::DEFAULT_BOX_SIZE / 2;
    return box->WorldY() + std::max(half, box->sizeY - half) +
               GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow() <
           PerfectLineY(box->isNoteDownToUp);
}

bool GameController::isTriggerEnterTop(BoxBase* box) {
    return topTransform && topTransform->transform().position().y >= box->WorldY();
}

bool GameController::isTriggerEnterBottom1(BoxBase* box) {
    return bottom1Transform && bottom1Transform->transform().position().y >= box->WorldY();
}

bool GameController::isTriggerExitBottom1(BoxBase* box) {
    // World heights on both sides: the whole box is below the bottom line.
    return bottom1Transform && bottom1Transform->transform().position().y - box->WorldY() >= box->sizeY;
}

void GameController::countBoxPass(bool isPlayerBox) {
    ++boxPassCount;
    // This count is handed to the score keeper when FillPlayRecord completes the play record.
    if (isPlayerBox) ++playerBoxPassCount;
}
