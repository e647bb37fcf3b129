#pragma once
// Vibration behind a small interface. It never fails: without a device it does nothing.
#include <cstdint>
#include <memory>

namespace engine {

enum class HapticStyle { Light, Medium, Heavy };

class Haptics {
public:
    virtual ~Haptics() = default;

    // Strength 0..1 for the given milliseconds; nothing while turned off.
    void Rumble(float strength, uint32_t milliseconds);
    void Play(HapticStyle style);
    // The player's choice to feel vibrations at all.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    virtual bool available() = 0;

    // The haptics in use: SDL's unless others were set.
    static Haptics& Get();
    // Null goes back to SDL's on next use.
    static void Set(std::unique_ptr<Haptics> haptics);
    static Haptics* Current();

protected:
    virtual void Vibrate(float strength, uint32_t milliseconds) = 0;

private:
    bool enabled_ = true;
};

}  // namespace engine
