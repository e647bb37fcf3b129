#pragma once
// How a renderer is drawn beyond its own colour: named colour properties
// ("_Color" is multiplied into the tint) and a blend mode.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/graphics.h"

namespace engine {

class Material {
public:
    static constexpr std::string_view kColor = "_Color";

    explicit Material(std::string name = "Default") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    bool HasColor(std::string_view property) const;
    void SetColor(std::string_view property, Color c);
    // White when the property is absent, so an unset tint changes nothing.
    Color GetColor(std::string_view property) const;
    // The "_Color" property.
    Color color() const { return GetColor(kColor); }
    void SetColor(Color c) { SetColor(kColor, c); }

    BlendMode blend = BlendMode::Alpha;

private:
    std::string name_;
    std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace engine
