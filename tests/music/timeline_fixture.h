#pragma once
// A level scene in miniature for the timeline: a music player whose clock the
// test sets, a level play controller that records what it is asked, and
// level texts made from lists of group times.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "foundation/game_constants.h"
#include "foundation/random_util.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "music/note_event_item.h"
#include "music/song.h"
#include "play/game_controller.h"
#include "tests/support/engine_fixture.h"

class FakeMusicPlayer : public MusicPlayer {
public:
    float time = 0;
    float length = 100;
    bool playing = false;
    int loads = 0;
    int pauses = 0;

    void LoadSongAudio(std::shared_ptr<Song> s, const MapData*) override {
        song = std::move(s);
        ++loads;
    }
    // A custom song's clip.
    std::shared_ptr<engine::AudioClip> clip;
    void LoadSongAudio(std::shared_ptr<Song> s, std::shared_ptr<engine::AudioClip> c) override {
        song = std::move(s);
        clip = std::move(c);
        ++loads;
    }
    void Complete() { onLoadMusicCompleted.Invoke(); }
    void Fail() { onLoadMusicError.Invoke(); }
    float GetLength() const override { return length; }
    float GetTime() const override { return time; }
    void Play() override { playing = true; }
    void Pause() override {
        playing = false;
        ++pauses;
    }
    void ChangeTime(float t) override { time = t; }
    void Dispose() override {}
};

class FakeGameController : public GameController {
public:
    std::vector<int> starts;
    std::vector<float> skips;
    std::vector<Vorn::NoteEventItem> events;

    void startGame(int mode) override { starts.push_back(mode); }
    void SkipTime(float seconds) override { skips.push_back(seconds); }
    void HandleEvent(const Vorn::NoteEventItem& item) override { events.push_back(item); }
};

// One row (with one note) per group at each time; a segment per list.
inline std::string LevelText(const std::vector<std::vector<float>>& segments, int numNote = 0, int bpm = 120) {
    std::ostringstream out;
    out << R"({"num_note": )" << numNote << R"(, "bpm": )" << bpm << R"(, "track_1": [)";
    for (size_t s = 0; s < segments.size(); ++s) {
        out << (s ? "," : "") << R"({"speed": 1, "notes": [)";
        for (size_t g = 0; g < segments[s].size(); ++g)
            out << (g ? "," : "") << R"([{"start_time": )" << segments[s][g] << R"(, "note_id": )" << g
                << R"(, "notes": [{"note_id": 0, "start_time": )" << segments[s][g] << "}]}]";
        out << "]}";
    }
    out << "]}";
    return out.str();
}

class TimelineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        RandomUtil::Seed(7);
        auto* root = engine::Object::Create("Game");
        game = root->AddComponent<FakeGameController>();
        player = root->AddComponent<FakeMusicPlayer>();
        music = root->AddComponent<MusicController>();
        music->musicPlayer = engine::Handle<MusicPlayer>(player);
        game->musicController = engine::Handle<MusicController>(music);
        game->boxSpeed = 8;
        song = std::make_shared<Song>("night", "", "Night", "Lanes", true, false, true, true);
    }

    // Reads the level from the data folder through Init, as a level start does.
    void InitWith(const std::string& levelText) {
        testing_support::WriteFile(data_.File(song->GetFileName() + ".json"), levelText);
        music->Init(song, game);
    }

    // The group's first row's time, or -1 for none.
    static float TimeOf(const ChartGroup* g) { return g ? g->front().startTime : -1.0f; }

    FakeGameController* game = nullptr;
    FakeMusicPlayer* player = nullptr;
    MusicController* music = nullptr;
    std::shared_ptr<Song> song;
};
