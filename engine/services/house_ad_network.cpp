#include "engine/services/house_ad_network.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/services/overlay_text.h"
#include "engine/time/time.h"

namespace engine {

namespace {

float Unit() { return OverlayText::Unit(); }
int TextSize(float px) { return OverlayText::TextSize(px); }

const Color kShade(0.05f, 0.05f, 0.08f, 0.97f);
const Color kCard(0.18f, 0.2f, 0.28f, 1);
const Color kAccent(0.98f, 0.75f, 0.2f, 1);
const Color kButton(0.32f, 0.32f, 0.38f, 1);
const Color kBanner(0.93f, 0.93f, 0.88f, 1);
const Color kBannerEdge(0.6f, 0.6f, 0.55f, 1);
const Color kInk(0.12f, 0.12f, 0.14f, 1);

}  // namespace

HouseAdNetwork::HouseAdNetwork() : HouseAdNetwork(Settings{}) {}

HouseAdNetwork::HouseAdNetwork(Settings settings) : settings_(std::move(settings)), rng_(settings_.seed) {}

bool HouseAdNetwork::closesItself() const {
    return settings_.closesItself.value_or(Application::isHeadless());
}

void HouseAdNetwork::Load(AdFormat format, std::function<void(bool, const std::string&)> done) {
    if (format == AdFormat::Banner) {
        // House banners are always at hand.
        if (done) answers_.Post([done] { done(true, ""); });
        return;
    }
    Slot& slot = SlotFor(format);
    if (slot.state == Slot::State::Ready) {
        if (done) answers_.Post([done] { done(true, ""); });
        return;
    }
    if (done) slot.waiting.push_back(std::move(done));
    if (slot.state == Slot::State::Empty) StartLoad(slot);
}

bool HouseAdNetwork::IsReady(AdFormat format) const {
    if (format == AdFormat::Banner) return true;
    return slots_[static_cast<size_t>(format)].state == Slot::State::Ready;
}

void HouseAdNetwork::StartLoad(Slot& slot) {
    slot.state = Slot::State::Loading;
    slot.timeLeft = std::max(0.0f, settings_.loadDelaySeconds);
    slot.failToShow = false;
}

void HouseAdNetwork::ResolveLoad(AdFormat format, Slot& slot) {
    Outcome outcome;
    if (!script_.empty()) {
        outcome = script_.front();
        script_.pop_front();
    } else {
        std::uniform_real_distribution<float> draw(0.0f, 1.0f);
        outcome = draw(rng_) < settings_.fillRate ? Outcome::Filled : Outcome::NoFill;
    }
    auto waiting = std::move(slot.waiting);
    slot.waiting.clear();
    const bool filled = outcome != Outcome::NoFill;
    if (filled) {
        slot.state = Slot::State::Ready;
        slot.failToShow = outcome == Outcome::FailToShow;
    } else {
        slot.state = Slot::State::Empty;
        Log::Info(std::string("House ad did not fill: ") + AdFormatName(format));
    }
    const std::string error = filled ? "" : "No fill";
    for (auto& done : waiting) answers_.Post([done, filled, error] { done(filled, error); });
    if (pending_ && pending_->format == format) {
        PendingShow p = std::move(*pending_);
        pending_.reset();
        if (filled) {
            BeginShow(format, std::move(p.callbacks));
        } else {
            Fail(p.callbacks, error);
        }
    }
}

void HouseAdNetwork::Show(AdFormat format, AdCallbacks callbacks) {
    if (format == AdFormat::Banner) {
        Fail(callbacks, "Banners show with ShowBanner");
        return;
    }
    if (showing_ || pending_) {
        Fail(callbacks, "An ad is already showing");
        return;
    }
    Slot& slot = SlotFor(format);
    if (slot.state == Slot::State::Ready) {
        BeginShow(format, std::move(callbacks));
        return;
    }
    pending_ = PendingShow{format, std::move(callbacks)};
    if (slot.state == Slot::State::Empty) StartLoad(slot);
}

void HouseAdNetwork::BeginShow(AdFormat format, AdCallbacks callbacks) {
    Slot& slot = SlotFor(format);
    const bool failToShow = slot.failToShow;
    slot.state = Slot::State::Empty;
    slot.failToShow = false;
    if (failToShow) {
        Log::Warning(std::string("House ad could not be shown: ") + AdFormatName(format));
        Fail(callbacks, "The ad could not be shown");
        return;
    }
    Log::Info(std::string("House ad showing: ") + AdFormatName(format));
    showing_ = Showing{format, std::move(callbacks), 0};
}

void HouseAdNetwork::Fail(AdCallbacks& callbacks, const std::string& error) {
    if (callbacks.onFailed) answers_.Post([fn = std::move(callbacks.onFailed), error] { fn(error); });
    callbacks = {};
}

void HouseAdNetwork::Close() {
    if (showing_) Finish();
}

void HouseAdNetwork::Finish() {
    // The show is gone before anything is told, so a second close finds nothing.
    Showing s = std::move(*showing_);
    showing_.reset();
    const bool watched = s.elapsed >= settings_.adSeconds;
    AdCallbacks& cb = s.callbacks;
    if (IsRewardedFormat(s.format) && !watched) {
        Log::Info(std::string("House ad skipped: ") + AdFormatName(s.format));
        if (cb.onSkipped) answers_.Post(std::move(cb.onSkipped));
        return;
    }
    Log::Info(std::string("House ad closed: ") + AdFormatName(s.format));
    if (IsRewardedFormat(s.format) && cb.onRewarded)
        answers_.Post([fn = std::move(cb.onRewarded), reward = settings_.reward] { fn(reward); });
    if (cb.onClosed) answers_.Post(std::move(cb.onClosed));
}

void HouseAdNetwork::ShowBanner(BannerPosition position) {
    bannerVisible_ = true;
    bannerPosition_ = position;
}

void HouseAdNetwork::HideBanner() { bannerVisible_ = false; }

BannerSize HouseAdNetwork::bannerSize() const {
    const Rect r = BannerRect(bannerPosition_);
    return {static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
}

void HouseAdNetwork::Update() {
    // Ads run on real time: the game is often paused under them.
    const float dt = Time::unscaledDeltaTime();
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.state != Slot::State::Loading) continue;
        slot.timeLeft -= dt;
        if (slot.timeLeft <= 0) ResolveLoad(static_cast<AdFormat>(i), slot);
    }
    if (showing_) {
        showing_->elapsed += dt;
        if (showing_->elapsed >= settings_.adSeconds && closesItself()) Finish();
    }
    answers_.Run();
}

