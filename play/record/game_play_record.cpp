/*
 * Gathers the result of one play and writes it as text or JSON. Lanes are noted during play,
 * Complete copies in the final counts and stamps the date, and MarkLost can withdraw a win. The
 * static functions work out percentages from plain counts and touch no record.
 */
#include "play/record/game_play_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/common_extensions.h"

namespace {

// The shortest text that reads back as the value: 71.42, 100, 0.5.
std::string NumberText(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

GamePlayRecord::GamePlayRecord(std::string songId, int week, std::string weekId, DifficultMode difficulty)
    : SongId(std::move(songId)), Week(week), WeekId(std::move(weekId)), Difficulty(difficulty) {}

void GamePlayRecord::OnPressedLane(int lane) {
    // Each lane is kept once, in order of first press, so the list's size is the number of
    // different lanes. Pressing 2, 0, 2 leaves 2, 0.
    if (std::find(pressedLanes_.begin(), pressedLanes_.end(), lane) == pressedLanes_.end())
        pressedLanes_.push_back(lane);
}

// The flags outrank the session's mode, and isTwoDravik outranks the note direction. The range
// test depends on the order of the GameMode values.
void GamePlayRecord::SetPlayMode(GameMode gameMode, NoteDirection noteDirection, bool isTwoDravik) {
    if (isTwoDravik)
        Mode = PlayMode::TwoDravik;
    else if (noteDirection == NoteDirection::DOWN_TO_UP)
        Mode = PlayMode::NodeUp;
    // Only the session's own modes pass: the last two come from the flags above, never from the session's mode.
    else if (gameMode >= GameMode::StoryMode && gameMode <= GameMode::FreePlayShottingGame)
        Mode = gameMode;
    else
        Mode = PlayMode::FreePlay;
}

void GamePlayRecord::Complete(const Completion& done) {
    SetPlayMode(done.gameMode, done.noteDirection, done.isTwoDravik);
    // IsWin is read, not set, so it must be settled before Complete is called; a lost play never
    // clears a week.
    IsClearWeek = IsWin && done.isClearWeek;
    IsTryWeek = done.isTryWeek;
    MissCount = done.missCount;
    Accuracy = done.accuracy;
    Score = done.score;
    CoolCount = done.coolCount;
    GoodCount = done.goodCount;
    PerfectCount = done.perfectCount;
    TopPercent = done.topPercent;
    Date = std::chrono::system_clock::now();
}

// Both flags drop together to keep that rule when a play is lost after Complete.
void GamePlayRecord::MarkLost() {
    IsWin = false;
    IsClearWeek = false;
}

namespace {
// Two decimals cut, not rounded; the nudge keeps 0.71 x 10000 from reading 7099.999.
float TruncatedPercent(double ratio) { return static_cast<float>(std::trunc(ratio * 10000 + 1e-7) / 100); }
}  // namespace

// Weighted share of all judged notes: 8 perfect, 1 good and 1 miss give 8.75 / 10, so 87.5. With
// nothing judged yet the accuracy is 100, which also avoids dividing by zero.
float GamePlayRecord::AccuracyOf(int perfect, int good, int cool, int bad, int miss) {
    const int judged = perfect + good + cool + bad + miss;
    if (judged <= 0) return 100;
    return TruncatedPercent((perfect + 0.75 * good + 0.5 * cool + 0.25 * bad) / judged);
}

float GamePlayRecord::PerfectPercentOf(int perfect, int playerBoxPassCount) {
    if (playerBoxPassCount <= 0) return 0;
    // The cast comes before the division; whole numbers would cut 3 / 4 to 0.
    return TruncatedPercent(static_cast<double>(perfect) / playerBoxPassCount);
}

// Lower is better. Accuracy 80 with 40 percent perfect gives 200 - 160 - 20 = 20. Accuracy 100
// would give 0 or less and is held at 1; accuracy 50 with no perfects gives 100 and is held at 99.
int GamePlayRecord::TopPercentOf(float accuracy, float perfectPercent) {
    const double value = std::trunc(200.0 - 2.0 * accuracy - perfectPercent / 2.0);
    return static_cast<int>(std::clamp(value, 1.0, 99.0));
}

std::string GamePlayRecord::ToString() const {
    return "accuracy: " + NumberText(Accuracy) + ", miss " + std::to_string(MissCount) + ", rating " +
           std::to_string(TopPercent) + ", date " + CommonExtensions::ToDateText(Date) + ", difficulty " +
           std::string(DifficultyName(Difficulty)) + ", week " + std::to_string(Week) + ", game mode " +
           std::string(PlayModeName(GetPlayMode())) + ", clear week " + BoolText(IsClearWeek) + ", song id " +
           SongId + ", pressed lane " + std::to_string(GetPressedLaneCount());
}

engine::Json GamePlayRecord::ToJson() const {
    engine::Json json = engine::Json::object();
    json["SongId"] = SongId;
    json["Week"] = Week;
    json["WeekId"] = WeekId;
    json["Difficulty"] = DifficultyName(Difficulty);
    json["Mode"] = PlayModeName(GetPlayMode());
    json["Score"] = Score;
    json["PerfectCount"] = PerfectCount;
    json["GoodCount"] = GoodCount;
    json["CoolCount"] = CoolCount;
    json["MissCount"] = MissCount;
    // Widening 71.42f to double would write 71.4199981..., so the value goes through its short
    // text first.
    json["Accuracy"] = std::stod(NumberText(Accuracy));  // as written, not its float widening
    json["TopPercent"] = TopPercent;
    json["IsWin"] = IsWin;
    json["IsClearWeek"] = IsClearWeek;
    json["IsTryWeek"] = IsTryWeek;
    // A date still at the clock's epoch counts as not set and is written as null.
    json["Date"] = Date == std::chrono::system_clock::time_point{} ? engine::Json()
                                                                    : engine::Json(CommonExtensions::ToDateText(Date));
    json["PressedLanes"] = pressedLanes_;
    json["PressedLaneCount"] = GetPressedLaneCount();
    return json;
}
