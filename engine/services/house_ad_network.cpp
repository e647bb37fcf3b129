/*
 * Acts as an ad network with its own pictures and words: timed loads, one full-screen show at a
 * time, a banner, and answers to callers. Load or Show starts a slot's timer, Update counts it
 * down, and ResolveLoad settles the outcome and starts a show that was waiting for it. BeginShow
 * uses up the loaded ad, and Finish turns the time watched into a reward, a close or a skip.
 * Callbacks are posted to answers_ and run at the end of Update, so Update has to be called each
 * frame for anything to be answered.
 */
#include "engine/services/house_ad_network.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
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
const Color kNight(0.1f, 0.07f, 0.18f, 1);
const Color kNightShade(0.04f, 0.03f, 0.08f, 0.97f);
const Color kSoftWhite(1, 1, 1, 0.82f);

// A picture of the assets, only where something is drawn: headless runs decode nothing.
TexturePtr Picture(const std::string& path) {
    if (path.empty() || !Graphics::renderer() || !Resources::IsValidPath(path) || !Resources::AssetExists(path))
        return nullptr;
    TexturePtr texture = Texture::Load(path);
    // A fallback texture or an empty one counts as no picture, and callers then draw without it.
    // DrawCovering divides by both sizes, so neither may be zero.
    return texture && !texture->isFallback() && texture->width() > 0 && texture->height() > 0 ? texture : nullptr;
}

// The top corners take one colour and the bottom corners the other; the blend between them comes
// from drawing the quad.
void Gradient(Rect r, Color top, Color bottom) {
    const Vertex q[4] = {{{r.x, r.y}, top, {0, 0}},
                         {{r.x + r.w, r.y}, top, {1, 0}},
                         {{r.x + r.w, r.y + r.h}, bottom, {1, 1}},
                         {{r.x, r.y + r.h}, bottom, {0, 1}}};
    Graphics::DrawQuad(nullptr, q);
}

// The picture covers the rect, cut to its shape about the height kept in view.
void DrawCovering(const Texture& texture, Rect dst, float focusY) {
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // The larger ratio makes the picture reach both sides of the rect, and the rest is cut. A
    // 200x100 picture in a 100x100 rect gets scale = max(0.5, 1) = 1, then uw = 0.5, vh = 1 and u0
    // = 0.25: the middle half of its width shows.
    const float scale = std::max(dst.w / tw, dst.h / th);
    // Kept inside 0..1: the renderer refuses coordinates a rounding outside.
    const float uw = std::min(1.0f, dst.w / (tw * scale)), vh = std::min(1.0f, dst.h / (th * scale));
    const float u0 = std::max(0.0f, (1 - uw) * 0.5f);
    // The part in view is centred on focusY but held inside the picture: with vh = 0.5, a focus of
    // 0.1 would start at -0.15 and is moved to 0. Since vh is at most 1, the upper bound never
    // falls below the lower one.
    const float v0 = std::clamp(Clamp01(focusY) - vh * 0.5f, 0.0f, 1 - vh);
    const Color white = Color::White();
    const Vertex q[4] = {{{dst.x, dst.y}, white, {u0, v0}},
                         {{dst.x + dst.w, dst.y}, white, {u0 + uw, v0}},
                         {{dst.x + dst.w, dst.y + dst.h}, white, {u0 + uw, v0 + vh}},
                         {{dst.x, dst.y + dst.h}, white, {u0, v0 + vh}}};
    Graphics::DrawQuad(&texture, q);
}

void DrawDisc(Vec2 centre, float radius, Color color) {
    constexpr int kSides = 40;
    Vertex v[kSides + 1];
    int index[kSides * 3];
    v[0] = {centre, color, {0, 0}};
    for (int i = 0; i < kSides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSides;
        v[i + 1] = {{centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius}, color, {0, 0}};
        index[i * 3] = 0;
        index[i * 3 + 1] = i + 1;
        // Each triangle joins the centre, v[0], to two neighbouring rim points, which are numbered
        // 1 to 40. The last one is 0, 40, 1: it goes back to the first rim point, because there is
        // no v[41].
        index[i * 3 + 2] = i + 1 == kSides ? 1 : i + 2;
    }
    Graphics::DrawTriangles(nullptr, v, kSides + 1, index, kSides * 3);
}

// A face on a disc with a ring of the accent.
void DrawFace(const std::string& path, Vec2 centre, float radius, Color ring) {
    // The ring is a wider disc of which the dark one leaves only the rim in view. Without a
    // picture the dark disc stays as the face.
    DrawDisc(centre, radius + 4 * Unit(), ring);
    DrawDisc(centre, radius, kNight);
    TexturePtr face = Picture(path);
    if (!face) return;
    const float side = radius * 2;
    DrawCovering(*face, {centre.x - radius, centre.y - radius, side, side}, 0.5f);
}

