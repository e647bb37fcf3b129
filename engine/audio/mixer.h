#pragma once
// Our own mixer. Voices (a clip, or two clips on one clock) are summed into
// their group's bus, each group into its parent with its own gain, and the
// master into one SDL device: float, stereo, 44100 Hz, a 512-frame buffer.
//
// Headless, no device is ever opened: the frame loop advances a null device
// by the virtual clock (735 frames a 1/60 s frame, the fraction kept exact),
// so a test plays a whole song in milliseconds with exact times.
//
// The device thread never allocates and never waits long: the main thread
// changes voice state under a short SDL_LockAudioDevice, and clips leave
// voices only on the main thread, after the lock is let go.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

// A voice as its owner knows it; stale once the voice is freed or stolen.
struct VoiceId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    explicit operator bool() const { return index != UINT32_MAX; }
};

// One-shots share a fixed set of effect channels (the oldest is stolen when all
// are busy); everything else takes a free general voice.
enum class VoicePool { Effect, General };

struct VoiceDesc {
    std::shared_ptr<const AudioClip> clip;    // the first track: where it ends, the voice ends
    std::shared_ptr<const AudioClip> second;  // optional, read from the same position as the first
    int group = 0;
    float volume = 1;
    float pitch = 1;       // playback rate, clamped to [Mixer::kMinPitch, Mixer::kMaxPitch]
    bool loop = false;
    bool mute = false;
    bool paused = false;   // starts paused at startSeconds
    double startSeconds = 0;
    float fade = 1;        // starting fade gain (0 for a fade-in)
    // Stays (ended, readable, replayable) until Release instead of being freed when it ends.
    bool keep = false;
    VoicePool pool = VoicePool::General;
};

class Mixer {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBlockFrames = 512;
    static constexpr int kEffectChannels = 16;
    static constexpr int kGeneralVoices = 48;
    static constexpr int kMaxGroups = 16;
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;
    // Positions are frames in 32.32 fixed point, so a rate change never loses a sample.
    static constexpr uint64_t kOne = uint64_t(1) << 32;

    // Opens the device, or the null device when headless or when no device opens.
    static void Init(bool headless);
    static void Shutdown();
    static bool isInitialised();
    static bool hasDevice();
    // Main thread, once a frame: advances the null device, frees voices that ended.
    static void Update();

    // Groups. "Master", "Music" (under Master) and "SFX" (under Master) always
    // exist, exposed as "Master Volume", "Music Volume" and "SFX Volume".
    // Gives the new group's index, or -1 (logged) when the name is taken, the
    // parent unknown or the table full.
    static int AddGroup(const std::string& name, std::string_view parent = "Master");
    static int FindGroup(std::string_view name);  // -1 when unknown
    static std::string GroupName(int group);
    // Makes a group's volume (dB) reachable by name; false when the group is unknown.
    static bool ExposeVolume(const std::string& parameter, std::string_view group);
    // dB, clamped to [kSilentDb, kMaxDb]; kSilentDb and below is silence.
    // False (logged) for a name that is not exposed.
    static bool SetFloat(std::string_view parameter, float dB);
    static bool GetFloat(std::string_view parameter, float& dB);
    static float DbToGain(float dB);

    // The whole output stops (the app losing focus): silence, and no voice moves.
    static void SetPaused(bool paused);
    static bool isPaused();

    // Voices. An invalid id (logged) when no voice is free or the clip is missing.
    static VoiceId Play(const VoiceDesc& desc);
    static void Stop(VoiceId id);  // ends it; a kept voice stays readable
    static void Release(VoiceId id);
    static bool IsAlive(VoiceId id);    // not freed yet (kept voices stay alive once ended)
    static bool IsPlaying(VoiceId id);  // alive, not paused, not ended
    static bool IsPaused(VoiceId id);
    static bool HasEnded(VoiceId id);
    static void Pause(VoiceId id);
    static void Resume(VoiceId id);  // also restarts an ended kept voice from where it is
    static void SetVolume(VoiceId id, float volume);
    static void SetPitch(VoiceId id, float pitch);
    static void SetMute(VoiceId id, bool mute);
    static void SetLoop(VoiceId id, bool loop);
    static void SetSecondTrack(VoiceId id, float volume, bool mute);
    static void Seek(VoiceId id, double seconds);
    // Moves the fade gain in a straight line to target over seconds of output;
    // with stopWhenDone the voice ends when it gets there.
    static void Fade(VoiceId id, float target, float seconds, bool stopWhenDone = false);
    static float FadeGain(VoiceId id);
    // Seconds into the first track.
    static double Position(VoiceId id);

    // What the device last did with a voice, for clocks that run between callbacks.
    struct Clock {
        uint64_t position = 0;   // first track, 32.32 frames, after the last callback
        uint64_t heads[2] = {};  // where each track reads next (32.32 frames)
        uint64_t step = kOne;    // 32.32 frames per output frame
        double stamp = 0;        // Now() at that callback
        int blockFrames = 0;     // frames that callback mixed (0 once state changed since)
        bool playing = false;
    };
    static Clock ReadClock(VoiceId id);
    // The clock callbacks are stamped with: the performance counter in seconds, or the virtual clock headless.
    static double Now();

    // The device callback's work: mixes frames into out (interleaved stereo).
    // Public for the benchmark; the device and the null device call it.
    static void Render(float* out, int frames);

    // Loudest post-fader sample of a group since the last take (the master is the output before clipping).
    static float TakePeak(std::string_view group);
    // Keeps the next maxFrames frames of output (tests, debugging).
    static void BeginCapture(int64_t maxFrames);
    static std::vector<float> EndCapture();
    static int ActiveVoices();
};

}  // namespace engine
