#pragma once
// The held-weapon screen: a grid of weapons a character can carry, each
// locked or open, one in use. A weapon opens with a rewarded advertisement
// (or, one day, coins); some are open from the start. Clicking a cell picks
// it for the buttons: use, unlock by advertisement, unlock by coins.
//
// Keys: "UnlockWeapon" + id = 1 for an open weapon; "InUseWeapon" the id in
// use (none stored: the first cell's). A weapon id is its model's name, and
// its name on screen has every "-" read as a blank.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class WeaponSelect;

class WeaponSelectCell : public engine::Component {
public:
    engine::Handle<WeaponSelect> BGSelect;
    engine::Handle<engine::Object> gLock, gSelect, gInUse;
    engine::Handle<engine::Object> weaponModel;
    int coin = 0;  // 0: an advertisement opens it
    bool isLock = true;
    bool isSelect = false;
    bool isInUse = false;

    void Init(WeaponSelect* owner, engine::Object* model);
    void OnClick();
    std::string GetId() const;
    std::string GetDisplayName() const;
    void UpdateStatus(bool locked, bool selected, bool inUse);
};

class WeaponSelect : public engine::Component {
public:
    static constexpr const char* kUnlockKey = "UnlockWeapon";
    static constexpr const char* kInUseKey = "InUseWeapon";
    static constexpr const char* kNoAdsText = "No ads or internet avaiable now! Please try later!";

    std::vector<std::string> listDefault;
    // In display order.
    std::vector<engine::Handle<WeaponSelectCell>> cells;
    engine::Handle<engine::Object> gButtonUse, gButtonUnlockAds, gButtonUnlockCoin;
    engine::Handle<engine::Text> tCoinNumber, tName;
    engine::Handle<WeaponSelectCell> selected;

    // "laser-gun-x" reads "laser gun x".
    static std::string DisplayName(const std::string& id);
    static bool IsUnlocked(const std::string& id);
    // The stored weapon in use, else the first cell's.
    std::string InUseId() const;

    void Open();
    void Close();
    void UpdateState();
    void OnCellClick(WeaponSelectCell* cell);
    void OnWeaponUse(WeaponSelectCell* cell);
    void OnPreviewUse();
    void OnPreviewUnlockWithAds();
    void OnCellUnlock(WeaponSelectCell* cell, bool use);
    void OnUnlockWithCoin() {}
    engine::Object* GetWeapon() const;
    bool isInitialised() const { return initialised_; }

private:
    void ShowButtons(const WeaponSelectCell* cell);
    bool initialised_ = false;
};
