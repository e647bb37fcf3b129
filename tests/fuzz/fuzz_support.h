#pragma once
// What every fuzz target shares: the engine started once, headless, over the
// repository's assets and a private data folder, and a clean slate after each
// input so one input cannot hide the next one's fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

enum class Assets {
    All,
    // Without the song tracks (MusicData/): a record that names one loads no clip.
    // Decoding whole songs says nothing of a record reader and costs a second each.
    WithoutTracks,
};

// Starts the engine on first use; later calls do nothing.
void StartEngine(Assets assets = Assets::All);
// The private data folder (removed when the process ends).
const std::string& DataDir();
// Every object the input made goes, and the pictures and tracks it started decoding.
void ClearWorld();
// Writes bytes to a file, folders made on the way.
void WriteFile(const std::string& path, std::string_view bytes);

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
