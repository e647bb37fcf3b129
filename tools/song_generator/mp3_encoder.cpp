/*
 * Turns float samples into an MP3 by writing a temporary WAV, running the encoder on it as a child
 * process and renaming the result into place. Errors travel as text, and an empty string means
 * success. Both temporary files sit beside the target, which is replaced only by the last rename.
 */
#include "tools/song_generator/mp3_encoder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/resources/resources.h"
#include "tools/song_generator/score.h"
#include "tools/song_generator/wav_file.h"

extern char** environ;

namespace songgen {

std::string RunProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return "no program to run";
    std::vector<char*> args;
    // The pointers lead into argv's own strings, which outlive the call; the list must end in a
    // null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (err != 0) return "could not start " + argv[0] + ": " + std::strerror(err);
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return "lost track of " + argv[0] + ": " + std::strerror(errno);
    }
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        return code == 0 ? "" : argv[0] + " failed with exit status " + std::to_string(code);
    }
    if (WIFSIGNALED(status)) return argv[0] + " was stopped by signal " + std::to_string(WTERMSIG(status));
    return argv[0] + " ended oddly";
}

std::vector<std::string> LameArguments(const Mp3Settings& settings, const std::string& wavPath,
                                       const std::string& mp3Path) {
    return {settings.lame, "--quiet", "--noreplaygain", "-m", "m", "--abr", std::to_string(settings.kbps),
            "--resample", "44.1", wavPath, mp3Path};
}

std::string EncodeMp3(const std::vector<float>& samples, const std::string& mp3Path, const Mp3Settings& settings) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(mp3Path).parent_path(), ec);
    const std::string wavPath = mp3Path + ".wav.tmp";
    const std::string partPath = mp3Path + ".part.tmp";
    if (!engine::Resources::WriteFileAtomic(wavPath, WavBytes(samples, kSampleRate)))
        return "could not write " + wavPath;
    std::string error = RunProgram(LameArguments(settings, wavPath, partPath));
    fs::remove(wavPath, ec);
    // An exit status of 0 is not taken as proof that a file was made.
    if (error.empty() && !fs::exists(partPath, ec)) error = settings.lame + " wrote no file";
    if (error.empty()) {
        // Both names are in one folder, so this replaces an older MP3 in one step, and a failed
        // encode leaves the older one alone.
        fs::rename(partPath, mp3Path, ec);
        if (ec) error = "could not move the encoded file to " + mp3Path + ": " + ec.message();
    }
    if (!error.empty()) fs::remove(partPath, ec);
    return error;
}

}  // namespace songgen
