#pragma once
// The engine's own video player: a clip file played on a surface in front of
// a camera's whole view (the picture fits inside it, centred). The clip is
// opened by the platform's VideoDecoder; where that one shows a still, the
// player shows the still for the clip's length and plays no sound. Its time
// runs with the game's scaled time.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Camera;
class SpriteRenderer;

class VideoClipPlayer : public Cloneable<VideoClipPlayer> {
public:
    std::string clip;  // resource path of the clip
    Handle<Camera> targetCamera;
    // The surface draws over the world at this order.
    int sortingOrder = 500;

    VideoClipPlayer() = default;
    VideoClipPlayer(const VideoClipPlayer& other);
    void OnCloned(const CloneMap& map) override;

    // Opens the clip; then isPrepared or hasLoadError tells how it went.
    void Prepare();
    bool isPrepared() const { return prepared_; }
    bool hasLoadError() const { return !error_.empty(); }
    const std::string& loadError() const { return error_; }
    // Seconds; 0 until prepared.
    double length() const { return length_; }
    double time() const { return time_; }

    // From the start; prepares first when that was not done.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    SpriteRenderer* Surface();
    void AimAtCamera();

    bool prepared_ = false;
    bool playing_ = false;
    std::string error_;
    double length_ = 0;
    double time_ = 0;
    Handle<SpriteRenderer> surface_;
};

}  // namespace engine
