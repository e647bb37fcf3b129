/*
 * Puts up a message box, hides it again, and can build one entirely in code. The Show overloads
 * pack their labels and actions into an array for one shared routine, which writes the texts,
 * switches the buttons on or off, lays them out if asked and then activates the container. Clicks
 * reach the actions through listeners added once, on the first enable, so the button handles have
 * to be set before that.
 */
#include "ui/kit/common_popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/show_animation.h"

namespace {

constexpr int kSortingOrder = 800;
constexpr float kBoxWidth = 460;
constexpr float kMessageWidth = 400;
constexpr float kTitleTop = 30;
constexpr float kTitleHeight = 44;
constexpr float kGap = 18;
constexpr float kButtonHeight = 64;
constexpr float kButtonGap = 14;
constexpr float kBottomPadding = 28;

}  // namespace

// Bundles references to one button's members, so writing through the returned Slot changes the
// popup itself. Callers pass 0 to 3; the default case serves 3 and would also take any other
// index.
CommonPopup::Slot CommonPopup::SlotAt(int index) {
    switch (index) {
        case 0: return {button1Text, button1, button1Action};
        case 1: return {button2Text, button2, button2Action};
        case 2: return {button3Text, button3, button3Action};
        default: return {button4Text, button4, button4Action};
    }
}

void CommonPopup::OnCloned(const engine::CloneMap& map) {
    container = map.Map(container);
    titleText = map.Map(titleText);
    messageText = map.Map(messageText);
    for (int i = 0; i < 4; ++i) {
        Slot s = SlotAt(i);
        s.text = map.Map(s.text);
        s.button = map.Map(s.button);
    }
    buttonClose = map.Map(buttonClose);
    // The clone's buttons need listeners of their own; a flag carried over as true would make
    // OnEnable return before adding them.
    wired_ = false;
}

void CommonPopup::Awake() { ins = this; }

void CommonPopup::OnDestroy() {
    // An older popup destroyed after a newer one awoke must not clear the newer one's entry.
    if (ins.get() == this) ins.reset();
}

void CommonPopup::OnEnable() {
    // A second round of listeners would run each action twice per click once the popup has been
    // disabled and enabled again.
    if (wired_) return;
    wired_ = true;
    engine::Handle<CommonPopup> self(this);
    const std::array<void (CommonPopup::*)(), 4> clicks{&CommonPopup::OnClickButton1, &CommonPopup::OnClickButton2,
                                                       &CommonPopup::OnClickButton3, &CommonPopup::OnClickButton4};
    for (int i = 0; i < 4; ++i)
        if (engine::Button* b = SlotAt(i).button.get())
            b->onClick.AddListener([self, click = clicks[static_cast<size_t>(i)]] {
                if (CommonPopup* p = self.get()) (p->*click)();
            });
    if (engine::Button* out = buttonClose.get())
        out->onClick.AddListener([self] {
            if (CommonPopup* p = self.get()) p->OnClickOutContainer();
        });
}

