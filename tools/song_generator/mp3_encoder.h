#pragma once
// MP3 through the lame program. The program is started with an argument
// vector (never through a shell), so no file name is ever read as a command.
#include <string>
#include <vector>

namespace songgen {

// Runs a program (looked up on PATH when it has no slash) and waits for it.
// Empty on success, else what went wrong.
std::string RunProgram(const std::vector<std::string>& argv);

struct Mp3Settings {
    std::string lame = "lame";
    int kbps = 56;  // average bit rate of the mono stream
};

// The lame command line for one file: 44100 Hz mono at an average bit rate,
// with the tag that lets decoders drop the encoder's delay.
std::vector<std::string> LameArguments(const Mp3Settings& settings, const std::string& wavPath,
                                       const std::string& mp3Path);

// Writes `samples` (mono, 44100 Hz) to `mp3Path` whole or not at all. Empty on success.
std::string EncodeMp3(const std::vector<float>& samples, const std::string& mp3Path, const Mp3Settings& settings);

}  // namespace songgen
