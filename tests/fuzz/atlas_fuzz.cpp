// The XML sprite atlas; its picture is looked up among our assets.
#include "engine/render/atlas.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    std::string error;
    auto atlas = engine::Atlas::Parse(fuzz::Text(data, size), "chars/", &error);
    if (atlas) {
        for (const auto& sprite : atlas->sprites()) (void)atlas->Get(sprite ? sprite->name : "");
        (void)atlas->Sequence("a");
    }
    fuzz::ClearWorld();
    return 0;
}
