#pragma once
// A level scene in miniature for play: the session on one hand-made song,
// a song clock that runs with the frames once played, and the level play
// controller with its lanes, lines, plain tap area and note templates, a
// camera and a health bar. Charts are lists of rows; a test steps the level
// into play, touches through simulated input and reads the counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "foundation/game_constants.h"
#include "foundation/player_counters.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "music/song.h"
#include "play/auto_play.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/record/game_play_record.h"
#include "tests/support/engine_fixture.h"

// A song clock that runs with the scaled frame time once played; its audio is "loaded" loadFrames frames
// after it was asked for (its first frame counting).
class FrameClockPlayer : public MusicPlayer {
public:
    float time = 0;
    float length = 30;
    bool playing = false;
    bool failLoad = false;
    float voiceVolume = 1;
    float playbackSpeed = 1;
    int loadsAsked = 0;
    int loadFrames = 1;

    void LoadSongAudio(std::shared_ptr<Song> s, const MapData*) override {
        song = std::move(s);
        ++loadsAsked;
        answerIn_ = loadFrames;
    }
    // A custom song's clip: this clock stands in for it too.
    void LoadSongAudio(std::shared_ptr<Song> s, std::shared_ptr<engine::AudioClip>) override {
        LoadSongAudio(std::move(s), static_cast<const MapData*>(nullptr));
    }
    void Update() override {
        if (answerIn_ > 0 && --answerIn_ == 0) {
            if (failLoad) onLoadMusicError.Invoke();
            else onLoadMusicCompleted.Invoke();
        }
        if (playing) time += engine::Time::deltaTime();
    }
    float GetLength() const override { return length; }
    float GetTime() const override { return time; }
    void Play() override { playing = true; }
    void Pause() override { playing = false; }
    void ChangeTime(float t) override { time = t; }
    void ChangePlaybackSpeed(float s) override { playbackSpeed = s; }
    void SetVolume(bool isVoice, float v) override {
        if (isVoice) voiceVolume = v;
    }
    void Dispose() override {}

private:
    int answerIn_ = 0;
};

// A judgement by its name, for readable failures.
inline const char* Name(TouchedState s) {
    switch (s) {
        case TouchedState::PERFECT: return "PERFECT";
        case TouchedState::GOOD: return "GOOD";
        case TouchedState::COOL: return "COOL";
        case TouchedState::BAD: return "BAD";
    }
    return "?";
}

// One chart row: a note of one side at a time, in a lane, tapped (length 0) or held.
struct Row {
    float time;
    int lane;
    bool player = true;
    float length = 0;
    std::string tag = {};
    int bpm = 0;
    int group = -1;  // rows with the same group number (>= 0) form one group; otherwise one group a time
};

// The level text of the rows: groups in time order, rows in the order given.
inline std::string ChartText(const std::vector<Row>& rows, int bpm = 120, int numNote = -1) {
    struct G {
        float time;
        int key;
        std::vector<const Row*> rows;
    };
    std::vector<G> groups;
    for (const Row& r : rows) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const G& g) {
            return r.group >= 0 ? g.key == r.group : (g.key < 0 && g.time == r.time);
        });
        if (it == groups.end()) groups.push_back({r.time, r.group, {&r}});
        else it->rows.push_back(&r);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const G& a, const G& b) { return a.time < b.time; });
    std::ostringstream out;
    out << R"({"num_note": )" << (numNote >= 0 ? numNote : static_cast<int>(rows.size())) << R"(, "bpm": )" << bpm
        << R"(, "track_1": [{"speed": 1, "notes": [)";
    for (size_t g = 0; g < groups.size(); ++g) {
        out << (g ? "," : "") << "[";
        for (size_t i = 0; i < groups[g].rows.size(); ++i) {
            const Row& r = *groups[g].rows[i];
            out << (i ? "," : "") << R"({"num": 1, "note_id": )" << r.lane << R"(, "mustHitSection": )"
                << (r.player ? "true" : "false") << R"(, "note_tag": ")" << r.tag << R"(", "length": )" << r.length
                << R"(, "start_time": )" << r.time << R"(, "bpm": )" << r.bpm << R"(, "notes": [{"note_id": )"
                << r.lane << R"(, "start_time": )" << r.time << R"(, "length": )" << r.length << "}]}";
        }
        out << "]";
    }
    out << "]}]}";
    return out.str();
}

