#include "engine/audio/beat_analyser.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"

namespace engine {

namespace {

// aubio writes its complaints to stderr by itself; they belong in our log.
void ToLog(sint_t level, const char_t* message, void*) {
    std::string text = message ? message : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (level == AUBIO_LOG_ERR) Log::Warning("aubio: " + text);
    else if (level == AUBIO_LOG_WRN) Log::Info("aubio: " + text);
}

void RouteAubioLog() {
    static const bool routed = [] {
        for (sint_t level : {AUBIO_LOG_ERR, AUBIO_LOG_INF, AUBIO_LOG_MSG, AUBIO_LOG_DBG, AUBIO_LOG_WRN})
            aubio_log_set_level_function(level, ToLog, nullptr);
        return true;
    }();
    (void)routed;
}

constexpr smpl_t kSilenceDb = -90;

// aubio's own tempo moves in steps of one hop per beat (about 3 bpm at 120). The beats'
// times, fitted to a straight line over their count, give it to a small part of one. The
// fit takes the longest run of beats whose gaps stay within a tenth of the typical gap,
// so a tracker that changes its mind on the way does not bend it.
float FittedBpm(const std::vector<BeatAnalyser::Beat>& beats) {
    if (beats.size() < 3) return beats.empty() ? 0 : beats.back().bpm;
    std::vector<double> gaps;
    for (size_t i = 1; i < beats.size(); ++i) gaps.push_back(beats[i].time - beats[i - 1].time);
    std::vector<double> sorted = gaps;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double typical = sorted[sorted.size() / 2];
    if (typical <= 0) return beats.back().bpm;
    size_t bestFrom = 0, bestLength = 0;
    for (size_t from = 0; from < gaps.size();) {
        size_t to = from;
        while (to < gaps.size() && std::fabs(gaps[to] - typical) <= 0.1 * typical) ++to;
        if (to - from > bestLength) {
            bestFrom = from;
            bestLength = to - from;
        }
        from = to + 1;
    }
    if (bestLength < 2) return static_cast<float>(60 / typical);
    double sk = 0, st = 0, skk = 0, skt = 0;
    const double n = static_cast<double>(bestLength + 1);
    for (size_t k = 0; k <= bestLength; ++k) {
        const double t = beats[bestFrom + k].time, x = static_cast<double>(k);
        sk += x;
        st += t;
        skk += x * x;
        skt += x * t;
    }
    const double slope = (n * skt - sk * st) / (n * skk - sk * sk);
    return slope > 0 ? static_cast<float>(60 / slope) : beats.back().bpm;
}

}  // namespace

struct BeatAnalyser::Aubio {
    aubio_source_t* source = nullptr;
    aubio_tempo_t* tempo = nullptr;
    aubio_onset_t* onset = nullptr;
    fmat_t* block = nullptr;  // one hop, every channel of the file
    fvec_t* mono = nullptr;
    fvec_t* out = nullptr;
    uint_t channels = 0;