// The largest size up to the wanted one at which the line fits the width.
int FitSize(const std::string& text, int size, float width) {
    // Renders the text anew for each try, two sizes smaller each time. A size of 10 or less is
    // taken as it is, even when the line is still too wide, and from an odd size the last step
    // lands on 9. A failed render ends the search at the size reached.
    while (size > 10) {
        TexturePtr line = OverlayText::Render(text, size);
        if (!line || static_cast<float>(line->width()) <= width) break;
        size -= 2;
    }
    return size;
}

// A line centred on x, shrunk to fit the width.
void DrawLine(const std::string& text, float x, float y, int size, float width, Color color,
              OverlayText::Align align = OverlayText::Align::Center) {
    OverlayText::Draw(text, {x, y}, FitSize(text, size, width), color, align);
}

// Blank lines are kept, so they take up height on the card. A text ending in a line break gets an
// empty last line, and an empty text gives one empty line, which is why the loop runs while from
// equals the size.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t to = text.find('\n', from);
        lines.push_back(text.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) break;
        from = to + 1;
    }
    return lines;
}

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

HouseAdNetwork::HouseAdNetwork() : HouseAdNetwork(Settings{}) {}

// The seed is read from settings_, since the parameter has been moved from by then. That needs
// settings_ to be declared before rng_ in the class.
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
    // Callers that ask during a load join the same wait, and only an empty slot starts the timer,
    // so a second Load does not set it back. A null callback still starts the load.
    if (done) slot.waiting.push_back(std::move(done));
    if (slot.state == Slot::State::Empty) StartLoad(slot);
}

bool HouseAdNetwork::IsReady(AdFormat format) const {
    if (format == AdFormat::Banner) return true;
    // The format's enum value is the index into slots_; Update turns the index back into a format
    // the same way.
    return slots_[static_cast<size_t>(format)].state == Slot::State::Ready;
}

void HouseAdNetwork::StartLoad(Slot& slot) {
    slot.state = Slot::State::Loading;
    // A negative delay counts as 0. Even then the load is settled by Update and not inside this
    // call.
    slot.timeLeft = std::max(0.0f, settings_.loadDelaySeconds);
    slot.failToShow = false;
}

void HouseAdNetwork::ResolveLoad(AdFormat format, Slot& slot) {
    Outcome outcome;
    // Scripted outcomes go first and draw no random number, so they do not shift the seeded
    // sequence.
    if (!script_.empty()) {
        outcome = script_.front();
        script_.pop_front();
    } else {
        std::uniform_real_distribution<float> draw(0.0f, 1.0f);
        // With a fillRate of 0.7, a draw of 0.65 fills and one of 0.7 does not. A rate of 0 never
        // fills, as no draw is below 0.
        outcome = draw(rng_) < settings_.fillRate ? Outcome::Filled : Outcome::NoFill;
    }
    auto waiting = std::move(slot.waiting);
    // The slot starts its next load with no old callers, so each one is answered once.
    slot.waiting.clear();
    // FailToShow still counts as filled: the load succeeds, the slot reads ready, and the failure
    // only comes out in BeginShow.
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
    // A Show that came before its ad was loaded is taken up here. pending_ is emptied before the
    // show begins, so the two are never set together. Those who called Load were posted above and
    // hear first.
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
    // A show still waiting for its load blocks another one just as a running show does, whatever
    // the format.
    if (showing_ || pending_) {
        Fail(callbacks, "An ad is already showing");
        return;
    }
    Slot& slot = SlotFor(format);
    if (slot.state == Slot::State::Ready) {
        BeginShow(format, std::move(callbacks));
        return;
    }
    // The request is parked until ResolveLoad settles this format. A load already running is used
    // as it is; otherwise one starts now.
    pending_ = PendingShow{format, std::move(callbacks)};
    if (slot.state == Slot::State::Empty) StartLoad(slot);
}

void HouseAdNetwork::BeginShow(AdFormat format, AdCallbacks callbacks) {
    Slot& slot = SlotFor(format);
    // Read before the slot is emptied. One load pays for one show, and a show that fails uses the
    // ad up as well.
    const bool failToShow = slot.failToShow;
    slot.state = Slot::State::Empty;
    slot.failToShow = false;
    if (failToShow) {
        Log::Warning(std::string("House ad could not be shown: ") + AdFormatName(format));
        Fail(callbacks, "The ad could not be shown");
        return;
    }
    Log::Info(std::string("House ad showing: ") + AdFormatName(format));
    // Only a show that really begins takes a turn; a failed one has returned above and leaves the
    // rotation where it was.
    showing_ = Showing{format, std::move(callbacks), 0, NextPromotion(fullScreenTurn_)};
}

