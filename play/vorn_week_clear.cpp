/*
 * Types out the result of a cleared week: singer and difficulty, the week's score with a counter,
 * and the next week's songs if this clear opened it. Enabling the screen starts one coroutine,
 * which reads session and level after a short wait and then writes from those values. The continue
 * button hands over to the level, once.
 */
#include "play/vorn_week_clear.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/text.h"
#include "foundation/number_running.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/audio/audio_manager2.h"
#include "music/song.h"
#include "play/game_controller.h"
#include "play/vorn_game_result.h"

namespace {

// Takes a copy and changes it byte by byte; the unsigned parameter keeps toupper away from
// negative values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

GameController* Level() {
    GameStatic* prefs = GameStatic::ins.get();
    return prefs ? prefs->gameController.get() : nullptr;
}

}  // namespace

int VornWeekClear::WeekScore() {
    const LevelController* session = LevelController::ins.get();
    const GameController* level = Level();
    // Once the level has kept its result, the session's total holds this score, and adding it
    // again would count it twice. With 3000 in the session and 500 just won the sum is 3500 before
    // and after keeping.
    const int levelScore = level && !level->isResultKept() ? level->scoreKeeper.score : 0;
    if (!session) return levelScore;
    const auto song = session->GetCurrentSong();
    // A score kept for another week (the one before, on a one-song week) is not this week's.
    return (song ? session->GetWeekScore(song->GetSessionWeek()) : 0) + levelScore;
}

std::string VornWeekClear::NextWeekText(const std::string& singer, const std::vector<std::string>& songNames) {
    std::string names;
    // The separator goes in front of each name but the first, so a single song has no dash.
    for (const std::string& name : songNames) names += (names.empty() ? "" : " - ") + name;
    return "<color=#FBEF73>" + Upper(singer) + "</color>\n" + names;
}

void VornWeekClear::PlaySfx(const char* name) { AudioManager2::Instance()->PlaySFX(name); }

void VornWeekClear::OnEnable() {
    if (!isInfoShown) StartTask(UpdateInfo());
}

engine::Task VornWeekClear::UpdateInfo() {
    co_await engine::WaitRealSeconds(kFirstWait);
    const LevelController* session = LevelController::ins.get();
    const auto song = session ? session->GetCurrentSong() : nullptr;
    const int week = song ? song->GetSessionWeek() : 0;
    const int weekScore = WeekScore();
    // May be older than this clear, so the larger of this and the week's score is shown as the
    // high score below.
    const int stored = session ? GameStatic::getHighScore(session->WeekScoreKey(week)) : 0;
    const std::string info =
        Upper(song ? song->singer : std::string()) + " - " +
        Upper(VornGameResult::DifficultyName(session ? session->gameDifficultMode : DifficultMode::normal));
    const auto nextWeek = session ? session->GetWeekSong(week + 1) : std::vector<std::shared_ptr<Song>>{};
    // The level opened the week as this screen came up; without one, the session tells.
    const GameController* level = Level();
    const bool opens = level ? level->isNextWeekOpened() : session && session->CanUnlockNextWeek();
    // After the last week there are no next songs, so nothing is announced. The check also makes
    // sure front() below has a song to return.
    const bool opensNextWeek = !nextWeek.empty() && opens;
    if (engine::Text* t = txtResult.get()) t->text.clear();
    co_await engine::WaitRealSeconds(kEmptyWait);
    PlaySfx("confirmMenu");
    if (engine::Text* t = txtResult.get()) t->text = info;
    co_await engine::WaitRealSeconds(kLineSeconds);
    PlaySfx("confirmMenu");
    if (engine::Text* t = txtResult.get()) t->text += VornGameResult::ScoreLine(weekScore, std::max(stored, weekScore));
    // Counts for one second while the lines come every half second, so it is still running when
    // the next line appears.
    if (NumberRunning* counter = scoreCounter.get()) counter->startRun(0, weekScore, 1, nullptr);
    co_await engine::WaitRealSeconds(kLineSeconds);
    if (opensNextWeek) {
        PlaySfx("confirmMenu");
        std::vector<std::string> names;
        for (const auto& s : nextWeek) names.push_back(s->songName);
        // The singer of the week's first song stands for the whole week.
        if (engine::Text* t = txtResult2.get()) t->text = NextWeekText(nextWeek.front()->singer, names);
        if (engine::Object* unlock = gUnlockWeek.get()) unlock->SetActive(true);
        co_await engine::WaitRealSeconds(kLineSeconds);
    }
    isInfoShown = true;
}

void VornWeekClear::OnClickBtnContinue() {
    if (leaving_) return;
    // Never reset, so a second press does not reach the level.
    leaving_ = true;
    if (GameController* level = Level()) level->OnBtnClearWeekClick();
}
