#pragma once
// One song as its author describes it (tools/songs/<id>.json): names, tempo,
// length, seed, style, key, the opponent's voice, which side sings each
// section, and the pack its files go to when it is not in the build.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace songgen {

enum class Side { Opponent, Player };
enum class Style { Calm, Bounce, Drive, Swing, Funk, Electro, Latin };
// The opponent's singing voice; the player always sings with one voice.
enum class Voice { Deep, Bright, Robot, Husky };

struct Section {
    Side side = Side::Opponent;
    int bars = 4;
};

// A stage event fired where sections start: the event's name and its two values, as the
// game's second-version event chart carries them.
struct EventPlan {
    std::vector<int> sections;  // indexes into the song's sections
    std::string name;
    std::string value1, value2;
};

struct SongDescription {
    std::string id;
    std::string file;    // base name of the level and audio files; the id when not given
    std::string title;   // "songName" of the level files
    std::string singer;
    int bpm = 100;
    double length = 60;  // seconds of audio
    uint64_t seed = 1;
    Style style = Style::Bounce;
    int keyRoot = 0;     // pitch class of the tonic, C = 0
    bool minor = false;
    double density = 0.5;  // 0: sparse melody cells, 1: busy ones
    bool echo = false;     // the player repeats the opponent's phrase note for note
    Voice voice = Voice::Deep;
    // Some bars are one long note from the downbeat, so even a fast song has notes to hold.
    bool longNotes = false;
    // The asset pack whose folder (assets/packs/<pack>/) gets the song's files; empty: the build's own.
    std::string pack;
    int introBars = 2;
    int outroBars = 2;
    std::vector<Section> sections;
    std::vector<EventPlan> events;  // none: the song has no event chart
};

struct DescriptionRead {
    SongDescription song;
    std::string error;  // empty when the description is good
    bool ok() const { return error.empty(); }
};

// Reads and checks a description. Unknown keys are errors, so a typo never
// silently falls back to a default.
DescriptionRead ReadDescription(std::string_view jsonText);
DescriptionRead ReadDescriptionFile(const std::string& path);

// Seconds from the start of the audio to the end of the outro.
double MusicSeconds(const SongDescription& song);

const char* StyleName(Style style);
const char* VoiceName(Voice voice);
const char* SideName(Side side);

// The two-character keys that some level readers expand by plain text
// replacement ("a1" -> "singer" ...). Texts we write must not contain any.
bool ContainsShortKey(std::string_view text);

}  // namespace songgen
