#include "foundation/session/song_data.h"

#include "engine/log/log.h"
#include "foundation/session/game_static.h"

void SongData::AddSong(const std::string& songName, const std::string& fileId, const std::string& singer,
                       const std::string& id) {
    listSong.push_back(std::make_shared<Song>(id, fileId, songName, singer, false, false, true, true));
}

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
    auto data = std::make_shared<SongData>();
    if (auto songs = j.find("listSong"); songs != j.end() && songs->is_array())
        for (const auto& record : *songs) data->listSong.push_back(std::make_shared<Song>(Song::FromJson(record)));
    if (auto event = j.find("eventData"); event != j.end() && event->is_object()) {
        if (auto v = event->find("eventId"); v != event->end() && v->is_string())
            data->eventData.eventId = v->get<std::string>();
        if (auto v = event->find("eventName"); v != event->end() && v->is_string())
            data->eventData.eventName = v->get<std::string>();
    }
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
