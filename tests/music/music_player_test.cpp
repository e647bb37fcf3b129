// The song player: loading from files or the stage, the two tracks in lock,
// the voice muting on a miss, failures that end the wait, custom clips and
// video stages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "music/map_data.h"
#include "music/music_player.h"
#include "music/song.h"
#include "music/video_site_video_player.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/toast_manager.h"

namespace {

// No stage: the tracks come from files.
const MapData* const kNoStage = nullptr;

// The id also decides the file names. With vocals the loader needs id_Inst and id_Voices, and
// without vocals a single file named by the id alone.
std::shared_ptr<Song> MakeSong(const std::string& id, bool hasVocal = true) {
    return std::make_shared<Song>(id, "", id, "", true, false, true, hasVocal);
}

// Builds a clip of interleaved stereo with one level throughout, so the vector holds two floats a
// frame. A steady level makes the peak of the output easy to foresee.
std::shared_ptr<engine::AudioClip> Constant(float value, double seconds, const char* name) {
    const int64_t frames = static_cast<int64_t>(seconds * engine::AudioClip::kFrequency);
    std::vector<float> pcm(static_cast<size_t>(frames * 2), value);
    return engine::AudioClip::FromPcm(pcm.data(), frames, 2, engine::AudioClip::kFrequency, name);
}

// Never hears back from its tracks.
class StalledPlayer : public MusicPlayer {
public:
    // Doing nothing here leaves a load with neither success nor failure, so the time-out is the
    // one way left for it to end.
    void CheckLoadComplete() override {}
};

}  // namespace

class MusicPlayerTest : public testing_support::EngineTest {
protected:
    template <class T = MusicPlayer>
    T* MakePlayer() {
        // The listeners are added before any load can begin, so even an answer given inside
        // LoadSongAudio is counted. Players made in one test share the two counters.
        T* player = engine::Object::Create("music")->AddComponent<T>();
        player->onLoadMusicCompleted.AddListener([this] { ++completed; });
        player->onLoadMusicError.AddListener([this] { ++errors; });
        return player;
    }
    // Copies the build's test tracks into the data folder under another song's names.
    void FetchIntoDataFolder(const std::string& inst, const std::string& voices) {
        const std::string from = testing_support::AssetsDir() + "/MusicData/";
        // An empty name skips that track, which is how a song lacking its voice or its
        // instrumental is set up.
        if (!inst.empty())
            testing_support::WriteFile(engine::Resources::DataPath("MusicData/" + inst + ".mp3"),
                                       testing_support::ReadFile(from + "enginetest_Inst.mp3"));
        if (!voices.empty())
            testing_support::WriteFile(engine::Resources::DataPath("MusicData/" + voices + ".mp3"),
                                       testing_support::ReadFile(from + "enginetest_Voices.mp3"));
    }
    int completed = 0;
    int errors = 0;
};

TEST_F(MusicPlayerTest, EachLoadEndsInExactlyOneAnswer) {
    FetchIntoDataFolder("duet_Inst", "duet_Voices");
    FetchIntoDataFolder("solo_Inst", "");
    FetchIntoDataFolder("plain", "");
    FetchIntoDataFolder("", "novoice_Voices");
    struct Case {
        const char* id;
        bool hasVocal;
        int completed;
        int errors;
        bool voices;
    } cases[] = {
        {"duet", true, 1, 0, true},
        {"solo", true, 0, 1, false},    // a song with vocals needs its voice track
        {"plain", false, 1, 0, false},  // a song without vocals has one file of its own name
        {"novoice", true, 0, 1, false},  // no instrumental
        {"absent", true, 0, 1, false},
        {"../up", true, 0, 1, false},  // not a plain file name
    };
    // The counters go back to zero and each case has its own player, destroyed at the end, so a
    // late answer from one case cannot be counted in another.
    for (const Case& c : cases) {
        completed = errors = 0;
        MusicPlayer* player = MakePlayer();
        player->LoadSongAudio(MakeSong(c.id, c.hasVocal), kNoStage);
        // Success and failure alike must wait for a later frame, so a caller may still add its
        // listeners after asking for the load.
        EXPECT_EQ(completed + errors, 0) << c.id << ": the answer comes later";
        Step(3);
        EXPECT_EQ(completed, c.completed) << c.id;
        EXPECT_EQ(errors, c.errors) << c.id;
        EXPECT_EQ(player->songPlayer().hasVoices(), c.voices) << c.id;
        EXPECT_EQ(player->failed(), c.errors > 0) << c.id;
        Step(11 * 60);  // well past the time-out: still the one answer
        EXPECT_EQ(completed, c.completed) << c.id;
        EXPECT_EQ(errors, c.errors) << c.id;
        engine::World::DestroyImmediate(player->object());
    }
    EXPECT_EQ(ToastManager::Instance()->lastToast(), MusicPlayer::kLoadFailedToast);
}

