#pragma once
// Clips what its children draw, and where pointers reach them, to this
// object's rectangle (its screen bounds).
#include "engine/core/component.h"

namespace engine {

class RectMask : public Cloneable<RectMask> {};

}  // namespace engine
