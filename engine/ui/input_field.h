#pragma once
// A one-line text field. Pressing it (or Enter while focused) starts
// editing: typed UTF-8 goes in at the caret, Backspace and Delete remove
// whole code points, Left/Right/Home/End move the caret, Enter or Escape
// (or pressing elsewhere) ends the edit. The character limit counts code
// points. A placeholder shows while the field is empty.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;
class Image;

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
public:
    Handle<Text> textComponent;
    Handle<Text> placeholder;
    // Code points; 0 is no limit.
    int characterLimit = 0;
    float caretWidth = 2;
    float caretBlinkRate = 0.5f;  // seconds on, then off
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; the caret goes to the end.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isEditing() const { return editing_; }
    void BeginEdit();
    void EndEdit();
    // Byte offset of the caret, always on a code point boundary.
    size_t caretPosition() const { return caret_; }
    void SetCaretPosition(size_t codePointIndex);
    // Inserts at the caret as if typed (control characters and broken UTF-8 dropped).
    void Insert(std::string_view typed);
    void Backspace();
    void DeleteForward();

    bool capturesKeyboard() const override { return editing_; }
    void OnPointerClick(PointerEvent& e) override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(std::string text, bool notify);
    void Changed();
    Image* Caret();

    std::string text_;
    size_t caret_ = 0;
    bool editing_ = false;
    double blinkStart_ = 0;
    int64_t beganFrame_ = -1;
    Handle<Image> caretImage_;
};

}  // namespace engine
