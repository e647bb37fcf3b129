#pragma once
// The composer: from a description to a score. Sections trade turns; each is
// built from one-bar rhythm cells of its style, sung on a scale-step walk
// that lands on chord tones on the beats. A player's turn after an opponent's
// of the same length answers it: the same rhythm, and with "echo" the same
// notes an octave up.
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/song_generator/score.h"
#include "tools/song_generator/song_description.h"

namespace songgen {

// One bar of melody rhythm: (start, length) pairs in sixteenths.
using Cell = std::vector<std::pair<int, int>>;

// The accent of a sixteenth position in the bar.
Accent AccentAt(int sixteenth);
// The tick of a sixteenth position in the bar (swung eighths land late).
int64_t TickOfSixteenth(int sixteenth, Style style);

// Rhythm cells of a style: the ones a bar may take and the ones a section may end on.
const std::vector<Cell>& BodyCells(Style style);
const std::vector<Cell>& EndingCells(Style style);

// Seconds of rest after a section's last note before the next turn begins:
// long enough that the game shows the opponent's next notes.
double TurnRestSeconds(int bpm);

Score Compose(const SongDescription& song);

}  // namespace songgen
