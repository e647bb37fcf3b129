/*
 * Looks for a rumble device once, on the first availability check or vibration, and keeps the one
 * it finds open until destruction.
 */
#include "engine/services/sdl_haptics.h"

#include "engine/log/log.h"

namespace engine {

SdlHaptics::~SdlHaptics() {
    if (device_) SDL_HapticClose(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Open() {
    // Set before anything can fail, so a machine without haptics is not searched again on every
    // vibration.
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info(std::string("No haptics: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            device_ = h;
            const char* name = SDL_HapticName(i);
            Log::Info(std::string("Haptics on ") + (name ? name : "an unnamed device"));
            return;
        }
        // It opened but cannot rumble; the destructor closes just the kept device, so this one is
        // closed here.
        SDL_HapticClose(h);
    }
}

bool SdlHaptics::available() {
    if (!tried_) Open();
    return device_ != nullptr;
}

void SdlHaptics::Vibrate(float strength, uint32_t milliseconds) {
    if (!available()) return;
    SDL_HapticRumblePlay(device_, strength, milliseconds);
}

}  // namespace engine
