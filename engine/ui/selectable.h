#pragma once
// Base of the controls a player presses or moves focus to: interactable,
// a tint transition on a target graphic, and keyboard focus (arrow keys and
// Tab move it, Enter submits).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color selected{0.96f, 0.96f, 0.96f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.1f;  // unscaled seconds
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Tinted by the transition; a graphic on the same object when left empty.
    Handle<Graphic> targetGraphic;

    Selectable() = default;
    Selectable(const Selectable& o);

    // Interactable, active, and not locked by a canvas group.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    bool isSelected() const;
    // Takes keyboard focus.
    void Select();

    // Enter while focused.
    virtual void OnSubmit() {}
    // An arrow key while focused; true when the control used it (a slider's value).
    virtual bool OnMove(Vec2 /*direction*/) { return false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // True while it takes every key (a text field being edited).
    virtual bool capturesKeyboard() const { return false; }

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override;
    ~Selectable() override;

    // Enabled selectables, in the order they were enabled.
    static const std::vector<Selectable*>& all();

protected:
    Color TargetTint() const;
    void ApplyTint(bool instant);

private:
    bool pressed_ = false;
    bool hovered_ = false;
    Color tint_ = Color::White();
};

}  // namespace engine
