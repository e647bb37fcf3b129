#pragma once
// The ball-hop mode's colour theme: one of four colours, eased in over a
// couple of seconds on the background layers, the road tint and the platforms.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "foundation/game_color.h"
#include "foundation/singleton.h"

namespace engine {
class Material;
}

class GameTheme : public Singleton<GameTheme> {
public:
    static constexpr const char* kRoadTint = "_TintColor";
    static constexpr const char* kPlatformColor = "_Color";
    // The ball-hop themes, in order.
    static const std::array<GameColor, 4> kThemeColors;

    std::vector<engine::Handle<engine::Object>> bgList;
    std::vector<std::shared_ptr<engine::Material>> roadShaderList;
    std::vector<std::shared_ptr<engine::Material>> platformShaderList;
    float roadAlpha = 0.4f;
    float platformColorFactor = 1.3f;
    float tweenTime = 2;
    int currentTheme = 0;
    GameColor currentGameColor = kThemeColors[0];

    // An index outside the list is logged and changes nothing.
    void SetTheme(int index);
    // Another theme than the one in use, drawn at random.
    void RandomTheme();
    // The colour with this alpha, or its own when alpha is negative or not a number.
    static engine::Color GetColor(const GameColor& c, float alpha);
    // Eases the object's image, text and sprite to the colour; a particle
    // system there starts at once from between the colour and white.
    void SetColor(engine::Object* object, engine::Color color);
};
