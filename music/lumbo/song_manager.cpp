/*
 * Builds the song list once, at start. The records text is parsed into songs, their clips are
 * loaded by path, and a template row is copied for each song. ReadRecords keeps two parallel
 * lists, which Start joins by index before BuildRows hands out copies.
 */
#include "music/lumbo/song_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "music/lumbo/song_holder.h"

std::vector<SongLumbo> SongManager::ReadRecords(std::string_view text, std::string& error,
                                                std::vector<std::string>* audioPaths) {
    std::vector<SongLumbo> out;
    const engine::Json j = engine::Json::parse(text, nullptr, false);
    // Broken JSON lands here too: parsing without exceptions gives a discarded value, which is not
    // an array. error is only written here, so pass it in empty.
    if (!j.is_array()) {
        error = "is not a list of song records";
        return out;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        const engine::Json& e = j[i];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
            engine::Log::Warning(std::string(kRecordsPath) + ": entry " + std::to_string(i) + " has no name; left out");
            continue;
        }
        SongLumbo s;
        s.name = e["name"].get<std::string>();
        if (e.contains("bpm") && e["bpm"].is_number_integer()) s.BPM = e["bpm"].get<int>();
        // One path per kept record, blank when absent, keeps both lists in step: if entry 1 of 3
        // has no name, index 1 is entry 2 in both.
        if (audioPaths) audioPaths->push_back(e.contains("audio") && e["audio"].is_string() ? e["audio"].get<std::string>() : "");
        out.push_back(std::move(s));
    }
    return out;
}

void SongManager::Start() {
    const std::optional<std::string> text = engine::Resources::LoadText(kRecordsPath);
    if (!text) {
        engine::Log::Warning(std::string("No ball-hop song records: ") + kRecordsPath + " is missing");
        return;
    }
    std::string error;
    std::vector<std::string> audio;
    songs = ReadRecords(*text, error, &audio);
    if (!error.empty()) engine::Log::Warning(std::string(kRecordsPath) + " " + error);
    for (size_t i = 0; i < songs.size(); ++i)
        if (!audio[i].empty()) songs[i].song = engine::AudioClip::Load(audio[i]);
    // SetSong takes each song by value, so clips must be set first.
    BuildRows();
}

void SongManager::BuildRows() {
    const engine::Object* templ = songHolderTemplate.get();
    if (!templ || !templ->GetComponent<SongHolder>()) {
        if (!songs.empty()) engine::Log::Warning("The ball-hop song list has no row to copy");
        return;
    }
    // Without a contentHolder the rows go under this component's own object.
    engine::Object* parent = contentHolder ? contentHolder.get() : object();
    for (const SongLumbo& s : songs) {
        engine::Object* row = engine::World::Instantiate(templ, parent);
        row->SetActive(true);
        row->GetComponent<SongHolder>()->SetSong(s);
    }
}
