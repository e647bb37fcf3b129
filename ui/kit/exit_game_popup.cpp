/*
 * Shows the quit question when the back key goes down and routes the two buttons to quitting or
 * hiding. The component lives on the canvas root while gShow points at the child that is switched
 * on and off, so key polling goes on while the box is hidden. CreateFromTemplate builds the tree
 * and fills the handles; Awake then attaches the click listeners once.
 */
#include "ui/kit/exit_game_popup.h"

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/show_animation.h"

namespace {
constexpr int kSortingOrder = 850;
}  // namespace

// The copied handles still name the source's objects, so each is mapped to its counterpart in the
// copy. Clearing wired_ lets Awake add listeners that call the copy.
void ExitGamePopup::OnCloned(const engine::CloneMap& map) {
    btnYes = map.Map(btnYes);
    btnNo = map.Map(btnNo);
    gShow = map.Map(gShow);
    wired_ = false;
}

void ExitGamePopup::Awake() {
    if (wired_) return;
    wired_ = true;
    // The listeners hold a handle instead of this and check it on each click, so a click with no
    // popup behind the handle does nothing.
    engine::Handle<ExitGamePopup> self(this);
    if (engine::Button* yes = btnYes.get())
        yes->onClick.AddListener([self] {
            if (ExitGamePopup* p = self.get()) p->OnYesClicked();
        });
    if (engine::Button* no = btnNo.get())
        no->onClick.AddListener([self] {
            if (ExitGamePopup* p = self.get()) p->OnNoClicked();
        });
}

void ExitGamePopup::Update() {
    // The Escape that ends typing in a text field is not the back key.
    if (engine::Input::backButtonDown() && !engine::EventSystem::isEditingText()) Show();
}

void ExitGamePopup::OnYesClicked() {
    engine::Log::Info("Quit the game from the exit popup");
    engine::Application::Quit();
}

void ExitGamePopup::Show() {
    if (engine::Object* g = gShow.get()) g->SetActive(true);
}

void ExitGamePopup::Hide() {
    if (engine::Object* g = gShow.get()) g->SetActive(false);
}

// False without a gShow object, and also when gShow is active itself but sits under an inactive
// parent.
bool ExitGamePopup::isShown() const {
    const engine::Object* g = gShow.get();
    return g && g->activeInHierarchy();
}

ExitGamePopup* ExitGamePopup::CreateFromTemplate() {
    using engine::RectTransform;
    // Awake wires whatever the button handles hold and sets wired_, so it must not run before
    // btnYes and btnNo are assigned near the end.
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("ExitGamePopup", kSortingOrder);
    engine::Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();

    RectTransform* holder = RectTransform::Create("Show", root);
    holder->Stretch();
    // The veil only keeps touches off the scene; the box asks the question.
    PopupStyle::AddVeil(holder->object());
    RectTransform* box = PopupStyle::AddBox(holder->object(), {440, 252});
    auto* show = box->object()->AddComponent<ShowAnimation>();
    show->showAnimType = ShowAnimType::ZOOM_OUT;
    show->timeAnim = 0.25f;
    show->ease = engine::Ease::OutBack;
    PopupStyle::AddTitle(box->object(), 30, 400)->text = "Quit the game?";
    PopupStyle::AddMessage(box->object(), 92, 380)->text = "The stage will wait for you.";
    engine::Text* label = nullptr;
    // Both AddButton calls write to the same label pointer, so each caption has to be set before
    // the next call replaces it.
    engine::Button* no = PopupStyle::AddButton(box->object(), "No", true, &label);
    label->text = "Play on";
    engine::Button* yes = PopupStyle::AddButton(box->object(), "Yes", false, &label);
    label->text = "Quit";
    auto place = [](engine::Button* b, float x) {
        RectTransform* rt = RectTransform::Of(b->object());
        rt->anchoredPosition = {x, 160};
        rt->sizeDelta = {186, 64};
    };
    // Offsets 200 apart with buttons 186 wide leave a gap of 14 between them.
    place(yes, -100);
    place(no, 100);

    auto* popup = root->AddComponent<ExitGamePopup>();
    popup->btnYes = yes;
    popup->btnNo = no;
    popup->gShow = holder->object();
    // Only the holder goes inactive; deactivating the root would silence Update, and the back key
    // could no longer open the box.
    holder->object()->SetActive(false);
    return popup;
}
