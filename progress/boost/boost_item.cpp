/*
 * Runs a boost button from label to reward. OnEnable sets up the label, the mark and the click
 * listener; OnClick asks for the advertisement, and its reward calls Activate. The boost itself
 * lives as a flag in the current LevelController, and FlagOf gives IsOn and Activate the same flag
 * for a type. The callbacks hold a Handle instead of this, since they can run after the item is
 * gone.
 */
#include "progress/boost/boost_item.h"

#include <charconv>

#include "engine/services/analytics_sink.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "services/ads/ads_manager.h"

namespace {

// The factors the level applies for each boost.
constexpr double kHealthFactor = 2;
constexpr double kSpeedDownFactor = 0.8;
constexpr double kSpeedUpFactor = 2;

// The number's shortest text: 2, 0.8.
std::string Factor(double value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the end pointer bounds the string; on an error the
    // text is empty.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Points into the session, so it is valid only while the session lives. A value outside the enum
// gives null, which both callers check.
bool* FlagOf(LevelController& session, BoostType type) {
    switch (type) {
        case BoostType::Health: return &session.isBoostHealth;
        case BoostType::SpeedDown: return &session.isBoostSpeedDown;
        case BoostType::SpeedUp: return &session.isBoostSpeedUp;
        case BoostType::GhostTap: return &session.isGhostTapping;
    }
    return nullptr;
}

}  // namespace

std::string BoostItem::InfoText(BoostType type) {
    switch (type) {
        case BoostType::Health: return "x" + Factor(kHealthFactor);
        case BoostType::SpeedDown: return "x" + Factor(kSpeedDownFactor);
        case BoostType::SpeedUp: return "x" + Factor(kSpeedUpFactor);
        case BoostType::GhostTap: break;
    }
    return {};
}

bool BoostItem::IsOn(BoostType type) {
    LevelController* session = LevelController::ins.get();
    const bool* flag = session ? FlagOf(*session, type) : nullptr;
    return flag && *flag;
}

void BoostItem::OnEnable() {
    // Later enables stop here; otherwise each would add another listener and one click would run
    // OnClick several times.
    if (bound_) return;
    bound_ = true;
    if (boostType != BoostType::GhostTap)
        if (engine::Text* info = txtInfo.get()) info->text = InfoText(boostType);
    // Only ever switches the mark on; when the boost is off the mark stays as it was set up.
    if (IsOn(boostType)) SetInUse(true);
    if (auto* button = object()->GetComponent<engine::Button>()) {
        engine::Handle<BoostItem> self(this);
        button->onClick.AddListener([self] {
            if (BoostItem* item = self.get()) item->OnClick();
        });
    }
}

void BoostItem::SetInUse(bool on) {
    if (engine::Object* mark = gInUse.get()) mark->SetActive(on);
}

void BoostItem::OnClick() {
    engine::Handle<BoostItem> self(this);
    // No reward: the mark says whether the boost is on, which an earlier ad may have done.
    auto hide = [self] {
        if (BoostItem* item = self.get()) item->SetInUse(IsOn(item->boostType));
    };
    AdsManager::Instance()->ShowRewardedAd(
        [self] {
            if (BoostItem* item = self.get()) item->Activate();
        },
        hide, hide, true);
}

void BoostItem::Activate() {
    SetInUse(true);
    LevelController* session = LevelController::ins.get();
    // Without a session no flag is set and no event is sent.
    if (!session) return;
    if (bool* flag = FlagOf(*session, boostType)) *flag = true;
    const auto song = session->GetCurrentSong();
    // For a health boost with no current song the event is "BoostItem:Health:", with nothing after
    // the last colon.
    engine::AnalyticsSink::Get().Design("BoostItem:" + std::string(BoostTypeName(boostType)) + ":" +
                                        (song ? song->id : std::string()));
}
