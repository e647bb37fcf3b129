/*
 * Plays a song through one mixer voice, which the control calls address by its id. Loading ends in
 * SetClips, which frees the old voice and starts a new one, paused, with the speed, volume and
 * voice-track settings held here, so those settings outlive a song. Song time is worked out on
 * demand from the mixer's clock. Live players also sit in one shared list, which DispatchEnds
 * walks each frame to find songs that have ended and run their callbacks.
 */
#include "engine/audio/song_player.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// Built on first use, inside the first player's constructor, so the list outlives even players
// with static storage.
std::vector<SongPlayer*>& Players() {
    static std::vector<SongPlayer*> players;
    return players;
}

constexpr double kOneFrame = static_cast<double>(Mixer::kOne);

}  // namespace

SongPlayer::SongPlayer() { Players().push_back(this); }

SongPlayer::~SongPlayer() {
    Unload();
    std::erase(Players(), this);
}

bool SongPlayer::Load(std::string_view instrumentalPath, std::string_view voicesPath) {
    auto instrumental = AudioClip::Load(instrumentalPath);
    // A failed load also drops the song that was loaded before.
    if (!instrumental) {
        Unload();
        return false;
    }
    std::shared_ptr<AudioClip> voices;
    if (!voicesPath.empty()) {
        if (Resources::AssetExists(voicesPath)) {
            voices = AudioClip::Load(voicesPath);  // a broken one is logged; the instrumental still plays
        } else {
            Log::Info("No voice track at '" + std::string(voicesPath) + "': the instrumental plays alone");
        }
    }
    return SetClips(std::move(instrumental), std::move(voices));
}

bool SongPlayer::SetClips(std::shared_ptr<AudioClip> instrumental, std::shared_ptr<AudioClip> voices) {
    Unload();
    if (!instrumental) {
        Log::Warning("A song needs an instrumental track");
        return false;
    }
    int group = Mixer::FindGroup(group_);
    if (group < 0) {
        Log::Warning("The song plays to Master: no mixer group '" + group_ + "'");
        group = 0;
    }
    VoiceDesc d;
    d.clip = instrumental;
    d.second = voices;
    d.group = group;
    d.volume = volume_;
    d.pitch = speed_;
    d.paused = true;
    // The voice must outlast its end, so that Poll can see it ended and Play can rewind it.
    d.keep = true;
    voice_ = Mixer::Play(d);
    // The clips are stored only after this check, so a player that got no voice reads as not
    // loaded.
    if (!voice_) return false;
    // VoiceDesc has no volume or mute for the second track; the voice is still paused here, so
    // both are set before playback begins.
    Mixer::SetSecondTrack(voice_, voicesVolume_, voicesMuted_);
    instrumental_ = std::move(instrumental);
    voices_ = std::move(voices);
    endReported_ = false;
    lastTime_ = 0;
    return true;
}

void SongPlayer::Unload() {
    Mixer::Release(voice_);
    voice_ = {};
    instrumental_ = voices_ = nullptr;
    endReported_ = false;
    lastTime_ = 0;
}

void SongPlayer::Play() {
    if (!voice_) {
        Log::Warning("The song player has no song loaded");
        return;
    }
    // Resume restarts an ended voice from where it stands, which is the end, so the rewind comes
    // first.
    if (Mixer::HasEnded(voice_)) Seek(0);
    Mixer::Resume(voice_);
}

void SongPlayer::Pause() { Mixer::Pause(voice_); }

void SongPlayer::Resume() {
    if (Mixer::IsPaused(voice_)) Mixer::Resume(voice_);
}

void SongPlayer::Stop() {
    Mixer::Pause(voice_);
    Seek(0);
}

void SongPlayer::Seek(double seconds) {
    Mixer::Seek(voice_, std::max(0.0, seconds));
    // Moves the floor that time() holds to; otherwise a seek back while playing would keep
    // reporting the old, later time.
    lastTime_ = Mixer::Position(voice_);
}

void SongPlayer::SetSpeed(float speed) {
    speed_ = std::clamp(speed, Mixer::kMinPitch, Mixer::kMaxPitch);
    Mixer::SetPitch(voice_, speed_);
}

void SongPlayer::SetVolume(float volume) {
    volume_ = std::max(0.0f, volume);
    Mixer::SetVolume(voice_, volume_);
}

// Works on the voice's fade gain, apart from volume_, so volume() does not change and the next
// load starts unfaded.
void SongPlayer::FadeTo(float volume, float seconds) { Mixer::Fade(voice_, volume, seconds); }

void SongPlayer::SetVoicesMuted(bool muted) {
    voicesMuted_ = muted;
    Mixer::SetSecondTrack(voice_, voicesVolume_, voicesMuted_);
}

void SongPlayer::SetVoicesVolume(float volume) {
    voicesVolume_ = std::max(0.0f, volume);
    Mixer::SetSecondTrack(voice_, voicesVolume_, voicesMuted_);
}

bool SongPlayer::isPlaying() const { return Mixer::IsPlaying(voice_); }
bool SongPlayer::isPaused() const { return Mixer::IsPaused(voice_); }
bool SongPlayer::hasEnded() const { return Mixer::HasEnded(voice_); }
double SongPlayer::length() const { return instrumental_ ? instrumental_->length() : 0.0; }

double SongPlayer::time() const {
    if (!voice_) return 0;
    const Mixer::Clock c = Mixer::ReadClock(voice_);
    double frames = static_cast<double>(c.position) / kOneFrame;
    if (c.playing && c.blockFrames > 0) {
        // Between callbacks the song moves on at its rate, up to where the next callback will put it.
        const double block = static_cast<double>(c.blockFrames) / Mixer::kFrequency;
        // With 512-frame blocks the limit is about 11.6 ms. At 5 ms after the stamp and speed 1.5,
        // the song is carried 0.005 * 44100 * 1.5 = 330.75 frames past the clock's position.
        const double elapsed = std::clamp(Mixer::Now() - c.stamp, 0.0, block);
        frames += elapsed * Mixer::kFrequency * (static_cast<double>(c.step) / kOneFrame);
    }
    double t = std::min(frames / Mixer::kFrequency, length());
    // A new callback can land slightly behind the last estimate, so the larger value wins while
    // playing. When paused, the true position is taken even if it is lower.
    if (c.playing) t = std::max(t, lastTime_);
    lastTime_ = t;
    return t;
}

int64_t SongPlayer::instrumentalSamplePosition() const {
    return static_cast<int64_t>(Mixer::ReadClock(voice_).heads[0] >> 32);
}

int64_t SongPlayer::voicesSamplePosition() const {
    return static_cast<int64_t>(Mixer::ReadClock(voice_).heads[1] >> 32);
}

void SongPlayer::Poll() {
    if (!voice_) return;
    if (!Mixer::HasEnded(voice_)) {
        // Re-arms the report, so a song that is replayed or sought back can report its next end.
        endReported_ = false;
        return;
    }
    if (endReported_) return;
    // Set before the call, since this player may no longer exist after it.
    endReported_ = true;
    // A copy: the callback may destroy this player, and its own function with it.
    if (auto onEnd = onEnd_) onEnd();
}

void SongPlayer::DispatchEnds() {
    // A callback may destroy players (its own too): walk a copy and skip the ones gone.
    const std::vector<SongPlayer*> players = Players();
    // The copied pointer is only compared with the live list until it is found there, so a
    // destroyed player is not dereferenced.
    for (SongPlayer* p : players)
        if (std::find(Players().begin(), Players().end(), p) != Players().end()) p->Poll();
}

}  // namespace engine
