#pragma once
// The music player of a stage whose song is a video of a video site. The
// song always plays from its two audio tracks here: a platform without a
// video-site player (every desktop) says so once and the level plays on from
// the audio; with one, a video-only stage also shows the video alongside.
// Played by itself (an opening video), a video that cannot play reports a
// load error at once so the level skips it.
#include <string>

#include "music/music_player.h"

class VideoSiteVideoPlayer : public MusicPlayer {
public:
    static constexpr const char* kFallback = "The stage's video cannot play here: the song plays from its audio tracks";

    std::string videoId;  // the video the player is set to
    bool isVideoOnly = false;
    bool isVideoSiteReadyToStart = false;
    bool isVideoPlayerSeekComplete = false;
    bool isVideoSiteLoadError = false;
    int startTime = 0;  // seconds into the video where the song starts
    int endTime = 0;    // above 0: seconds into the video where the song ends

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<VideoSiteVideoPlayer>(*this); }

    void LoadSongAudio(std::shared_ptr<Song> song, const MapData* stage) override;
    using MusicPlayer::LoadSongAudio;
    void Play() override;
    void Pause() override;
    // Prepares the video to play by itself; the flags tell when it is ready or failed.
    void Preload();
    // The platform can play this video.
    bool videoAvailable() const;
    bool isShowingVideo() const { return showingVideo_; }

private:
    bool showingVideo_ = false;
};
