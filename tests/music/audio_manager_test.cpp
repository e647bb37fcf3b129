// The audio manager: stored volumes and their defaults, the switches, mute
// and restore, the effect pool, music changes and loops, and the older
// mixer switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/audio_prefs_keys.h"
#include "music/audio/audio_manager2.h"
#include "music/audio/sound_manager.h"
#include "tests/support/engine_fixture.h"

using engine::Prefs;

namespace {

// Makes a stereo clip at a constant level. The buffer holds two samples for each frame, while
// FromPcm is given the count of frames, so passing the buffer's size would ask for twice the data
// there is.
std::shared_ptr<engine::AudioClip> Tone(double seconds, const char* name) {
    const int64_t frames = static_cast<int64_t>(seconds * engine::AudioClip::kFrequency);
    std::vector<float> pcm(static_cast<size_t>(frames * 2), 0.1f);
    return engine::AudioClip::FromPcm(pcm.data(), frames, 2, engine::AudioClip::kFrequency, name);
}

}  // namespace

class AudioManagerTest : public testing_support::EngineTest {
protected:
    // Fetched anew on each call, so a test keeps no pointer to the manager across a Restart.
    AudioManager2* audio() { return AudioManager2::Instance(); }
    float MusicHeard() { return audio()->bgmSource->volume(); }
    // Reading the level has a side effect: it plays a click. That makes sure the pool has a front
    // source to read and that the current level has been applied to a play.
    float EffectHeard() {
        // Every pool source plays at the same level.
        audio()->PlaySFX("enginetest_click");
        return audio()->audioSourcesSFX.front()->volume();
    }
};

// With nothing stored the music plays at 0.3, effects and voices at 0.5, and the music loops.
TEST_F(AudioManagerTest, StoredVolumesAndTheirDefaults) {
    audio()->PlayBGMusic(Tone(2, "menu"), false);
    EXPECT_FLOAT_EQ(MusicHeard(), 0.3f);
    EXPECT_FLOAT_EQ(EffectHeard(), 0.5f);
    EXPECT_FLOAT_EQ(AudioManager2::voiceVolume(), 0.5f);
    EXPECT_TRUE(audio()->bgmSource->loop());

    // The loop setting is stored as a float. A missing key means looping, 1 means looping, and 0.5
    // counts as off rather than being rounded up.
    struct Case {
        bool stored;
        float value;
        bool loops;
    } loops[] = {{false, 0, true}, {true, 0.5f, false}, {true, 1.0f, true}, {true, 0, false}};
    for (const Case& c : loops) {
        // The key is deleted for a case that stores nothing, since a value left there would hide
        // the default.
        if (c.stored) Prefs::SetFloat(AudioPrefsKeys::BGM_ISLOOP_KEY, c.value);
        else Prefs::DeleteKey(AudioPrefsKeys::BGM_ISLOOP_KEY);
        EXPECT_EQ(AudioManager2::bgmISLOOP(), c.loops) << c.stored << " " << c.value;
    }
}

TEST_F(AudioManagerTest, SwitchesSetFixedLevelsWhateverWasSetBefore) {
    audio()->PlayBGMusic(Tone(2, "menu"), false);
    audio()->ChangeBGMusicVolume(0.8f);
    audio()->MusicOn(false);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(AudioPrefsKeys::MUSIC_VOLUME_KEY), 0);
    EXPECT_FLOAT_EQ(MusicHeard(), 0);
    // Switching on writes the fixed 0.3 and not the 0.8 set before the switch went off. The
    // effects do the same below: 0.5 comes back, not 0.9.
    audio()->MusicOn(true);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(AudioPrefsKeys::MUSIC_VOLUME_KEY), 0.3f);
    EXPECT_FLOAT_EQ(MusicHeard(), 0.3f);

    audio()->ChangeSFXVolume(0.9f);
    audio()->EffectOn(false);
    EXPECT_FLOAT_EQ(EffectHeard(), 0);
    audio()->EffectOn(true);
    EXPECT_FLOAT_EQ(EffectHeard(), 0.5f);
}