TEST_F(MusicPlayerTest, TheDataFoldersCopyWinsOverTheBuilds) {
    // The order matters: the lookup runs once before the copy exists and once after, with the same
    // name, so the data folder is what changes the answer.
    MusicPlayer::TrackFile build = MusicPlayer::FindTrack("enginetest_Inst");
    EXPECT_FALSE(build.inDataFolder);
    EXPECT_EQ(build.address, "file://" + engine::Resources::AssetPath("MusicData/enginetest_Inst.mp3"));
    FetchIntoDataFolder("enginetest_Inst", "");
    MusicPlayer::TrackFile fetched = MusicPlayer::FindTrack("enginetest_Inst");
    EXPECT_TRUE(fetched.inDataFolder);
    EXPECT_EQ(fetched.address, "file://" + engine::Resources::DataPath("MusicData/enginetest_Inst.mp3"));
    EXPECT_TRUE(MusicPlayer::FindTrack("a/b").refused);

    engine::LogCapture log;
    MusicPlayer* player = MakePlayer();
    // Just the instrumental was copied, so the voice still comes from the build. Each track is
    // looked up on its own, and a mix of the two places completes normally.
    player->LoadSongAudio(MakeSong("enginetest"), kNoStage);
    Step(3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "load from directory :: path :: " + fetched.address));
    EXPECT_TRUE(player->loadedFromFiles);
}

TEST_F(MusicPlayerTest, TheTwoTracksStayInLockThroughSeeksSpeedAndPauses) {
    MusicPlayer* player = MakePlayer();
    player->LoadSongAudio(MakeSong("enginetest"), kNoStage);
    ASSERT_TRUE(StepUntil([&] { return player->loaded(); }, 10));
    const engine::SongPlayer& song = player->songPlayer();
    ASSERT_TRUE(song.hasVoices());
    EXPECT_NEAR(player->GetLength(), 8.0, 0.05);

    player->Play();
    Step(20);
    // Positions are compared as samples and must be equal, so even a drift of one sample fails.
    auto inLock = [&] { return song.instrumentalSamplePosition() == song.voicesSamplePosition(); };
    EXPECT_TRUE(inLock());
    player->ChangeTime(5.25f);
    Step(7);
    EXPECT_TRUE(inLock());
    // Seven frames at normal speed take 5.25 to about 5.367.
    EXPECT_NEAR(player->GetTime(), 5.25 + 7 / 60.0, 0.02);
    player->ChangePlaybackSpeed(1.5f);
    Step(11);
    EXPECT_TRUE(inLock());
    player->Pause();
    player->ChangeTime(2);
    Step(3);
    EXPECT_TRUE(inLock());
    // The seek was made while paused. The time must be exactly 2 after three frames, so a paused
    // player takes the new position without running on from it.
    EXPECT_FLOAT_EQ(player->GetTime(), 2);
    player->Play();
    Step(4);
    EXPECT_TRUE(inLock());
    EXPECT_GT(player->GetTime(), 2);
}

TEST_F(MusicPlayerTest, TheVoiceGoesSilentOnAMissAndComesBackOnAHit) {
    engine::Object* root = engine::Object::Create("stage");
    auto* stage = root->AddComponent<MapData>();
    // The instrumental is silent, so whatever is heard comes from the voice at 0.25. The 0.2 below
    // leaves room under that level.
    stage->musicInst = Constant(0, 4, "silent_Inst");
    stage->musicVoice = Constant(0.25f, 4, "voice_Voices");
    MusicPlayer* player = MakePlayer();
    player->LoadSongAudio(MakeSong("voice"), stage);
    EXPECT_EQ(completed, 0);
    // The stage's clips answer after a physics step (0.02 s), not in the frame of the load.
    EXPECT_TRUE(StepUntil([&] { return completed == 1; }, 2));
    EXPECT_FALSE(player->loadedFromFiles);
    player->Play();
    Step(2);

    // Captures the mixer's output while the given number of frames runs and returns the largest
    // absolute sample. Time has to pass between BeginCapture and EndCapture, so a call also moves
    // the song on.
    auto loudest = [&](int frames) {
        engine::Mixer::BeginCapture(static_cast<int64_t>(frames) * 735);
        Step(frames);
        float peak = 0;
        for (float s : engine::Mixer::EndCapture()) peak = std::max(peak, std::fabs(s));
        return peak;
    };
    EXPECT_GT(loudest(3), 0.2f);
    // The first argument picks the track, true for the voice and false for the instrumental. The
    // frame after the change lets it reach the output before the peak is measured.
    player->SetVolume(true, 0);  // a miss
    Step();
    EXPECT_LT(loudest(3), 1e-4f);
    player->SetVolume(true, 1);  // a hit
    Step();
    EXPECT_GT(loudest(3), 0.2f);
    player->SetVolume(false, 0);  // the instrumental alone goes
    EXPECT_GT(loudest(3), 0.2f);
}

