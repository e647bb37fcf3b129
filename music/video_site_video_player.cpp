/*
 * Plays the song through MusicPlayer and, on a video-only stage, starts the video with it.
 * showingVideo_ ties the two together: Play sets it, and Pause, the video's end or a video error
 * clears it.
 */
#include "music/video_site_video_player.h"

#include "engine/log/log.h"
#include "engine/services/video_player.h"
#include "music/map_data.h"

bool VideoSiteVideoPlayer::videoAvailable() const { return !videoId.empty() && engine::VideoPlayer::Get().available(); }

void VideoSiteVideoPlayer::LoadSongAudio(std::shared_ptr<Song> next, const MapData* stage) {
    isVideoOnly = stage && stage->isVideoSiteVideoOnly;
    isVideoSiteLoadError = !videoAvailable();
    if (isVideoSiteLoadError) engine::Log::Info(kFallback);
    // The song's clock needs the tracks' sample position, which a video site's player cannot give.
    MusicPlayer::LoadSongAudio(std::move(next), stage);
    // Raised even when the video cannot play, because the audio carries the song.
    isVideoSiteReadyToStart = true;
    isVideoPlayerSeekComplete = true;
}

void VideoSiteVideoPlayer::Play() {
    MusicPlayer::Play();
    // The showingVideo_ check keeps a repeated Play from starting the video a second time.
    if (isVideoOnly && videoAvailable() && !showingVideo_) {
        showingVideo_ = true;
        // The video may end after this player is gone, so the callback goes through a handle.
        engine::Handle<VideoSiteVideoPlayer> self(this);
        auto done = [self] {
            if (self) self->showingVideo_ = false;
        };
        engine::VideoPlayer::Get().Play(videoId, done, [done](const std::string&) { done(); });
    }
}

void VideoSiteVideoPlayer::Pause() {
    MusicPlayer::Pause();
    if (showingVideo_) {
        engine::VideoPlayer::Get().Stop();
        showingVideo_ = false;
    }
}

void VideoSiteVideoPlayer::Preload() {
    // Ready is set on failure too, so look at isVideoSiteLoadError as well.
    isVideoSiteReadyToStart = true;
    isVideoPlayerSeekComplete = true;
    isVideoSiteLoadError = !videoAvailable();
    if (isVideoSiteLoadError) engine::Log::Info("The video '" + videoId + "' cannot play here: it is skipped");
}
