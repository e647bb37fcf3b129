/*
 * Runs a two-question prompt on a single panel: both questions share one text and one pair of
 * buttons, and Screen swaps the wording and the click actions. A yes to the first question brings
 * up the second through ReShow, while a no just hides the panel. A yes to the second opens the
 * store page and stores the flag that RandomShow reads before it draws its chance.
 */
#include "ui/rate_popup.h"

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/native_services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "foundation/random_util.h"

namespace {

void SetLabel(engine::Button* button, const char* label) {
    if (!button) return;
    if (auto* text = button->object()->GetComponentInChildren<engine::Text>(true)) text->text = label;
}

}  // namespace

void RatePopup::Screen(const char* yes, const char* no, const char* text, std::function<void()> onYes,
                       std::function<void()> onNo) {
    engine::Button* y = btnYes.get();
    engine::Button* n = btnNo.get();
    if (y) {
        // Both questions use the same buttons, so the old actions must go first; otherwise a yes
        // on the second question would also run the first question's ShowLike.
        y->onClick.RemoveAllListeners();
        y->onClick.AddListener(std::move(onYes));
    }
    if (n) {
        n->onClick.RemoveAllListeners();
        n->onClick.AddListener(std::move(onNo));
    }
    SetLabel(y, yes);
    SetLabel(n, no);
    if (engine::Text* s = status.get()) s->text = text;
}

void RatePopup::ShowLikeQuestion() {
    Screen("Có chứ <3", "Ghét vãi", enjoy, [this] { ShowLike(); }, [this] { NotRate(); });
}

void RatePopup::ShowLike() {
    Screen("Ngay và luôn", "Biến !!!", like, [this] { RateNow(); }, [this] { RemindLater(); });
    // The second question is already on the panel when ReShow hides it and brings it back.
    ReShow();
}

void RatePopup::showUnlike() {
    Screen("Ok, sure", "No, thanks", dont_like, [this] { RateNow(); }, [this] { RemindLater(); });
    ReShow();
}

void RatePopup::NotRate() { hidePopup(); }

void RatePopup::RateNow() {
    hidePopup();
    engine::NativeServices::Get().OpenUrl(GameConstants::STORE_URL);
    // The flag records the player's yes, not a finished rating.
    engine::Prefs::SetInt(kRatedKey, 1);
}

void RatePopup::RemindLater() {
    hidePopup();
    if (quitsOnDecline && engine::SceneManager::ActiveSceneName() == "main") engine::Application::Quit();
}

bool RatePopup::RandomShow() {
    const bool rated = engine::Prefs::GetInt(kRatedKey) == 1;
    engine::Log::Info(std::string(" Is rate ") + (rated ? "True" : "False"));
    // Range leaves out its upper end, so with kChance at 3 it draws 0, 1 or 2 and only 0 goes on.
    // A player who has rated returns before a number is drawn.
    if (rated || RandomUtil::Range(0, kChance) != 0) return false;
    // An earlier showing may have left the second question on the panel, so the prompt is set back
    // to the first before it appears.
    ShowLikeQuestion();
    showPopup();
    return true;
}

void RatePopup::OnEnable() {
    Popup::OnEnable();
    // Only the first enable sets the opening question; a later one keeps whichever question the
    // panel holds.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    ShowLikeQuestion();
}

RatePopup* RatePopup::Create(engine::Object* parent) {
    using engine::RectTransform;
    // Wired before it first wakes.
    engine::AwakeBatch batch;
    RectTransform* panel = RectTransform::Create("RatePopup", parent);
    panel->sizeDelta = {460, 300};
    panel->object()->AddComponent<engine::Image>()->color = engine::Color(0.1f, 0.06f, 0.18f, 0.95f);
    RectTransform* statusRect = RectTransform::Create("Status", panel->object());
    statusRect->Stretch(20, 20, 20, 110);
    auto* status = statusRect->object()->AddComponent<engine::Text>();
    status->fontSize = 24;
    status->alignment = engine::Alignment::Center;
    status->raycastTarget = false;
    auto button = [&](const char* name, float x) {
        RectTransform* r = RectTransform::Create(name, panel->object());
        // Both buttons hang from the panel's bottom centre; at 180 wide and 200 apart they leave a
        // gap of 20.
        r->anchorMin = r->anchorMax = {0.5f, 0};
        r->anchoredPosition = {x, 55};
        r->sizeDelta = {180, 64};
        r->object()->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(190, 70, 130);
        auto* b = r->object()->AddComponent<engine::Button>();
        RectTransform* label = RectTransform::Create("Text", r->object());
        label->Stretch();
        auto* t = label->object()->AddComponent<engine::Text>();
        t->fontSize = 22;
        t->alignment = engine::Alignment::Center;
        t->raycastTarget = false;
        return b;
    };
    engine::Button* yes = button("Yes", -100);
    engine::Button* no = button("No", 100);
    // Parked below the screen while hidden.
    auto place = [&](const char* name, engine::Vec2 at) {
        // The two places are siblings of the panel, not its children: they stay put when it moves,
        // and their anchored positions can be used for it directly.
        RectTransform* r = RectTransform::Create(name, parent);
        r->anchoredPosition = at;
        return r;
    };
    RectTransform* hidden = place("RateHidden", {0, -2000});
    RectTransform* shown = place("RateShown", {0, 0});
    panel->anchoredPosition = hidden->anchoredPosition;
    auto* popup = panel->object()->AddComponent<RatePopup>();
    popup->hidePos = hidden;
    popup->showPos = shown;
    popup->status = status;
    popup->btnYes = yes;
    popup->btnNo = no;
    return popup;
}
