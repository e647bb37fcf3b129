#include "modes/lumbo/lumbo_video_site.h"

namespace Lumbo {

void MyVideoSitePlayer::LoadVideoSiteVideo(VideoSiteController* controller, const std::string& address) {
    owner = controller;
    retryCount = 0;
    videoId = address;
    if (controller) controller->videoAddress = address;
    // Each failed preparation is tried again a few times before the error is told.
    while (true) {
        Preload();
        if (!isVideoSiteLoadError || ++retryCount >= kMaxRetries) break;
    }
    if (isVideoSiteLoadError) {
        OnVideoSiteLoadedError.Invoke();
        return;
    }
    if (autoPlayAfterLoaded && isVideoSiteReadyToStart) Play(0);
}

void MyVideoSitePlayer::Play(float startTime) {
    if (startTime > 0) ChangeTime(startTime);
    Play();
}

}  // namespace Lumbo
