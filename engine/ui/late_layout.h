#pragma once
// For UI that works from laid-out rectangles (scroll views, lists): called
// after each frame's layout, before drawing.
namespace engine {

class ILateLayout {
public:
    virtual ~ILateLayout() = default;
    // Returns true when it changed the layout, so it is laid out again.
    virtual bool OnLayoutResolved() = 0;
};

}  // namespace engine
