/*
 * Shortens the camera's viewport each frame by the share of the output height that the banner
 * takes.
 */
#include "services/banner_safe_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "services/banner_area.h"

float BannerSafeCamera::BannerPixels() {
    if (BannerArea::heightDevideWidth <= 0) return 0;
    // At width 1080 and ratio 0.15 this gives 162 + 10 = 172, which leaves about 0.91 of a height
    // of 1920.
    const float width = static_cast<float>(engine::Graphics::width());
    return width * BannerArea::heightDevideWidth + BannerArea::kMargin;
}

void BannerSafeCamera::LateUpdate() {
    auto* camera = object()->GetComponent<engine::Camera>();
    const float height = static_cast<float>(engine::Graphics::height());
    if (!camera || height <= 0) return;
    // The banner sits on the bottom edge; the picture keeps the rest, top-aligned.
    const float free = std::clamp(1.0f - BannerPixels() / height, 0.5f, 1.0f);
    // The clamp keeps at least half the height, however large the ratio.
    camera->rect = {0, 0, 1, free};
}