    ~Aubio() {
        if (out) del_fvec(out);
        if (mono) del_fvec(mono);
        if (block) del_fmat(block);
        if (onset) del_aubio_onset(onset);
        if (tempo) del_aubio_tempo(tempo);
        if (source) del_aubio_source(source);
    }
};

BeatAnalyser::BeatAnalyser() = default;
BeatAnalyser::~BeatAnalyser() = default;

bool BeatAnalyser::isOpen() const { return a_ && a_->source; }

bool BeatAnalyser::Open(const std::string& path, std::string& error, double maxSeconds) {
    RouteAubioLog();
    a_.reset();
    beats_.clear();
    onsets_.clear();
    pcm_.clear();
    frames_ = totalFrames_ = maxFrames_ = 0;
    bpm_ = 0;
    done_ = false;
    auto a = std::make_unique<Aubio>();
    const uint_t rate = AudioClip::kFrequency;
    a->source = new_aubio_source(path.c_str(), rate, kHop);
    if (!a->source) {
        error = "'" + path + "' cannot be read as audio";
        return false;
    }
    a->channels = std::max<uint_t>(1, aubio_source_get_channels(a->source));
    a->tempo = new_aubio_tempo("default", kWindow, kHop, rate);
    // The spectral difference finds the pitched notes over the drums better than the default (high-frequency content).
    a->onset = new_aubio_onset("specdiff", kWindow, kHop, rate);
    if (!a->tempo || !a->onset) {
        error = "the beat detector could not start";
        return false;
    }
    // aubio drops a beat or onset that it confirms in a quiet hop, which is the hop after a short
    // hit; only digital silence should count as quiet. Two onsets closer than a sixteenth at 200 bpm are one.
    aubio_onset_set_silence(a->onset, kSilenceDb);
    aubio_tempo_set_silence(a->tempo, kSilenceDb);
    aubio_onset_set_minioi_ms(a->onset, 70);
    a->block = new_fmat(a->channels, kHop);
    a->mono = new_fvec(kHop);
    a->out = new_fvec(2);
    totalFrames_ = aubio_source_get_duration(a->source);
    if (maxSeconds > 0) {
        maxFrames_ = static_cast<long long>(maxSeconds * rate);
        if (totalFrames_ <= 0 || totalFrames_ > maxFrames_) totalFrames_ = maxFrames_;
    }
    if (totalFrames_ > 0) pcm_.reserve(static_cast<size_t>(totalFrames_) * 2);
    a_ = std::move(a);
    return true;
}

bool BeatAnalyser::Step(double budgetSeconds) {
    if (done_ || !isOpen()) return done_;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double>(std::max(0.0, budgetSeconds));
    Aubio& a = *a_;
    do {
        uint_t read = 0;
        aubio_source_do_multi(a.source, a.block, &read);
        const uint_t used = maxFrames_ > 0 ? static_cast<uint_t>(std::min<long long>(read, maxFrames_ - frames_)) : read;
        for (uint_t i = 0; i < kHop; ++i) {
            float left = 0, right = 0;
            if (i < used) {
                left = a.block->data[0][i];
                right = a.channels > 1 ? a.block->data[1][i] : left;
                pcm_.push_back(left);
                pcm_.push_back(right);
            }
            a.mono->data[i] = 0.5f * (left + right);
        }
        aubio_tempo_do(a.tempo, a.mono, a.out);
        if (a.out->data[0] != 0) {
            const double at = aubio_tempo_get_last_s(a.tempo);
            const float bpm = aubio_tempo_get_bpm(a.tempo);
            if (at * AudioClip::kFrequency < frames_ + used && bpm > 0) beats_.push_back({at, bpm});
        }
        aubio_onset_do(a.onset, a.mono, a.out);
        if (a.out->data[0] != 0) {
            const double at = aubio_onset_get_last_s(a.onset);
            // aubio marks the start of any file that does not open in silence; that is no hit.
            if (at * AudioClip::kFrequency >= kHop && at * AudioClip::kFrequency < frames_ + used)
                onsets_.push_back({std::max(0.0, at), aubio_onset_get_descriptor(a.onset)});
        }
        frames_ += used;
        if (used < kHop || (maxFrames_ > 0 && frames_ >= maxFrames_)) {
            done_ = true;
            bpm_ = FittedBpm(beats_);
            break;
        }
    } while (Clock::now() < until);
    return done_;
}

bool BeatAnalyser::RunAll(const std::string& path, std::string& error, double maxSeconds) {
    if (!Open(path, error, maxSeconds)) return false;
    while (!Step(1.0)) {
    }
    return true;
}

float BeatAnalyser::progress() const {
    if (done_) return 1;
    if (totalFrames_ <= 0) return 0;
    return std::clamp(static_cast<float>(frames_) / static_cast<float>(totalFrames_), 0.0f, 1.0f);
}

double BeatAnalyser::analysedSeconds() const { return static_cast<double>(frames_) / AudioClip::kFrequency; }

std::shared_ptr<AudioClip> BeatAnalyser::TakeClip(const std::string& name) {
    if (!done_ || pcm_.empty()) return nullptr;
    auto clip = AudioClip::FromPcm(pcm_.data(), static_cast<int64_t>(pcm_.size() / 2), 2, AudioClip::kFrequency, name);
    std::vector<float>().swap(pcm_);
    return clip;
}

}  // namespace engine