// Unlike the switches, muting leaves the stored volumes alone. That is how 0.7, 0.4 and 0.6 can
// come back later, even after a restart in between.
TEST_F(AudioManagerTest, MuteSilencesEverythingAndRestoresThePlayersVolumes) {
    audio()->PlayBGMusic(Tone(2, "menu"), false);
    audio()->ChangeBGMusicVolume(0.7f);
    audio()->ChangeSFXVolume(0.4f);
    audio()->ChangeVoiceVolume(0.6f);
    EXPECT_FALSE(audio()->IsMute());

    audio()->Mute(true);
    EXPECT_TRUE(audio()->IsMute());
    EXPECT_FLOAT_EQ(MusicHeard(), 0);
    EXPECT_FLOAT_EQ(EffectHeard(), 0);
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.7f);  // kept

    // A muted game stays muted when the player comes back.
    Prefs::Save();
    Restart();
    // Music has to be started again after the restart before its level can be read.
    audio()->PlayBGMusic(Tone(2, "menu"), false);
    EXPECT_TRUE(audio()->IsMute());
    EXPECT_FLOAT_EQ(MusicHeard(), 0);

    audio()->Mute(false);
    EXPECT_FALSE(audio()->IsMute());
    EXPECT_FLOAT_EQ(MusicHeard(), 0.7f);
    EXPECT_FLOAT_EQ(EffectHeard(), 0.4f);
    EXPECT_FLOAT_EQ(AudioManager2::voiceVolume(), 0.6f);

    // Three stored zeros are a mute too.
    audio()->ChangeMasterVolume(0);
    // IsMute was false a few lines up, so here the zeros alone turn it true.
    EXPECT_TRUE(audio()->IsMute());
}

// The six clicks start with no frame between them, so all are still playing when the next source
// is asked for. The pool stays at six and hands back the one started first.
TEST_F(AudioManagerTest, ASeventhEffectAtOnceCutsOffTheOldest) {
    for (int i = 0; i < 6; ++i) audio()->PlaySFX("enginetest_click");
    ASSERT_EQ(audio()->audioSourcesSFX.size(), 6u);
    engine::AudioSource* first = audio()->audioSourcesSFX[0].get();
    EXPECT_EQ(audio()->GetAudioSourceSFX(), first);
    EXPECT_EQ(audio()->audioSourcesSFX.size(), 6u);

    Step(10);  // the clicks are over: a free source serves again
    audio()->PlaySFX("enginetest_click");
    EXPECT_EQ(audio()->audioSourcesSFX.size(), 6u);

    // The capture starts before the four calls. Each logs one warning and carries on: an unknown
    // effect, an unknown voice, an empty clip pointer and unknown music.
    engine::LogCapture log;
    audio()->PlaySFX("no-such-sound");
    audio()->PlayVoiceClip("no-such-voice");
    audio()->PlaySFX(std::shared_ptr<engine::AudioClip>());
    audio()->PlayBGMusic("no-such-music");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Not found BGMusic: no-such-music"));

    audio()->SetAudioSourceVoiceMax(1);
    audio()->PlayVoiceClip("enginetest_click");
    audio()->PlayVoiceClip("enginetest_click");
    // With the limit at 1 the second voice takes over the only source instead of adding another,
    // and that source is left playing.
    EXPECT_EQ(audio()->audioSourcesVoices.size(), 1u);
    EXPECT_TRUE(audio()->audioSourcesVoices[0]->isPlaying());
}

