/*
 * Stands in for a player by reporting itself unavailable and never playing, and by answering a
 * play with a failure.
 */
#pragma once
// No video site's player on a desktop: every play fails.
#include "engine/services/call_queue.h"
#include "engine/services/video_player.h"

namespace engine {

class UnavailableVideoPlayer : public VideoPlayer {
public:
    static constexpr const char* kUnavailable = "Video playback is not available on this platform";

    bool available() const override { return false; }
    void Play(const std::string& videoId, std::function<void()> onFinished,
              std::function<void(const std::string& error)> onFailed) override;
    void Stop() override {}
    bool isPlaying() const override { return false; }
    void Update() override { answers_.Run(); }

private:
    // Failure answers waiting for Update to run them; without that per-frame call, Play's caller
    // would hear nothing.
    CallQueue answers_;
};

}  // namespace engine
