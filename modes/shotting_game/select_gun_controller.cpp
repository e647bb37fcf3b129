/*
 * Shows one gun at a time from a row of prebuilt pictures and changes the current gun once an
 * advertisement has been watched. The first Show builds a model for each gun, and from then on
 * paging only switches models on and off through ShowAt. A model's position matches its gun's
 * position in the config, and its object name is the gun's id, which is how the shown gun is
 * compared with the current one and stored.
 */
#include "modes/shotting_game/select_gun_controller.h"

#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/player_counters.h"
#include "modes/shotting_game/gun_controller.h"
#include "services/ads/ads_manager.h"

namespace {

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* x = o.get()) x->SetActive(shown);
}

}  // namespace

void SelectGunController::Show() {
    object()->SetActive(true);
    if (!loaded_) Build();
}

void SelectGunController::Hide() { object()->SetActive(false); }

void SelectGunController::Build() {
    // Set before loading, so the work is done once even if it finds no guns; count_ then stays 0
    // and paging does nothing.
    loaded_ = true;
    if (!gunsConfig) gunsConfig = GunsConfig::Load(object());
    const std::string current = PlayerCounters::currentGunId();
    count_ = gunsConfig ? static_cast<int>(gunsConfig->listGuns.size()) : 0;
    if (count_ == 0) return;
    // An id that matches no gun shows the first, as the level places it.
    int shown = gunsConfig->IndexOf(current);
    if (shown < 0) shown = 0;
    engine::Object* parent = container ? container.get() : object();
    for (int i = 0; i < count_; ++i) {
        const GunController* gun = gunsConfig->listGuns[static_cast<size_t>(i)].get();
        // A dead handle still gets a model, with an empty name, so both lists keep the same
        // indices.
        engine::RectTransform* rect = engine::RectTransform::Create(gun ? gun->gunID : std::string(), parent);
        engine::Object* model = rect->object();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        auto* picture = model->AddComponent<engine::Image>();
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        if (gun && gun->gunTrans)
            if (const auto* r = gun->gunTrans->GetComponent<engine::SpriteRenderer>()) picture->SetSprite(r->sprite());
        model->SetActive(false);
        listGuns.emplace_back(model);
    }
    ShowAt(shown);
}

void SelectGunController::ShowAt(int index) {
    if (count_ == 0) return;
    // The old model is hidden before the new one is shown. On the first call both may be index 0,
    // and the opposite order would leave that model hidden.
    if (engine::Object* old = listGuns[static_cast<size_t>(index_)].get()) old->SetActive(false);
    index_ = index;
    engine::Object* model = listGuns[static_cast<size_t>(index_)].get();
    if (model) model->SetActive(true);
    const bool selected = model && model->name() == PlayerCounters::currentGunId();
    SetShown(btnSelectGun, !selected);
    if (engine::Text* t = guideText.get()) t->text = selected ? kSelectedText : kWatchText;
    if (engine::Text* t = nameText.get()) {
        const GunController* gun = gunsConfig->listGuns[static_cast<size_t>(index_)].get();
        t->text = gun ? gun->displayName : std::string();
    }
}

void SelectGunController::NextGun() {
    if (count_ > 0) ShowAt((index_ + 1) % count_);
}

void SelectGunController::PrevGun() {
    // Adding count_ keeps the remainder from going negative: with 3 guns, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    if (count_ > 0) ShowAt((index_ - 1 + count_) % count_);
}

std::string SelectGunController::ShownGunId() const {
    if (count_ == 0) return {};
    const engine::Object* model = listGuns[static_cast<size_t>(index_)].get();
    return model ? model->name() : std::string();
}

void SelectGunController::SelectGun() {
    // The reward may arrive after the popup is gone, so the callback holds a handle and checks it.
    engine::Handle<SelectGunController> self(this);
    // Without an advertisement nothing happens: the chooser stays as it is.
    AdsManager::Instance()->ShowRewardedAd(
        [self] {
            if (SelectGunController* c = self.get()) c->OnGunAdWatched();
        },
        nullptr, nullptr, true);
}

void SelectGunController::OnGunAdWatched() {
    const std::string id = ShownGunId();
    // Empty when nothing was built or the model is gone; the current gun is then left unchanged.
    if (id.empty()) return;
    PlayerCounters::currentGunId() = id;
    PlayerCounters::SetCurrentGunId(id);
    // A gun paid for with an advertisement is kept even if the game is closed at once.
    engine::Prefs::Save();
    SetShown(btnSelectGun, false);
    if (engine::Text* t = guideText.get()) t->text = kSelectedText;
}
