#pragma once
// Anything that moves on the beat: characters, stage decorations, pulses.
class IBeatTickListener {
public:
    virtual ~IBeatTickListener() = default;
    virtual void Tick(int bpm) = 0;
};