void HouseAdNetwork::SetPromotions(std::vector<AdPromotion> promotions) {
    promotions_ = std::move(promotions);
    fullScreenTurn_ = bannerTurn_ = 0;
    // The old index belongs to the old list, so a visible banner gets a new promotion at once.
    // That uses turn 0, and the next time the banner comes up it takes turn 1.
    bannerPromotion_ = bannerVisible_ ? NextPromotion(bannerTurn_) : -1;
}

// Walks the list in a circle: with 3 promotions, turns 0 to 4 give 0, 1, 2, 0, 1. The caller
// passes its own counter, so the banner and the full-screen ads rotate apart. An empty list gives
// -1 and leaves the counter alone.
int HouseAdNetwork::NextPromotion(size_t& turn) const {
    if (promotions_.empty()) return -1;
    const int index = static_cast<int>(turn % promotions_.size());
    ++turn;
    return index;
}

const AdPromotion* HouseAdNetwork::shownPromotion() const {
    // SetPromotions may swap the list during a show, which keeps its old index, so the index is
    // checked against the present size. Null makes Draw fall back to the plain card.
    if (!showing_ || showing_->promotion < 0 || showing_->promotion >= static_cast<int>(promotions_.size())) return nullptr;
    return &promotions_[static_cast<size_t>(showing_->promotion)];
}

const AdPromotion* HouseAdNetwork::bannerPromotion() const {
    if (!bannerVisible_ || bannerPromotion_ < 0 || bannerPromotion_ >= static_cast<int>(promotions_.size())) return nullptr;
    return &promotions_[static_cast<size_t>(bannerPromotion_)];
}

void HouseAdNetwork::Fail(AdCallbacks& callbacks, const std::string& error) {
    if (callbacks.onFailed) answers_.Post([fn = std::move(callbacks.onFailed), error] { fn(error); });
    // The other callbacks are dropped, so a failed request hears onFailed alone and what they had
    // captured is let go.
    callbacks = {};
}

void HouseAdNetwork::Close() {
    // A show still waiting for its load is not touched; it begins later if the load fills.
    if (showing_) Finish();
}

void HouseAdNetwork::Finish() {
    // The show is gone before anything is told, so a second close finds nothing.
    Showing s = std::move(*showing_);
    showing_.reset();
    // What counts is the time run and not who closed the ad: with adSeconds at 5, closing a
    // rewarded ad at 4.9 skips it and closing it at 5.0 pays.
    const bool watched = s.elapsed >= settings_.adSeconds;
    AdCallbacks& cb = s.callbacks;
    // Only rewarded formats can be skipped; closing any other ad early reports onClosed like a
    // full run.
    if (IsRewardedFormat(s.format) && !watched) {
        Log::Info(std::string("House ad skipped: ") + AdFormatName(s.format));
        if (cb.onSkipped) answers_.Post(std::move(cb.onSkipped));
        return;
    }
    Log::Info(std::string("House ad closed: ") + AdFormatName(s.format));
    // Posted ahead of onClosed, and the queue keeps that order, so the caller has the reward
    // before it hears of the close.
    if (IsRewardedFormat(s.format) && cb.onRewarded)
        answers_.Post([fn = std::move(cb.onRewarded), reward = settings_.reward] { fn(reward); });
    if (cb.onClosed) answers_.Post(std::move(cb.onClosed));
}

void HouseAdNetwork::ShowBanner(BannerPosition position) {
    // Each time the banner comes up it shows the next promotion.
    if (!bannerVisible_) bannerPromotion_ = NextPromotion(bannerTurn_);
    bannerVisible_ = true;
    // Asking again while the banner is up only moves it and keeps its promotion.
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
        // A show begun by the loop above already counts this frame's time.
        showing_->elapsed += dt;
        // Unless the ad closes itself, it stays up after its time has run until Close is called.
        if (showing_->elapsed >= settings_.adSeconds && closesItself()) Finish();
    }
    // Comes last so that loads and closes settled above are answered in this same update. What a
    // callback posts waits for the next one.
    answers_.Run();
}

