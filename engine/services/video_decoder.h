#pragma once
// Opens a video clip for the engine's own video player: its length and a
// picture to show. A platform with real decoding would set one here; ours
// shows a still (StillVideoDecoder).
#include <memory>
#include <optional>
#include <string>

#include "engine/render/sprite.h"

namespace engine {

struct VideoClipInfo {
    double length = 0;  // seconds
    SpritePtr frame;    // what the clip shows; may be null
};

class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    // The clip at a resource path, or none with the reason.
    virtual std::optional<VideoClipInfo> Open(const std::string& path, std::string* error) = 0;

    // The decoder in use: the still stand-in unless a real one was set.
    static VideoDecoder& Get();
    // Null goes back to the stand-in on next use.
    static void Set(std::unique_ptr<VideoDecoder> decoder);
};

}  // namespace engine
