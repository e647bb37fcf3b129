/*
 * Shows a clip's picture on a sprite for the clip's length. Prepare opens the clip and sets up the
 * hidden sprite, Play shows it and restarts the clock, Update advances the clock, and LateUpdate
 * keeps the sprite fitted to the camera. A failed opening is remembered, so Play does not try
 * again until Prepare is called.
 */
#include "engine/services/video_clip_player.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/services/video_decoder.h"

namespace engine {

// Copies the settings alone; the copy starts unprepared and stopped.
VideoClipPlayer::VideoClipPlayer(const VideoClipPlayer& other)
    : Cloneable(other), clip(other.clip), targetCamera(other.targetCamera), sortingOrder(other.sortingOrder) {}

void VideoClipPlayer::OnCloned(const CloneMap& map) {
    targetCamera = map.Map(targetCamera);
    // Left empty so that Surface() finds or adds the renderer on the copy's own object.
    surface_ = {};
}

SpriteRenderer* VideoClipPlayer::Surface() {
    if (SpriteRenderer* s = surface_.get()) return s;
    SpriteRenderer* s = object()->GetComponent<SpriteRenderer>();
    if (!s) s = object()->AddComponent<SpriteRenderer>();
    surface_ = s;
    return s;
}

void VideoClipPlayer::Prepare() {
    prepared_ = false;
    error_.clear();
    length_ = 0;
    std::string why;
    const std::optional<VideoClipInfo> info = VideoDecoder::Get().Open(clip, &why);
    if (!info) {
        error_ = why.empty() ? "the clip could not be opened" : why;
        Log::Warning("Video clip " + clip + " cannot play: " + error_);
        return;
    }
    length_ = info->length;
    SpriteRenderer* surface = Surface();
    surface->SetSprite(info->frame);
    surface->sortingOrder = sortingOrder;
    surface->SetEnabled(false);
    prepared_ = true;
}

void VideoClipPlayer::Play() {
    if (!prepared_ && !hasLoadError()) Prepare();
    if (!prepared_) return;
    time_ = 0;
    playing_ = true;
    if (SpriteRenderer* surface = Surface()) surface->SetEnabled(true);
    AimAtCamera();
}

void VideoClipPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    if (SpriteRenderer* surface = surface_.get()) surface->SetEnabled(false);
}

void VideoClipPlayer::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    // The last picture stays up once the clip is over, until it is stopped or hidden.
    if (time_ >= length_) {
        // Held at the length so time() does not run past it: in a 4.5 second clip, 4.49 plus 0.02
        // reads 4.5.
        time_ = length_;
        playing_ = false;
    }
}

void VideoClipPlayer::LateUpdate() {
    // Goes by the surface, not playing_, so the last picture still follows the camera after the
    // clip ends.
    if (SpriteRenderer* surface = surface_.get(); surface && surface->enabled()) AimAtCamera();
}

void VideoClipPlayer::OnDisable() { Stop(); }

void VideoClipPlayer::AimAtCamera() {
    Camera* camera = targetCamera.get();
    SpriteRenderer* surface = surface_.get();
    if (!camera || !surface) return;
    const Vec3 eye = camera->transform().position();
    transform().SetPosition({eye.x, eye.y, 0});
    const Vec2 size = surface->size();
    if (size.x <= 0 || size.y <= 0) return;
    const float viewHeight = 2 * camera->orthographicSize;
    const float viewWidth = viewHeight * camera->aspect();
    // The smaller ratio keeps the whole picture in view: 4 by 3 in a 16 by 9 view gives min(4, 3)
    // = 3, so 12 by 9.
    const float fit = std::min(viewWidth / size.x, viewHeight / size.y);
    // Sized in the world, whatever the scale of what it stands under (a zoomed stage).
    const Vec3 now = transform().lossyScale();
    const Vec3 local = transform().localScale();
    if (now.x == 0 || now.y == 0) return;
    // Dividing by the world scale cancels the parents' share: with local 1, world 2 and fit 3,
    // local becomes 1.5 and world 3. Running it again changes nothing, as 1.5 * 3 / 3 is 1.5.
    transform().SetLocalScale({local.x * fit / now.x, local.y * fit / now.y, local.z});
}

}  // namespace engine
