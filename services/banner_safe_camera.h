#pragma once
// Keeps a camera's picture above the banner ad: while the banner is up the
// camera draws in the part of the screen the banner leaves free (plus the
// banner area's margin), so nothing of the play field, the lanes above all,
// lies under it. It follows the banner coming and going each frame.
#include "engine/core/component.h"

class BannerSafeCamera : public engine::Component {
public:
    // Output pixels kept for the banner now (0 while there is none).
    static float BannerPixels();

    void LateUpdate() override;
};
