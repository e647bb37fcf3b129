#pragma once
// An ad network that does only what the test tells it, an analytics sink that
// writes down what reached it, and a headless app with the advertisement
// manager over them.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ad_network.h"
#include "engine/services/analytics_sink.h"
#include "engine/time/time.h"
#include "services/ads/ads_manager.h"
#include "services/banner_area.h"
#include "tests/foundation/session_fixture.h"
#include "ui/kit/alpha_loading.h"

// Loads wait for AnswerLoads; a show stays up until the test answers it, and
// the test may answer as often and in whatever order it likes.
class ScriptedAds : public engine::AdNetwork {
public:
    using LoadDone = std::function<void(bool, const std::string&)>;
    struct Show {
        engine::AdFormat format;
        engine::AdCallbacks callbacks;
    };

    std::set<engine::AdFormat> ready;
    std::map<engine::AdFormat, int> loads;
    std::map<engine::AdFormat, std::vector<LoadDone>> pendingLoads;
    std::vector<Show> shows;
    bool showing = false;
    bool banner = false;
    engine::BannerSize size{540, 54};

    void Load(engine::AdFormat format, LoadDone done) override {
        ++loads[format];
        if (done) pendingLoads[format].push_back(std::move(done));
    }
    // Every waiting load of the format comes back; filled ones are ready.
    void AnswerLoads(engine::AdFormat format, bool filled, const std::string& error = "No fill") {
        auto waiting = std::move(pendingLoads[format]);
        pendingLoads[format].clear();
        if (filled) ready.insert(format);
        for (auto& done : waiting) done(filled, filled ? "" : error);
    }
    void AnswerAllLoads(bool filled) {
        for (auto format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded,
                            engine::AdFormat::RewardedInterstitial, engine::AdFormat::Banner})
            AnswerLoads(format, filled);
    }
    bool IsReady(engine::AdFormat format) const override { return ready.count(format) > 0; }
    void Show(engine::AdFormat format, engine::AdCallbacks callbacks) override {
        ready.erase(format);
        shows.push_back({format, std::move(callbacks)});
        showing = true;
    }
    bool isShowing() const override { return showing; }
    void ShowBanner(engine::BannerPosition) override { banner = true; }
    void HideBanner() override { banner = false; }
    bool bannerVisible() const override { return banner; }
    engine::BannerSize bannerSize() const override { return size; }

    // Answers for the last show; they may come again and again.
    engine::AdCallbacks& last() { return shows.back().callbacks; }
    void Close() {
        showing = false;
        if (last().onClosed) last().onClosed();
    }
    void Reward() {
        if (last().onRewarded) last().onRewarded(engine::AdReward{});
    }
    void Skip() {
        showing = false;
        if (last().onSkipped) last().onSkipped();
    }
    void Fail(const std::string& error = "could not show") {
        showing = false;
        if (last().onFailed) last().onFailed(error);
    }
};

// What reached analytics, one line per event.
class RecordingSink : public engine::AnalyticsSink {
public:
    std::vector<std::string> lines;
    void Design(std::string_view id, std::optional<double> value) override {
        lines.push_back("design " + std::string(id) + (value ? " " + std::to_string(static_cast<int>(*value)) : ""));
    }
    void Progression(engine::ProgressionStatus, std::string_view, std::string_view, std::string_view,
                     std::optional<double>) override {}
    void Ad(engine::AdAction action, engine::AdFormat format, std::string_view placement) override {
        lines.push_back(std::string("ad ") + engine::AdActionName(action) + " " + engine::AdFormatName(format) + " " +
                        std::string(placement));
    }
    bool Has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

// What the caller heard from one request.
struct Heard {
    std::vector<bool> shown;
    int closed = 0;
    int rewarded = 0, failed = 0, skipped = 0;
    int outcomes() const { return rewarded + failed + skipped; }
};

class AdsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        UseNetworks(false);
    }

    // A fresh scripted network (and a second one when asked) and a fresh sink;
    // the manager made after this sees them.
    void UseNetworks(bool withSecond) {
        auto owned = std::make_unique<ScriptedAds>();
        net = owned.get();
        engine::AdNetwork::Set(std::move(owned));
        second = nullptr;
        if (withSecond) {
            auto other = std::make_unique<ScriptedAds>();
            second = other.get();
            engine::AdNetwork::SetFallback(std::move(other));
        }
        BannerArea::heightDevideWidth = 0;
        auto sink = std::make_unique<RecordingSink>();
        analytics = sink.get();
        engine::AnalyticsSink::Set(std::move(sink));
    }
    // The app started again from its first frame, statics at their defaults.
    void Fresh(bool withSecond = false) {
        Restart();
        ResetStatics();
        UseNetworks(withSecond);
        heard = {};
    }

    // The manager up and its start answered: the loads of the formats named
    // fill, the others do not (a banner always fills).
    AdsManager* BootWith(const std::set<engine::AdFormat>& primaryFills,
                         const std::set<engine::AdFormat>& secondFills = {}) {
        AdsManager* ads = AdsManager::Instance();
        Step();
        auto answer = [](ScriptedAds* n, const std::set<engine::AdFormat>& fills) {
            for (auto format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded,
                                engine::AdFormat::RewardedInterstitial, engine::AdFormat::Banner})
                n->AnswerLoads(format, format == engine::AdFormat::Banner || fills.count(format) > 0);
        };
        answer(net, primaryFills);
        if (second) answer(second, secondFills);
        Step();
        return ads;
    }
    AdsManager* Boot(bool filled = true) {
        if (!filled) return BootWith({});
        const std::set<engine::AdFormat> all{engine::AdFormat::Interstitial, engine::AdFormat::Rewarded,
                                             engine::AdFormat::RewardedInterstitial};
        return BootWith(all, all);
    }
    void WaitSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Past the opening seconds in which no interstitial comes.
    void PastTheOpening() {
        const double left = AdsManager::kSecondsAfterReward - engine::Time::realtimeSinceStartup();
        if (left > 0) WaitSeconds(static_cast<float>(left) + 0.1f);
    }

    void Interstitial(bool isMain) {
        AdsManager::Instance()->ShowAdsAndLoading(
            isMain, [this](bool s) { heard.shown.push_back(s); }, [this] { ++heard.closed; });
    }
    void Rewarded(bool hideLoading = true) {
        AdsManager::Instance()->ShowRewardedAd([this] { ++heard.rewarded; }, [this] { ++heard.failed; },
                                               [this] { ++heard.skipped; }, hideLoading);
    }
    void RewardedInterstitial() {
        AdsManager::Instance()->ShowRewardedInterstitialAd([this] { ++heard.rewarded; }, [this] { ++heard.failed; },
                                                           [this] { ++heard.skipped; });
    }
    static bool OverlayShown() { return AlphaLoading::Current() && AlphaLoading::Current()->isShown(); }

    ScriptedAds* net = nullptr;
    ScriptedAds* second = nullptr;
    RecordingSink* analytics = nullptr;
    Heard heard;
};
