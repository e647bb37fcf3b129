#pragma once
// A song catalogue as the content gives it: the story and free-play songs,
// or the songs of one limited event with the event that owns them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "foundation/event_data.h"
#include "music/song.h"

struct SongData {
    // The catalogue owns its records; the session list shares them.
    std::vector<std::shared_ptr<Song>> listSong;
    EventData eventData;
    std::vector<std::string> listNewSongsID;

    // Appends a built-in song: locked, offline, with level data and a voice track.
    void AddSong(const std::string& songName, const std::string& fileId, const std::string& singer,
                 const std::string& id);
    void ClearSongs();
    // The songs the player marked as favourites, in catalogue order (a new list, maybe empty).
    std::vector<std::shared_ptr<Song>> GetFavoriteSongs() const;

    // {"listSong": [song records], "eventData": {EventData::FromJson}, "listNewSongsID": [ids]}.
    static std::shared_ptr<SongData> FromJson(const engine::Json& json);
    // A catalogue from the assets; a missing or broken file logs one line and gives none.
    static std::shared_ptr<SongData> Load(std::string_view path);

    // The limited events: one catalogue each under kEventFolder, named by the event's id, and the
    // list of those the game offers.
    static constexpr const char* kEventFolder = "Events/";
    static constexpr const char* kEventList = "Events/events.json";
    static std::string EventPath(const std::string& eventId);
    // The event's catalogue, its songs in week order from 0 with no week left empty; a missing or
    // broken file, or one for another event, logs why and gives none.
    static std::shared_ptr<SongData> LoadEvent(const std::string& eventId);
    // The same checks on a catalogue read already; refused starts each line that says why.
    static std::shared_ptr<SongData> EventFromJson(const std::string& eventId, const engine::Json& json,
                                                   const std::string& refused);
    // The ids of kEventList; none, with a warning, when it is missing or broken.
    static std::vector<std::string> ListedEventIds();
};
