/*
 * Turns encoded WAV or MP3 bytes into 44100 Hz stereo float clips. Bytes go through MakeClip,
 * which picks a decoder and hands the samples to FromPcm for resampling and layout. It returns its
 * error as text, so the same code serves the main thread and the workers. Prefetch starts MakeClip
 * on a worker and parks the future in a table, and Load looks in that table before it reads the
 * file itself. The table has no lock, so Prefetch, Load and DropPrefetched must stay on one
 * thread.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <future>
#include <sstream>
#include <unordered_map>

#include "engine/app/worker.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// What a decoder read: interleaved float PCM in the file's own rate and channels, or why not.
struct Decoded {
    std::vector<float> pcm;
    int channels = 0;
    int frequency = 0;
    std::string error;
};

// The length test comes first so the compares cannot read past a short buffer. Bytes 4 to 7 hold
// the RIFF size and are skipped. Whatever fails here goes to the MP3 decoder, which then supplies
// the error.
bool LooksLikeWav(const uint8_t* d, size_t n) {
    return n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WAVE", 4) == 0;
}

// Only the sample format changes here. Rate and channel count go in and out the same, because
// FromPcm does that conversion for both decoders.
Decoded DecodeWav(const uint8_t* data, size_t size) {
    Decoded out;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    // The 1 tells SDL to close the stream itself, on failure too, so no path here frees rw.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
        out.error = SDL_GetError();
        return out;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, wav.channels, wav.freq) < 0) {
        out.error = SDL_GetError();
        SDL_FreeWAV(buf);
        return out;
    }
    // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of 16-bit
    // samples become 2000 bytes of float. The max keeps at least len bytes for the copy below.
    std::vector<Uint8> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        out.error = SDL_GetError();
        return out;
    }
    // len_cvt is filled in only by a conversion. A file already in native float skips that, and
    // its size is still len.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
    out.pcm.resize(bytes / sizeof(float));
    std::memcpy(out.pcm.data(), work.data(), out.pcm.size() * sizeof(float));
    out.channels = wav.channels;
    out.frequency = wav.freq;
    return out;
}

// libmpg123 reads from memory through these, so a clip can come from any bytes.
struct MemoryStream {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

// Relies on pos staying at or below size, otherwise the unsigned subtraction would wrap.
// StreamSeek keeps that rule. At the end it returns 0, which mpg123 takes as end of file.
mpg123_ssize_t StreamRead(void* handle, void* buf, size_t n) {
    auto* s = static_cast<MemoryStream*>(handle);
    const size_t take = std::min(n, s->size - s->pos);
    // An empty file has no bytes at all (its data may be null): nothing to copy.
    if (take > 0) std::memcpy(buf, s->data + s->pos, take);
    s->pos += take;
    return static_cast<mpg123_ssize_t>(take);
}

// A seek to exactly the end is allowed, and a refused one leaves pos where it was. With 1000
// bytes, SEEK_END and -128 give 872, while SEEK_SET and 1001 give -1.
off_t StreamSeek(void* handle, off_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(handle);
    off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(s->pos) : static_cast<off_t>(s->size);
    off_t to = base + offset;
    if (to < 0 || to > static_cast<off_t>(s->size)) return -1;
    s->pos = static_cast<size_t>(to);
    return to;
}

Decoded DecodeMp3(const uint8_t* data, size_t size) {
    Decoded out;
    // A static local is initialised once even when several workers arrive together, so the library
    // starts a single time and the result is shared.
    static const bool ready = mpg123_init() == MPG123_OK;
    int err = MPG123_OK;
    mpg123_handle* mh = ready ? mpg123_new(nullptr, &err) : nullptr;
    if (!mh) {
        out.error = ready ? mpg123_plain_strerror(err) : "the MP3 decoder could not start";
        return out;
    }
    // The decoder keeps a pointer to this local, so the handle must be deleted before the function
    // returns, on the error paths as well.
    MemoryStream stream{data, size, 0};
    // GAPLESS trims the encoder's delay and padding when the file records them. Without it a loop
    // would have a short silence at its seam.
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Float output in the file's own rate and channels; we convert the rest ourselves.
    mpg123_format_none(mh);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_replace_reader_handle(mh, StreamRead, StreamSeek, nullptr) != MPG123_OK ||
        mpg123_open_handle(mh, &stream) != MPG123_OK || mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK) {
        out.error = mpg123_strerror(mh);
        mpg123_delete(mh);
        return out;
    }
    if (encoding != MPG123_ENC_FLOAT_32 || channels < 1) {
        out.error = "the decoder gave no float output";
        mpg123_close(mh);
        mpg123_delete(mh);
        return out;
    }
    // Counted in frames, hence the multiplication by channels. It only sizes the reservation: an
    // unknown length is negative and is skipped, and a wrong one costs no samples.
    const off_t total = mpg123_length(mh);
    if (total > 0) out.pcm.reserve(static_cast<size_t>(total) * channels);
    std::vector<float> chunk(16384);
    for (;;) {
        size_t done = 0;
        err = mpg123_read(mh, chunk.data(), chunk.size() * sizeof(float), &done);
        // done is in bytes, so a full chunk of 65536 gives 16384 floats. The samples are appended
        // before err is looked at, because a call that ends the stream may still deliver some.
        out.pcm.insert(out.pcm.end(), chunk.begin(), chunk.begin() + done / sizeof(float));
        if (err == MPG123_DONE) break;
        if (err == MPG123_NEW_FORMAT) continue;
        // What was decoded so far stays in pcm, but MakeClip drops it once error is set, so a file
        // broken halfway gives no clip.
        if (err != MPG123_OK) {
            out.error = mpg123_strerror(mh);
            break;
        }
    }
    mpg123_close(mh);
    mpg123_delete(mh);
    if (out.error.empty() && out.pcm.empty()) out.error = "no audio frames";
    out.channels = channels;
    out.frequency = static_cast<int>(rate);
    return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromPcm(const float* samples, int64_t frames, int channels, int frequency,
                                              std::string name) {
    if (channels < 1 || frequency < 1 || frames < 0) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->sourceFrequency_ = frequency;
    clip->sourceChannels_ = channels;
    // One channel feeds both sides. With more than two, the stride skips the rest: frame 10 of a
    // six-channel file reads samples 60 and 61.
    auto src = [&](int64_t f, int c) { return samples[f * channels + (channels == 1 ? 0 : c)]; };

    if (frequency == kFrequency) {
        clip->frames_ = frames;
        // The extra frame is zero-filled by resize and not written afterwards. It is the silent
        // frame that data() promises the mixer.
        clip->pcm_.resize(static_cast<size_t>(frames + 1) * 2);
        for (int64_t f = 0; f < frames; ++f) {
            clip->pcm_[f * 2] = src(f, 0);
            clip->pcm_[f * 2 + 1] = src(f, 1);
        }
        return clip;
    }
    // Linear interpolation: plenty for sound effects and songs made for this mixer.
    const double ratio = static_cast<double>(frequency) / kFrequency;
    // Ratio is source frames per output frame. At 22050 Hz it is 0.5, so 1000 frames become 2000.
    // Zero frames give zero, the loop does not run, and the result is an empty clip, not nullptr.
    const int64_t outFrames = static_cast<int64_t>(std::llround(static_cast<double>(frames) / ratio));
    clip->frames_ = outFrames;
    clip->pcm_.resize(static_cast<size_t>(outFrames + 1) * 2);
    for (int64_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * ratio;
        const int64_t i0 = std::min(static_cast<int64_t>(at), frames - 1);
        // Holds the last source frame instead of reading past it. In the 22050 Hz example, output
        // frame 3 sits at 1.5, halfway between frames 1 and 2, but frame 1999 sits at 999.5 and
        // uses frame 999 twice.
        const int64_t i1 = std::min(i0 + 1, frames - 1);
        const float t = static_cast<float>(at - static_cast<double>(i0));
        for (int c = 0; c < 2; ++c) clip->pcm_[f * 2 + c] = src(i0, c) + (src(i1, c) - src(i0, c)) * t;
    }
    return clip;
}

namespace {

// A clip or why there is none, made without logging so a worker thread may make it.
struct Made {
    std::shared_ptr<AudioClip> clip;
    std::string error;
};

// The channel check must come before the division. A trailing partial frame is dropped: 9 floats
// in stereo make 4 frames.
Made MakeClip(const void* data, size_t size, std::string name) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    Decoded d = LooksLikeWav(bytes, size) ? DecodeWav(bytes, size) : DecodeMp3(bytes, size);
    if (d.error.empty() && d.channels < 1) d.error = "no channels";
    if (!d.error.empty()) return {nullptr, d.error};
    const int64_t frames = static_cast<int64_t>(d.pcm.size() / static_cast<size_t>(d.channels));
    return {AudioClip::FromPcm(d.pcm.data(), frames, d.channels, d.frequency, std::move(name)), ""};
}

// Clips decoding ahead, by assets path; used from the main thread only.
struct Ahead {
    // Holds the same keys as order, so add and remove in both together.
    std::unordered_map<std::string, std::future<Made>> pending;
    std::deque<std::string> order;  // oldest first, so unclaimed ones do not pile up
    // Clips that were already cached when prefetched. This reference keeps them alive until Load
    // takes them or Drop clears them.
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> kept;

    // Blocks until the running decodes finish. Their results are discarded, errors included,
    // without a log line.
    void Drop() {
        for (auto& [key, future] : pending) future.wait();
        pending.clear();
        order.clear();
        kept.clear();
    }
    ~Ahead() { Drop(); }
};

Ahead& Clips() {
    static Ahead ahead;
    return ahead;
}

constexpr size_t kMaxAhead = 8;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(const void* data, size_t size, std::string name) {
    Made made = MakeClip(data, size, name);
    if (!made.error.empty()) Log::Error("Audio could not be read: " + name + " (" + made.error + ")");
    return made.clip;
}

void AudioClip::Prefetch(std::string_view relPath) {
    const std::string key(relPath);
    if (!Resources::IsValidPath(relPath)) return;  // Load says why
    Ahead& ahead = Clips();
    if (auto cached = Resources::Cached<AudioClip>(key)) {
        ahead.kept[key] = std::move(cached);
        return;
    }
    if (ahead.pending.count(key) || !Resources::AssetExists(relPath)) return;
    // Makes room by giving up the oldest request. A future from std::async waits in its
    // destructor, so this erase blocks if that decode is still running.
    while (ahead.order.size() >= kMaxAhead) {
        ahead.pending.erase(ahead.order.front());
        ahead.order.pop_front();
    }
    // The worker gets its own copies of key and path, since the view in relPath may be gone by the
    // time it runs. It returns its errors for Load to log.
    ahead.pending.emplace(key, RunOnWorker([key, path = Resources::AssetPath(relPath)]() -> Made {
        std::ifstream in(path, std::ios::binary);
        if (!in.is_open()) return {nullptr, "cannot read the file"};
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string all = bytes.str();
        return MakeClip(all.data(), all.size(), key);
    }));
    ahead.order.push_back(key);
}

void AudioClip::DropPrefetched() { Clips().Drop(); }

// Neither looks in the cache nor fills it, so each call reads and decodes again.
std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& absPath) {
    std::ifstream in(absPath, std::ios::binary);
    if (!in) {
        Log::Error("Audio file not found: " + absPath);
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    return FromBytes(bytes.data(), bytes.size(), absPath);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view relPath) {
    const std::string key(relPath);
    return Resources::GetOrLoad<AudioClip>(key, [&]() -> std::shared_ptr<AudioClip> {
        Ahead& ahead = Clips();
        // Extracting removes the table's own reference, leaving the clip's lifetime to its other
        // holders.
        if (auto kept = ahead.kept.extract(key)) return std::move(kept.mapped());
        if (auto it = ahead.pending.find(key); it != ahead.pending.end()) {
            // Waits if the worker is not done. get() empties the future, so the entry has to go
            // right after. A failed decode is reported here and the file is not tried again.
            Made made = it->second.get();
            ahead.pending.erase(it);
            std::erase(ahead.order, key);
            if (made.error.empty()) return made.clip;
            Log::Error("Audio could not be read: " + key + " (" + made.error + ")");
            return nullptr;
        }
        std::string why;
        if (!Resources::IsValidPath(relPath, &why)) {
            Log::Error("Refused audio path '" + key + "': " + why);
            return nullptr;
        }
        if (!Resources::AssetExists(relPath)) {
            Log::Error("Audio file not found: " + key);
            return nullptr;
        }
        auto bytes = Resources::LoadBytes(relPath);
        if (!bytes) return nullptr;  // already logged
        return FromBytes(bytes->data(), bytes->size(), key);
    });
}

}  // namespace engine
