/*
 * Supplies the duel's part of the command line: it reads the autoplay half, limits the autoplay to
 * it, and prints and watches the match result. The functions that take a level cast it to the duel
 * controller, and another kind of level, or null, falls through to a harmless default.
 */
#include "two_player_cli.h"

#include <cstdio>

#include "engine/resources/resources.h"
#include "modes/two_dravik/two_dravik_game_controller.h"
#include "modes/two_dravik/two_dravik_game_result.h"
#include "play/auto_play.h"
#include "play/box_base.h"

namespace two_player_cli {

// On false, half keeps its earlier value, so the argument can be passed on as some other flag.
bool ParseAutoplayHalf(const std::string& arg, Half& half) {
    if (arg == "--autoplay=p1") half = Half::Lower;
    else if (arg == "--autoplay=p2") half = Half::Upper;
    else return false;
    return true;
}

void RestrictAutoplay(AutoPlay& autoplay, Half half) {
    if (half == Half::Both) return;
    const bool upper = half == Half::Upper;
    // The flag is captured by value because the filter outlives this call. For Lower, upper is
    // false, so only boxes with isNoteDownToUp false pass.
    autoplay.filter = [upper](const BoxBase& box) { return box.isNoteDownToUp == upper; };
}

namespace {

// The health share is passed in because it belongs to the match, not to one player's stats.
engine::Json Figures(const PlayerNoteStats& p, float share) {
    engine::Json j = engine::Json::object();
    j["ShortName"] = p.ShortName();
    j["HealthShare"] = share;
    j["Accuracy"] = p.Accuracy();
    j["PerfectPercent"] = p.PerfectPercent();
    j["Score"] = p.Score();
    j["TotalNotes"] = p.TotalNotes();
    j["NoteCount"] = p.NoteCount();
    j["Hit"] = p.hit;
    j["PerfectCount"] = p.perfect;
    j["GoodCount"] = p.good;
    j["CoolCount"] = p.cool;
    j["BadCount"] = p.bad;
    j["MissCount"] = p.miss;
    return j;
}

}  // namespace

void PrintMatch(GameController* level) {
    auto* duel = dynamic_cast<TwoDravikGameController*>(level);
    const TwoDravikMatchStats* match = duel ? duel->matchStats() : nullptr;
    if (!match) return;
    const float share = match->HealthShare();
    engine::Json m = engine::Json::object();
    m["Result"] = GamePlayResultName(match->Result());
    // Under their own names: the first player is "Player 2" when Player 1 took the opponent.
    m[match->FirstPlayer().Name()] = Figures(match->FirstPlayer(), share);
    // The second share is what the first leaves: 0.75 gives 0.25 before rounding.
    m[match->SecondPlayer().Name()] = Figures(match->SecondPlayer(), RoundShare(1.0 - share));
    engine::Json line;
    line["match"] = m;
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}

bool ResultRevealed(GameController* level) {
    auto* duel = dynamic_cast<TwoDravikGameController*>(level);
    const TwoDravikGameResult* screen = duel ? duel->twoDravikGameResult.get() : nullptr;
    // With no result screen there is nothing to wait for, so the run may end.
    return !screen || screen->isRevealDone();
}

}  // namespace two_player_cli
