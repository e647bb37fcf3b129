// A whole two-track song, headless: its level read from the data folder, its
// tracks loaded by the music player, and a play loop asking the timeline for
// groups with a look-ahead each frame, as note spawning does, to the end.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "music/song.h"
#include "play/game_controller.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kLookAhead = 0.4f;

// Starts the music when told and then takes at most one due group a frame until the song ends.
class PlayLoop : public GameController {
public:
    struct Handed {
        float start;     // the group's time
        float songTime;  // when it was handed out
    };
    std::vector<Handed> handed;
    std::vector<float> beats;
    int starts = 0;
    bool ended = false;
    float endedAt = 0;

    void startGame(int mode) override {
        if (mode != 1) return;
        ++starts;
        musicController->PlayMusic();
        playing_ = true;
    }
    void Update() override {
        if (!playing_ || ended) return;
        MusicController* music = musicController.get();
        const float t = music->GetCurrentTimePlay();
        if (music->CanGenerateNextNote())
            if (ChartGroup* g = music->getNextNotes(false, t + kLookAhead)) handed.push_back({g->front().startTime, t});
        if (music->CheckEndSong()) {
            ended = true;
            endedAt = t;
        }
    }

private:
    bool playing_ = false;
};

class SongPlaybackTest : public testing_support::EngineTest {};

TEST_F(SongPlaybackTest, EveryGroupIsHandedOutOnceInOrderWithinAFrameOfItsTime) {
    GameConstants::ResetToDefaults();
    // Groups every 0.3 s from 0.5 s, two of them at the same time, over two segments.
    std::vector<float> times;
    for (float t = 0.5f; t < 6.5f; t += 0.3f) times.push_back(std::round(t * 100) / 100);
    times.insert(times.begin() + 5, times[4]);
    std::ostringstream level;
    level << R"({"num_note": )" << times.size() << R"(, "bpm": 120, "track_1": [)";
    const size_t half = times.size() / 2;
    for (size_t s = 0; s < 2; ++s) {
        level << (s ? "," : "") << R"({"speed": 1, "notes": [)";
        for (size_t i = s ? half : 0; i < (s ? times.size() : half); ++i)
            level << (i != (s ? half : 0) ? "," : "") << R"([{"b1": )" << times[i] << R"(, "h1": )" << i % 4
                  << R"(, "o1": [{"h1": 0}]}])";
        level << "]}";
    }
    level << "]}";
    testing_support::WriteFile(data_.File("enginetest.json"), level.str());

    auto* root = engine::Object::Create("Game");
    auto* game = root->AddComponent<PlayLoop>();
    auto* music = root->AddComponent<MusicController>();
    game->musicController = engine::Handle<MusicController>(music);
    auto song = std::make_shared<Song>("enginetest", "", "Engine Test", "", true, false, true, true);
    music->onBPMTick.Add([game, music](int) { game->beats.push_back(music->GetCurrentTimePlay()); });

    engine::LogCapture log;
    music->Init(song, game);
    ASSERT_TRUE(music->levelData.ok()) << music->levelData.error;
    music->LoadMusic(song);
    ASSERT_FALSE(music->HasAudioLoadError());
    EXPECT_EQ(game->starts, 0) << "the audio reports on a later frame";
    Step(2);
    EXPECT_TRUE(log.Contains("load from directory :: path :: "));

    ASSERT_TRUE(StepUntil([&] { return game->ended; }, 60 * 12));
    EXPECT_EQ(game->starts, 1);
    EXPECT_TRUE(log.Contains("Load song complete  audio 1  audio 2"));
    const float length = music->musicPlayer->GetLength();
    EXPECT_NEAR(length, 8.0, 0.1);
    EXPECT_NEAR(game->endedAt, length - 2 * kFrame - 0.1f, kFrame + 1e-3f);
    EXPECT_FALSE(music->musicPlayer->songPlayer().isPlaying()) << "the end pauses the music";

    ASSERT_EQ(game->handed.size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(game->handed[i].start, times[i]) << "in order, each once";
        // A group due with the one before it waits one frame behind it: one group a frame.
        const float queued = i > 0 && times[i - 1] == times[i] ? 1.0f : 0.0f;
        const float due = times[i] - kLookAhead;
        EXPECT_GE(game->handed[i].songTime + 1e-4f, due);
        EXPECT_LE(game->handed[i].songTime, due + (1 + queued) * kFrame + 1e-3f);
    }
    EXPECT_NEAR(game->handed[5].songTime - game->handed[4].songTime, kFrame, 1e-3f);

    // Beats on the song clock fall within a frame after each beat of the grid, none lost.
    std::vector<float> songBeats;
    for (float b : game->beats)
        if (b >= 0.1f && b < length - GameConstants::DELAY_TIME_PLAY_MUSIC) songBeats.push_back(b);
    ASSERT_GE(songBeats.size(), 14u);
    for (size_t k = 0; k < songBeats.size(); ++k) {
        const float grid = 0.225f + 0.5f * static_cast<float>(k);
        EXPECT_GT(songBeats[k], grid - 1e-4f) << k;
        EXPECT_LE(songBeats[k], grid + kFrame + 1e-3f) << k;
    }
}

