#pragma once
// A screen-space root for UI. Its children are laid out in canvas units:
// with ScaleWithScreenSize one canvas unit is one pixel at the reference
// resolution, and the scale follows the screen's width, height or a blend
// of the two (matchWidthOrHeight 0 = width, 1 = height). Canvases draw in
// ascending sortingOrder, each over the ones before it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

class Canvas : public Cloneable<Canvas> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    int sortingOrder = 0;
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{540, 960};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize

    // A root object with a canvas (and its RectTransform).
    static Canvas* Create(std::string name, int sortingOrder = 0);

    // Output pixels per canvas unit on a screen of this size.
    float ScaleFor(int screenWidth, int screenHeight) const;
    RectTransform* rectTransform();

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& all();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;
};

}  // namespace engine
