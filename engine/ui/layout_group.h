#pragma once
// Lines its active children up along one axis, each at the size its
// sizeDelta gives, with padding and spacing. The group rewrites its
// children's anchors (top-left) and positions every frame.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/alignment.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    struct Padding {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    Padding padding;
    float spacing = 0;
    // Where the line of children sits inside the padded area.
    Alignment childAlignment = Alignment::TopLeft;
    // Children take the whole padded size across the axis.
    bool controlChildCross = false;
    // The group's own size along the axis follows its children.
    bool fitContent = false;

    virtual Axis axis() const = 0;
    // Children's total length along the axis, with padding and spacing.
    float ContentLength() const;
    // Sets the group's own size from its children (fitContent).
    void FitSelf(RectTransform* self) const;
    // Places the children inside the group's resolved rect.
    void Arrange(const Rect& self) const;
};

}  // namespace engine
