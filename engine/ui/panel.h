#pragma once
// A screen or popup that owns the keys while it is the topmost one up:
//  - it comes up with its main button focused (the first of mainButtons that
//    can be pressed, else what findMainButton gives; asked again each frame
//    until there is one), drawn with the focus ring, so Enter or Space presses it;
//  - arrow keys and Tab move the focus among its own controls only;
//  - Escape, the back button, runs onBack and is used up. Without an onBack the
//    Escape is left to the screen's own code (Input::backButtonDown stays true).
// The panel on top is the one drawn on top: the highest canvas sorting order,
// and on one canvas the last to come up. When it goes, the one below gets the
// keys back with the focus it had.
//
// A screen joins by carrying a Panel on the object it shows and hides (the
// panel is up while that object is active and the Panel enabled), with its
// main buttons and its back action set. A play screen whose arrow keys are
// lanes sets keyboardFocus false: nothing is focused or pressed by keys while
// it is on top, and Escape still runs its onBack.
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Button;
class Selectable;

class Panel : public Cloneable<Panel> {
public:
    // A copy (Instantiate) points its main buttons at the copied tree; its
    // actions stay as they were, so a template sets them on each copy.
    std::vector<Handle<Selectable>> mainButtons;
    std::function<Selectable*()> findMainButton;
    std::function<void()> onBack;
    bool keyboardFocus = true;

    Panel() = default;
    Panel(const Panel& other);
    ~Panel() override;

    // A panel on the screen's object with these main buttons (nulls left out) and back action.
    static Panel* Add(Object* screen, std::initializer_list<Selectable*> main, std::function<void()> onBack = {});
    // A back action that presses the button as a click would, when it is on screen.
    static std::function<void()> Pressing(Button* button);

    // The panel on top, or null when none is up.
    static Panel* Top();
    // A panel's own key handling (a dialog's Enter) acts only while this holds.
    bool isOnTop() const { return Top() == this; }
    // The control is one of this panel's (on its object or under it).
    bool Contains(const Selectable* s) const;
    // What the panel focuses as it comes up: the first main button that can be pressed now, or null.
    Selectable* MainButton() const;

    // The focus it had when another panel came over it.
    Handle<Selectable> lastFocus;

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    // The sorting order of the canvas it is drawn in.
    int DrawOrder() const;
};

}  // namespace engine
