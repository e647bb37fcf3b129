// The 1 MB level file, made at run time by the song generator's chart code:
// what making it costs, and what the JSON reader alone takes to parse it (the
// floor under any level reader).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "tools/song_generator/chart_writer.h"

namespace {

void BM_MakeBigLevel(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(songgen::MakeBigLevelText(1 << 20));
}
BENCHMARK(BM_MakeBigLevel)->Unit(benchmark::kMillisecond);

void BM_ParseBigLevelJson(benchmark::State& state) {
    const std::string text = songgen::MakeBigLevelText(1 << 20);
    for (auto _ : state) {
        auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseBigLevelJson)->Unit(benchmark::kMillisecond);

}  // namespace
