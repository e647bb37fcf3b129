// beatduel: the game binary. A window where there is a display, else headless.
//
// Game flags (the engine's own are listed by --help's usage line):
//   --song ID [--difficulty easy|normal|hard]   free play on that song
//   --autoplay                                  every player note touched on time
//   --autoplay=none                             no note touched
//   --week N [--difficulty easy|normal|hard]    story week N from its first song
//   --mode NAME                                 with --song or --week: one of the extra modes
//   --event ID --week N                         week N of that limited event, at the week's own difficulty
//   --autoplay=p1 / --autoplay=p2               with --mode two-player: one half's notes touched
//   --custom-song FILE                          free play on an audio file of one's own, analysed first
// With --song the binary prints the play record as one JSON line when the
// level ends, and exits. With --week it prints one such line per song; with
// --autoplay it goes on through each result screen's next button and exits
// after the week-clear screen (or when a song is lost). Either waits for the
// remote tuning in the data folder, and a pack week installs its pack, first.
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "foundation/random_util.h"
#include "modes/lumbo/lumbo_auto_play.h"
#include "modes/shotting_game/shooting_auto_play.h"
#include "play/auto_play.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/record/game_play_record.h"
#include "progress/achievement_run_lines.h"
#include "scenes/level_start.h"
#include "scenes/scenes.h"
#include "custom_song_cli.h"
#include "two_player_cli.h"
#include "ui/kit/dialog.h"

namespace {

constexpr const char* kUsage =
    "usage: beatduel [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] "
    "[--assets DIR] [--scene NAME] [--song ID | [--event ID] --week N | --custom-song FILE] "
    "[--difficulty easy|normal|hard] "
    "[--mode two-player|note-up|ball-hop|shooting] [--autoplay | --autoplay=none | --autoplay=p1|p2] [--seed N]\n";

// The extra modes by their command-line names.
enum class ExtraMode { None, TwoPlayer, NoteUp, BallHop, Shooting };
struct ModeName {
    const char* name;
    ExtraMode mode;
};
constexpr ModeName kModeNames[] = {
    {"two-player", ExtraMode::TwoPlayer},
    {"note-up", ExtraMode::NoteUp},
    {"ball-hop", ExtraMode::BallHop},
    {"shooting", ExtraMode::Shooting},
};

const ModeName* FindMode(const std::string& name) {
    for (const ModeName& m : kModeNames)
        if (name == m.name) return &m;
    return nullptr;
}

struct GameFlags {
    std::string song;
    std::string customSong;
    std::string event;
    int week = -1;
    DifficultMode difficulty = DifficultMode::normal;
    bool autoplay = false;
    const ModeName* mode = nullptr;
    two_player_cli::Half autoplayHalf = two_player_cli::Half::Both;
    // The game's shared random draws start from this seed: the same run twice (tests, bug reports).
    std::optional<uint32_t> seed;
};

// Takes the game's flags out of argv; the rest are the engine's.
bool TakeGameFlags(int argc, char** argv, GameFlags& flags, std::vector<char*>& rest, std::string& error) {
    rest.push_back(argv[0]);
    bool difficultyGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--song" || a == "--difficulty" || a == "--week" || a == "--mode" || a == "--event" ||
            a == "--seed" || a == "--custom-song") {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            const std::string v = argv[++i];
            if (a == "--song") {
                flags.song = v;
            } else if (a == "--custom-song") {
                flags.customSong = v;
            } else if (a == "--seed") {
                char* end = nullptr;
                const unsigned long seed = std::strtoul(v.c_str(), &end, 10);
                if (v.empty() || *end != '\0' || v[0] == '-' || seed > 0xFFFFFFFFul) {
                    error = "--seed takes a whole number, not '" + v + "'";
                    return false;
                }
                flags.seed = static_cast<uint32_t>(seed);
            } else if (a == "--event") {
                flags.event = v;
            } else if (a == "--mode") {
                flags.mode = FindMode(v);
                if (!flags.mode) {
                    error = "--mode is two-player, note-up, ball-hop or shooting, not '" + v + "'";
                    return false;
                }
            } else if (a == "--week") {
                char* end = nullptr;
                const long week = std::strtol(v.c_str(), &end, 10);
                if (v.empty() || *end != '\0' || week < 0 || week > 1000) {
                    error = "--week takes a week number, not '" + v + "'";
                    return false;
                }
                flags.week = static_cast<int>(week);
            } else if (!scenes::ParseDifficulty(v, flags.difficulty)) {
                error = "--difficulty is easy, normal or hard, not '" + v + "'";
                return false;
            } else {
                difficultyGiven = true;
            }
        } else if (a == "--autoplay") {
            flags.autoplay = true;
        } else if (a == "--autoplay=none") {
            flags.autoplay = false;
        } else if (two_player_cli::ParseAutoplayHalf(a, flags.autoplayHalf)) {
            flags.autoplay = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!flags.customSong.empty() && (!flags.song.empty() || flags.week >= 0 || flags.mode || difficultyGiven ||
                                      !flags.event.empty() || flags.autoplayHalf != two_player_cli::Half::Both)) {
        error = "--custom-song plays the file alone: no --song, --week, --event, --mode, --difficulty or --autoplay=p1|p2";
        return false;
    }
    if (!flags.event.empty() && (flags.week < 0 || !flags.song.empty() || flags.mode || difficultyGiven)) {
        error = "--event needs --week, and each event week has its own difficulty and mode";
        return false;
    }
    if (!flags.song.empty() && flags.week >= 0) {
        error = "--song and --week do not go together";
        return false;
    }
    if (difficultyGiven && flags.song.empty() && flags.week < 0) {
        error = "--difficulty needs --song or --week";
        return false;
    }
    if (flags.mode && flags.song.empty() && flags.week < 0) {
        error = "--mode needs --song or --week";
        return false;
    }
    const bool twoPlayer = flags.mode && flags.mode->mode == ExtraMode::TwoPlayer;
    if (twoPlayer && flags.song.empty()) {
        error = "--mode two-player needs --song";
        return false;
    }
    if (flags.autoplayHalf != two_player_cli::Half::Both && !twoPlayer) {
        error = "--autoplay=p1 and --autoplay=p2 need --mode two-player";
        return false;
    }
    if (flags.mode && flags.mode->mode == ExtraMode::Shooting && flags.song.empty()) {
        error = "--mode shooting plays one song: it needs --song";
        return false;
    }
    if (flags.mode && flags.mode->mode == ExtraMode::BallHop && flags.song.empty()) {
        error = "--mode ball-hop plays one song: it needs --song";
        return false;
    }
    return true;
}

