#pragma once
// Something the UI draws: a colour, whether pointers stop on it, and a tint
// that selectables set for their transitions (kept apart from the colour).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform();
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    // Draws at the rect last laid out, through UiDraw (which applies masks);
    // alpha comes from the groups above.
    virtual void Draw(float alpha) = 0;
    // True when the screen point falls on it.
    virtual bool Raycast(Vec2 screenPoint);

    void Awake() override;
    void OnCloned(const CloneMap& map) override;

protected:
    // Colour times tint, with the groups' alpha.
    Color DrawColor(float alpha) const;

private:
    Handle<RectTransform> rect_;
    Color tint_ = Color::White();
};

}  // namespace engine
