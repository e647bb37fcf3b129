// A dense level played headless with autoplay in the real Game scene: 4,000
// notes over 120 s on both sides, charted on a song the song generator
// composes (its sections decide the sides' turns), on the tutorial's stage
// with a silent track. Two figures: the CPU time of one frame of play (the
// whole frame: the level loop, the boxes, the singers, the HUD, the mixer),
// with its worst frame, and the load from scene start to the countdown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_manager.h"
#include "foundation/game_constants.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/song.h"
#include "play/auto_play.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "scenes/scenes.h"
#include "tools/song_generator/chart.h"
#include "tools/song_generator/chart_writer.h"
#include "tools/song_generator/composer.h"

namespace {

constexpr const char* kSongId = "dense";
constexpr int kNotes = 4000;
constexpr double kFirst = 2.0, kLast = 122.0;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The generator's song for its turns, and rows every 30 ms alternating sides, with chords and long notes.
std::string DenseLevelText() {
    songgen::SongDescription song;
    song.id = kSongId;
    song.title = "Dense";
    song.singer = "The Bench";
    song.bpm = 150;
    song.style = songgen::Style::Drive;
    song.density = 1;
    for (int i = 0; i < 19; ++i) song.sections.push_back({i % 2 ? songgen::Side::Player : songgen::Side::Opponent, 4});
    song.length = songgen::MusicSeconds(song) + 2;
    const songgen::Score score = songgen::Compose(song);
    songgen::Chart chart;
    chart.difficulty = songgen::Difficulty::Hard;
    const double step = (kLast - kFirst) / kNotes;
    int section = 0;
    for (int i = 0; static_cast<int>(chart.rows.size()) < kNotes; ++i) {
        songgen::ChartRow row;
        row.start = songgen::SecondsToSamples(kFirst + step * i);
        while (section + 1 < static_cast<int>(score.sections.size()) && score.sections[section].end <= row.start)
            ++section;
        row.section = section;
        row.side = i % 2 ? songgen::Side::Opponent : songgen::Side::Player;
        row.lane = (i / 2 + (i % 2) * 2) % 4;
        if (i % 32 == 0) row.length = songgen::SecondsToSamples(0.5);
        chart.rows.push_back(row);
        if (i % 16 == 4 && static_cast<int>(chart.rows.size()) < kNotes) {
            row.lane = (row.lane + 1) % 4;
            row.length = 0;
            chart.rows.push_back(row);  // a chord
        }
    }
    return songgen::WriteLevel({song.title, song.singer, song.bpm, 0}, score, chart);
}

struct DenseLevel {
    std::filesystem::path data;
    std::shared_ptr<engine::AudioClip> silence;

    DenseLevel() {
        data = std::filesystem::temp_directory_path() / "beatduel-level-bench";
        std::filesystem::create_directories(data);
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = data.string();
        engine::Application::ResetForTests();
        engine::Application::Init(config);
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        scenes::RegisterAll();
        engine::Resources::WriteDataAtomic(std::string(kSongId) + ".json", DenseLevelText());
        const int64_t frames = static_cast<int64_t>(125.0 * engine::AudioClip::kFrequency);
        std::vector<float> pcm(static_cast<size_t>(frames), 0.0f);
        silence = engine::AudioClip::FromPcm(pcm.data(), frames, 1, engine::AudioClip::kFrequency, "silence");
        // The tutorial's stage, playing the silent track.
        auto clip = silence;
        MapDataLoader::SetSource([clip](const std::string&) -> engine::Object* {
            MapData* map = MapDataLoader::Build("tutorial", ContentSource());
            if (!map) return nullptr;
            map->musicInst = clip;
            map->musicVoice = clip;
            return map->object();
        });
        auto catalogue = std::make_shared<SongData>();
        catalogue->listSong.push_back(std::make_shared<Song>(kSongId, "", "Dense", "The Bench", true, false, true, true));
        engine::Object* holder = engine::Object::Create("LevelController");
        engine::AwakeBatch batch;
        auto* session = holder->AddComponent<LevelController>();
        session->songData = catalogue;
    }

    // The level scene on the dense song, as free play starts it.
    static void Enter() {
        LevelController* session = LevelController::ins.get();
        session->gameMode = GameMode::FreePlay;
        session->UpdateListSong();
        session->StartGame(GameMode::FreePlay, kSongId, false);
        // The scene starts the stage's pictures ahead for a song with its own stage; this one borrows the tutorial's.
        MapDataLoader::PrefetchPictures("tutorial");
        engine::SceneManager::LoadSceneNow("Game");
    }

    static GameController* Level() { return GameController::THIS.get(); }
    static bool CountingDown() {
        GameController* level = Level();
        return level && level->gameUI && level->gameUI->isCountingDown();
    }
};

DenseLevel& Fixture() {
    static DenseLevel fixture;
    return fixture;
}

void BM_DenseLevelLoadToCountdown(benchmark::State& state) {
    Fixture();
    // Wall time: pictures decode on worker threads while the main thread waits for them.
    auto now = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    for (auto _ : state) {
        const double start = now();
        DenseLevel::Enter();
        int frames = 0;
        while (!DenseLevel::CountingDown() && frames < 600) {
            engine::Application::RunFrame();
            ++frames;
        }
        state.SetIterationTime(now() - start);
        if (!DenseLevel::CountingDown()) state.SkipWithError("the level never counted down");
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_DenseLevelLoadToCountdown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DenseLevelFrameWithAutoplay(benchmark::State& state) {
    Fixture();
    DenseLevel::Enter();
    engine::Object::Create("AutoPlay")->AddComponent<AutoPlay>();
    for (int i = 0; i < 600 && !(DenseLevel::Level() && DenseLevel::Level()->isPlaying()); ++i)
        engine::Application::RunFrame();
    GameController* level = DenseLevel::Level();
    if (!level || !level->isPlaying()) {
        state.SkipWithError("the level never began");
        return;
    }
    // The level loop's own share: from the end of the engine's early work (input, mixer) to the end
    // of the update passes (components, tasks, tweens, animators); drawing and UI come after.
    static double logicStart = 0, logicSpent = 0;
    engine::Application::AddSystem(engine::Phase::EarlyUpdate, [] { logicStart = CpuSeconds(); });
    engine::Application::AddSystem(engine::Phase::Update, [] { logicSpent = CpuSeconds() - logicStart; });
    double worst = 0, total = 0, worstLogic = 0, totalLogic = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const double start = CpuSeconds();
        engine::Application::RunFrame();
        const double spent = CpuSeconds() - start;
        worstLogic = std::max(worstLogic, logicSpent);
        totalLogic += logicSpent;
        state.SetIterationTime(spent);
        worst = std::max(worst, spent);
        total += spent;
        ++frames;
    }
    state.counters["mean_ms"] = total / static_cast<double>(frames) * 1000;
    state.counters["worst_ms"] = worst * 1000;
    state.counters["loop_mean_ms"] = totalLogic / static_cast<double>(frames) * 1000;
    state.counters["loop_worst_ms"] = worstLogic * 1000;
    state.counters["perfect"] = level->scoreKeeper.perfectCount;
    state.counters["missed"] = level->scoreKeeper.missCount;
    state.counters["boxes_on_field"] = static_cast<double>(level->boxSquarePool.usedCount() +
                                                           level->boxSquareLongPool.usedCount());
}
// 118 s of play at 60 frames a second.
BENCHMARK(BM_DenseLevelFrameWithAutoplay)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60 * 118);

}  // namespace
