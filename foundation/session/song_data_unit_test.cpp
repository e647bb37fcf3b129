/*
 * Walks a catalogue and checks that each song's stage builds and its three levels read, from the
 * build or from the week's pack. Problems go to the log and the walk moves on to the next song. On
 * the way it gathers the characters the stage records name, with the pack folder of their song, in
 * stageCharacters.
 */
#include "foundation/session/song_data_unit_test.h"

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "foundation/level_data.h"
#include "foundation/session/song_data.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"

namespace {

// The level at each difficulty must be there and read as a level; a missing one
// and a broken one are the same fault to whoever plays it.
bool LevelsRead(const Song& song, const ContentSource& source) {
    // Remembers a failure instead of returning on it, so each bad difficulty gets its own log
    // line.
    bool all = true;
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        const std::string path = "Level/" + LevelData::FileNameFor(song.GetFileName(), difficulty) + ".json";
        const auto text = source.LoadText(path);
        if (!text || text->empty()) {
            engine::Log::Warning(path + " is missing or empty");
            all = false;
            continue;
        }
        const LevelData level = LevelData::FromText(song.id, *text);
        if (!level.ok()) {
            engine::Log::Warning(path + " does not read: " + level.error);
            all = false;
        }
    }
    return all;
}

}  // namespace

// A song outside the build is read from the folder named by its weekId: "w3" gives packs/w3.
ContentSource SongDataUnitTest::SourceOf(const Song& song) {
    if (song.isIncludeInBuild) return {};
    return ContentSource::Pack(engine::Resources::AssetPath("packs/" + song.weekId));
}

void SongDataUnitTest::TestSongData() {
    if (!songData) return;
    for (const std::shared_ptr<Song>& song : songData->listSong) {
        if (!song) continue;
        const ContentSource source = SourceOf(*song);
        MapData* map = MapDataLoader::Build(song->id, source);
        if (!map) {
            engine::Log::Error("Thieu map trong build " + song->id);
        } else {
            // Only whether the stage builds matters; it is removed at once so that stages don't
            // pile up in the world.
            engine::World::DestroyImmediate(map->object());
        }
        // From the record, not the stage built: a character that would not load is just what to report.
        if (const auto text = source.LoadText(MapDataLoader::kFolder + song->id + ".json")) {
            // Parsing without exceptions: broken text gives a discarded value, which is not an
            // object, so the loop below skips each slot.
            const engine::Json record = engine::Json::parse(*text, nullptr, false);
            for (const char* slot : {"myPlayer", "opPlayer", "girlFriendPlayer"}) {
                // The key must be tested first, because [] on a const Json with a missing key is
                // undefined.
                if (!record.is_object() || !record.contains(slot) || !record[slot].is_object()) continue;
                const auto id = record[slot].find("character");
                if (id != record[slot].end() && id->is_string())
                    stageCharacters.emplace(id->get<std::string>(), source.packFolder());
            }
        }
        // Runs even when the stage failed, so one pass reports both faults of a song.
        if (!LevelsRead(*song, source)) engine::Log::Error("Thieu level trong build " + song->id);
    }
    engine::Log::Info("Hoan thanh unit test songData");
}
