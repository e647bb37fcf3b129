/*
 * Reads song catalogues from JSON and holds those of events to stricter rules. Load and LoadEvent
 * both go through FromJson, which takes the sections it finds and passes over the others.
 * EventFromJson then checks the event id, that there are songs and that their weeks follow on, and
 * refuses the whole catalogue at the first failure. A refused catalogue is a null pointer, so
 * callers must test for it.
 */
#include "foundation/session/song_data.h"

#include "engine/log/log.h"
#include "foundation/session/game_static.h"

void SongData::AddSong(const std::string& songName, const std::string& fileId, const std::string& singer,
                       const std::string& id) {
    listSong.push_back(std::make_shared<Song>(id, fileId, songName, singer, false, false, true, true));
}

// Drops only the catalogue's references; a song the session list shares lives on there.
void SongData::ClearSongs() { listSong = {}; }

std::vector<std::shared_ptr<Song>> SongData::GetFavoriteSongs() const {
    std::vector<std::shared_ptr<Song>> favourites;
    for (const auto& song : listSong)
        if (song && GameStatic::isFavoriteSong(song->id)) favourites.push_back(song);
    return favourites;
}

std::shared_ptr<SongData> SongData::FromJson(const engine::Json& j) {
    if (!j.is_object()) {
        engine::Log::Error("Song catalogue is not a JSON object");
        return nullptr;
    }
    // From here on a section that is missing or of the wrong type leaves its default, so {} gives
    // an empty catalogue and not null.
    auto data = std::make_shared<SongData>();
    if (auto songs = j.find("listSong"); songs != j.end() && songs->is_array())
        for (const auto& record : *songs) data->listSong.push_back(std::make_shared<Song>(Song::FromJson(record)));
    if (auto event = j.find("eventData"); event != j.end() && event->is_object())
        data->eventData = EventData::FromJson(*event);
    if (auto ids = j.find("listNewSongsID"); ids != j.end() && ids->is_array())
        for (const auto& id : *ids)
            if (id.is_string()) data->listNewSongsID.push_back(id.get<std::string>());
    return data;
}

std::shared_ptr<SongData> SongData::Load(std::string_view path) {
    auto json = engine::Resources::LoadJson(path);
    if (!json) return nullptr;
    return FromJson(*json);
}

std::string SongData::EventPath(const std::string& eventId) { return std::string(kEventFolder) + eventId + ".json"; }

std::shared_ptr<SongData> SongData::LoadEvent(const std::string& eventId) {
    const std::string path = EventPath(eventId);
    const std::string refused = "Event " + eventId + " not loaded from " + path + ": ";
    auto json = engine::Resources::LoadJson(path);
    if (!json) {
        engine::Log::Error(refused + "the file is missing or not JSON");
        return nullptr;
    }
    return EventFromJson(eventId, *json, refused);
}

std::shared_ptr<SongData> SongData::EventFromJson(const std::string& eventId, const engine::Json& json,
                                                  const std::string& refused) {
    auto data = FromJson(json);
    std::string why;
    // This test must stay first, since the branches after it read through data. Only the first
    // reason found is logged.
    if (!data) why = "it is not a JSON object";
    else if (data->eventData.eventId != eventId) why = "its eventData names the event '" + data->eventData.eventId + "'";
    else if (data->listSong.empty()) why = "it has no songs";
    if (!why.empty()) {
        engine::Log::Error(refused + why);
        return nullptr;
    }
    // An event's weeks are played in list order, each after the one before: a week without songs
    // would stop it there.
    int week = -1;
    // The counter steps up at the first song of the next week. Weeks 0, 0, 1 pass; 0, 2 is refused
    // at the 2, which is neither the current week 0 nor the next one 1; 0, 1, 0 is refused at the
    // second 0.
    for (const auto& song : data->listSong) {
        if (song->week == week + 1) ++week;
        if (song->week != week) {
            engine::Log::Error(refused + "the song " + song->id + " of week " + std::to_string(song->week) +
                               " is out of week order (weeks count from 0, each after the one before)");
            return nullptr;
        }
    }
    // A week without a setting is only warned about; the catalogue is still used.
    for (int w = 0; w <= week; ++w) {
        if (!data->eventData.GetWeekSetting(w))
            engine::Log::Warning("Event " + eventId + ": no setting for week " + std::to_string(w) +
                                 ", it plays at normal");
    }
    return data;
}

std::vector<std::string> SongData::ListedEventIds() {
    std::vector<std::string> ids;
    auto json = engine::Resources::LoadJson(kEventList);
    // The tests run in this order so that the key is looked up only in an object that has it. The
    // pointer leads into json, which must outlive it.
    const engine::Json* list = json && json->is_object() && json->contains("events") ? &(*json)["events"] : nullptr;
    if (!list || !list->is_array()) {
        engine::Log::Warning(std::string("No event list at ") + kEventList);
        return ids;
    }
    // An empty id is dropped, as EventPath would turn it into "Events/.json".
    for (const auto& id : *list)
        if (id.is_string() && !id.get<std::string>().empty()) ids.push_back(id.get<std::string>());
    return ids;
}
