/*
 * Mixes a fixed set of voices through a tree of groups into stereo float blocks. Render does the
 * work, called by the SDL device callback or, when there is no device, by Update with the number
 * of frames that time has made due. Each playing voice is added to its group's bus, buses are
 * summed into their parents, and group 0 is clamped into the output. Voices are reached through
 * ids that go stale once their slot is freed. The control methods change shared state under the
 * device lock, and voices that end while mixing are only marked, to be freed later by Update or by
 * a Play that needs the slot.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/time/time.h"

namespace engine {

namespace {

constexpr int kVoices = Mixer::kEffectChannels + Mixer::kGeneralVoices;
constexpr int kBlock = Mixer::kBlockFrames;
constexpr uint64_t kOne = Mixer::kOne;
constexpr uint64_t kFraction = kOne - 1;
// Scales the low 32 bits of a 32.32 position to a fraction between 0 and 1.
constexpr float kFractionScale = 1.0f / 4294967296.0f;

enum class VoiceState : uint8_t { Free, Playing, Paused, Ended };

struct Track {
    std::shared_ptr<const AudioClip> clip;
    const float* data = nullptr;
    uint64_t end = 0;  // the clip's frames, 32.32
    float volume = 1;
    bool mute = false;
    float lastGain = 0;  // gain at the end of the last block, where the next ramp starts
    uint64_t head = 0;
};

// One slot of the fixed voice table. The generation changes whenever the slot is freed or filled,
// so an id held from an earlier use no longer matches.
struct Voice {
    uint32_t generation = 0;
    VoiceState state = VoiceState::Free;
    VoicePool pool = VoicePool::General;
    Track tracks[2];
    int trackCount = 0;
    uint64_t pos = 0;
    uint64_t step = kOne;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    // A kept voice holds its slot after it ends, so it can be sought or resumed until Release.
    // Without this flag, Update frees it.
    bool keep = false;
    int group = 0;
    uint64_t serial = 0;  // start order, for stealing the oldest
    float fade = 1, fadeTarget = 1;
    int64_t fadeLeft = 0;  // frames still to go
    bool stopAfterFade = false;
    // What ReadClock reports: a position, the time it was taken, and how many frames the last
    // Render call produced for it.
    uint64_t clockPos = 0;
    double clockStamp = 0;
    int clockFrames = 0;
};

struct Group {
    std::string name;
    int parent;
    float db;
};

struct State {
    State() { ResetGroups(); }

    bool initialised = false;
    SDL_AudioDeviceID device = 0;
    bool audioSubsystem = false;
    // The null device: frames owed by the virtual clock (in 1/fps units), or by the real one.
    int64_t virtualOwed = 0;
    uint64_t realStart = 0;
    int64_t realDone = 0;

    // Everything below is shared with the device thread, under its lock.
    bool paused = false;
    Voice voices[kVoices];
    uint64_t serial = 0;
    int groupCount = 0;
    int groupParent[Mixer::kMaxGroups] = {};
    float groupGain[Mixer::kMaxGroups] = {};
    float groupLast[Mixer::kMaxGroups] = {};
    float groupPeak[Mixer::kMaxGroups] = {};
    bool touched[Mixer::kMaxGroups] = {};
    // Not cleared up front: Bus zeroes a group's bus on its first use within a block, and touched
    // records that this has happened.
    alignas(64) float bus[Mixer::kMaxGroups][kBlock * 2];
    alignas(64) float scratch[kBlock * 2];
    std::vector<float> capture;
    size_t captureUsed = 0;
    bool capturing = false;

    // Main thread only.
    std::vector<Group> groups;
    std::vector<std::pair<std::string, int>> exposed;

    void ResetGroups() {
        groups = {{"Master", -1, 0}, {"Music", 0, 0}, {"SFX", 0, 0}};
        exposed = {{"Master Volume", 0}, {"Music Volume", 1}, {"SFX Volume", 2}};
        groupCount = static_cast<int>(groups.size());
        for (int g = 0; g < Mixer::kMaxGroups; ++g) {
            groupParent[g] = g < groupCount ? groups[g].parent : -1;
            groupGain[g] = groupLast[g] = 1;
            groupPeak[g] = 0;
        }
    }
};

State& S() {
    static State s;
    return s;
}

// Holds the device away from its callback for the length of a state change.
class Lock {
public:
    // The device id is remembered so that the unlock matches the lock. Without a device nothing is
    // locked, since Render then runs inside Update rather than on a device thread.
    Lock() : device_(S().device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

// Clips taken out of voices under the lock, let go once it is released.
using Dropped = std::vector<std::shared_ptr<const AudioClip>>;

double CounterSeconds() {
    static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}

// Turns a pitch into the 32.32 distance moved per output frame: 1.5 becomes one and a half source
// frames. NaN is replaced first because clamp would let it through to llround.
uint64_t PitchStep(float pitch) {
    if (!(pitch == pitch)) pitch = 1;  // NaN
    pitch = std::clamp(pitch, Mixer::kMinPitch, Mixer::kMaxPitch);
    return static_cast<uint64_t>(std::llround(static_cast<double>(pitch) * static_cast<double>(kOne)));
}

// Counts the output frames that start before end, rounding up. With pos 0, step 1.5 and end 4 it
// gives 3, for positions 0, 1.5 and 3. The step must not be zero.
uint64_t FramesUntil(uint64_t pos, uint64_t step, uint64_t end) {
    if (pos >= end) return 0;
    return (end - pos + step - 1) / step;
}

// The level a track should reach by the end of the block. Muting is just a target of 0, so
// MixVoice ramps into and out of it instead of clicking.
float TrackGain(const Voice& v, int t) {
    const Track& tr = v.tracks[t];
    if (v.mute || tr.mute) return 0;
    return v.volume * v.fade * tr.volume;
}

// Used when a voice's position or motion changes outside Render. A frame count of 0 says that the
// position does not follow from a rendered run.
void Restamp(Voice& v) {
    v.clockPos = v.pos;
    v.clockStamp = Mixer::Now();
    v.clockFrames = 0;
}

// Hands the clips to the caller's list so that their last reference is not dropped under the lock.
// Raising the generation makes every id of this voice stale.
void FreeVoice(Voice& v, Dropped& dropped) {
    for (Track& t : v.tracks) {
        if (t.clip) dropped.push_back(std::move(t.clip));
        t = Track{};
    }
    v.state = VoiceState::Free;
    v.trackCount = 0;
    ++v.generation;
}

// Gives null for an id that is out of range, stale or freed, which the callers treat as nothing to
// do. Paused and ended voices are still found. The pointer holds only as long as the caller keeps
// the lock.
Voice* Find(VoiceId id) {
    auto& s = S();
    if (!s.initialised || id.index >= static_cast<uint32_t>(kVoices)) return nullptr;
    Voice& v = s.voices[id.index];
    return v.generation == id.generation && v.state != VoiceState::Free ? &v : nullptr;
}

// Clears only n frames, so everything mixed within one block must use the same n.
float* Bus(int group, int n) {
    auto& s = S();
    if (!s.touched[group]) {
        std::memset(s.bus[group], 0, sizeof(float) * 2 * static_cast<size_t>(n));
        s.touched[group] = true;
    }
    return s.bus[group];
}

// Adds count frames of a track read from pos onwards, gain ramping by dg a frame.
void MixTrack(Track& tr, uint64_t pos, uint64_t step, int count, float g, float dg, float* out) {
    if (!tr.data) return;
    // The second track may be shorter than the first, which sets the voice's length; past its own
    // end it adds nothing.
    const int n = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(count), FramesUntil(pos, step, tr.end)));
    const float* d = tr.data;
    // At normal pitch on a whole frame, samples can be copied without interpolation. A voice that
    // was once played at another pitch may keep a fraction and then takes the slower path below.
    if (step == kOne && (pos & kFraction) == 0) {
        const float* src = d + (pos >> 32) * 2;
        if (dg == 0) {
            for (int i = 0; i < n * 2; ++i) out[i] += src[i] * g;
        } else {
            for (int i = 0; i < n; ++i, g += dg) {
                out[i * 2] += src[i * 2] * g;
                out[i * 2 + 1] += src[i * 2 + 1] * g;
            }
        }
        return;
    }
    uint64_t p = pos;
    for (int i = 0; i < n; ++i, g += dg, p += step) {
        // Blends two neighbouring frames: position 2.25 takes three quarters of frame 2 and one
        // quarter of frame 3. On the last frame this reads one frame beyond the end, so the clip's
        // data must extend that far.
        const float* a = d + (p >> 32) * 2;
        const float f = static_cast<float>(static_cast<uint32_t>(p & kFraction)) * kFractionScale;
        out[i * 2] += (a[0] + (a[2] - a[0]) * f) * g;
        out[i * 2 + 1] += (a[1] + (a[3] - a[1]) * f) * g;
    }
}

void MixVoice(Voice& v, int n) {
    // The fade moves at block granularity; the gain ramp makes it a straight line within the block.
    if (v.fadeLeft > 0) {
        const int64_t k = std::min<int64_t>(n, v.fadeLeft);
        // Takes the share of the remaining distance that this block covers, which gives equal
        // steps. From 0 to 1 with 1000 frames left and blocks of 250, the first adds 1/4 of 1, the
        // next 1/3 of 0.75, so 0.25 each time.
        v.fade += (v.fadeTarget - v.fade) * static_cast<float>(k) / static_cast<float>(v.fadeLeft);
        v.fadeLeft -= k;
        // Lands exactly on the target, free of rounding error, so a finished fade to 0 counts as
        // silent below.
        if (v.fadeLeft == 0) v.fade = v.fadeTarget;
    }
    float start[2], delta[2], target[2];
    bool audible = false;
    for (int t = 0; t < v.trackCount; ++t) {
        target[t] = TrackGain(v, t);
        // Starting from the gain the last block ended on keeps volume, mute and fade changes
        // continuous across blocks.
        start[t] = v.tracks[t].lastGain;
        delta[t] = (target[t] - start[t]) / static_cast<float>(n);
        audible = audible || start[t] != 0 || target[t] != 0;
    }
    float* bus = audible ? Bus(v.group, n) : nullptr;
    const uint64_t end = v.tracks[0].end;
    int offset = 0;
    while (offset < n) {
        if (v.pos >= end) {
            if (v.loop && end > 0) {
                // Keeps the overshoot so that a loop stays in step at odd pitches: with 4 frames
                // and a step of 1.5, position 4.5 becomes 0.5. The modulo handles a step that
                // jumps past the whole clip more than once. An empty clip ends instead, as it
                // could never advance.
                v.pos = v.pos - end < end ? v.pos - end : v.pos % end;
                continue;
            }
            v.pos = end;
            v.state = VoiceState::Ended;
            break;
        }
        // At least 1, because pos is before end here, so the loop always moves on.
        const int m = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(n - offset), FramesUntil(v.pos, v.step, end)));
        if (bus) {
            for (int t = 0; t < v.trackCount; ++t) {
                if (start[t] == 0 && target[t] == 0) continue;  // silent: skip the work, keep the place
                MixTrack(v.tracks[t], v.pos, v.step, m, start[t] + delta[t] * static_cast<float>(offset), delta[t],
                         bus + offset * 2);
            }
        }
        v.pos += static_cast<uint64_t>(m) * v.step;
        offset += m;
    }
    // The block may fill up just as the clip runs out. Settling that now reports the end in this
    // block rather than in the next.
    if (v.pos >= end) {
        if (!v.loop || end == 0) {
            v.pos = end;
            v.state = VoiceState::Ended;
        } else {
            v.pos %= end;  // a loop that lands on its end reads as its start
        }
    }
    for (int t = 0; t < v.trackCount; ++t) {
        v.tracks[t].lastGain = target[t];
        v.tracks[t].head = v.pos;
    }
    // Only marks the voice, since this may run on the device thread; its clips are let go
    // elsewhere.
    if (v.stopAfterFade && v.fadeLeft == 0) v.state = VoiceState::Ended;
}

// Writes into a buffer that BeginCapture has already sized, so mixing never allocates. Once it is
// full, further output is left out.
void CaptureOutput(const float* out, int n) {
    auto& s = S();
    if (!s.capturing) return;
    const size_t take = std::min(static_cast<size_t>(n) * 2, s.capture.size() - s.captureUsed);
    std::memcpy(s.capture.data() + s.captureUsed, out, take * sizeof(float));
    s.captureUsed += take;
}

// Mixes one block of n frames, at most kBlock because the buses hold no more.
void MixBlock(float* out, int n) {
    auto& s = S();
    // Voices and fades stand still while paused, but the silence is still captured, so a recording
    // keeps its timing.
    if (s.paused) {
        std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(n));
        CaptureOutput(out, n);
        return;
    }
    for (int g = 0; g < s.groupCount; ++g) s.touched[g] = false;
    for (Voice& v : s.voices)
        if (v.state == VoiceState::Playing) MixVoice(v, n);

    // Children were made after their parents, so walking down the table sums every child first.
    for (int g = s.groupCount - 1; g >= 0; --g) {
        const float g0 = s.groupLast[g], g1 = s.groupGain[g];
        // Updated for silent groups too, so a gain set during silence applies in full when sound
        // returns instead of ramping from an old value.
        s.groupLast[g] = g1;
        if (!s.touched[g]) continue;
        const float* src = s.bus[g];
        const float dg = (g1 - g0) / static_cast<float>(n);
        float peak = s.groupPeak[g];
        if (g > 0) {
            // Marks the parent as touched even when no voice plays on it directly; its lower index
            // means its turn is still to come.
            float* dst = Bus(s.groupParent[g], n);
            float gain = g0;
            for (int i = 0; i < n; ++i, gain += dg) {
                const float l = src[i * 2] * gain, r = src[i * 2 + 1] * gain;
                dst[i * 2] += l;
                dst[i * 2 + 1] += r;
                peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
            }
        } else {
            float gain = g0;
            for (int i = 0; i < n; ++i, gain += dg) {
                const float l = src[i * 2] * gain, r = src[i * 2 + 1] * gain;
                // Measured before clamping, so the Master peak can exceed 1 and show how far the
                // mix overshoots.
                peak = std::max(peak, std::max(std::fabs(l), std::fabs(r)));
                out[i * 2] = std::clamp(l, -1.0f, 1.0f);
                out[i * 2 + 1] = std::clamp(r, -1.0f, 1.0f);
            }
        }
        s.groupPeak[g] = peak;
    }
    // With nothing routed to Master the loop above never wrote to out, which would otherwise keep
    // its old contents.
    if (!s.touched[0]) std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(n));
    CaptureOutput(out, n);
}

// SDL holds the device lock during the callback, so Render takes none itself. The length arrives
// in bytes and is turned into frames.
void SDLCALL DeviceCallback(void*, Uint8* stream, int len) {
    Mixer::Render(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * Mixer::kChannels));
}

}  // namespace

// The mixer counts as initialised even when no device opens; Update then keeps voices moving and
// ending as usual, only unheard.
void Mixer::Init(bool headless) {
    auto& s = S();
    if (s.initialised) return;
    s.initialised = true;
    s.virtualOwed = 0;
    s.realStart = SDL_GetPerformanceCounter();
    s.realDone = 0;
    if (headless) return;  // the frame loop drives the null device
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "): sound is mixed but not heard");
        return;
    }
    s.audioSubsystem = true;
    SDL_AudioSpec want{}, have{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kBlock;
    want.callback = DeviceCallback;
    // With no format changes allowed, SDL converts to the requested format itself, so have needs
    // no checking.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "): sound is mixed but not heard");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.audioSubsystem = false;
        return;
    }
    // SDL opens devices paused. The id is stored before playback starts because Now, called from
    // the callback, chooses its clock by it.
    s.device = device;
    SDL_PauseAudioDevice(device, 0);
}

void Mixer::Shutdown() {
    auto& s = S();
    if (!s.initialised) return;
    // Closing the device ends the callbacks, so the voices below can be freed without a lock.
    if (s.device) SDL_CloseAudioDevice(s.device);
    s.device = 0;
    if (s.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.audioSubsystem = false;
    Dropped dropped;
    for (Voice& v : s.voices)
        if (v.state != VoiceState::Free) FreeVoice(v, dropped);
    s.paused = false;
    s.capturing = false;
    s.capture.clear();
    s.captureUsed = 0;
    s.ResetGroups();
    s.initialised = false;
}

bool Mixer::isInitialised() { return S().initialised; }
bool Mixer::hasDevice() { return S().device != 0; }

// Follows virtual time only when no device is open, since a real device consumes sound in real
// time.
double Mixer::Now() {
    if (!S().device && Time::IsVirtual()) return Time::VirtualNow();
    return CounterSeconds();
}

void Mixer::Update() {
    auto& s = S();
    if (!s.initialised) return;
    if (!s.device) {
        int64_t due;
        if (Time::IsVirtual()) {
            // Whole frames of audio per loop frame, carrying the remainder: 44100 / 60 is 735 exactly,
            // other frame rates keep their fraction.
            const int fps = Time::targetFrameRate();
            // At 24 loop frames a second, 44100 / 24 gives 1837 with 12 units carried over, and
            // the next frame gives 1838.
            s.virtualOwed += kFrequency;
            due = s.virtualOwed / fps;
            s.virtualOwed -= due * fps;
        } else {
            const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - s.realStart) /
                                   static_cast<double>(SDL_GetPerformanceFrequency());
            // Counted from the start rather than from the last update, so rounding does not build
            // up.
            const int64_t target = static_cast<int64_t>(elapsed * kFrequency);
            // A stall (a debugger, a slow load) is skipped rather than mixed all at once.
            s.realDone = std::max(s.realDone, target - kFrequency / 4);
            due = target - s.realDone;
            s.realDone = target;
        }
        if (due > 0) Render(nullptr, static_cast<int>(due));
    }
    // Declared before the lock and therefore destroyed after it, so clips are released once the
    // device may run again. The same order matters wherever the two appear together.
    Dropped dropped;
    Lock lock;
    for (Voice& v : s.voices)
        if (v.state == VoiceState::Ended && !v.keep) FreeVoice(v, dropped);
}

// Splits a request of any length into blocks. A null out mixes into scratch, which advances
// voices, peaks and captures without giving the caller any sound.
void Mixer::Render(float* out, int frames) {
    auto& s = S();
    const double now = Now();
    for (int done = 0; done < frames;) {
        const int n = std::min(kBlock, frames - done);
        MixBlock(out ? out + done * 2 : s.scratch, n);
        done += n;
    }
    for (Voice& v : s.voices) {
        if (v.state == VoiceState::Free) continue;
        // The position after all the frames of this call, stamped with the time at which mixing
        // began.
        v.clockPos = v.pos;
        v.clockStamp = now;
        v.clockFrames = s.paused || v.state != VoiceState::Playing ? 0 : frames;
    }
}

// A parent must exist before its child and so has the lower index, which the downward walk in
// MixBlock relies on. Failures are logged and give -1.
int Mixer::AddGroup(const std::string& name, std::string_view parent) {
    auto& s = S();
    if (FindGroup(name) >= 0) {
        Log::Error("Mixer group '" + name + "' exists already");
        return -1;
    }
    const int p = FindGroup(parent);
    if (p < 0) {
        Log::Error("Mixer group '" + name + "' has no parent '" + std::string(parent) + "'");
        return -1;
    }
    if (static_cast<int>(s.groups.size()) >= kMaxGroups) {
        Log::Error("Mixer group '" + name + "' does not fit: " + std::to_string(kMaxGroups) + " groups at most");
        return -1;
    }
    const int g = static_cast<int>(s.groups.size());
    s.groups.push_back({name, p, 0});
    Lock lock;
    s.groupParent[g] = p;
    s.groupGain[g] = s.groupLast[g] = 1;
    s.groupPeak[g] = 0;
    s.groupCount = g + 1;
    return g;
}

int Mixer::FindGroup(std::string_view name) {
    auto& groups = S().groups;
    for (size_t g = 0; g < groups.size(); ++g)
        if (groups[g].name == name) return static_cast<int>(g);
    return -1;
}

std::string Mixer::GroupName(int group) {
    auto& groups = S().groups;
    return group >= 0 && group < static_cast<int>(groups.size()) ? groups[group].name : std::string();
}

// Exposing a name again points it at the new group instead of adding a second entry.
bool Mixer::ExposeVolume(const std::string& parameter, std::string_view group) {
    const int g = FindGroup(group);
    if (g < 0) return false;
    auto& exposed = S().exposed;
    for (auto& e : exposed)
        if (e.first == parameter) {
            e.second = g;
            return true;
        }
    exposed.emplace_back(parameter, g);
    return true;
}

static int FindExposed(std::string_view parameter) {
    for (auto& e : S().exposed)
        if (e.first == parameter) return e.second;
    return -1;
}

bool Mixer::SetFloat(std::string_view parameter, float dB) {
    const int g = FindExposed(parameter);
    if (g < 0) {
        Log::Warning("The mixer has no exposed parameter '" + std::string(parameter) + "'");
        return false;
    }
    // NaN becomes silence. The clamped value is what gets stored, so GetFloat may return something
    // other than what was passed in.
    if (!(dB == dB)) dB = kSilentDb;
    dB = std::clamp(dB, kSilentDb, kMaxDb);
    auto& s = S();
    s.groups[g].db = dB;
    Lock lock;
    s.groupGain[g] = DbToGain(dB);
    return true;
}

bool Mixer::GetFloat(std::string_view parameter, float& dB) {
    const int g = FindExposed(parameter);
    if (g < 0) return false;
    dB = S().groups[g].db;
    return true;
}

float Mixer::DbToGain(float dB) {
    // The negated comparison also catches NaN. At or below the silent level the gain is exactly 0;
    // above it, -20 dB gives 10^-1, or 0.1.
    if (!(dB > kSilentDb)) return 0;
    return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

void Mixer::SetPaused(bool paused) {
    auto& s = S();
    Lock lock;
    if (s.paused == paused) return;
    s.paused = paused;
    // Gives the clocks a fresh start at the switch. The voices' own states are untouched, so one
    // paused by itself stays paused afterwards.
    for (Voice& v : s.voices)
        if (v.state != VoiceState::Free) Restamp(v);
}

bool Mixer::isPaused() {
    Lock lock;
    return S().paused;
}

VoiceId Mixer::Play(const VoiceDesc& d) {
    auto& s = S();
    if (!d.clip) {
        Log::Warning("Nothing to play: no clip");
        return {};
    }
    if (!s.initialised) {
        Log::Warning("The mixer is not running: '" + d.clip->name() + "' was not played");
        return {};
    }
    Dropped dropped;
    VoiceId id;
    {
        Lock lock;
        const bool effect = d.pool == VoicePool::Effect;
        // The slots are split into two fixed ranges, so effects can never use up the general
        // voices, nor the other way round.
        const int first = effect ? 0 : kEffectChannels, last = effect ? kEffectChannels : kVoices;
        int slot = -1;
        for (int i = first; i < last && slot < 0; ++i) {
            const Voice& v = s.voices[i];
            // An ended voice that is not kept can be reused at once, without waiting for Update to
            // free it.
            if (v.state == VoiceState::Free || (v.state == VoiceState::Ended && !v.keep)) slot = i;
        }
        // This may take a paused or kept voice as well, whose id then goes stale. A full general
        // pool steals nothing, and Play returns an empty id.
        if (slot < 0 && effect) {
            // Every effect channel is busy: the one that started first gives way.
            for (int i = first; i < last; ++i)
                if (slot < 0 || s.voices[i].serial < s.voices[slot].serial) slot = i;
        }
        if (slot >= 0) {
            Voice& v = s.voices[slot];
            if (v.state != VoiceState::Free) FreeVoice(v, dropped);
            // Raised on filling as well as on freeing, so the first id a slot ever hands out
            // carries generation 1, not 0.
            ++v.generation;
            v.pool = d.pool;
            v.trackCount = d.second ? 2 : 1;
            const std::shared_ptr<const AudioClip>* clips[2] = {&d.clip, &d.second};
            for (int t = 0; t < v.trackCount; ++t) {
                Track& tr = v.tracks[t];
                tr.clip = *clips[t];
                tr.data = tr.clip->data();
                tr.end = static_cast<uint64_t>(tr.clip->samples()) << 32;
                tr.volume = 1;
                tr.mute = false;
            }
            v.step = PitchStep(d.pitch);
            v.volume = std::max(0.0f, d.volume);
            v.mute = d.mute;
            v.loop = d.loop;
            v.keep = d.keep;
            // An unknown group falls back to Master rather than indexing outside the tables.
            v.group = d.group >= 0 && d.group < s.groupCount ? d.group : 0;
            v.serial = ++s.serial;
            v.fade = v.fadeTarget = std::max(0.0f, d.fade);
            v.fadeLeft = 0;
            v.stopAfterFade = false;
            const int64_t start = std::clamp<int64_t>(std::llround(d.startSeconds * kFrequency), 0, d.clip->samples());
            v.pos = static_cast<uint64_t>(start) << 32;
            for (int t = 0; t < v.trackCount; ++t) {
                v.tracks[t].head = v.pos;
                // Begins at the target gain, so the first block has no ramp that would soften the
                // clip's attack.
                v.tracks[t].lastGain = TrackGain(v, t);
            }
            v.state = d.paused ? VoiceState::Paused : VoiceState::Playing;
            Restamp(v);
            id = VoiceId{static_cast<uint32_t>(slot), v.generation};
        }
    }
    if (!id) Log::Warning("All " + std::to_string(kGeneralVoices) + " voices are busy: '" + d.clip->name() + "' was not played");
    return id;
}

// A kept voice stays where it is as ended, ready for Resume or Seek; any other is freed and its id
// goes stale at once.
void Mixer::Stop(VoiceId id) {
    Dropped dropped;
    Lock lock;
    if (Voice* v = Find(id)) {
        if (v->keep) {
            v->state = VoiceState::Ended;
            Restamp(*v);
        } else {
            FreeVoice(*v, dropped);
        }
    }
}

void Mixer::Release(VoiceId id) {
    Dropped dropped;
    Lock lock;
    if (Voice* v = Find(id)) FreeVoice(*v, dropped);
}

bool Mixer::IsAlive(VoiceId id) {
    Lock lock;
    return Find(id) != nullptr;
}

bool Mixer::IsPlaying(VoiceId id) {
    Lock lock;
    Voice* v = Find(id);
    return v && v->state == VoiceState::Playing;
}

bool Mixer::IsPaused(VoiceId id) {
    Lock lock;
    Voice* v = Find(id);
    return v && v->state == VoiceState::Paused;
}

bool Mixer::HasEnded(VoiceId id) {
    Lock lock;
    Voice* v = Find(id);
    return v && v->state == VoiceState::Ended;
}

void Mixer::Pause(VoiceId id) {
    Lock lock;
    Voice* v = Find(id);
    if (v && v->state == VoiceState::Playing) {
        v->state = VoiceState::Paused;
        Restamp(*v);
    }
}

// Carries on from the current position, so a voice that ran to its end without looping ends again
// in the next block unless it is sought first. The fade level is kept too: after a fade-out it
// stays silent until Fade raises it.
void Mixer::Resume(VoiceId id) {
    Lock lock;
    Voice* v = Find(id);
    if (!v) return;
    if (v->state == VoiceState::Ended) {
        v->stopAfterFade = false;  // else a finished fade-out would end it again at once
    } else if (v->state != VoiceState::Paused) {
        return;
    }
    v->state = VoiceState::Playing;
    Restamp(*v);
}

void Mixer::SetVolume(VoiceId id, float volume) {
    Lock lock;
    if (Voice* v = Find(id)) v->volume = std::max(0.0f, volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    Lock lock;
    if (Voice* v = Find(id)) {
        v->step = PitchStep(pitch);
        Restamp(*v);
    }
}

void Mixer::SetMute(VoiceId id, bool mute) {
    Lock lock;
    if (Voice* v = Find(id)) v->mute = mute;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    Lock lock;
    if (Voice* v = Find(id)) v->loop = loop;
}

void Mixer::SetSecondTrack(VoiceId id, float volume, bool mute) {
    Lock lock;
    if (Voice* v = Find(id)) {
        // Has no audible effect on a voice with one track, because mixing stops at trackCount, and
        // Play resets the value for the next user.
        v->tracks[1].volume = std::max(0.0f, volume);
        v->tracks[1].mute = mute;
    }
}

void Mixer::Seek(VoiceId id, double seconds) {
    Lock lock;
    Voice* v = Find(id);
    if (!v) return;
    // The first track's length bounds the seek for both tracks, which share one position.
    const int64_t frames = static_cast<int64_t>(v->tracks[0].end >> 32);
    const int64_t to = std::clamp<int64_t>(std::llround(seconds * kFrequency), 0, frames);
    v->pos = static_cast<uint64_t>(to) << 32;
    for (int t = 0; t < v->trackCount; ++t) v->tracks[t].head = v->pos;
    // Away from its end a kept voice is no longer over; it waits to be resumed.
    if (v->state == VoiceState::Ended && (to < frames || v->loop)) v->state = VoiceState::Paused;
    Restamp(*v);
}

// Moves a multiplier that is separate from the volume. A new fade replaces an unfinished one from
// the level it has reached, and cancels its pending stop unless asked to stop too. It advances
// only while the voice is being mixed.
void Mixer::Fade(VoiceId id, float target, float seconds, bool stopWhenDone) {
    Dropped dropped;
    Lock lock;
    Voice* v = Find(id);
    if (!v) return;
    v->fadeTarget = std::max(0.0f, target);
    // At least one frame for any positive time, since 0 stands for an immediate jump.
    v->fadeLeft = seconds > 0 ? std::max<int64_t>(1, std::llround(static_cast<double>(seconds) * kFrequency)) : 0;
    if (v->fadeLeft == 0) v->fade = v->fadeTarget;
    v->stopAfterFade = stopWhenDone;
    // No block needs to pass here, so a voice that is not kept is already gone when this returns.
    if (stopWhenDone && v->fadeLeft == 0) {
        if (v->keep) {
            v->state = VoiceState::Ended;
            Restamp(*v);
        } else {
            FreeVoice(*v, dropped);
        }
    }
}

float Mixer::FadeGain(VoiceId id) {
    Lock lock;
    Voice* v = Find(id);
    return v ? v->fade : 0.0f;
}

double Mixer::Position(VoiceId id) {
    Lock lock;
    Voice* v = Find(id);
    return v ? static_cast<double>(v->pos) / static_cast<double>(kOne) / kFrequency : 0.0;
}

// Copies everything under one lock, so that position, step and stamp belong together. A voice with
// one track reports the same head twice.
Mixer::Clock Mixer::ReadClock(VoiceId id) {
    Clock c;
    Lock lock;
    Voice* v = Find(id);
    if (!v) return c;
    c.position = v->clockPos;
    c.heads[0] = v->tracks[0].head;
    c.heads[1] = v->trackCount > 1 ? v->tracks[1].head : v->tracks[0].head;
    c.step = v->step;
    c.stamp = v->clockStamp;
    c.blockFrames = v->clockFrames;
    c.playing = v->state == VoiceState::Playing && !S().paused;
    return c;
}

// Reading clears the peak, so each call covers only the time since the previous one.
float Mixer::TakePeak(std::string_view group) {
    const int g = FindGroup(group);
    if (g < 0) return 0;
    auto& s = S();
    Lock lock;
    const float peak = s.groupPeak[g];
    s.groupPeak[g] = 0;
    return peak;
}

// Allocates before taking the lock, and the swapped-out old buffer is freed after it. A maximum of
// 0 or less captures nothing.
void Mixer::BeginCapture(int64_t maxFrames) {
    std::vector<float> buffer(static_cast<size_t>(std::max<int64_t>(0, maxFrames)) * 2);
    auto& s = S();
    Lock lock;
    s.capture.swap(buffer);
    s.captureUsed = 0;
    s.capturing = true;
}

std::vector<float> Mixer::EndCapture() {
    std::vector<float> out;
    auto& s = S();
    {
        Lock lock;
        out.swap(s.capture);
        out.resize(s.captureUsed);  // shrinks: no allocation under the lock
        s.captureUsed = 0;
        s.capturing = false;
    }
    return out;
}

// Counts paused and ended voices too, as long as they hold their slots.
int Mixer::ActiveVoices() {
    Lock lock;
    int n = 0;
    for (const Voice& v : S().voices) n += v.state != VoiceState::Free;
    return n;
}

}  // namespace engine
