// The level file: a song's chart at one difficulty.
#include "foundation/level_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelData level = LevelData::FromText("fuzz", fuzz::Text(data, size));
    // A level that reads must say so with no error, and one that does not must say why.
    if (level.ok() != level.error.empty()) __builtin_trap();
    return 0;
}
