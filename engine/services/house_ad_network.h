#pragma once
// Our own ads where no ad network exists: house ads that load after a short
// delay, fill at a set rate and run for a set length on a full-screen panel
// with a countdown and a close button. Each one shows the next of the
// promotions the game handed over (the banner steps through them on its own);
// without any, a plain card says "Advertisement". Tests script what the next
// loads do.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/services/ad_network.h"
#include "engine/services/call_queue.h"

namespace engine {

class HouseAdNetwork : public AdNetwork {
public:
    struct Settings {
        float loadDelaySeconds = 0.5f;
        float fillRate = 1.0f;  // chance (0..1) that a load fills
        float adSeconds = 5.0f;  // how long a full-screen ad runs
        AdReward reward;
        uint32_t seed = 1;  // for the fill draws
        // Whether an ad closes itself at its end; unset, only headless runs do
        // (in a window the player closes it).
        std::optional<bool> closesItself;
    };

    // What a load comes back with.
    enum class Outcome { Filled, NoFill, FailToShow };

    HouseAdNetwork();
    explicit HouseAdNetwork(Settings settings);

    void Load(AdFormat format, std::function<void(bool filled, const std::string& error)> done = {}) override;
    bool IsReady(AdFormat format) const override;
    void Show(AdFormat format, AdCallbacks callbacks) override;
    bool isShowing() const override { return showing_.has_value(); }
    void ShowBanner(BannerPosition position = BannerPosition::Bottom) override;
    void HideBanner() override;
    bool bannerVisible() const override { return bannerVisible_; }
    BannerSize bannerSize() const override;
    void Update() override;
    void Draw() override;
    void HandleEvent(const SDL_Event& e) override;
    void SetPromotions(std::vector<AdPromotion> promotions) override;
    const std::vector<AdPromotion>& promotions() const { return promotions_; }
    // The promotion on the full-screen ad now showing, or on the banner; null for the plain card.
    const AdPromotion* shownPromotion() const;
    const AdPromotion* bannerPromotion() const;

    // The next loads come back with these, in order, before the fill rate decides again.
    void ScriptNext(Outcome outcome) { script_.push_back(outcome); }
    // Ends the ad on screen as its close button does.
    void Close();
    // Seconds the ad on screen has run; 0 when none.
    float showSeconds() const { return showing_ ? showing_->elapsed : 0; }
    const Settings& settings() const { return settings_; }

    // Where the close button and the banner strip are, in output pixels.
    static Rect CloseButtonRect();
    static Rect BannerRect(BannerPosition position);

private:
    using LoadDone = std::function<void(bool, const std::string&)>;
    struct Slot {
        enum class State { Empty, Loading, Ready } state = State::Empty;
        float timeLeft = 0;
        bool failToShow = false;
        std::vector<LoadDone> waiting;
    };
    struct Showing {
        AdFormat format;
        AdCallbacks callbacks;
        float elapsed = 0;
        int promotion = -1;
    };
    struct PendingShow {
        AdFormat format;
        AdCallbacks callbacks;
    };

    Slot& SlotFor(AdFormat format) { return slots_[static_cast<size_t>(format)]; }
    void StartLoad(Slot& slot);
    void ResolveLoad(AdFormat format, Slot& slot);
    void BeginShow(AdFormat format, AdCallbacks callbacks);
    void Finish();
    void Fail(AdCallbacks& callbacks, const std::string& error);
    bool closesItself() const;
    // The next promotion in turn, or -1 without any.
    int NextPromotion(size_t& turn) const;
    // How much of its length the ad on screen has run (0..1), and the line that says so.
    float ShownPart() const;
    std::string CountdownLine() const;
    void DrawPlainCard() const;
    void DrawPromotionCard(const AdPromotion& promotion) const;
    void DrawBanner(Rect strip) const;

    Settings settings_;
    std::array<Slot, 4> slots_;  // the full-screen formats
    std::optional<Showing> showing_;
    std::optional<PendingShow> pending_;
    std::deque<Outcome> script_;
    std::mt19937 rng_;
    CallQueue answers_;
    bool bannerVisible_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    std::vector<AdPromotion> promotions_;
    size_t fullScreenTurn_ = 0;
    size_t bannerTurn_ = 0;
    int bannerPromotion_ = -1;
};

}  // namespace engine
