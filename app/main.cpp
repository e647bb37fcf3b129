// beatduel: the game binary. A window where there is a display, else headless.
//
// Game flags (the engine's own are listed by --help's usage line):
//   --song ID [--difficulty easy|normal|hard]   free play on that song
//   --autoplay                                  every player note touched on time
//   --autoplay=none                             no note touched
// With --song the binary prints the play record as one JSON line when the
// level ends, and exits.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "play/auto_play.h"
#include "play/game_controller.h"
#include "play/game_play_record.h"
#include "scenes/level_start.h"
#include "scenes/scenes.h"

namespace {

struct GameFlags {
    std::string song;
    DifficultMode difficulty = DifficultMode::normal;
    bool autoplay = false;
};

// Takes the game's flags out of argv; the rest are the engine's.
bool TakeGameFlags(int argc, char** argv, GameFlags& flags, std::vector<char*>& rest, std::string& error) {
    rest.push_back(argv[0]);
    bool difficultyGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--song" || a == "--difficulty") {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            const std::string v = argv[++i];
            if (a == "--song") {
                flags.song = v;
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
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (difficultyGiven && flags.song.empty()) {
        error = "--difficulty needs --song";
        return false;
    }
    return true;
}

int exitCode = 0;

// Prints the record of the level that has just ended, once, and stops the run.
void WatchLevel() {
    static bool done = false;
    if (done) return;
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
    done = true;
    engine::Json line;
    std::shared_ptr<GamePlayRecord> record = level->PlayRecord();
    line["play_record"] = record ? record->ToJson() : engine::Json::object();
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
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
        std::fprintf(stderr,
                     "usage: beatduel [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] "
                     "[--assets DIR] [--scene NAME] [--song ID [--difficulty easy|normal|hard]] "
                     "[--autoplay | --autoplay=none]\n");
        return 2;
    }
    if (!engine::Application::Init(config)) return 1;
    scenes::RegisterAll();
    if (!flags.song.empty()) {
        if (!scenes::StartFreePlay(flags.song, flags.difficulty, error)) {
            std::fprintf(stderr, "beatduel: %s\n", error.c_str());
            engine::Application::Shutdown();
            return 1;
        }
        if (flags.autoplay) engine::Object::Create("AutoPlay")->AddComponent<AutoPlay>();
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
    return exitCode ? exitCode : code;
}