// The shooting mode on one song: its own level, and its own autoplay that aims and fires.
bool StartShootingSong(const GameFlags& flags, std::string& error) {
    if (!scenes::StartShootingPlay(flags.song, flags.difficulty, error)) return false;
    if (flags.autoplay) {
        engine::Object* autoplay = engine::Object::Create("ShootingAutoPlay");
        autoplay->DontDestroyOnLoad();
        autoplay->AddComponent<ShootingAutoPlay>();
    }
    return true;
}

// The ball-hop mode on one song; its autoplay holds the ball over each platform.
bool StartBallHopSong(const GameFlags& flags, std::string& error) {
    if (!scenes::StartLumboPlay(flags.song, flags.difficulty, error)) return false;
    if (flags.autoplay) {
        engine::Object* autoplay = engine::Object::Create("LumboAutoPlay");
        autoplay->DontDestroyOnLoad();
        autoplay->AddComponent<Lumbo::LumboAutoPlay>();
    }
    return true;
}

int exitCode = 0;
// A story week goes on after each song; free play ends with its one song.
bool throughWeek = false;

void PrintRecord(GameController* level) {
    engine::Json line;
    std::shared_ptr<GamePlayRecord> record = level->PlayRecord();
    line["play_record"] = record ? record->ToJson() : engine::Json::object();
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
    two_player_cli::PrintMatch(level);
}

// Prints the record of each level as it ends, once, and stops the run when
// the play is over.
void WatchLevel() {
    static bool done = false;
    static engine::Handle<GameController> printed;
    if (done) return;
    if (const std::string& failure = scenes::LevelStartFailure(); !failure.empty()) {
        done = true;
        std::fprintf(stderr, "beatduel: %s\n", failure.c_str());
        exitCode = 1;
        engine::Application::Quit();
        return;
    }
    GameController* level = GameController::THIS.get();
    if (!level) return;
    if (level->isLoadFailed()) {
        done = true;
        std::fprintf(stderr, "beatduel: the level could not be loaded (see the log)\n");
        exitCode = 1;
        engine::Application::Quit();
        return;
    }
    // Headless, nobody is there to take a revival: the offer is declined.
    if (level->isRevivalOffered() && engine::Application::isHeadless()) level->gameOver();
    if (!level->isLevelFinished()) return;
    if (printed.get() != level) {
        printed = level;
        PrintRecord(level);
    }
    const std::shared_ptr<GamePlayRecord> record = level->PlayRecord();
    const bool lost = record && !record->IsWin;
    const GameUI* ui = level->gameUI.get();
    const engine::Object* weekClear = ui ? ui->gWeekClear.get() : nullptr;
    // With the autoplay on, the result screen's next button takes the week on.
    if (throughWeek && !lost && !(weekClear && weekClear->activeInHierarchy())) return;
    // A duel's result shows the winner and both players before the run ends.
    if (!two_player_cli::ResultRevealed(level)) return;
    done = true;
    engine::Application::Quit();
}

}  // namespace

