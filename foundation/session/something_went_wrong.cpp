/*
 * Builds a warning card in code and fills it with a message that a line of dashes may split in
 * two. Create lays out the veil, card, texts and button once and leaves the root inactive.
 * ShowWarning then splits the text, arranges the card for one part or two and activates the root;
 * Hide only deactivates it, so the same panel can be shown again with another message.
 */
#include "foundation/session/something_went_wrong.h"

#include <algorithm>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/kit/screen_style.h"

namespace {

// Three dashes or more and nothing else: "---" counts, while "--" or "---" with a blank after it
// stays ordinary text.
bool IsRuleLine(std::string_view line) {
    return line.size() >= 3 && line.find_first_not_of('-') == std::string_view::npos;
}

// The body's place on the card, in card units from its top.
constexpr float kBodyY = 150, kBodyHeight = 150;
// Used when the message has a rule: the upper text shrinks from 150 to 64 units high to leave room
// for the line and the lower text.
constexpr float kBeforeY = 98, kBeforeHeight = 64;
constexpr float kRuleY = 148;
constexpr float kAfterY = 194, kAfterHeight = 72;

void PlaceAt(engine::Text* text, float y, float height) {
    if (!text) return;
    engine::RectTransform* rt = engine::RectTransform::Of(text->object());
    rt->anchoredPosition.y = y;
    rt->sizeDelta.y = height;
}

}  // namespace

SomethingWentWrong::Split SomethingWentWrong::SplitAtRule(const std::string& text) {
    Split out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (IsRuleLine(std::string_view(text).substr(start, end - start))) {
            // The line breaks on both sides go with the rule: in "A\n---\nB" start is 2 and end is
            // 5, so before is "A" and after is "B". A rule on the first line leaves before empty;
            // one on the last line leaves after empty, with ruled still true.
            out.before = text.substr(0, start > 0 ? start - 1 : 0);
            out.after = end < text.size() ? text.substr(end + 1) : std::string();
            out.ruled = true;
            return out;
        }
        start = end + 1;
    }
    out.before = text;
    return out;
}

void SomethingWentWrong::ShowWarning(const std::string& text) {
    message_ = text;
    const Split parts = SplitAtRule(text);
    engine::Text* detail = txtDetail.get();
    if (engine::Text* t = txtContent.get()) {
        t->text = parts.before;
        // Both layouts are written on each call, because the last message may have left the other
        // one. A panel without txtDetail keeps the message where its own layout put it.
        if (detail) PlaceAt(t, parts.ruled ? kBeforeY : kBodyY, parts.ruled ? kBeforeHeight : kBodyHeight);
    }
    if (detail) {
        detail->text = parts.after;
        detail->object()->SetActive(parts.ruled);
    }
    if (engine::Object* line = rule.get()) line->SetActive(parts.ruled);
    object()->SetActive(true);
    // The last sibling is drawn over the others, so the panel also covers screens added to the
    // parent after it.
    object()->SetAsLastSibling();
}

void SomethingWentWrong::Hide() { object()->SetActive(false); }

bool SomethingWentWrong::isShown() const { return object()->activeInHierarchy(); }

SomethingWentWrong* SomethingWentWrong::Create(engine::Object* parent) {
    engine::AwakeBatch batch;
    engine::RectTransform* root = engine::RectTransform::Create("ModeWarning", parent);
    root->Stretch();
    auto* veil = root->object()->AddComponent<engine::Image>();
    veil->color = engine::Color(0, 0, 0, 0.62f);
    auto* warning = root->object()->AddComponent<SomethingWentWrong>();
    // A tap beside the card closes it, as a phone's dialog does.
    auto* veilButton = root->object()->AddComponent<engine::Button>();
    veilButton->transition = engine::Selectable::Transition::None;
    // The button sits on the same object as the warning it captures, so the plain pointer lives as
    // long as the listener's owner.
    veilButton->onClick.AddSceneListener([warning] { warning->Hide(); });

    engine::RectTransform* card = ScreenStyle::Place(root->object(), "Card", {0.5f, 0.5f}, {0, 0}, {460, 330});
    ScreenStyle::Panel(card->object(), ScreenStyle::kInk, 26);
    // A button with no listener: it takes taps on the card itself, which would otherwise reach the
    // veil's button and close the panel.
    card->object()->AddComponent<engine::Button>()->transition = engine::Selectable::Transition::None;
    engine::RectTransform* edge = ScreenStyle::Place(card->object(), "Edge", {0.5f, 0}, {0, 12}, {360, 5});
    ScreenStyle::Panel(edge->object(), ScreenStyle::kGold, 3)->raycastTarget = false;

    engine::RectTransform* title = ScreenStyle::Place(card->object(), "Title", {0.5f, 0}, {0, 46}, {420, 40});
    ScreenStyle::FillLabel(title->object(), "LOCKED", 28, ScreenStyle::kGold, true);
    engine::RectTransform* body = ScreenStyle::Place(card->object(), "Content", {0.5f, 0}, {0, kBodyY}, {410, kBodyHeight});
    engine::Text* content = ScreenStyle::FillLabel(body->object(), "", 21, engine::Color::White());
    content->alignment = engine::Alignment::Center;
    warning->txtContent = content;
    engine::RectTransform* line = ScreenStyle::Place(card->object(), "Rule", {0.5f, 0}, {0, kRuleY}, {300, 3});
    ScreenStyle::Panel(line->object(), engine::Color(1, 1, 1, 0.35f), 1)->raycastTarget = false;
    // The rule and the lower text start hidden; ShowWarning switches the two together.
    line->object()->SetActive(false);
    warning->rule = line->object();
    engine::RectTransform* below = ScreenStyle::Place(card->object(), "Detail", {0.5f, 0}, {0, kAfterY}, {410, kAfterHeight});
    engine::Text* detail = ScreenStyle::FillLabel(below->object(), "", 20, engine::Color::White());
    detail->alignment = engine::Alignment::Center;
    below->object()->SetActive(false);
    warning->txtDetail = detail;

    // Anchored to the card's lower edge; y grows downward here, so -48 lifts the button up into
    // the card.
    engine::Button* ok = ScreenStyle::PillButton(card->object(), "OK", {0.5f, 1}, {0, -48}, {180, 58}, "OK",
                                               ScreenStyle::kPink, 24);
    ok->onClick.AddSceneListener([warning] { warning->Hide(); });
    engine::Panel::Add(root->object(), {ok}, engine::Panel::Pressing(ok));
    root->object()->SetActive(false);
    return warning;
}
