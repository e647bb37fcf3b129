/*
 * Keeps a string and a caret, edits them from keyboard input while an edit is open, and shows them
 * through a label and a caret image. Update turns a frame's keys into Insert, Backspace,
 * DeleteForward or caret moves, and LateUpdate copies the result into the label. caret_ is a byte
 * offset that must stay on a code point boundary, because it goes straight into string insert and
 * erase. Clicks, submits and selection lead to BeginEdit; deselection, disabling and the ending
 * keys lead to EndEdit.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine {

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
    // Sanitized before it is cut, so dropped bytes do not count towards the limit.
    text = Utf8::Sanitize(text);
    if (characterLimit > 0) text = std::string(Utf8::Prefix(text, static_cast<size_t>(characterLimit)));
    // Compared after cleaning and cutting: setting "abcd" with a limit of 3 on a field that holds
    // "abc" raises no event, though the caret still goes to the end.
    const bool changed = text != text_;
    text_ = std::move(text);
    caret_ = text_.size();
    if (changed && notify) Changed();
}

void InputField::Changed() {
    blinkStart_ = Time::unscaledTime();
    onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(size_t codePointIndex) {
    caret_ = Utf8::Prefix(text_, codePointIndex).size();
    blinkStart_ = Time::unscaledTime();
}

void InputField::Insert(std::string_view typed) {
    std::string add = Utf8::Sanitize(typed);
    if (characterLimit > 0) {
        const size_t have = Utf8::CountCodePoints(text_);
        // Room left under the limit: 8 of 10 used leaves 2, so 5 typed characters are cut to 2. A
        // text already at or over the limit gives 0, as the unsigned subtraction would otherwise
        // wrap to a huge number.
        const size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : static_cast<size_t>(characterLimit) - have;
        add = std::string(Utf8::Prefix(add, room));
    }
    if (add.empty()) return;
    text_.insert(caret_, add);
    caret_ += add.size();
    Changed();
}

void InputField::Backspace() {
    if (caret_ == 0) return;
    const size_t from = Utf8::PrevBoundary(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    Changed();
}

void InputField::DeleteForward() {
    if (caret_ >= text_.size()) return;
    const size_t to = Utf8::NextBoundary(text_, caret_);
    text_.erase(caret_, to - caret_);
    Changed();
}

void InputField::BeginEdit() {
    if (editing_ || !IsInteractable()) return;
    // Set before Select below, so a BeginEdit that comes back through OnSelect returns at the
    // guard.
    editing_ = true;
    beganFrame_ = Time::frameCount();
    caret_ = text_.size();
    blinkStart_ = Time::unscaledTime();
    Input::StartTextInput();
    if (!isSelected()) Select();
}

void InputField::EndEdit() {
    if (!editing_) return;
    // Cleared before the event, so a handler that ends the edit again, or disables the field, does
    // not raise onEndEdit twice.
    editing_ = false;
    Input::StopTextInput();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEvent&) { BeginEdit(); }
void InputField::OnSubmit() { BeginEdit(); }
void InputField::OnSelect() { BeginEdit(); }
void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() {
    // A field switched off in the middle of an edit still stops text input and reports its text.
    EndEdit();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!editing_) return;
    // The Enter that started the edit does not also end it.
    const bool ends = Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER) || Input::GetKeyDown(SDLK_ESCAPE);
    if (ends && beganFrame_ != Time::frameCount()) {
        EndEdit();
        return;
    }
    if (!Input::inputString().empty()) Insert(Input::inputString());
    if (Input::GetKeyRepeated(SDLK_BACKSPACE)) Backspace();
    if (Input::GetKeyRepeated(SDLK_DELETE)) DeleteForward();
    auto move = [&](size_t to) {
        caret_ = to;
        // Restarting the blink makes the caret show at once at its new place.
        blinkStart_ = Time::unscaledTime();
    };
    if (Input::GetKeyRepeated(SDLK_LEFT)) move(Utf8::PrevBoundary(text_, caret_));
    if (Input::GetKeyRepeated(SDLK_RIGHT)) move(Utf8::NextBoundary(text_, caret_));
    if (Input::GetKeyDown(SDLK_HOME)) move(0);
    if (Input::GetKeyDown(SDLK_END)) move(text_.size());
}

void InputField::LateUpdate() {
    Text* label = textComponent.get();
    if (label) {
        label->text = text_;
        label->richText = false;  // what was typed shows as typed
        label->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    }
    if (Text* ph = placeholder.get()) ph->SetEnabled(text_.empty());
    Image* caret = label ? Caret() : nullptr;
    if (!caret) return;
    const double since = Time::unscaledTime() - blinkStart_;
    // One cycle is twice the rate: at 0.5, 1.3 seconds leave a remainder of 0.3 and the caret
    // shows, while 0.7 hides it. A rate of 0 or less keeps it lit and never reaches the fmod.
    const bool on = editing_ && (caretBlinkRate <= 0 || std::fmod(since, 2.0 * caretBlinkRate) < caretBlinkRate);
    caret->SetEnabled(on);
    if (!on) return;
    float lineHeight = 0;
    const Vec2 at = label->CaretOffset(caret_, &lineHeight);
    RectTransform* rt = caret->rectTransform();
    rt->Place({0, 0}, at, {caretWidth, lineHeight});
    caret->color = label->color;
}

Image* InputField::Caret() {
    if (Image* c = caretImage_.get()) return c;
    Text* label = textComponent.get();
    if (!label) return nullptr;
    // Under the label, so it is drawn over the text and moves with it.
    auto* rt = RectTransform::Create("Caret", label->object());
    auto* img = rt->object()->AddComponent<Image>();
    img->raycastTarget = false;
    img->SetEnabled(false);
    caretImage_ = img;
    return img;
}

// Runs the handles through the clone map, so a copy drives its own label, placeholder and caret
// image.
void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
    caretImage_ = map.Map(caretImage_);
}

}  // namespace engine
