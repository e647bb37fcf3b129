// A custom song on the free-play screen: a file dropped on the window is
// analysed behind the overlay, whose percentage follows the work, then the
// character select offers to play it; after the rewarded ad the level starts
// on the stored stage (a random one the first time). A file that is no song,
// or no ad to show, says so and leaves the screen as it was.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "music/rhythm_data.h"
#include "tests/engine/audio/audio_test_clips.h"
#include "tests/ui/free_play_fixture.h"
#include "ui/character_select.h"
#include "ui/kit/alpha_loading.h"
#include "ui/rhythm_data_converter.h"

namespace {

class CustomSongTest : public FreePlayTest {
protected:
    static RhythmDataConverter* Converter() { return engine::World::FindObjectOfType<RhythmDataConverter>(); }

    // As SDL hands a drop to the engine: a path it allocated.
    static void Drop(const std::string& path) {
        SDL_Event e{};
        e.type = SDL_DROPFILE;
        e.drop.file = SDL_strdup(path.c_str());
        engine::Input::HandleEvent(e);
    }
    std::string ClickFile(double seconds) {
        const std::string path = dir.File("clicks.wav");
        testing_support::WriteFile(path, audio_test::Wav16(audio_test::ClickTrack(120, 0.5, seconds, 44100), 1, 44100));
        return path;
    }
    // Drops the file and steps until the analysis has ended; the overlay texts seen on the way.
    std::vector<std::string> DropAndAnalyse(const std::string& path) {
        Drop(path);
        Step(1);  // the drop comes in with the next frame's input
        std::vector<std::string> shown;
        StepUntil([&] {
            if (AlphaLoading* overlay = AlphaLoading::Current())
                if (shown.empty() || shown.back() != overlay->shownText()) shown.push_back(overlay->shownText());
            return !Converter()->isAnalysing();
        }, 3000);
        return shown;
    }
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    testing_support::TempDir dir;
};

}  // namespace

TEST_F(CustomSongTest, ADroppedFileIsAnalysedThenPlaysOnARandomStageKeptForNextTime) {
    MakeGame(Songs({{"pack", "In A Pack", "a", 1, true, false}, {"stage", "Stage Song", "b", 1}}));
    UseAds(AdOutcome::Watched);
    OpenFreePlay();
    RhythmDataConverter* converter = Converter();
    ASSERT_NE(converter, nullptr);
    converter->stepSeconds = 0;  // a hop a frame: the overlay has time to show the way
    const std::vector<std::string> shown = DropAndAnalyse(ClickFile(4));
    ASSERT_TRUE(converter->isReady()) << converter->failure;
    ASSERT_GE(shown.size(), 10u);
    EXPECT_TRUE(Has(shown, "50%"));

    LevelController* session = Session();
    ASSERT_NE(session->customSongData, nullptr);
    ASSERT_NE(session->customAudioClip, nullptr);
    EXPECT_NEAR(session->customAudioClip->length(), 4, 0.01);
    EXPECT_EQ(session->customSongData->onsets.size(), 7u);  // the clicks of 0.5 s to 3.5 s
    EXPECT_TRUE(Has(sounds, "confirmMenu"));
    EXPECT_TRUE(Has(analytics->designs, "DataConvert:end-load-data"));
    CharacterSelect* select = converter->characterSelect.get();
    ASSERT_TRUE(select && select->object()->activeInHierarchy());
    engine::Button* play = select->nextButton.get();
    ASSERT_TRUE(play && play->object()->activeInHierarchy());
    Step(40);  // the overlay fades away
    ASSERT_FALSE(AlphaLoading::Current() && AlphaLoading::Current()->isShown());

    ClickOn(play->object());
    FinishAd([] { return engine::SceneManager::ActiveSceneName() == "Game"; });
    EXPECT_TRUE(Has(analytics->designs, "DataConvert:start-game"));
    // No stage was stored: a random one whose stage needs no download, kept for the next custom song.
    EXPECT_EQ(engine::Prefs::GetString(RhythmDataConverter::kStageKey), "stage");
    EXPECT_EQ(session->gameMode, GameMode::FreePlay);
    ASSERT_NE(session->GetCurrentSong(), nullptr);
    EXPECT_EQ(session->GetCurrentSong()->id, "stage");
    EXPECT_NE(session->customSongData, nullptr) << "the level plays the analysis";
}

TEST_F(CustomSongTest, AFileThatIsNoSongSaysSoAndTheScreenTakesTheNextDrop) {
    MakeGame(Songs({{"a", "A", "a", 1}}));
    OpenFreePlay();
    const std::string letter = dir.File("letter.ogg");
    testing_support::WriteFile(letter, "not a song at all");
    const std::string silence = dir.File("silence.wav");
    testing_support::WriteFile(silence, audio_test::Wav16(std::vector<int16_t>(44100 * 3), 1, 44100));
    const struct {
        std::string path;
        const char* toast;
    } cases[] = {
        {letter, RhythmDataConverter::kUnreadableText},
        {dir.File("missing.mp3"), RhythmDataConverter::kUnreadableText},
        {silence, RhythmDataConverter::kNoBeatsText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        DropAndAnalyse(c.path);
        RhythmDataConverter* converter = Converter();
        EXPECT_FALSE(converter->isReady());
        EXPECT_NE(converter->failure.find(c.path), std::string::npos) << converter->failure;
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(Session()->customSongData, nullptr);
        EXPECT_FALSE(converter->characterSelect->object()->activeInHierarchy());
        Step(40);
        EXPECT_FALSE(AlphaLoading::Current() && AlphaLoading::Current()->isShown());
    }
    DropAndAnalyse(ClickFile(4));
    EXPECT_TRUE(Converter()->isReady()) << Converter()->failure;
}

TEST_F(CustomSongTest, WithNoAdToShowItSaysSoAndAStoredStageIsTheOneThatPlays) {
    MakeGame(Songs({{"a", "A", "a", 1}, {"b", "B", "b", 1}}));
    engine::Prefs::SetString(RhythmDataConverter::kStageKey, "b");
    UseAds(AdOutcome::Failed);
    OpenFreePlay();
    DropAndAnalyse(ClickFile(4));
    RhythmDataConverter* converter = Converter();
    ASSERT_TRUE(converter->isReady());
    ClickOn(converter->characterSelect->nextButton->object());
    ASSERT_TRUE(StepUntil([] { return LastToast() == RhythmDataConverter::kNoAdsText; }, 300));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LevelSelect2");
    EXPECT_NE(Session()->customSongData, nullptr) << "kept for another try";
    EXPECT_TRUE(converter->isReady());

    UseAds(AdOutcome::Watched);
    ClickOn(converter->characterSelect->nextButton->object());
    FinishAd([] { return engine::SceneManager::ActiveSceneName() == "Game"; });
    EXPECT_EQ(Session()->GetCurrentSong()->id, "b");
    EXPECT_EQ(engine::Prefs::GetString(RhythmDataConverter::kStageKey), "b");
}
