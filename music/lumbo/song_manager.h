#pragma once
// The ball-hop song list built from its song records: one row a record, in
// the order of the records file "Songs/LumboSongs.json".
//
// The file is a list of {"name", "audio", "bpm"}; "audio" is a clip of the
// assets. A missing or broken file, or a broken entry, is logged and left out.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "music/song_lumbo.h"

class SongManager : public engine::Component {
public:
    static constexpr const char* kRecordsPath = "Songs/LumboSongs.json";

    engine::Handle<engine::Object> songHolderTemplate;  // carries a SongHolder
    engine::Handle<engine::Object> contentHolder;
    std::vector<SongLumbo> songs;

    // The records of a file's text, with each one's clip path (the clips are not loaded).
    static std::vector<SongLumbo> ReadRecords(std::string_view text, std::string& error,
                                              std::vector<std::string>* audioPaths = nullptr);

    // Reads the records and makes the rows (the scene sets the template first).
    void Start() override;
    // The rows for songs, under contentHolder.
    void BuildRows();
};
