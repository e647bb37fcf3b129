#pragma once
// The duel on the command line: which half the autoplay plays
// (--autoplay=p1 the lower half, =p2 the upper, plain --autoplay both), and
// the line of match figures printed beside the play record.
#include <string>

class AutoPlay;
class GameController;

namespace two_player_cli {

enum class Half { Both, Lower, Upper };

// "--autoplay=p1" or "--autoplay=p2": true, with the half.
bool ParseAutoplayHalf(const std::string& arg, Half& half);
// Only the half's notes are touched.
void RestrictAutoplay(AutoPlay& autoplay, Half half);
// {"match":{"Result":...,"Player 1":{...},"Player 2":{...}}} for a duel; nothing for another level.
void PrintMatch(GameController* level);
// A duel's result screen has revealed everything (always true for another level).
bool ResultRevealed(GameController* level);

}  // namespace two_player_cli
