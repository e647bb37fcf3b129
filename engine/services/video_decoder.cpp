/*
 * Keeps the decoder in use in one slot shared by Get and Set; Get fills an empty slot with the
 * still decoder.
 */
#include "engine/services/video_decoder.h"

#include "engine/services/service_slot.h"
#include "engine/services/still_video_decoder.h"

namespace engine {

namespace {
ServiceSlot<VideoDecoder>& Slot() {
    static ServiceSlot<VideoDecoder> slot([] { return std::make_unique<StillVideoDecoder>(); });
    return slot;
}
}  // namespace

VideoDecoder& VideoDecoder::Get() { return Slot().Get(); }
void VideoDecoder::Set(std::unique_ptr<VideoDecoder> decoder) { Slot().Set(std::move(decoder)); }

}  // namespace engine
