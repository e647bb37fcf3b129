#pragma once
// The records the game reads beside our pictures: each character's record
// (chars/<id>.json, the format in music/character.h) and each song's stage
// map (maps/<song id>.json, the format in music/map_data.h). They are made
// from what the sprite tool drew, so a sheet's feet, a stage's marks and the
// records that place them never disagree. A pack's records go into the pack.
#include <memory>
#include <string>
#include <vector>

#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/stage_art.h"

namespace sprite_tool {

// A stage picture of 100 pixels a unit is drawn at this scale: 1080 picture
// pixels across the level camera's 6.4 units.
inline constexpr float kStageLayerScale = 0.5926f;

// Up to four decimals, trailing zeros dropped, "-0" written as "0".
std::string RecordNumber(double value);

// The text of chars/<id>.json.
std::string CharacterRecord(const CharacterArt& art);
// What a song brings to its stage record beyond the stage: its event chart (the
// song generator's Level/<song>-events.json, as text) and the story dialogues
// written for it by hand, maps/<song>Dialogue.txt before the song and
// maps/<song>EndingDialogue.txt after it (the format in ui/kit/dialog.h).
struct SongContent {
    std::string eventChart;
    bool openingDialogue = false;
    bool endingDialogue = false;
    // The song's story moments, hand-written in maps/<song>Story.json: "start" and "end" entries join
    // the opening and closing animations after the dialogue; every other member goes into the stage as it is.
    std::string story{};
};
inline constexpr const char* kOpeningDialogue = "Dialogue";
inline constexpr const char* kEndingDialogue = "EndingDialogue";
inline constexpr const char* kStory = "Story";

// What a content folder (the assets, or a pack's) holds for a song.
SongContent ReadSongContent(const std::string& folder, const std::string& song);

// The text of maps/<song>.json for a song played on the stage, or empty with
// the reason when a place names a character we do not draw. A song with an
// event chart gets it named, with one reaction for each different event in
// it, in the order they first come; a song with dialogues gets a story box
// before it (which reads the song's own text) and one after it.
std::string StageRecord(const StageArt& stage, const std::string& song,
                        const std::vector<std::unique_ptr<CharacterArt>>& characters, std::string* error,
                        const SongContent& content = {});

// Writes every character's record and every song's stage record, then each
// pack's "pack.json" listing every file in its folder.
bool WriteRecords(const std::string& assetsDir, std::string* error);

// The text of a pack's "pack.json": its name and files (relative, sorted).
std::string PackManifest(const std::string& pack, const std::vector<std::string>& files);

}  // namespace sprite_tool
