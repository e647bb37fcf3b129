// The ball-hop song records and their rows, and the developer's beat recorder:
// beats heard in a clip of clicks, and the list it saves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_data_file.h"
#include "music/beat_detector.h"
#include "music/lumbo/dnb_generate_data_controller.h"
#include "music/spectrum_effects.h"
#include "music/lumbo/song_holder.h"
#include "music/lumbo/song_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

class SongListTest : public testing_support::EngineTest {};

// An entry without a usable name is dropped silently and the rest are still read. The error is set
// only when the text itself can't be parsed. The audio list runs parallel to the songs, so a kept
// song with no audio adds an empty string to hold its place.
TEST_F(SongListTest, RecordsKeepTheirOrderAndBrokenOnesAreLeftOut) {
    std::string error;
    std::vector<std::string> audio;
    const std::vector<SongLumbo> songs = SongManager::ReadRecords(
        R"([{"name": "b", "audio": "x.mp3", "bpm": 90}, {"bpm": 80}, 7, {"name": ""}, {"name": "a"}])", error, &audio);
    EXPECT_TRUE(error.empty());
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_EQ(songs[0].name, "b");
    EXPECT_EQ(songs[0].BPM, 90);
    EXPECT_EQ(songs[1].name, "a");
    EXPECT_EQ(audio, (std::vector<std::string>{"x.mp3", ""}));
    EXPECT_TRUE(SongManager::ReadRecords("{not json", error).empty());
    EXPECT_FALSE(error.empty());
}

// Reads the game's own song list, so a renamed level or audio asset fails here. The asserts stop
// the test before it reads a missing text or indexes an audio list that was never filled.
TEST_F(SongListTest, OurRecordsNameSongsWithAudioOfTheirOwn) {
    const std::optional<std::string> text = engine::Resources::LoadText(SongManager::kRecordsPath);
    ASSERT_TRUE(text);
    std::string error;
    std::vector<std::string> audio;
    const std::vector<SongLumbo> songs = SongManager::ReadRecords(*text, error, &audio);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_GE(songs.size(), 3u);
    for (size_t i = 0; i < songs.size(); ++i) {
        EXPECT_TRUE(engine::Resources::AssetExists("Level/" + songs[i].name + ".json")) << songs[i].name;
        EXPECT_TRUE(engine::Resources::AssetExists(audio[i])) << audio[i];
        EXPECT_GT(songs[i].BPM, 0) << songs[i].name;
    }
}

TEST_F(SongListTest, EachRowShowsItsSongsNameAndKeptStars) {
    // Stars are kept under the song's name followed by "Stars", and have to be stored before
    // BuildRows reads them.
    engine::Prefs::SetInt("week1-paper-boatsStars", 2);
    engine::Object* templ = engine::Object::Create("Row");
    auto* holder = templ->AddComponent<SongHolder>();
    holder->songName = engine::RectTransform::Create("Name", templ)->object()->AddComponent<engine::Text>();
    for (size_t i = 0; i < 3; ++i)
        holder->stars[i] =
            engine::RectTransform::Create("Star" + std::to_string(i), templ)->object()->AddComponent<engine::Image>();
    // The template is switched off so that it doesn't count as a row. It is also not under the
    // content object, which must end up with exactly two children.
    templ->SetActive(false);
    auto* list = engine::Object::Create("List")->AddComponent<SongManager>();
    list->songHolderTemplate = templ;
    list->contentHolder = engine::Object::Create("Content");
    // Drops whatever the list already holds, so the row count depends only on the two songs added
    // below.
    list->songs.clear();
    for (const char* name : {"week1-porch-lights", "week1-paper-boats"}) list->songs.push_back(SongLumbo{name, {}, 100, 0});
    list->BuildRows();
    engine::Object* content = list->contentHolder.get();
    ASSERT_EQ(content->childCount(), 2);
    SongHolder* porch = content->GetChild(0)->GetComponent<SongHolder>();
    SongHolder* boats = content->GetChild(1)->GetComponent<SongHolder>();
    ASSERT_TRUE(porch && boats);
    EXPECT_EQ(boats->songName->text, "week1-paper-boats");
    EXPECT_EQ(boats->song.stars, 2);
    EXPECT_EQ(boats->stars[0]->color, boats->activeStars);
    EXPECT_EQ(boats->stars[1]->color, boats->activeStars);
    EXPECT_EQ(boats->stars[2]->color, boats->inactiveStars);
    EXPECT_EQ(porch->song.stars, 0);
    EXPECT_EQ(porch->stars[0]->color, porch->inactiveStars);
    // A copied row must point to its own text. If it kept the template's pointer, all rows would
    // write to one text and show the last name.
    EXPECT_NE(boats->songName.get(), holder->songName.get()) << "each row has its own name text";
}

// A clip of short clicks every interval seconds over a faint hum.
std::shared_ptr<engine::AudioClip> Clicks(float seconds, float interval) {
    const int rate = engine::AudioClip::kFrequency;
    std::vector<float> pcm(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < pcm.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float sinceClick = std::fmod(t, interval);
        pcm[i] = 0.01f * std::sin(t * 440 * 6.2832f) + (sinceClick < 0.02f ? 0.8f * std::sin(t * 90 * 6.2832f) : 0);
    }
    return engine::AudioClip::FromPcm(pcm.data(), static_cast<int64_t>(pcm.size()), 1, rate, "clicks");
}

