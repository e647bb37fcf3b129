#pragma once
// Children in a row, left to right.
#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
public:
    Axis axis() const override { return Axis::Horizontal; }
};

}  // namespace engine
