// Reading a level of about 1 MB: the whole reader (parse, short keys, typed
// rows) against a bare parse of the same text into a JSON tree.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/resources/resources.h"
#include "foundation/level_data.h"

namespace {

// Segments of groups of rows in short keys, as the content writes them.
const std::string& LevelText() {
    // Built once, on the first call, so both benchmarks read the same text.
    static const std::string text = [] {
        std::ostringstream out;
        out << R"({"songName": "Bench", "a1": "Lanes", "e1": 12000, "bpm": 150, "speed_offset": 0.25,)"
            << R"( "c1": 2, "d1": 9, "g1": [)";
        // Counts on across segments: 95 segments of 60 groups give rows 0 to 5699.
        int row = 0;
        for (int s = 0; s < 95; ++s) {
            out << (s ? "," : "") << R"({"b1": )" << s * 10 << R"(, "end_time": )" << s * 10 + 10
                << R"(, "speed": 1.5, "offset_time": 0, "segment_name": "part", "o1": [)";
            for (int g = 0; g < 60; ++g, ++row) {
                // The last time is 5699 * 0.125 = 712.375, which just fits the stream's default
                // six significant digits; times of 1000 and above would lose their last decimal.
                const double t = row * 0.125;
                out << (g ? "," : "") << R"([{"p1": 1, "h1": )" << row % 8 << R"(, "f1": )"
                    << (row % 3 ? "true" : "false") << R"(, "n1": 0.25, "k1": 1.6, "b1": )" << t
                    << R"(, "bpm": 0, "o1": [{"h1": )" << row % 8 << R"(, "b1": )" << t
                    << R"(, "vol": 1, "n1": 0.25, "i1": 0}], "l1": []})";
                // Every fourth group gets a second row at the same time, 1425 of the 5700 groups.
                if (row % 4 == 0)
                    out << R"(, {"p1": 1, "h1": 3, "f1": false, "q1": "boss", "n1": 0, "k1": 1.6, "b1": )" << t
                        << R"(, "o1": [{"h1": 3, "b1": )" << t << R"(, "vol": 1, "n1": 0, "i1": 0}]})";
                out << "]";
            }
            out << "]}";
        }
        out << "]}";
        return out.str();
    }();
    return text;
}

// The text is fetched before the loop, so making it is not timed. The parsed tree is destroyed
// within each iteration, so freeing it is part of the figure.
void BM_JsonParse(benchmark::State& state) {
    const std::string& text = LevelText();
    for (auto _ : state) {
        engine::Json doc = engine::Json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);

void BM_LevelRead(benchmark::State& state) {
    const std::string& text = LevelText();
    for (auto _ : state) {
        LevelData level = LevelData::FromText("bench", text);
        // A failed read marks the benchmark as an error, so that the time of a read that stopped
        // early is not taken for a result.
        if (!level.ok()) state.SkipWithError(level.error.c_str());
        benchmark::DoNotOptimize(level);
    }
    // Counts the same bytes per iteration as the bare parse, which makes the two throughputs
    // directly comparable.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LevelRead)->Unit(benchmark::kMillisecond);

}  // namespace
