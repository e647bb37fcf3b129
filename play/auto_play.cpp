/*
 * Books simulated touches for a running level's notes shortly before they reach the line, types
 * the word puzzle and can press the result screen's next button. Update drives it all: a change of
 * level drops the old bookings, the result screen is checked next, and notes are booked while the
 * level is PLAYING. A note stays inside the booking window for several frames, so scheduled_ is
 * what keeps it from being booked twice.
 */
#include "play/auto_play.h"

#include <algorithm>
#include <cctype>

#include "engine/input/simulated_input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/text_game_controller.h"
#include "play/vorn_game_result.h"
#include "ui/kit/dialog.h"

int AutoPlay::NextFinger() {
    // Screen fingers 1 to 99; each note its own, so notes close together never wait for each other.
    finger_ = finger_ % 90 + 1;
    // Runs from 1 to 90 and back to 1 (90 % 90 + 1), so a finger comes round again after 90
    // bookings.
    return finger_;
}

void AutoPlay::AnswerPuzzle() {
    TextGameController* puzzle = TextGameController::ins.get();
    if (!puzzle || !puzzle->IsShowing() || puzzle->filledCount >= static_cast<int>(puzzle->answer.size())) {
        nextLetterAt_ = 0;
        return;
    }
    // A letter every so often, typed as a desktop player would.
    const double now = engine::Time::frameRealtime();
    // Zero means no letter is pending, so a puzzle that has just appeared waits kLetterSeconds
    // before its first letter.
    if (nextLetterAt_ == 0) nextLetterAt_ = now + kLetterSeconds;
    if (now < nextLetterAt_) return;
    nextLetterAt_ = now + kLetterSeconds;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(puzzle->answer[puzzle->filledCount])));
    engine::SimulatedInput::KeyPress(static_cast<SDL_Keycode>(letter), engine::SimulatedInput::kNow, 0.02);
}

void AutoPlay::PressResultNext(GameController* level) {
    if (!pressResultNext || nextPressed_) return;
    const GameUI* ui = level->gameUI.get();
    engine::Object* screen = ui ? ui->gGameResult.get() : nullptr;
    if (!screen || !screen->activeInHierarchy()) return;
    if (auto* result = screen->GetComponent<VornGameResult>()) {
        nextPressed_ = true;
        result->OnClickBtnNext();
    }
}

void AutoPlay::OnEnable() { Dialog::advanceByItself = true; }

void AutoPlay::OnDisable() { Dialog::advanceByItself = false; }

void AutoPlay::Update() {
    GameController* level = GameController::THIS.get();
    if (!level) return;
    if (level_.get() != level) {
        // A new level numbers its boxes afresh.
        level_ = level;
        scheduled_.clear();
        nextPressed_ = false;
    }
    // Comes ahead of the state check, so the button can be reached when the level is no longer
    // PLAYING.
    PressResultNext(level);
    if (level->gameState != GameState::PLAYING) {
        // Touches booked before a pause land while nothing is judged: book them again after it.
        scheduled_.clear();
        return;
    }
    AnswerPuzzle();
    engine::Camera* camera = level->mainCamera ? level->mainCamera.get() : engine::Camera::main();
    // Touches are booked in real time, so the speed takes in the time scale; a stopped clock gives
    // 0 and returns below before the division.
    const float speed = level->boxSpeed * engine::Time::timeScale();
    if (!camera || speed <= 0) return;
    const double now = engine::Time::frameRealtime();
    level->ForEachUsedBox([&](BoxBase* box, bool) {
        // In a duel both sides are people's: each is played.
        const bool ownSide = !box->isOpponent || level->isTwoDravikMode;
        if (!ownSide || box->isTouched || !box->IsMustTouch() || scheduled_.count(box->boxID)) return;
        const float line = level->PerfectLineY(box->isNoteDownToUp);
        const float distance = box->isNoteDownToUp ? line - box->WorldY() : box->WorldY() - line;
        // At a speed of 10, a box 0.3 from the line is booked 0.03 s ahead, while one 1.0 away
        // (0.1 s) waits for a later frame. A box past the line is booked for now.
        const double at = std::max(now, now + distance / speed);
        if (at > now + kHorizonSeconds) return;
        // Marked before the filter is asked, so a note it leaves out is not asked about again each
        // frame.
        scheduled_.insert(box->boxID);
        if (filter && !filter(*box)) return;
        // A linked neighbour is touched along with this one.
        if (BoxBase* linked = box->relationshipBox.get(); linked && (!linked->isOpponent || level->isTwoDravikMode))
            scheduled_.insert(linked->boxID);
        const engine::Vec3 screen =
            camera->WorldToScreenPoint({box->WorldX(), level->PressLineY(box->isNoteDownToUp), 0});
        const engine::Vec2 point{screen.x, screen.y};
        // The time the note's length takes to pass: 3.2 at a speed of 8 is 0.4 s, or 0.3 s with
        // releaseEarly at 0.1. The floor keeps the release after the press.
        const double hold = box->IsLongNote() ? std::max(0.001, box->sizeY / speed - releaseEarly) : 0.001;
        const int finger = NextFinger();
        engine::SimulatedInput::TouchDown(finger, point, at);
        engine::SimulatedInput::TouchUp(finger, point, at + hold);
        ++booked_;
    });
}
