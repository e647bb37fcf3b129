#pragma once
// The scene's message box: a title, a message and up to four buttons, each
// with its own label and action. A button runs its action and leaves the box
// open (the action hides it when it should); a touch outside the box closes
// it only when the caller asked for that. Showing again replaces the texts and
// the actions of the buttons it names.
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class CommonPopup : public engine::Cloneable<CommonPopup> {
public:
    using Action = std::function<void()>;

    // The last one made; callers test it, since a scene may have none.
    static inline engine::Handle<CommonPopup> ins;

    engine::Handle<engine::Object> container;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> button1Text, button2Text, button3Text, button4Text;
    engine::Handle<engine::Button> button1, button2, button3, button4;
    Action button1Action, button2Action, button3Action, button4Action;
    // Fills the screen behind the box: the touch outside it.
    engine::Handle<engine::Button> buttonClose;
    bool closeWhenTouchOut = false;
    // Lays the shown buttons out and sizes the box to them (the template's own layout).
    bool arrangeButtons = false;

    // Texts only: the buttons keep their last labels, actions and visibility.
    void Show(const std::string& title, const std::string& message, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
              bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
              const std::string& label2, Action action2, bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
              const std::string& label2, Action action2, const std::string& label3, Action action3,
              bool closeWhenTouchOut);
    void Show(const std::string& title, const std::string& message, const std::string& label1, Action action1,
              const std::string& label2, Action action2, const std::string& label3, Action action3,
              const std::string& label4, Action action4, bool closeWhenTouchOut);
    void Hide();
    bool isShown() const;

    void OnClickButton1() { Run(button1Action); }
    void OnClickButton2() { Run(button2Action); }
    void OnClickButton3() { Run(button3Action); }
    void OnClickButton4() { Run(button4Action); }
    void OnClickOutContainer();

    // A whole message box as the game lays it out, under its own canvas over
    // the scene (below the loading screens and toasts), hidden.
    static CommonPopup* CreateFromTemplate();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct Slot {
        engine::Handle<engine::Text>& text;
        engine::Handle<engine::Button>& button;
        Action& action;
    };
    Slot SlotAt(int index);
    struct Named {
        const std::string* label;
        Action* action;
    };
    void ShowWith(const std::string& title, const std::string& message, const Named* named, int count,
                  bool closeWhenTouchOut);
    void ArrangeButtons();
    static void Run(const Action& action) {
        if (action) action();
    }

    bool wired_ = false;
};
