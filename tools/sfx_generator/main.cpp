// sfx_generator: makes our sound effects as <out>/Audio/<name>.mp3.
//
//   sfx_generator [--out DIR] [--lame PROGRAM] [--kbps N] [--wav DIR] [--list] [NAME...]
//
// Without names it makes every sound the game plays. A file over the size
// budget is an error, so the effects stay small in the build.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tools/sfx_generator/sound_book.h"
#include "tools/song_generator/mp3_encoder.h"
#include "tools/song_generator/score.h"
#include "tools/song_generator/wav_file.h"

namespace {

// 30 * 1024 is 30720 bytes. At a steady 64 kbps, or 8000 bytes a second, that is room for about
// 3.8 seconds of sound.
constexpr uintmax_t kBudgetBytes = 30 * 1024;

// Returns 2 so that a wrong command line can be told from a sound that failed, which ends the
// program with 1.
int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "%s\nusage: sfx_generator [--out DIR] [--lame PROGRAM] [--kbps N] [--wav DIR] [--list] [NAME...]\n",
                 why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "assets", wavFolder;
    songgen::Mp3Settings mp3;
    mp3.kbps = 64;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop doesn't
        // read it again as a name. It returns false when the command line ends first.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (a == "--out") {
            if (!value(out)) return Usage("--out needs a folder");
        } else if (a == "--lame") {
            if (!value(mp3.lame)) return Usage("--lame needs a program");
        } else if (a == "--wav") {
            if (!value(wavFolder)) return Usage("--wav needs a folder");
        } else if (a == "--kbps") {
            std::string v;
            if (!value(v)) return Usage("--kbps needs a bit rate");
            char* end = nullptr;
            const long kbps = std::strtol(v.c_str(), &end, 10);
            // The whole text must be a number: "64k" stops strtol at the k and is refused. A
            // number too large for long comes back as the largest long and fails the upper limit.
            if (v.empty() || *end != '\0' || kbps < 32 || kbps > 320) return Usage("--kbps needs a bit rate from 32 to 320");
            mp3.kbps = static_cast<int>(kbps);
        } else if (a == "--list") {
            // Acts as soon as it is met, so arguments after --list are not looked at and nothing
            // is rendered.
            for (const sfxgen::SoundRecipe& s : sfxgen::Sounds()) std::printf("%-14s %s\n", s.name.c_str(), s.what.c_str());
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            return Usage("unknown option " + a);
        } else {
            names.push_back(a);
        }
    }
    if (names.empty())
        for (const sfxgen::SoundRecipe& s : sfxgen::Sounds()) names.push_back(s.name);
    if (!wavFolder.empty()) {
        // The error code keeps this call from throwing. If the folder can't be made, the write in
        // the loop below reports it for each sound.
        std::error_code ec;
        std::filesystem::create_directories(wavFolder, ec);
    }

    int failures = 0;
    for (const std::string& name : names) {
        // Checked first because Render answers an unknown name with an empty buffer, which would
        // otherwise go on to the encoder. The remaining names are still made.
        if (!sfxgen::FindSound(name)) {
            std::fprintf(stderr, "%s: no such sound (--list shows them)\n", name.c_str());
            ++failures;
            continue;
        }
        const std::vector<float> samples = sfxgen::Render(name);
        // The WAV is an extra copy, so failing to write it prints a message but doesn't count as a
        // failure.
        if (!wavFolder.empty() &&
            !engine::Resources::WriteFileAtomic(wavFolder + "/" + name + ".wav", songgen::WavBytes(samples, songgen::kSampleRate)))
            std::fprintf(stderr, "%s: could not keep the WAV in %s\n", name.c_str(), wavFolder.c_str());
        const std::string path = out + "/Audio/" + name + ".mp3";
        const std::string error = songgen::EncodeMp3(samples, path, mp3);
        // An empty string from the encoder means success; any other text is the reason it failed.
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            ++failures;
            continue;
        }
        std::error_code ec;
        const uintmax_t bytes = std::filesystem::file_size(path, ec);
        const double seconds = songgen::SamplesToSeconds(static_cast<int64_t>(samples.size()));
        std::printf("%s: %.2f s, %ju bytes\n", path.c_str(), seconds, ec ? uintmax_t{0} : bytes);
        // A size that could not be read is printed as 0 and skips this test. A file over the
        // budget stays on disk, but the exit code becomes 1.
        if (!ec && bytes > kBudgetBytes) {
            std::fprintf(stderr, "%s: %ju bytes is over the %ju-byte budget\n", name.c_str(), bytes, kBudgetBytes);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
