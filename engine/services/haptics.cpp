/*
 * Screens vibration requests before they reach the device. Play turns a style into a strength and
 * a length, and Rumble passes on to the subclass's Vibrate only what is switched on and not empty.
 */
#include "engine/services/haptics.h"

#include <algorithm>

#include "engine/services/sdl_haptics.h"
#include "engine/services/service_slot.h"

namespace engine {

namespace {
ServiceSlot<Haptics>& Slot() {
    static ServiceSlot<Haptics> slot([] { return std::make_unique<SdlHaptics>(); });
    return slot;
}
}  // namespace

void Haptics::Rumble(float strength, uint32_t milliseconds) {
    // Written as !(strength > 0) so that NaN is dropped too, since comparing it gives false.
    // Vibrate therefore gets a strength above 0 and at most 1.
    if (!enabled_ || milliseconds == 0 || !(strength > 0)) return;
    Vibrate(std::min(strength, 1.0f), milliseconds);
}

void Haptics::Play(HapticStyle style) {
    switch (style) {
        case HapticStyle::Light: Rumble(0.3f, 20); break;
        case HapticStyle::Medium: Rumble(0.6f, 35); break;
        case HapticStyle::Heavy: Rumble(1.0f, 60); break;
    }
}

Haptics& Haptics::Get() { return Slot().Get(); }
void Haptics::Set(std::unique_ptr<Haptics> haptics) { Slot().Set(std::move(haptics)); }
Haptics* Haptics::Current() { return Slot().Peek(); }

}  // namespace engine