int main(int argc, char** argv) {
    GameFlags flags;
    std::vector<char*> rest;
    engine::AppConfig config;
    std::string error;
    if (!TakeGameFlags(argc, argv, flags, rest, error) ||
        !engine::Application::ParseArgs(static_cast<int>(rest.size()), rest.data(), config, error)) {
        std::fprintf(stderr, "beatduel: %s\n", error.c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!engine::Application::Init(config)) return 1;
    if (flags.seed) RandomUtil::Seed(*flags.seed);
    // Nobody is at the keys of a headless run: story and lesson boxes move on by themselves.
    if (engine::Application::isHeadless()) Dialog::advanceByItself = true;
    scenes::RegisterAll();
    achievement_run_lines::Install();
    const bool ownStart = flags.mode && (flags.mode->mode == ExtraMode::Shooting || flags.mode->mode == ExtraMode::BallHop);
    if (ownStart) {
        const bool started = flags.mode->mode == ExtraMode::Shooting ? StartShootingSong(flags, error)
                                                                     : StartBallHopSong(flags, error);
        if (!started) {
            std::fprintf(stderr, "beatduel: %s\n", error.c_str());
            engine::Application::Shutdown();
            return 1;
        }
        engine::Application::AddSystem(engine::Phase::LateUpdate, WatchLevel);
    } else if (!flags.customSong.empty()) {
        if (!custom_song_cli::Start(flags.customSong, flags.autoplay, error)) {
            std::fprintf(stderr, "beatduel: %s\n", error.c_str());
            engine::Application::Shutdown();
            return 1;
        }
        engine::Application::AddSystem(engine::Phase::LateUpdate, WatchLevel);
    } else if (!flags.song.empty() || flags.week >= 0) {
        const ExtraMode mode = flags.mode ? flags.mode->mode : ExtraMode::None;
        const NoteDirection direction = mode == ExtraMode::NoteUp ? NoteDirection::DOWN_TO_UP : NoteDirection::UP_TO_DOWN;
        const bool started = !flags.event.empty() ? scenes::StartEventWeek(flags.event, flags.week, flags.autoplay, error)
                             : flags.week >= 0    ? scenes::StartStoryWeek(flags.week, flags.difficulty, error, direction)
                                                : scenes::StartFreePlay(flags.song, flags.difficulty, error, direction,
                                                                        mode == ExtraMode::TwoPlayer);
        if (!started) {
            std::fprintf(stderr, "beatduel: %s\n", error.c_str());
            engine::Application::Shutdown();
            if (flags.event.empty()) return 1;
            // An event or week it does not have is a wrong value of the flags.
            std::fputs(kUsage, stderr);
            return 2;
        }
        throughWeek = flags.week >= 0 && flags.autoplay;
        if (flags.autoplay) {
            engine::Object* autoplay = engine::Object::Create("AutoPlay");
            // It plays every song of the week, across their scenes.
            autoplay->DontDestroyOnLoad();
            auto* player = autoplay->AddComponent<AutoPlay>();
            player->pressResultNext = throughWeek;
            two_player_cli::RestrictAutoplay(*player, flags.autoplayHalf);
        }
        engine::Application::AddSystem(engine::Phase::LateUpdate, WatchLevel);
    } else {
        const std::string first = config.firstScene.empty() ? scenes::FirstScene() : config.firstScene;
        if (!engine::SceneManager::LoadSceneNow(first)) {
            engine::Application::Shutdown();
            return 1;
        }
    }
    int code = engine::Application::Run();
    engine::Application::Shutdown();
    if (!exitCode) exitCode = custom_song_cli::ExitCode();
    return exitCode ? exitCode : code;
}
