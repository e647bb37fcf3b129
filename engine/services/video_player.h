#pragma once
// A video site's embedded player behind a small interface. Answers come on
// the main thread in a later update.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual bool available() const = 0;
    // Exactly one of onFinished or onFailed, once.
    virtual void Play(const std::string& videoId, std::function<void()> onFinished,
                      std::function<void(const std::string& error)> onFailed) = 0;
    virtual void Stop() = 0;
    virtual bool isPlaying() const = 0;
    // Per frame on the main thread.
    virtual void Update() {}

    // The player in use: our unavailable stand-in unless a real one was set.
    static VideoPlayer& Get();
    // Null goes back to the stand-in on next use.
    static void Set(std::unique_ptr<VideoPlayer> player);
    static VideoPlayer* Current();
};

}  // namespace engine
