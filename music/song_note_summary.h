#pragma once
// How many notes and note pieces a level gives each side.
struct SongNoteSummary {
    int playerPieceCount = 0;
    int opponentPieceCount = 0;
    int playerNoteCount = 0;
    int opponentNoteCount = 0;
};