class PlayFieldTest : public testing_support::EngineTest {
protected:
    static constexpr const char* kSongId = "hand";
    static constexpr std::array<float, 4> kLaneX{-2.1f, -0.7f, 0.7f, 2.1f};

    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        GameController::notDie = false;
        PlayerCounters::replayScreenShown = false;
    }
    void TearDown() override {
        GameConstants::ResetToDefaults();
        GameController::notDie = false;
        EngineTest::TearDown();
    }

public:
    struct Options {
        std::string songId = kSongId;  // another id reads its level and stage from the assets
        bool stage = false;            // a stage holder, so the song's stage map is loaded
        float spawnY = 6.5f;
        // Another level controller in place of the base one.
        std::function<GameController*(engine::Object*)> addController = {};
        // Notes rise: the spawn row below the screen, the exit line above it.
        bool rising = false;
    };

protected:
    // The session on the one song, and the level scene; Start runs on the next frame.
    // An empty chart leaves the song's own level (from the assets) to be read.
    void BuildLevel(const std::string& chart, float songLength = 30) { BuildLevel(chart, songLength, Options()); }
    void BuildLevel(const std::string& chart, float songLength, const Options& options) {
        if (!chart.empty() || options.songId == kSongId)
            testing_support::WriteFile(data_.File(options.songId + ".json"), chart);
        auto catalogue = std::make_shared<SongData>();
        song = std::make_shared<Song>(options.songId, "", "Hand Made", "Tester", true, false, true, true);
        catalogue->listSong.push_back(song);
        {
            engine::AwakeBatch batch;
            session = engine::Object::Create("LevelController")->AddComponent<LevelController>();
            session->songData = catalogue;
        }
        session->StartGame(GameMode::FreePlay, options.songId, false);
        session->gameDifficultMode = DifficultMode::normal;

        engine::AwakeBatch batch;
        engine::Object* camObj = engine::Object::Create("Main Camera");
        camObj->transform().SetLocalPosition({0, 0, -10});
        camObj->tag = "MainCamera";
        camera = camObj->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;

        // The clock first, so it has moved on before the level reads it each frame.
        engine::Object* musicObj = engine::Object::Create("Music");
        player = musicObj->AddComponent<FrameClockPlayer>();
        player->length = songLength;
        music = musicObj->AddComponent<MusicController>();
        music->musicPlayer = player;

        engine::Object* root = engine::Object::Create("Level");
        level = options.addController ? options.addController(root) : root->AddComponent<GameController>();
        level->isNoteDownToUp = options.rising;
        const float up = options.rising ? -1.0f : 1.0f;
        level->musicController = music;
        level->mainCamera = camera;
        level->boxsContainer = engine::Object::Create("Boxes");
        level->worldGame = engine::Object::Create("World");
        if (options.stage) level->background = engine::Object::Create("Background");
        for (size_t i = 0; i < 4; ++i) {
            engine::Object* spawn = engine::Object::Create("Spawn" + std::to_string(i));
            spawn->transform().SetLocalPosition({kLaneX[i], up * options.spawnY, 0});
            level->defaulBoxPos[i] = spawn;
        }
        level->bottom1Transform = engine::Object::Create("Bottom");
        level->bottom1Transform->transform().SetLocalPosition({0, -6 * up, 0});
        level->topTransform = engine::Object::Create("Top");
        level->topTransform->transform().SetLocalPosition({0, 6 * up, 0});
        engine::Object* templates = engine::Object::Create("Templates", root);
        engine::Object* area = engine::Object::Create("tapArea", templates);
        for (int i = 0; i < 4; ++i) {
            engine::Object* lane = engine::Object::Create("lane" + std::to_string(i), area);
            lane->transform().SetLocalPosition({kLaneX[static_cast<size_t>(i)], 0, 0});
        }
        engine::Object* tap = engine::Object::Create("shortNote", templates);
        engine::Object::Create("icon", tap)->AddComponent<engine::SpriteRenderer>();
        engine::Object* hold = engine::Object::Create("longNote", templates);
        for (const char* part : {"icon", "line", "lineEnd"})
            engine::Object::Create(part, hold)->AddComponent<engine::SpriteRenderer>();
        for (engine::Object* o : {area, tap, hold}) o->SetActive(false);
        level->gDefaultTapArea = area;
        level->boxSquareTemplate = tap;
        level->boxSquareLongTemplate = hold;

        health = engine::Object::Create("Health")->AddComponent<HealthBar>();
        level->healthBar = health;
        level->gameUI = engine::Object::Create("GameUI")->AddComponent<GameUI>();

        prefs = engine::Object::Create("GameStatic")->AddComponent<GameStatic>();
        prefs->songData = catalogue;
        prefs->gameController = level;
    }

    // Loads and counts down into play; false when it never gets there.
    bool StartPlay() { return StepUntil([&] { return level->isPlaying(); }, 60 * 10); }
    // Plays on (no touches unless given) until the song ends.
    bool PlayToEnd(int maxFrames = 60 * 60) {
        return StepUntil([&] { return level->gameState == GameState::PRE_GAME_OVER || level->isLevelFinished(); },
                         maxFrames);
    }
    // Steps until the song clock reads at least t.
    bool StepToMusic(float t) { return StepUntil([&] { return player->time >= t; }, 60 * 60); }

    AutoPlay* Autoplay(std::function<bool(const BoxBase&)> filter = {}) {
        auto* a = engine::Object::Create("AutoPlay")->AddComponent<AutoPlay>();
        a->filter = std::move(filter);
        return a;
    }

    // The screen point of a lane on the line, where a finger presses it.
    engine::Vec2 LanePoint(int lane) const {
        const engine::Vec3 s =
            camera->WorldToScreenPoint({kLaneX[static_cast<size_t>(lane)], level->PerfectLineY(false), 0});
        return {s.x, s.y};
    }

    // The boxes on the field, in the order they were made.
    std::vector<BoxBase*> Boxes() const {
        std::vector<BoxBase*> boxes;
        level->ForEachUsedBox([&](BoxBase* b, bool) { boxes.push_back(b); });
        std::sort(boxes.begin(), boxes.end(), [](const BoxBase* a, const BoxBase* b) { return a->boxID < b->boxID; });
        return boxes;
    }

    // A player tap box of the level's pool placed distance above the line (the field frozen: not playing).
    BoxBase* BoxAt(float distance, int lane = 0, float size = 1.6f, bool opponent = false) {
        engine::Object* o = level->GetBoxObject(1, size, lane, "", !opponent);
        BoxBase* box = o->GetComponent<BoxBase>();
        const float containerY = level->boxsContainer->transform().position().y;
        box->initBox(900 + lane, 1, 1, 0, {kLaneX[static_cast<size_t>(lane)], level->PerfectLineY(false) + distance - containerY, 0},
                     lane, lane, opponent, true, "", 0, lane);
        box->setScaleBox(size, 1);
        return box;
    }

    float Seconds(int frames) const { return static_cast<float>(frames) / 60.0f; }

    // Four boxes under one finger in lane 0, each placed by place(how far before the line on its way):
    // the lower priority comes first, then the box furthest on its way, then the earlier number.
    void ExpectBoxesUnderOneFingerInStrictOrder(const std::function<BoxBase*(float ahead)>& place) {
        // Equal priority and height would have made an ordering that says both go first.
        BoxBase* a = place(0.2f);
        BoxBase* b = place(0.2f);
        BoxBase* c = place(-0.3f);
        BoxBase* d = place(0.5f);
        a->boxID = 5;
        b->boxID = 3;
        c->boxID = 9;
        d->boxID = 1;
        d->priorityCheckTouch = 2;
        const std::vector<BoxBase*> found = level->getBoxTouched({kLaneX[0], 0}, false, false);
        ASSERT_EQ(found.size(), 4u);
        EXPECT_EQ(found[0], d) << "lower priority first";
        EXPECT_EQ(found[1], c) << "then the one past the line";
        EXPECT_EQ(found[2], b) << "then the earlier number";
        EXPECT_EQ(found[3], a);
    }

    LevelController* session = nullptr;
    GameStatic* prefs = nullptr;
    GameController* level = nullptr;
    MusicController* music = nullptr;
    FrameClockPlayer* player = nullptr;
    HealthBar* health = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Song> song;
};
