#pragma once
// Children in a column, top to bottom.
#include "engine/ui/layout_group.h"

namespace engine {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, LayoutGroup> {
public:
    Axis axis() const override { return Axis::Vertical; }
};

}  // namespace engine
