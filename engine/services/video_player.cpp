/*
 * Keeps the player in use in one shared slot, which Get fills with the unavailable player when
 * empty.
 */
#include "engine/services/video_player.h"

#include "engine/services/service_slot.h"
#include "engine/services/unavailable_video_player.h"

namespace engine {

namespace {
ServiceSlot<VideoPlayer>& Slot() {
    static ServiceSlot<VideoPlayer> slot([] { return std::make_unique<UnavailableVideoPlayer>(); });
    return slot;
}
}  // namespace

VideoPlayer& VideoPlayer::Get() { return Slot().Get(); }
void VideoPlayer::Set(std::unique_ptr<VideoPlayer> player) { Slot().Set(std::move(player)); }
// Does not fill an empty slot, so callers must handle null.
VideoPlayer* VideoPlayer::Current() { return Slot().Peek(); }

}  // namespace engine