// Six seconds hold clicks at 0, 0.5 and so on up to 5.5. Ten of them fall at 1 second or later,
// and nine must be heard, which leaves room for one at the border.
TEST(BeatDetectorTest, HearsEachClickAfterTheFirstSecondAndNothingInSilence) {
    const auto clip = Clicks(6, 0.5f);
    BeatDetector detector;
    std::vector<float> beats;
    // Windows follow one another without overlap, and the loop stops before one would run past the
    // end of the clip.
    for (long long f = 0; f + BeatDetector::kWindow < clip->samples(); f += BeatDetector::kWindow) {
        const float t = static_cast<float>(f) / clip->frequency();
        if (detector.Hear(*clip, f, t)) beats.push_back(t);
    }
    // The first windows only fill the history.
    ASSERT_GE(beats.size(), 9u);
    // Adding 0.03 before the remainder accepts 0.03 seconds on either side of a click: 1.48
    // becomes 1.51 and leaves 0.01, while 1.25 leaves 0.28 and fails. A window can start shortly
    // before the click inside it.
    for (float b : beats) EXPECT_LT(std::fmod(b + 0.03f, 0.5f), 0.06f) << b;
    BeatDetector quiet;
    // Two seconds of zeros go well past the time needed to fill the history. Silence is no louder
    // than its own average, so it must not count as a beat.
    std::vector<float> silence(44100 * 2, 0.0f);
    const auto none = engine::AudioClip::FromPcm(silence.data(), static_cast<int64_t>(silence.size()), 1, 44100, "quiet");
    for (long long f = 0; f + BeatDetector::kWindow < none->samples(); f += BeatDetector::kWindow)
        EXPECT_FALSE(quiet.Hear(*none, f, static_cast<float>(f) / 44100));
    const std::vector<float> bands = BeatDetector::Spectrum(*clip, 0);
    EXPECT_EQ(bands.size(), static_cast<size_t>(BeatDetector::kBands));
}

class BeatRecorderTest : public testing_support::EngineTest {};

// Beats are raised by hand, so the test covers the recorder alone: it notes its own running time
// at each beat, and only between start and finish.
TEST_F(BeatRecorderTest, FinishingSavesTheBeatsUnderTheSongsId) {
    engine::Object* o = engine::Object::Create("Recorder");
    auto* detector = o->AddComponent<BeatDetector>();
    auto* recorder = o->AddComponent<DNBGenerateDataController>();
    recorder->beatDetector = detector;
    recorder->songID = "hop-demo";
    // Lets both components start before recording begins.
    Step();
    recorder->StartGenerateData();
    Step(30);
    EXPECT_GT(recorder->currentTime, 0.4f);
    detector->onBeat.Invoke();
    Step(30);
    detector->onBeat.Invoke();
    ASSERT_EQ(recorder->listNotes.size(), 2u);
    EXPECT_LT(recorder->listNotes[0], recorder->listNotes[1]);
    ASSERT_TRUE(recorder->FinishGenerateData());
    EXPECT_FALSE(recorder->isPlaying);
    detector->onBeat.Invoke();
    EXPECT_EQ(recorder->listNotes.size(), 2u) << "no beat is written down once stopped";
    // Loaded back from the store by song id, so this checks what was written and not the list in
    // memory.
    const std::optional<std::vector<float>> saved = GameDataFile::Instance().Load<std::vector<float>>("hop-demo");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, recorder->listNotes);
    recorder->songID = "../outside";
    EXPECT_FALSE(recorder->FinishGenerateData()) << "a song id is a name, never a path";
}

}  // namespace

namespace {

class SpectrumBarsTest : public testing_support::EngineTest {};

// Each event moves a bar 0.2 of the way from its present height to value x height. From 1, a value
// of 1 aims at 10 and reaches 2.8, 0 gives 0.8, and 2 aims at 20 and reaches 4.8.
TEST_F(SpectrumBarsTest, BarsEaseToTheSpectrumTheDetectorHears) {
    auto* detector = engine::Object::Create("Detector")->AddComponent<BeatDetector>();
    auto* bars = engine::Object::Create("Bars")->AddComponent<SpectrumEffects>();
    bars->height = 10;
    bars->width = 0.5f;
    for (int i = 0; i < 3; ++i) {
        engine::Object* bar = engine::Object::Create("Bar" + std::to_string(i));
        bar->transform().SetLocalScale({0.5f, 1, 0.5f});
        bars->cubeList.emplace_back(bar);
    }
    Step();  // it finds the detector when it starts
    // The extra 9 has no bar and must be ignored, not written past the end of cubeList.
    detector->onSpectrum.Invoke(std::vector<float>{1, 0, 2, 9});  // one more value than bars
    const float expected[] = {1 + (10 - 1) * 0.2f, 1 - 0.2f, 1 + (20 - 1) * 0.2f};
    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 s = bars->cubeList[static_cast<size_t>(i)]->transform().localScale();
        EXPECT_FLOAT_EQ(s.y, expected[i]) << i;
        EXPECT_FLOAT_EQ(s.x, 0.5f);
        EXPECT_FLOAT_EQ(s.z, 0.5f);
    }
    detector->onSpectrum.Invoke(std::vector<float>{0});  // fewer values: only the first bar moves
    // Easing goes on from the height reached before: 2.8 moves 0.2 of the way to 0 and becomes
    // 2.24. Bars without a value keep their height and don't sink.
    EXPECT_FLOAT_EQ(bars->cubeList[0]->transform().localScale().y, expected[0] * 0.8f);
    EXPECT_FLOAT_EQ(bars->cubeList[1]->transform().localScale().y, expected[1]);
}

}  // namespace
