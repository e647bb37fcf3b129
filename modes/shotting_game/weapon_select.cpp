/*
 * Runs the weapon grid on top of two kinds of saved value: an open flag for each weapon and the id
 * of the one in use. A click, a use or an unlock changes the selected cell or the saved values,
 * then UpdateState rereads them and repaints the active cells. ShowButtons works from the flags
 * UpdateState leaves on the cell, so it has to run after it.
 */
#include "modes/shotting_game/weapon_select.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/services/analytics_sink.h"
#include "engine/ui/text.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/toast_manager.h"

namespace {

void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* x = o.get()) x->SetActive(shown);
}

}  // namespace

void WeaponSelectCell::Init(WeaponSelect* owner, engine::Object* model) {
    BGSelect = owner;
    weaponModel = model;
}

void WeaponSelectCell::OnClick() {
    if (WeaponSelect* owner = BGSelect.get()) owner->OnCellClick(this);
}

std::string WeaponSelectCell::GetId() const {
    const engine::Object* model = weaponModel.get();
    return model ? model->name() : std::string();
}

std::string WeaponSelectCell::GetDisplayName() const { return WeaponSelect::DisplayName(GetId()); }

void WeaponSelectCell::UpdateStatus(bool locked, bool selectedNow, bool inUse) {
    isLock = locked;
    isSelect = selectedNow;
    isInUse = inUse;
    SetShown(gLock, locked);
    SetShown(gSelect, selectedNow);
    SetShown(gInUse, inUse);
}

std::string WeaponSelect::DisplayName(const std::string& id) {
    std::string name = id;
    std::replace(name.begin(), name.end(), '-', ' ');
    return name;
}

bool WeaponSelect::IsUnlocked(const std::string& id) { return engine::Prefs::GetInt(kUnlockKey + id, 0) == 1; }

// The first live cell's id is only the default for a missing key. A stored id that matches no cell
// is returned as it is, and then no cell shows as in use.
std::string WeaponSelect::InUseId() const {
    for (const auto& c : cells)
        if (const WeaponSelectCell* cell = c.get()) return engine::Prefs::GetString(kInUseKey, cell->GetId());
    return engine::Prefs::GetString(kInUseKey, "");
}

void WeaponSelect::Open() {
    object()->SetActive(true);
    // Later openings only show the screen again; the default unlocks and the first pick happen
    // once per component.
    if (initialised_) return;
    initialised_ = true;
    // Written before UpdateState reads the flags, or the starting weapons would show as locked.
    for (const std::string& id : listDefault) engine::Prefs::SetInt(kUnlockKey + id, 1);
    UpdateState();
    // UpdateState has filled an empty selection with the cell in use. Passing it through
    // OnWeaponUse also stores its id if the weapon is open, so a first-cell default becomes a
    // saved choice.
    if (WeaponSelectCell* cell = selected.get()) {
        OnCellClick(cell);
        OnWeaponUse(cell);
    }
}

void WeaponSelect::Close() {
    object()->SetActive(false);
    AdsManager::Instance()->ShowAdsAndLoading(false, nullptr, nullptr);
}

void WeaponSelect::UpdateState() {
    const std::string inUse = InUseId();
    for (const auto& c : cells) {
        WeaponSelectCell* cell = c.get();
        // An inactive cell keeps its old flags and cannot become the selection here.
        if (!cell || !cell->object()->activeSelf()) continue;
        const std::string id = cell->GetId();
        const WeaponSelectCell* picked = selected.get();
        const bool isInUse = id == inUse;
        cell->UpdateStatus(!IsUnlocked(id), picked && picked->GetId() == id, isInUse);
        // Fills only an empty selection, so a cell the player picked is not replaced by the one in
        // use.
        if (!selected && isInUse) selected = cell;
    }
}

void WeaponSelect::OnCellClick(WeaponSelectCell* cell) {
    if (!cell) return;
    // The click picks the cell, so its buttons act on it.
    selected = cell;
    UpdateState();
    ShowButtons(cell);
    if (engine::Text* t = tName.get()) t->text = cell->GetDisplayName();
    // A price only for a weapon bought with coins; an advertisement opens the others.
    if (engine::Text* t = tCoinNumber.get()) t->text = cell->coin > 0 ? std::to_string(cell->coin) + " coins" : "";
}

void WeaponSelect::ShowButtons(const WeaponSelectCell* cell) {
    // At most one button shows: locked with coin 0 gives the advertisement, locked with coin 50
    // gives coins, open but not in use gives use, and the weapon in use gives none.
    const bool locked = cell->isLock;
    SetShown(gButtonUnlockAds, locked && cell->coin < 1);
    SetShown(gButtonUnlockCoin, locked && cell->coin > 0);
    SetShown(gButtonUse, !locked && !cell->isInUse);
}

void WeaponSelect::OnWeaponUse(WeaponSelectCell* cell) {
    if (cell) selected = cell;
    WeaponSelectCell* target = selected.get();
    if (!target) return;
    // A locked weapon is never taken into use; it only shows how to open it.
    if (IsUnlocked(target->GetId())) engine::Prefs::SetString(kInUseKey, target->GetId());
    UpdateState();
    ShowButtons(target);
}

void WeaponSelect::OnPreviewUse() {
    WeaponSelectCell* cell = selected.get();
    if (!cell) return;
    OnWeaponUse(cell);
    engine::AnalyticsSink::Get().Design("Game:WeaponSelect:" + cell->GetId(), 1);
}

void WeaponSelect::OnPreviewUnlockWithAds() {
    // The advertisement's callback comes later, so it holds a handle and does nothing if the
    // screen is gone. The null cell it passes stands for the cell selected at that moment.
    engine::Handle<WeaponSelect> self(this);
    AdsManager::Instance()->ShowRewardedAd(
        [self] {
            if (WeaponSelect* w = self.get()) w->OnCellUnlock(nullptr, true);
        },
        [] { ToastManager::Instance()->showToast(kNoAdsText); }, nullptr, true);
}

void WeaponSelect::OnCellUnlock(WeaponSelectCell* cell, bool use) {
    WeaponSelectCell* target = cell ? cell : selected.get();
    if (!target) return;
    // The flag comes before OnWeaponUse, which takes only an open weapon into use.
    engine::Prefs::SetInt(kUnlockKey + target->GetId(), 1);
    // Paid for with an advertisement: kept even if the game is closed at once.
    engine::Prefs::Save();
    if (use) OnWeaponUse(target);
    else UpdateState();
    engine::AnalyticsSink::Get().Design("Game:WeaponUnlock:" + target->GetId(), 1);
}

engine::Object* WeaponSelect::GetWeapon() const {
    if (const WeaponSelectCell* cell = selected.get()) return cell->weaponModel.get();
    // Nothing is selected until the screen has been opened or a cell clicked, so the saved id is
    // looked up among the active cells; null when none matches.
    const std::string inUse = InUseId();
    for (const auto& c : cells)
        if (const WeaponSelectCell* cell = c.get(); cell && cell->object()->activeSelf() && cell->GetId() == inUse)
            return cell->weaponModel.get();
    return nullptr;
}