void CommonPopup::Show(const std::string& title, const std::string& message, bool closeOut) {
    ShowWith(title, message, nullptr, -1, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1,
                       Action action1, bool closeOut) {
    // The array points at this call's own parameters, which is enough because ShowWith copies what
    // it needs before returning.
    const Named named[] = {{&label1, &action1}};
    ShowWith(title, message, named, 1, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1,
                       Action action1, const std::string& label2, Action action2, bool closeOut) {
    const Named named[] = {{&label1, &action1}, {&label2, &action2}};
    ShowWith(title, message, named, 2, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1,
                       Action action1, const std::string& label2, Action action2, const std::string& label3,
                       Action action3, bool closeOut) {
    const Named named[] = {{&label1, &action1}, {&label2, &action2}, {&label3, &action3}};
    ShowWith(title, message, named, 3, closeOut);
}

void CommonPopup::Show(const std::string& title, const std::string& message, const std::string& label1,
                       Action action1, const std::string& label2, Action action2, const std::string& label3,
                       Action action3, const std::string& label4, Action action4, bool closeOut) {
    const Named named[] = {{&label1, &action1}, {&label2, &action2}, {&label3, &action3}, {&label4, &action4}};
    ShowWith(title, message, named, 4, closeOut);
}

// count -1 leaves the buttons as they are; else buttons 1..count take their
// labels and actions and show, the rest hide.
void CommonPopup::ShowWith(const std::string& title, const std::string& message, const Named* named, int count,
                           bool closeOut) {
    if (engine::Text* t = titleText.get()) t->text = title;
    if (engine::Text* t = messageText.get()) t->text = message;
    if (count >= 0) {
        // With count 2, indexes 0 and 1 take new labels and actions and are shown; 2 and 3 are
        // hidden but keep their old ones.
        for (int i = 0; i < 4; ++i) {
            Slot slot = SlotAt(i);
            const bool named_ = i < count;
            if (named_) {
                if (engine::Text* t = slot.text.get()) t->text = *named[i].label;
                slot.action = *named[i].action;
            }
            if (engine::Button* b = slot.button.get()) b->object()->SetActive(named_);
        }
    }
    closeWhenTouchOut = closeOut;
    // Runs after the texts and the button switches, since it measures the message and counts the
    // active buttons.
    if (arrangeButtons) ArrangeButtons();
    if (engine::Object* c = container.get()) c->SetActive(true);
}

void CommonPopup::Hide() {
    if (engine::Object* c = container.get()) c->SetActive(false);
}

bool CommonPopup::isShown() const {
    const engine::Object* c = container.get();
    return c && c->activeInHierarchy();
}

void CommonPopup::OnClickOutContainer() {
    if (closeWhenTouchOut) Hide();
}

// Up to two buttons share one row; more stand in a column. The box grows to
// its message and its buttons.
void CommonPopup::ArrangeButtons() {
    std::vector<engine::RectTransform*> shown;
    // Tests each button's own flag: the container may still be inactive here, so activeInHierarchy
    // would find no buttons on the first show.
    for (int i = 0; i < 4; ++i)
        if (engine::Button* b = SlotAt(i).button.get(); b && b->object()->activeSelf())
            shown.push_back(engine::RectTransform::Of(b->object()));

    float messageHeight = 0;
    if (engine::Text* m = messageText.get()) {
        const engine::Vec2 natural = m->PreferredSize();
        // Estimates wrapping from the natural width: 900 units over 400 is 2.25, so 3 lines, and a
        // natural height of 30 gives 90. The lower bound keeps one line for narrow text.
        const float lines = std::max(1.0f, std::ceil(natural.x / kMessageWidth));
        messageHeight = m->text.empty() ? 0 : natural.y * lines;
        engine::RectTransform* rect = engine::RectTransform::Of(m->object());
        rect->anchoredPosition = {0, kTitleTop + kTitleHeight + kGap};
        rect->sizeDelta = {kMessageWidth, messageHeight + 8};
    }
    // The fixed parts are 92 above the message and 32 below it, so a message 90 high puts the
    // buttons at 214 and an empty one at 124.
    const float buttonsTop = kTitleTop + kTitleHeight + kGap + messageHeight + 8 + kGap + 6;
    const size_t n = shown.size();
    const bool row = n <= 2;
    for (size_t i = 0; i < n; ++i) {
        engine::RectTransform* rect = shown[i];
        if (row) {
            // Two buttons 188 wide stand 204 apart, which leaves 16 between them; a single one is
            // wider and centred.
            const float width = n == 1 ? 240.0f : 188.0f;
            const float x = n == 1 ? 0.0f : (i == 0 ? -102.0f : 102.0f);
            rect->anchoredPosition = {x, buttonsTop};
            rect->sizeDelta = {width, kButtonHeight};
        } else {
            rect->anchoredPosition = {0, buttonsTop + static_cast<float>(i) * (kButtonHeight + kButtonGap)};
            rect->sizeDelta = {380, kButtonHeight};
        }
    }
    const size_t rows = n == 0 ? 0 : (row ? 1 : n);
    // Three rows take 3 * 64 + 2 * 14 = 220. Zero is handled apart because rows is unsigned and
    // rows - 1 would wrap.
    const float buttonsHeight = rows == 0 ? 0 : static_cast<float>(rows) * kButtonHeight +
                                                     static_cast<float>(rows - 1) * kButtonGap;
    if (engine::Text* t = titleText.get()) {
        // The box is found as the title's parent, so the title must stay its direct child; without
        // a title the box keeps its size.
        engine::Object* box = t->object()->parent();
        if (box) {
            engine::RectTransform* rect = engine::RectTransform::Of(box);
            rect->sizeDelta = {kBoxWidth, buttonsTop + buttonsHeight + kBottomPadding};
        }
    }
}

CommonPopup* CommonPopup::CreateFromTemplate() {
    using engine::RectTransform;
    // Declared before any component is added: the handles that OnEnable wires are only filled in
    // further down.
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("CommonPopup", kSortingOrder);
    engine::Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    auto* popup = root->AddComponent<CommonPopup>();

    // The container is a child, so hiding it leaves the root and the popup component active.
    RectTransform* holder = RectTransform::Create("Container", root);
    holder->Stretch();
    popup->container = holder->object();

    popup->buttonClose = PopupStyle::AddVeil(holder->object());
    // The height of 320 only holds until the first Show, when ArrangeButtons sets the real one.
    RectTransform* box = PopupStyle::AddBox(holder->object(), {kBoxWidth, 320});
    auto* show = box->object()->AddComponent<ShowAnimation>();
    show->showAnimType = ShowAnimType::ZOOM_OUT;
    show->timeAnim = 0.25f;
    show->ease = engine::Ease::OutBack;

    popup->titleText = PopupStyle::AddTitle(box->object(), kTitleTop, kBoxWidth - 40);
    popup->messageText = PopupStyle::AddMessage(box->object(), kTitleTop + kTitleHeight + kGap, kMessageWidth);
    const std::array<engine::Handle<engine::Text>*, 4> texts{&popup->button1Text, &popup->button2Text,
                                                            &popup->button3Text, &popup->button4Text};
    const std::array<engine::Handle<engine::Button>*, 4> buttons{&popup->button1, &popup->button2, &popup->button3,
                                                                &popup->button4};
    for (size_t i = 0; i < 4; ++i) {
        engine::Text* label = nullptr;
        *buttons[i] = PopupStyle::AddButton(box->object(), "Button" + std::to_string(i + 1), i == 0, &label);
        *texts[i] = label;
        (*buttons[i])->object()->SetActive(false);
    }
    popup->arrangeButtons = true;
    holder->object()->SetActive(false);
    return popup;
}
