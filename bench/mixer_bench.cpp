// The mixer callback for one 512-frame buffer (11.6 ms of sound) with both
// song tracks and every effect channel playing. The budget is 5% of the
// buffer: 580 us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/audio/song_player.h"

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Tone(double hz, double seconds) {
    const auto frames = static_cast<int64_t>(seconds * AudioClip::kFrequency);
    std::vector<float> pcm(static_cast<size_t>(frames) * 2);
    for (int64_t f = 0; f < frames; ++f) {
        const float v = 0.05f * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(f) / AudioClip::kFrequency));
        pcm[f * 2] = v;
        pcm[f * 2 + 1] = -v;
    }
    return AudioClip::FromPcm(pcm.data(), frames, 2, AudioClip::kFrequency, "tone");
}

// songSpeed 1 takes the straight copy path; other speeds interpolate every sample.
void MixSongAndEffects(benchmark::State& state, float songSpeed, float effectPitch) {
    Mixer::Init(true);
    {
        SongPlayer song;
        song.SetClips(Tone(220, 30), Tone(330, 30));
        song.SetSpeed(songSpeed);
        song.Play();
        auto effect = Tone(880, 2);
        for (int i = 0; i < Mixer::kEffectChannels; ++i) {
            VoiceDesc d;
            d.clip = effect;
            d.pool = VoicePool::Effect;
            d.group = Mixer::FindGroup("SFX");
            d.pitch = effectPitch;
            d.volume = 0.5f;
            d.loop = true;  // so none ends while timing
            d.startSeconds = i * 0.01;
            Mixer::Play(d);
        }
        std::vector<float> out(Mixer::kBlockFrames * 2);
        int64_t blocks = 0;
        std::chrono::steady_clock::duration mixing{};
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Mixer::Render(out.data(), Mixer::kBlockFrames);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
            mixing += std::chrono::steady_clock::now() - start;
            if (++blocks % 2048 == 0) {
                // Back to the start before the song runs out, outside the timing.
                state.PauseTiming();
                song.Seek(0);
                state.ResumeTiming();
            }
        }
        if (!song.isPlaying() || Mixer::ActiveVoices() != Mixer::kEffectChannels + 1)
            state.SkipWithError("a voice ended while timing");
        // Mixing time as a share of the sound it makes: the budget is 5%.
        const double bufferSeconds = static_cast<double>(Mixer::kBlockFrames) / Mixer::kFrequency;
        const double perBlock = std::chrono::duration<double>(mixing).count() / static_cast<double>(blocks);
        state.counters["percent_of_buffer"] = 100.0 * perBlock / bufferSeconds;
    }
    Mixer::Shutdown();
}

}  // namespace

BENCHMARK_CAPTURE(MixSongAndEffects, song_1x_effects_1x, 1.0f, 1.0f)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MixSongAndEffects, song_1_25x_effects_pitched, 1.25f, 1.1f)->Unit(benchmark::kMicrosecond);
