/*
 * Refuses a play by logging it and queueing the failure answer for Update to deliver; onFinished
 * is ignored.
 */
#include "engine/services/unavailable_video_player.h"

#include "engine/log/log.h"

namespace engine {

void UnavailableVideoPlayer::Play(const std::string& videoId, std::function<void()>,
                                  std::function<void(const std::string&)> onFailed) {
    Log::Info("Video '" + videoId + "' not played: " + kUnavailable);
    if (onFailed) answers_.Post([fn = std::move(onFailed)] { fn(kUnavailable); });
}

}  // namespace engine