// Two things must hold for a custom clip: it has no voice track, and the shared Song record keeps
// its hasVocal. If the player cleared that flag to drop the voice, the next normal load of the
// same record would lose its voice as well.
TEST_F(MusicPlayerTest, ACustomClipPlaysAloneAndLeavesTheSongRecordAlone) {
    auto song = MakeSong("catalogue");
    MusicPlayer* player = MakePlayer();
    player->LoadSongAudio(song, Constant(0.1f, 2, "custom"));
    EXPECT_EQ(completed, 1);  // at once
    EXPECT_TRUE(song->hasVocal);
    EXPECT_FALSE(player->HasVoiceTrack());
    EXPECT_FALSE(player->songPlayer().hasVoices());

    player->LoadSongAudio(song, kNoStage);  // the same record played normally has its voice again
    Step(3);
    EXPECT_TRUE(player->HasVoiceTrack());
    // The typed empty pointer selects the overload for custom clips. Its failure is counted
    // without a step in between, while the missing files of the load before needed frames to
    // report theirs.
    player->LoadSongAudio(song, std::shared_ptr<engine::AudioClip>());
    EXPECT_EQ(errors, 2);  // "catalogue" has no files, and a custom song without a clip
}

TEST_F(MusicPlayerTest, ALoadThatNeverAnswersTimesOutWithAMessage) {
    StalledPlayer* player = MakePlayer<StalledPlayer>();
    player->loadTimeoutSeconds = 2;
    player->LoadSongAudio(MakeSong("enginetest"), kNoStage);
    // Two seconds are 120 frames. After 119 nothing may have been reported, and three more pass
    // the limit.
    Step(119);
    EXPECT_EQ(errors, 0);
    Step(3);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_NE(player->loadError().find("timed out"), std::string::npos);
    EXPECT_EQ(ToastManager::Instance()->lastToast(), MusicPlayer::kLoadFailedToast);
}

TEST_F(MusicPlayerTest, ANewLoadDropsTheAnswerOfTheOldOne) {
    MusicPlayer* player = MakePlayer();
    player->LoadSongAudio(MakeSong("absent"), kNoStage);
    // The second load starts before a frame has run, so the first has not answered yet. Its
    // failure would have come within the three steps below, and it must not count against the new
    // song.
    player->LoadSongAudio(MakeSong("enginetest"), kNoStage);
    Step(3);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player->song->id, "enginetest");
}

TEST_F(MusicPlayerTest, AVideoStagePlaysFromItsAudioTracks) {
    engine::Object* root = engine::Object::Create("stage");
    auto* stage = root->AddComponent<MapData>();
    stage->isVideoSiteVideoOnly = true;
    engine::LogCapture log;
    auto* player = MakePlayer<VideoSiteVideoPlayer>();
    player->videoId = "abc";
    // The stage has no clips of its own, so the tracks come from the song's files. The video
    // player logs its fallback and then loads like a plain player, voice included.
    player->LoadSongAudio(MakeSong("enginetest"), stage);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, VideoSiteVideoPlayer::kFallback));
    ASSERT_TRUE(StepUntil([&] { return player->loaded(); }, 10));
    EXPECT_TRUE(player->songPlayer().hasVoices());
    // Both flags are set although no video is shown, so a wait for the video to be ready and in
    // place can still end.
    EXPECT_TRUE(player->isVideoSiteReadyToStart && player->isVideoPlayerSeekComplete);
    player->Play();
    Step(5);
    EXPECT_TRUE(player->songPlayer().isPlaying());
    EXPECT_FALSE(player->isShowingVideo());

    // On its own (an opening video) it says at once that it cannot play, so the level skips it.
    auto* opening = engine::Object::Create("opening")->AddComponent<VideoSiteVideoPlayer>();
    opening->videoId = "intro";
    opening->Preload();
    // No frame runs after Preload, so all three flags must be set inside the call. The error flag
    // is what tells this apart from a video that is really ready.
    EXPECT_TRUE(opening->isVideoSiteReadyToStart && opening->isVideoPlayerSeekComplete && opening->isVideoSiteLoadError);
}
