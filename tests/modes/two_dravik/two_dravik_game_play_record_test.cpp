// The two-player record keeps its kind of play whatever the session says.
#include "modes/two_dravik/two_dravik_game_play_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(GamePlayRecord, TheTwoPlayerRecordIsAlwaysTwoPlayer) {
    std::unique_ptr<GamePlayRecord> record =
        std::make_unique<TwoDravikGamePlayRecord>("s1", 1, "week1", DifficultMode::easy);
    EXPECT_EQ(record->GetPlayMode(), PlayMode::TwoDravik);
    record->SetPlayMode(GameMode::StoryMode, NoteDirection::DOWN_TO_UP, false);
    EXPECT_EQ(record->GetPlayMode(), PlayMode::TwoDravik);
    EXPECT_NE(record->ToString().find("game mode TwoDravik"), std::string::npos);
}