Rect HouseAdNetwork::CloseButtonRect() {
    const float u = Unit(), size = 56 * u, margin = 16 * u;
    return {static_cast<float>(Graphics::width()) - margin - size, margin, size, size};
}

Rect HouseAdNetwork::BannerRect(BannerPosition position) {
    const float h = 50 * Unit(), w = static_cast<float>(Graphics::width());
    const float y = position == BannerPosition::Top ? 0 : static_cast<float>(Graphics::height()) - h;
    return {0, y, w, h};
}

void HouseAdNetwork::Draw() {
    const float u = Unit(), W = static_cast<float>(Graphics::width()), H = static_cast<float>(Graphics::height());
    if (bannerVisible_ && !showing_) {
        Rect r = BannerRect(bannerPosition_);
        Graphics::FillRect(r, kBanner);
        const float edgeY = bannerPosition_ == BannerPosition::Top ? r.y + r.h - 2 * u : r.y;
        Graphics::FillRect({r.x, edgeY, r.w, 2 * u}, kBannerEdge);
        OverlayText::Draw("Advertisement", {W * 0.5f, r.y + r.h * 0.5f - 12 * u}, TextSize(20), kInk,
                          OverlayText::Align::Center);
    }
    if (!showing_) return;
    Graphics::FillRect({0, 0, W, H}, kShade);
    const Rect card{40 * u, H * 0.3f, W - 80 * u, H * 0.4f};
    Graphics::FillRect(card, kCard);
    OverlayText::Draw("Advertisement", {W * 0.5f, card.y + 40 * u}, TextSize(40), Color::White(),
                      OverlayText::Align::Center);

    const float length = std::max(settings_.adSeconds, 0.001f);
    const float done = Clamp01(showing_->elapsed / length);
    const int left = static_cast<int>(std::ceil(std::max(0.0f, settings_.adSeconds - showing_->elapsed)));
    const bool rewarded = IsRewardedFormat(showing_->format);
    std::string line;
    if (left > 0) {
        line = (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
    } else {
        line = rewarded ? "Reward earned" : "Thanks for watching";
    }
    OverlayText::Draw(line, {W * 0.5f, card.y + card.h * 0.5f}, TextSize(28), kAccent, OverlayText::Align::Center);
    const Rect bar{card.x + 30 * u, card.y + card.h - 50 * u, card.w - 60 * u, 12 * u};
    Graphics::FillRect(bar, kButton);
    Graphics::FillRect({bar.x, bar.y, bar.w * done, bar.h}, kAccent);

    const Rect close = CloseButtonRect();
    Graphics::FillRect(close, kButton);
    OverlayText::Draw("X", {close.x + close.w * 0.5f, close.y + close.h * 0.5f - 18 * u}, TextSize(32),
                      Color::White(), OverlayText::Align::Center);
}

void HouseAdNetwork::HandleEvent(const SDL_Event& e) {
    if (!showing_) return;
    if (e.type == SDL_KEYDOWN) {
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) Close();
        return;
    }
    if (const auto p = OverlayText::PressPoint(e); p && CloseButtonRect().Contains(*p)) Close();
}

}  // namespace engine