TEST_F(AudioManagerTest, MusicChangesFadeSmoothlyAndTheSameClipGoesOn) {
    auto menu = Tone(3, "menu");
    auto week = Tone(3, "week");
    audio()->ChangeBGMusicVolume(0.6f);
    audio()->PlayBGMusic(menu, false);
    Step(30);
    // Half a second into the clip. After the repeated request the position must have moved on from
    // here, where a restart would have set it back near zero.
    const float at = audio()->bgmSource->time();
    audio()->PlayBGMusic(menu, true);  // already playing: not restarted
    Step(1);
    EXPECT_GT(audio()->bgmSource->time(), at);
    EXPECT_EQ(audio()->GetBgmClip(), menu);

    audio()->PlayBGMusic(week, true);
    std::vector<float> heard;
    // 45 frames are 0.75 s, room for two ramps of 0.3 s, or 18 frames, each. The level is read
    // before each step, so the first entry is the one right after the request.
    for (int i = 0; i < 45; ++i) {
        heard.push_back(MusicHeard());
        Step();
    }
    EXPECT_NEAR(heard.front(), 0.6f, 1e-4f);  // from the player's own level, no jump down
    float step = 0;
    // Keeps the largest change between two neighbouring frames, up or down. From 0.6 to silence in
    // 18 frames is about 0.033 a frame, just under the limit, so a sudden jump would show.
    for (size_t i = 1; i < heard.size(); ++i) step = std::max(step, std::fabs(heard[i] - heard[i - 1]));
    EXPECT_LT(step, 0.04f);  // one frame of the 0.3 s ramp at most
    EXPECT_EQ(audio()->GetBgmClip(), week);
    EXPECT_FLOAT_EQ(MusicHeard(), 0.6f);

    audio()->StopBGM();
    EXPECT_FALSE(audio()->bgmSource->isPlaying());
}

TEST_F(AudioManagerTest, LoopRangesAreCheckedAndPlayed) {
    audio()->PlayBGMusic(Tone(3, "menu"), false);
    // Each range breaks one rule of a 3 second clip. The range from -2 to -1 is in the right
    // order, so only its sign is reported, and the last one runs past the end.
    struct Case {
        float start, end;
        const char* error;
    } cases[] = {
        {2, 1, "Loop end time must be bigger than loop start time"},
        {-2, -1, "Loop time must be bigger than 0"},
        {1, 5, "Loop time must be bigger than audio clip length"},  // said, and played anyway
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of errors at one.
        engine::LogCapture log;
        audio()->SetBGMLoop(true, c.start, c.end);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.error;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }

    audio()->SetBGMLoop(true, 1, 1.5f);
    Step(3);
    // Three frames are 0.05 s, so playback has jumped to the start of the range at 1 and gone on
    // from there.
    EXPECT_NEAR(audio()->bgmSource->time(), 1.05, 0.02);
    Step(36);  // past the end of the range: back to its start
    // 36 frames are 0.6 s: 1.05 + 0.6 = 1.65, and less the range's length of 0.5 that is 1.15.
    EXPECT_NEAR(audio()->bgmSource->time(), 1.15, 0.1);
    EXPECT_TRUE(audio()->bgmSource->isPlaying());

    audio()->SetBGMLoop(false, 1, 1.5f);
    // 40 frames are about 0.67 s, longer than the whole range of 0.5 s. Without looping the music
    // therefore ends within them, and its clip is let go as well.
    Step(40);
    EXPECT_FALSE(audio()->bgmSource->isPlaying());
    EXPECT_FALSE(audio()->GetBgmClip());
}

TEST_F(AudioManagerTest, TheOlderSwitchTurnsTheMusicGroupOnAndOff) {
    SoundManager* sound = SoundManager::Instance();
    // Starts at a value that neither check expects, so a read that left it unchanged could not
    // pass.
    float dB = 1;
    sound->Sounds(false);
    ASSERT_TRUE(engine::Mixer::GetFloat("Music Volume", dB));
    // Off is -80 dB on the music group and on is 0 dB, full level.
    EXPECT_FLOAT_EQ(dB, -80);
    sound->Sounds(true);
    ASSERT_TRUE(engine::Mixer::GetFloat("Music Volume", dB));
    EXPECT_FLOAT_EQ(dB, 0);

    // The stored switch applies when it starts.
    Prefs::SetInt("Sound", 0);
    Prefs::Save();
    // The setting is saved first so that it is there after the restart. Asking for the instance
    // and stepping one frame then lets it start and apply the stored 0, with no call to Sounds.
    Restart();
    SoundManager::Instance();
    Step();
    ASSERT_TRUE(engine::Mixer::GetFloat("Music Volume", dB));
    EXPECT_FLOAT_EQ(dB, -80);
}
