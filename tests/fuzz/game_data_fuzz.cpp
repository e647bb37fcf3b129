// The game data file: lists kept in the .NET binary object format.
#include "foundation/game_data_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const GameDataFile::Decoded d = GameDataFile::Decode(fuzz::Text(data, size));
    // Whatever decodes as a list must write back to bytes that decode to the same list.
    if (d.kind == GameDataFile::Decoded::Kind::Strings) {
        if (GameDataFile::Decode(GameDataFile::Encode(d.strings)).strings != d.strings) __builtin_trap();
    }
    return 0;
}
