#include "engine/ui/screen.h"

#include <optional>

#include "engine/render/graphics.h"

namespace engine {

namespace {
std::optional<Rect>& Area() {
    static std::optional<Rect> a;
    return a;
}
}  // namespace

int Screen::width() { return Graphics::width(); }
int Screen::height() { return Graphics::height(); }

Rect Screen::safeArea() {
    if (Area()) return *Area();
    return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSafeArea(Rect area) { Area() = area; }
void Screen::ResetSafeArea() { Area().reset(); }

}  // namespace engine
