// One preference set and saved: what a settings toggle costs the frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;

// The constructor makes a new temp folder and saves the key rows before timing begins, so the loop
// pays only for its own change. The destructor closes the store first, since its file lives in the
// folder being removed.
struct Store {
    std::string dir;
    explicit Store(int keys) {
        // mkdtemp overwrites the trailing X's in place, so it needs a writable string.
        std::string tmpl = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        engine::Prefs::Open(dir + "/prefs.sqlite");
        for (int i = 0; i < keys; ++i) engine::Prefs::SetString("key" + std::to_string(i), "a value of some length");
        engine::Prefs::Save();
    }
    ~Store() {
        engine::Prefs::Close();
        // With an error_code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_SetIntAndSave(benchmark::State& state) {
    Store store(static_cast<int>(state.range(0)));
    int32_t n = 0;
    for (auto _ : state) {
        // Counting up gives each save a value that differs from the last one.
        engine::Prefs::SetInt("coins", ++n);
        if (!engine::Prefs::Save()) state.SkipWithError("save failed");
    }
}
// An empty store and one with a thousand other keys.
BENCHMARK(BM_SetIntAndSave)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SetStringAndSave(benchmark::State& state) {
    Store store(0);
    int n = 0;
    for (auto _ : state) {
        engine::Prefs::SetString("player", "name " + std::to_string(++n));
        if (!engine::Prefs::Save()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SetStringAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
