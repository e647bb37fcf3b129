// song_generator: makes our songs. From one description per song it writes
// the level files (easy, normal, hard) and the instrumental and voice tracks,
// all from the same notes, and checks that the charts sit on the singing.
//
//   song_generator [--out DIR] [--no-audio] [--lame PROGRAM] [--kbps N] [--wav DIR] SONG.json...
//   song_generator --big FILE [--bytes N]     a big level file for the parse benchmark
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tools/song_generator/chart_writer.h"
#include "tools/song_generator/song_builder.h"
#include "tools/song_generator/song_description.h"

namespace {

// Prints the reason and the accepted command forms, then gives 2 so main can end with the call
// itself. Status 2 marks a bad command line, while 1 marks a file or song that failed.
int Usage(const char* why) {
    std::fprintf(stderr,
                 "%s\n"
                 "usage: song_generator [--out DIR] [--no-audio] [--lame PROGRAM] [--kbps N] [--wav DIR] SONG.json...\n"
                 "       song_generator --big FILE [--bytes N]\n",
                 why);
    return 2;
}

// Accepts text only when strtol uses all of it and the number lies from lo to hi, and leaves out
// untouched otherwise. With limits 32 and 320, "128" passes, "128k" stops at the k and "500" is
// out of range. A number too big for long comes back clamped to the end of long's range, which the
// limits used here also refuse.
bool ParseCount(const std::string& text, long lo, long hi, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, because strtol then leaves end on the terminator as if it had
    // read a number.
    if (text.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    songgen::BuildOptions options;
    std::vector<std::string> songs;
    std::string big;
    long bigBytes = 1 << 20;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as a song path. False when nothing follows the option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--out") {
            if (!value(options.outRoot)) return Usage("--out needs a folder");
        } else if (a == "--no-audio") {
            options.audio = false;
        } else if (a == "--wav") {
            if (!value(options.wavFolder)) return Usage("--wav needs a folder");
        } else if (a == "--lame") {
            if (!value(options.mp3.lame)) return Usage("--lame needs a program");
        } else if (a == "--kbps") {
            long kbps = 0;
            if (!value(v) || !ParseCount(v, 32, 320, kbps)) return Usage("--kbps needs a bit rate from 32 to 320");
            options.mp3.kbps = static_cast<int>(kbps);
        } else if (a == "--big") {
            if (!value(big)) return Usage("--big needs a file");
        } else if (a == "--bytes") {
            if (!value(v) || !ParseCount(v, 1, 1L << 30, bigBytes)) return Usage("--bytes needs a size in bytes");
        } else if (!a.empty() && a[0] == '-') {
            return Usage(("unknown option " + a).c_str());
        } else {
            songs.push_back(a);
        }
    }

    // Acted on only after the whole command line is read, so --bytes may stand before or after
    // --big.
    if (!big.empty()) {
        if (!songs.empty()) return Usage("--big makes one file and reads no songs");
        const std::string text = songgen::MakeBigLevelText(static_cast<size_t>(bigBytes));
        if (!engine::Resources::WriteFileAtomic(big, text)) return 1;
        std::printf("%s: %zu bytes\n", big.c_str(), text.size());
        return 0;
    }
    if (songs.empty()) return Usage("no song descriptions given");

    int failed = 0;
    // A song that fails is counted and the others are still built.
    for (const std::string& path : songs) {
        const songgen::DescriptionRead read = songgen::ReadDescriptionFile(path);
        if (!read.ok()) {
            std::fprintf(stderr, "%s\n", read.error.c_str());
            ++failed;
            continue;
        }
        const songgen::BuildResult result = songgen::BuildSong(read.song, options);
        for (const std::string& line : result.notes) std::printf("%s\n", line.c_str());
        // stdout may be buffered, so it is flushed to keep a song's notes ahead of its problems
        // when both streams go to one place.
        std::fflush(stdout);
        for (const std::string& line : result.problems) std::fprintf(stderr, "%s\n", line.c_str());
        if (!result.ok()) ++failed;
    }
    if (failed) std::fprintf(stderr, "%d of %zu songs failed\n", failed, songs.size());
    return failed ? 1 : 0;
}
