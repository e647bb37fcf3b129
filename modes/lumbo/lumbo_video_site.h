#pragma once
// The ball-hop mode's variant of the video-site player and the clock that
// would play a song from a video address. Nothing in the mode plays a video
// yet; the pair keeps what the player needs: the clock it answers to, a few
// retries of a failed load and whether it plays once ready.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/ui_event.h"
#include "music/music_controller.h"
#include "music/video_site_video_player.h"

namespace Lumbo {

class VideoSiteController;

class MyVideoSitePlayer : public VideoSiteVideoPlayer {
public:
    static constexpr int kMaxRetries = 3;

    bool autoPlayAfterLoaded = false;
    int retryCount = 0;
    engine::Handle<VideoSiteController> owner;
    engine::UiEvent<> OnVideoSiteLoadedError;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MyVideoSitePlayer>(*this); }

    // Sets the player to the video at address for controller; the flags and the
    // error event tell how the preparing went.
    void LoadVideoSiteVideo(VideoSiteController* controller, const std::string& address);
    // From startTime seconds when above 0.
    void Play(float startTime);
    using VideoSiteVideoPlayer::Play;
};

class VideoSiteController : public MusicController {
public:
    engine::Handle<MyVideoSitePlayer> player;
    std::string videoAddress;

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
};

}  // namespace Lumbo
