// The level file: a song's chart at one difficulty, also as the ball-hop
// mode reads it (one linked list of note records).
#include "foundation/level_data.h"
#include "foundation/lumbo_level_data.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelData level = LevelData::FromText("fuzz", fuzz::Text(data, size));
    // A level that reads must say so with no error, and one that does not must say why.
    if (level.ok() != level.error.empty()) __builtin_trap();

    // Every record sits at its index between its two neighbours, whatever the file held.
    const LumboLevelData lumbo(std::move(level));
    const auto& list = lumbo.recordList;
    for (size_t k = 0; k < list.size(); ++k) {
        if (list[k].index != static_cast<int>(k)) __builtin_trap();
        if (list[k].previous != (k > 0 ? &list[k - 1] : nullptr)) __builtin_trap();
        if (list[k].next != (k + 1 < list.size() ? &list[k + 1] : nullptr)) __builtin_trap();
        if (list[k].noteId < 0) __builtin_trap();
    }
    return 0;
}