// Drawing and presses share this rect, so the button is hit where it is seen. With u = 1 and a
// width of 540 it starts at x = 540 - 16 - 56 = 468.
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
    // A full-screen ad hides the banner without changing bannerVisible_, so the banner is back as
    // soon as the ad has gone.
    if (bannerVisible_ && !showing_) DrawBanner(BannerRect(bannerPosition_));
    if (!showing_) return;
    if (const AdPromotion* promotion = shownPromotion())
        DrawPromotionCard(*promotion);
    else
        DrawPlainCard();

    const Rect close = CloseButtonRect();
    const float u = Unit();
    Graphics::FillRect(close, kButton);
    OverlayText::Draw("X", {close.x + close.w * 0.5f, close.y + close.h * 0.5f - 18 * u}, TextSize(32),
                      Color::White(), OverlayText::Align::Center);
}

void HouseAdNetwork::DrawBanner(Rect r) const {
    const float u = Unit(), W = static_cast<float>(Graphics::width());
    const AdPromotion* promotion = bannerPromotion();
    if (!promotion) {
        Graphics::FillRect(r, kBanner);
        // The line lies on the side facing the game: the foot of a top banner, the head of a
        // bottom one.
        const float edgeY = bannerPosition_ == BannerPosition::Top ? r.y + r.h - 2 * u : r.y;
        Graphics::FillRect({r.x, edgeY, r.w, 2 * u}, kBannerEdge);
        OverlayText::Draw("Advertisement", {W * 0.5f, r.y + r.h * 0.5f - 12 * u}, TextSize(20), kInk,
                          OverlayText::Align::Center);
        return;
    }
    // A strip of the promotion: its face, its name and what it is, and its call.
    Gradient(r, Darker(promotion->accent, 0.45f), kNight);
    const float edgeY = bannerPosition_ == BannerPosition::Top ? r.y + r.h - 3 * u : r.y;
    Graphics::FillRect({r.x, edgeY, r.w, 3 * u}, promotion->accent);
    float x = r.x + 10 * u;
    if (!promotion->faces.empty()) {
        DrawFace(promotion->faces.front(), {x + 19 * u, r.y + r.h * 0.5f}, 17 * u, promotion->accent);
        x += 46 * u;
    }
    const float pillW = promotion->action.empty() ? 0 : 132 * u;
    // What the face and the button leave for the words. With u = 1, a width of 540 and both
    // present, x is 56 and textW = 540 - 56 - 132 - 16 = 336; DrawLine shrinks longer text to fit.
    const float textW = r.x + r.w - x - pillW - 16 * u;
    DrawLine(promotion->title, x, r.y + 5 * u, TextSize(19), textW, Color::White(), OverlayText::Align::Left);
    DrawLine(promotion->kicker, x, r.y + 28 * u, TextSize(13), textW, promotion->accent, OverlayText::Align::Left);
    if (pillW > 0) {
        const Rect pill{r.x + r.w - pillW - 8 * u, r.y + 9 * u, pillW, r.h - 18 * u};
        Graphics::FillRect(pill, promotion->accent);
        DrawLine(promotion->action, pill.x + pill.w * 0.5f, pill.y + 5 * u, TextSize(15), pill.w - 10 * u, kNight);
    }
}

// Needs a running show, as CountdownLine does; Draw checks for one first. The floor of 0.001 keeps
// an adSeconds of 0 from dividing by zero.
float HouseAdNetwork::ShownPart() const {
    return Clamp01(showing_->elapsed / std::max(settings_.adSeconds, 0.001f));
}

