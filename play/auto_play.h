#pragma once
// Plays the player's side by itself: every player note is touched at the
// moment its box meets the line, through simulated touches (a finger per
// note on the note's lane at the tap line), and long notes are held until
// their tail arrives. Headless runs and tests use it to play real levels to
// their end; with it off the notes go by untouched. It may also press the
// result screen's next button, so a run goes on through a story week, and
// types the word puzzle's letters while one is up.
#include <functional>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class BoxBase;
class GameController;

class AutoPlay : public engine::Component {
public:
    // Which notes to play; all when empty (a test leaves some out).
    std::function<bool(const BoxBase& box)> filter;
    // Seconds a long note is let go before its tail arrives (0: held to its end).
    double releaseEarly = 0;
    // Presses "next" once on each level's result screen.
    bool pressResultNext = false;

    // Seconds ahead a touch is booked: enough for the next frame at any rate.
    static constexpr double kHorizonSeconds = 0.05;

    // Lesson and story boxes move on by themselves while it plays.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int touchesBooked() const { return booked_; }

private:
    int NextFinger();
    void PressResultNext(GameController* level);
    // Types the word puzzle's next letter now and then while one is up.
    void AnswerPuzzle();
    static constexpr double kLetterSeconds = 0.4;
    double nextLetterAt_ = 0;
    engine::Handle<GameController> level_;  // the level the booked ids belong to
    bool nextPressed_ = false;
    std::unordered_set<int> scheduled_;  // box ids already booked
    int finger_ = 0;
    int booked_ = 0;
};
