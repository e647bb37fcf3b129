/*
 * Looks up and stores named colours by a linear search through a small list of pairs.
 */
#include "engine/render/material.h"

namespace engine {

bool Material::HasColor(std::string_view property) const {
    for (const auto& [n, c] : colors_)
        if (n == property) return true;
    return false;
}

void Material::SetColor(std::string_view property, Color c) {
    for (auto& [n, v] : colors_)
        if (n == property) {
            v = c;
            return;
        }
    // Reached only when no entry has this name, so names stay unique and lookups can stop at the
    // first match.
    colors_.emplace_back(std::string(property), c);
}

Color Material::GetColor(std::string_view property) const {
    for (const auto& [n, c] : colors_)
        if (n == property) return c;
    return Color::White();
}

}  // namespace engine