std::string HouseAdNetwork::CountdownLine() const {
    // Rounded up, so it reaches 0 only when the full time has run: with adSeconds at 5 and 4.2
    // elapsed, 0.8 is left and 1 is shown. "Reward earned" thus appears just when a close would
    // pay the reward.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, settings_.adSeconds - showing_->elapsed)));
    const bool rewarded = IsRewardedFormat(showing_->format);
    if (left > 0) return (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
    return rewarded ? "Reward earned" : "Thanks for watching";
}

void HouseAdNetwork::DrawPlainCard() const {
    const float u = Unit(), W = static_cast<float>(Graphics::width()), H = static_cast<float>(Graphics::height());
    Graphics::FillRect({0, 0, W, H}, kShade);
    const Rect card{40 * u, H * 0.3f, W - 80 * u, H * 0.4f};
    Graphics::FillRect(card, kCard);
    OverlayText::Draw("Advertisement", {W * 0.5f, card.y + 40 * u}, TextSize(40), Color::White(),
                      OverlayText::Align::Center);

    const float done = ShownPart();
    OverlayText::Draw(CountdownLine(), {W * 0.5f, card.y + card.h * 0.5f}, TextSize(28), kAccent, OverlayText::Align::Center);
    const Rect bar{card.x + 30 * u, card.y + card.h - 50 * u, card.w - 60 * u, 12 * u};
    Graphics::FillRect(bar, kButton);
    Graphics::FillRect({bar.x, bar.y, bar.w * done, bar.h}, kAccent);
}

void HouseAdNetwork::DrawPromotionCard(const AdPromotion& p) const {
    const float u = Unit(), W = static_cast<float>(Graphics::width()), H = static_cast<float>(Graphics::height());
    Graphics::FillRect({0, 0, W, H}, kNightShade);
    OverlayText::Draw("Ad", {18 * u, 28 * u}, TextSize(18), kSoftWhite);

    // The card, in the middle of what the close button and the countdown leave.
    const float cardH = std::min(700 * u, H - 230 * u);
    const Rect card{28 * u, std::max(90 * u, (H - cardH) * 0.5f - 30 * u), W - 56 * u, cardH};
    Graphics::FillRect({card.x - 3 * u, card.y - 3 * u, card.w + 6 * u, card.h + 6 * u}, p.accent);
    Graphics::FillRect(card, kNight);

    // The art across the top, darkening into the card where the words start.
    const Rect art{card.x, card.y, card.w, std::round(card.h * 0.52f)};
    if (TexturePtr picture = Picture(p.picture))
        DrawCovering(*picture, art, p.pictureFocusY);
    else
        Gradient(art, Darker(p.accent, 0.8f), kNight);
    // Fades in the card's own colour from alpha 0, so only the opacity changes on the way down.
    // The extra pixel covers the seam between art and card.
    Gradient({art.x, art.y + art.h * 0.55f, art.w, art.h * 0.45f + 1}, Color(kNight.r, kNight.g, kNight.b, 0), kNight);

    // The faces over the art's foot.
    float y = art.y + art.h;
    if (!p.faces.empty()) {
        const size_t count = std::min<size_t>(p.faces.size(), 3);
        const float radius = 56 * u, gap = 22 * u;
        // Three faces with u = 1 take 3 * 112 + 2 * 22 = 380, so at a width of 540 the first
        // centre is at 270 - 190 + 56 = 136. count is at least 1 here, so count - 1 cannot wrap.
        const float rowW = static_cast<float>(count) * radius * 2 + static_cast<float>(count - 1) * gap;
        float cx = W * 0.5f - rowW * 0.5f + radius;
        // The centre is 24 units above the art's foot and the radius is 56, so the faces lie
        // across the edge and the words start below them.
        const float cy = art.y + art.h - 24 * u;
        for (size_t i = 0; i < count; ++i, cx += radius * 2 + gap) DrawFace(p.faces[i], {cx, cy}, radius, p.accent);
        y = cy + radius + 14 * u;
    } else {
        y += 18 * u;
    }

    const float textW = card.w - 48 * u;
    DrawLine(p.kicker, W * 0.5f, y, TextSize(20), textW, p.accent);
    y += 34 * u;
    DrawLine(p.title, W * 0.5f, y, TextSize(40), textW, Color::White());
    y += 58 * u;
    for (const std::string& line : Lines(p.body)) {
        DrawLine(line, W * 0.5f, y, TextSize(21), textW, kSoftWhite);
        y += 30 * u;
    }

    if (!p.action.empty()) {
        const float pillW = std::min(card.w - 80 * u, 360 * u);
        // Placed from the card's foot and not from y, so it stays put however many lines the body
        // has.
        const Rect pill{W * 0.5f - pillW * 0.5f, card.y + card.h - 84 * u, pillW, 58 * u};
        Graphics::FillRect(pill, p.accent);
        DrawLine(p.action, W * 0.5f, pill.y + 13 * u, TextSize(26), pill.w - 24 * u, kNight);
    }

    // How long it runs, under the card.
    const float done = ShownPart();
    const float below = card.y + card.h + 3 * u;
    OverlayText::Draw(CountdownLine(), {W * 0.5f, below + 22 * u}, TextSize(22), kSoftWhite, OverlayText::Align::Center);
    const Rect bar{card.x + 40 * u, below + 60 * u, card.w - 80 * u, 8 * u};
    Graphics::FillRect(bar, kButton);
    Graphics::FillRect({bar.x, bar.y, bar.w * done, bar.h}, p.accent);
}

void HouseAdNetwork::HandleEvent(const SDL_Event& e) {
    if (!showing_) return;
    if (e.type == SDL_KEYDOWN) {
        // Escape and Android's back key close the ad. Repeats are ignored, so a key still held
        // from the game does not close an ad that has just come up.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) Close();
        return;
    }
    if (const auto p = OverlayText::PressPoint(e); p && CloseButtonRect().Contains(*p)) Close();
}

}  // namespace engine
