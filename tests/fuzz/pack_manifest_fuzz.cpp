// An asset pack's manifest, from a pack folder or a server.
#include "engine/resources/resources.h"
#include "engine/services/pack_installer.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto manifest = engine::PackInstaller::ParseManifest(std::string(fuzz::Text(data, size)), "week10", error);
    // Every file a manifest lets through must stay inside the pack.
    if (manifest)
        for (const std::string& file : manifest->files)
            if (!engine::Resources::IsValidPath(file) || file == "pack.json") __builtin_trap();
    return 0;
}
