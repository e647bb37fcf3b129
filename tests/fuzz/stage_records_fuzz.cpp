// Content records from a pack: the same text read as a stage, a character and a note skin.
#include "engine/core/world.h"
#include "foundation/content_source.h"
#include "music/character_loader.h"
#include "music/map_data_loader.h"
#include "play/skin/note_theme_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine(fuzz::Assets::WithoutTracks);
    const std::string pack = fuzz::DataDir() + "/pack";
    const std::string_view text = fuzz::Text(data, size);
    fuzz::WriteFile(pack + "/maps/fuzz.json", text);
    fuzz::WriteFile(pack + "/chars/fuzz.json", text);
    fuzz::WriteFile(pack + "/notes/fuzz.json", text);
    const ContentSource source = ContentSource::Pack(pack);
    (void)MapDataLoader::Build("fuzz", source);
    (void)CharacterLoader::Build("fuzz", nullptr, true, source);
    (void)NoteThemeData::Build("fuzz", nullptr, source);
    fuzz::ClearWorld();
    return 0;
}
