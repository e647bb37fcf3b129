/*
 * Gathers the songs and the characters they put on screen, runs the unit-test components over
 * them, and turns the errors those log into printed lines and an exit code. The checks return
 * nothing here, so a LogCapture opened before the first load is how their findings get back.
 * Missing catalogues are counted directly, and the run carries on with what did load.
 */
#include "scenes/content_check.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "foundation/session/song_data.h"
#include "foundation/session/song_data_unit_test.h"
#include "music/character.h"
#include "music/character_data_unit_test.h"
#include "music/character_loader.h"
#include "scenes/start_up.h"

namespace scenes {

namespace {

// Tells the checks' own messages from other errors by their wording. The strings must match what
// the checks log: a message reworded there would be neither printed nor counted.
bool IsCheckLine(const std::string& text) {
    for (const char* start : {"Thieu map trong build ", "Thieu level trong build "})
        if (text.rfind(start, 0) == 0) return true;
    // These may stand anywhere in the line, while the two above must open it.
    for (const char* part : {" :: thieu class Character", " :: Character thieu "})
        if (text.find(part) != std::string::npos) return true;
    return false;
}

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }

// The catalogue's songs, then the events' songs not in it (events replay story songs).
std::shared_ptr<SongData> AllSongs(int& problems) {
    // A fresh list is filled, so merging leaves the loaded catalogues as they were. Entries are
    // shared, not copied.
    auto all = std::make_shared<SongData>();
    std::set<std::string> ids;
    auto add = [&](const SongData& from) {
        // Null entries are dropped here, which lets later code use each song unchecked. The first
        // song with an id wins, so the catalogue's version is kept over an event's.
        for (const auto& song : from.listSong)
            if (song && ids.insert(song->id).second) all->listSong.push_back(song);
    };
    if (auto catalogue = SongData::Load(kCataloguePath)) {
        add(*catalogue);
    } else {
        Print(std::string("No song catalogue at ") + kCataloguePath);
        ++problems;
    }
    for (const std::string& id : SongData::ListedEventIds()) {
        if (auto event = SongData::LoadEvent(id)) {
            add(*event);
        } else {
            Print("No event catalogue for " + id + " at " + SongData::EventPath(id));
            ++problems;
        }
    }
    return all;
}

// The character each week's picture shows, from the week's record where there is one.
void WeekCharacters(const SongData& songs, std::map<std::string, std::string>& out) {
    // emplace keeps the first entry, so a week takes the pack folder of its first listed song.
    std::map<std::string, std::string> weeks;  // week id -> where its songs are read
    for (const auto& song : songs.listSong) weeks.emplace(song->weekId, SongDataUnitTest::SourceOf(*song).packFolder());
    for (const auto& [weekId, pack] : weeks) {
        // A week without a record of its own shows the default picture.
        const std::string path = "weekselect/" + weekId + ".json";
        if (!engine::Resources::AssetExists(path)) continue;
        const auto record = engine::Resources::LoadJson(path);
        // An unreadable record, or one without a text "character", adds nothing and is not counted
        // as a problem.
        if (!record || !record->is_object()) continue;
        const auto it = record->find("character");
        // A character already found on a stage keeps the pack noted there, as emplace does not
        // overwrite.
        if (it != record->end() && it->is_string()) out.emplace(it->get<std::string>(), pack);
    }
}

}  // namespace

int CheckContent() {
    engine::LogCapture log;
    int problems = 0;
    const std::shared_ptr<SongData> songs = AllSongs(problems);

    engine::Object* holder = engine::Object::Create("ContentCheck");
    auto* songCheck = holder->AddComponent<SongDataUnitTest>();
    songCheck->songData = songs;
    songCheck->TestSongData();
    std::map<std::string, std::string> characters = songCheck->stageCharacters;
    WeekCharacters(*songs, characters);
    for (const auto& [id, pack] : characters) {
        // An empty pack name means the default content source.
        const ContentSource source = pack.empty() ? ContentSource() : ContentSource::Pack(pack);
        Character* c = CharacterLoader::Build(id, nullptr, false, source);
        // A character that could not be built is still passed on, as null, so the check gets to
        // judge it.
        CharacterDataUnitTest::CheckCharacter(id, c ? c->object() : nullptr);
        // Each one is destroyed at once, so built characters do not pile up over the loop.
        if (c) engine::World::DestroyImmediate(c->object());
    }
    engine::World::DestroyImmediate(holder);

    // The checks' own lines; what the readers said on the way stays in the debug log.
    for (const engine::LogEntry& e : log.Entries()) {
        if (e.level != engine::LogLevel::Error || !IsCheckLine(e.text)) continue;
        Print(e.text);
        // Adds to the catalogue problems counted earlier: one missing event file and two check
        // lines make 3, and the exit code is 1.
        ++problems;
    }
    const std::string counts = std::to_string(songs->listSong.size()) + " songs and " +
                               std::to_string(characters.size()) + " characters";
    if (problems > 0) {
        Print("Content check: " + std::to_string(problems) + " problems in " + counts);
        return 1;
    }
    Print("Content check: all well, " + counts + " with their stages and levels");
    return 0;
}

}  // namespace scenes