TEST_F(SongPlaybackTest, MissingTracksAreAnErrorNotAWait) {
    auto* root = engine::Object::Create("Game");
    auto* game = root->AddComponent<PlayLoop>();
    auto* music = root->AddComponent<MusicController>();
    game->musicController = engine::Handle<MusicController>(music);
    struct Case {
        const char* id;
        bool hasVocal;
    } cases[] = {{"nosuchsong", true}, {"../enginetest", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto song = std::make_shared<Song>(c.id, "", "", "", true, false, true, c.hasVocal);
        music->Init(song, game);
        music->LoadMusic(song);
        Step(3);
        EXPECT_TRUE(music->HasAudioLoadError());
        EXPECT_EQ(game->starts, 0);
    }

    // The voice track is needed when the song has one.
    const std::string track =
        testing_support::ReadFile(testing_support::AssetsDir() + "/MusicData/enginetest_Inst.mp3");
    testing_support::WriteFile(data_.File("MusicData/duet_Inst.mp3"), track);
    testing_support::WriteFile(data_.File("MusicData/solo.mp3"), track);
    auto duet = std::make_shared<Song>("duet", "", "", "", true, false, true, true);
    music->Init(duet, game);
    music->LoadMusic(duet);
    Step(3);
    EXPECT_TRUE(music->HasAudioLoadError());

    // Without one the instrumental alone is the song, read from the data folder.
    auto solo = std::make_shared<Song>("solo", "", "", "", true, false, true, false);
    music->Init(solo, game);
    music->LoadMusic(solo);
    EXPECT_FALSE(music->HasAudioLoadError());
    Step(2);
    EXPECT_EQ(game->starts, 1);
}

TEST_F(SongPlaybackTest, TheTutorialsAudioHandsOutEveryGroupOnceInOrderOnTime) {
    GameConstants::ResetToDefaults();
    auto* root = engine::Object::Create("Game");
    auto* game = root->AddComponent<PlayLoop>();
    auto* music = root->AddComponent<MusicController>();
    game->musicController = engine::Handle<MusicController>(music);
    auto song = std::make_shared<Song>("tutorial", "", "First Steps", "", true, false, true, true);
    music->Init(song, game);
    ASSERT_TRUE(music->levelData.ok()) << music->levelData.error;
    std::vector<float> times;
    for (const ChartSegment& segment : music->levelData.tracks)
        for (const ChartGroup& group : segment.notes)
            if (!group.empty()) times.push_back(group.front().startTime);
    ASSERT_GT(times.size(), 20u) << "the tutorial's chart";
    music->LoadMusic(song);
    ASSERT_TRUE(StepUntil([&] { return game->ended; }, 60 * 60));
    ASSERT_FALSE(music->HasAudioLoadError());
    EXPECT_NEAR(music->musicPlayer->GetLength(), 45, 1.0);

    ASSERT_EQ(game->handed.size(), times.size());
    for (size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(game->handed[i].start, times[i]);
        const float due = times[i] - kLookAhead;
        // Chords of one time come one frame apart: one group a frame.
        size_t queued = 0;
        while (queued < i && times[i - queued - 1] == times[i]) ++queued;
        EXPECT_GE(game->handed[i].songTime + 1e-4f, due);
        EXPECT_LE(game->handed[i].songTime, due + static_cast<float>(1 + queued) * kFrame + 1e-3f);
    }
}

}  // namespace
