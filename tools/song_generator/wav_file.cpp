/*
 * Builds a whole WAV file in memory: a 44-byte header, then two bytes per sample.
 */
#include "tools/song_generator/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace songgen {

namespace {

void U16(std::string& s, uint16_t v) {
    // Low byte first on any machine: 0x1234 is stored as 34 12.
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
void U32(std::string& s, uint32_t v) {
    U16(s, static_cast<uint16_t>(v & 0xFFFF));
    U16(s, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string WavBytes(const std::vector<float>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string w;
    w.reserve(44 + dataBytes);
    w += "RIFF";
    // The size field leaves out the first 8 bytes of the file, hence 36 and not 44.
    U32(w, 36 + dataBytes);
    w += "WAVEfmt ";
    U32(w, 16);
    U16(w, 1);  // integer PCM
    U16(w, 1);  // mono
    U32(w, static_cast<uint32_t>(rate));
    U32(w, static_cast<uint32_t>(rate) * 2);
    U16(w, 2);
    U16(w, 16);
    w += "data";
    U32(w, dataBytes);
    for (float x : samples) {
        const float clipped = std::clamp(x, -1.0f, 1.0f);
        // Full scale is symmetric: -1 becomes -32767, so -32768 never occurs.
        const auto v = static_cast<int16_t>(std::lround(clipped * 32767.0f));
        U16(w, static_cast<uint16_t>(v));
    }
    return w;
}

}  // namespace songgen
