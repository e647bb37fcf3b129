#pragma once
// Vibration through SDL's haptic API, on the first device that can rumble.
// The device is looked for on first use.
#include <SDL.h>

#include "engine/services/haptics.h"

namespace engine {

class SdlHaptics : public Haptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    bool available() override;

protected:
    void Vibrate(float strength, uint32_t milliseconds) override;

private:
    void Open();

    bool tried_ = false;
    bool subsystem_ = false;
    SDL_Haptic* device_ = nullptr;
};

}  // namespace engine
