#pragma once
// No video decoding here: a clip is a small JSON description,
//   {"length": 4.5, "still": "maps/week1/intro.png"}
// and it plays as that still for that long ("still" may be left out: it plays
// nothing). A real video file cannot be opened, so a stage that names one
// skips it as a clip that fails to load.
#include "engine/services/video_decoder.h"

namespace engine {

class StillVideoDecoder : public VideoDecoder {
public:
    static constexpr const char* kNoDecoding = "Video decoding is not available on this platform";

    std::optional<VideoClipInfo> Open(const std::string& path, std::string* error) override;
};

}  // namespace engine
