#pragma once
// A song's instrumental and voice tracks as one mixer voice: both are read
// from the same sample position in the same callback, so they start, pause,
// resume, seek and change speed together and cannot drift apart.
//
// The song time is the instrumental's sample position, carried forward
// between callbacks by the clock the mixer stamps them with (the virtual clock
// headless), never more than one callback ahead, and never backwards while
// playing. The song does not loop; its end callback runs once on the main
// thread, in the frame the end is seen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"

namespace engine {

class AudioClip;

class SongPlayer {
public:
    SongPlayer();
    ~SongPlayer();
    SongPlayer(const SongPlayer&) = delete;
    SongPlayer& operator=(const SongPlayer&) = delete;

    // Asset paths. False (logged) without an instrumental. An empty voices path,
    // or a missing voices file, plays the instrumental alone (the latter says so on one line).
    bool Load(std::string_view instrumentalPath, std::string_view voicesPath);
    // False without an instrumental; voices may be null.
    bool SetClips(std::shared_ptr<AudioClip> instrumental, std::shared_ptr<AudioClip> voices);
    void Unload();
    bool isLoaded() const { return static_cast<bool>(instrumental_); }
    bool hasVoices() const { return static_cast<bool>(voices_); }

    // From where it stands; from the start once it has ended.
    void Play();
    void Pause();
    void Resume();
    // Paused at the start.
    void Stop();
    // Seconds, clamped to [0, length]; keeps playing or paused as it was.
    void Seek(double seconds);

    // Playback rate of both tracks (the pitch moves with it).
    void SetSpeed(float speed);
    float speed() const { return speed_; }
    void SetVolume(float volume);
    float volume() const { return volume_; }
    // Moves the volume to target over seconds of output.
    void FadeTo(float volume, float seconds);
    void SetVoicesMuted(bool muted);
    bool voicesMuted() const { return voicesMuted_; }
    void SetVoicesVolume(float volume);
    float voicesVolume() const { return voicesVolume_; }
    // The mixer group (default "Music"); takes effect at the next load.
    void SetOutputGroup(std::string group) { group_ = std::move(group); }

    bool isPlaying() const;
    bool isPaused() const;
    bool hasEnded() const;
    // Song seconds: smoothed, monotonic while playing, exact while paused.
    double time() const;
    double length() const;

    // Where each track reads next, in frames (for tests).
    int64_t instrumentalSamplePosition() const;
    int64_t voicesSamplePosition() const;

    // Runs once each time the song reaches its end.
    void SetEndCallback(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

    // Main thread, once a frame: runs the end callbacks of songs that have just ended.
    static void DispatchEnds();

private:
    void Poll();

    std::shared_ptr<AudioClip> instrumental_, voices_;
    VoiceId voice_;
    float speed_ = 1;
    float volume_ = 1;
    bool voicesMuted_ = false;
    float voicesVolume_ = 1;
    std::string group_ = "Music";
    std::function<void()> onEnd_;
    bool endReported_ = false;
    mutable double lastTime_ = 0;
};

}  // namespace engine
