#pragma once
// Beats (each with the tempo found by then) and onsets (each with the onset
// function's strength) of an audio file, by aubio, which also reads the file:
// MP3, WAV, OGG and whatever else its readers take. The sound is decoded into
// a clip on the way. The work goes in steps with a time budget, so a caller on
// the frame loop never waits through a whole song.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class BeatAnalyser {
public:
    struct Beat {
        double time = 0;  // seconds
        float bpm = 0;
    };
    struct Onset {
        double time = 0;  // seconds
        float strength = 0;
    };
    // Analysis frames: a window of kWindow samples every kHop samples.
    static constexpr int kWindow = 1024;
    static constexpr int kHop = 512;

    BeatAnalyser();
    ~BeatAnalyser();
    BeatAnalyser(const BeatAnalyser&) = delete;
    BeatAnalyser& operator=(const BeatAnalyser&) = delete;

    // False, with the reason, when the file cannot be read as audio. maxSeconds > 0 analyses
    // (and keeps) only the file's first that many seconds.
    bool Open(const std::string& path, std::string& error, double maxSeconds = 0);
    // Analyses for about budgetSeconds of wall time (at least one hop); true once the file is through.
    bool Step(double budgetSeconds);
    // Open, then steps until done.
    bool RunAll(const std::string& path, std::string& error, double maxSeconds = 0);

    bool isOpen() const;
    bool done() const { return done_; }
    // 0..1 of the file analysed; 0 before Open.
    float progress() const;
    double analysedSeconds() const;

    const std::vector<Beat>& beats() const { return beats_; }
    const std::vector<Onset>& onsets() const { return onsets_; }
    // The song's tempo from its beats, once done; 0 when it has none.
    float bpm() const { return bpm_; }
    // The decoded sound, once done; the analyser keeps no copy. Null before then or when taken.
    std::shared_ptr<AudioClip> TakeClip(const std::string& name);

private:
    struct Aubio;
    std::unique_ptr<Aubio> a_;
    std::vector<Beat> beats_;
    std::vector<Onset> onsets_;
    std::vector<float> pcm_;  // interleaved stereo
    long long frames_ = 0, totalFrames_ = 0, maxFrames_ = 0;
    float bpm_ = 0;
    bool done_ = false;
};

}  // namespace engine
