#pragma once
// What a clip is for; each kind is looked up under its own resources prefix.
enum class AudioKind : int {
    Background = 0,
    Voice = 1,
    SFX = 2,
};
