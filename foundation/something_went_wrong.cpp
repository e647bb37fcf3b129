#include "foundation/something_went_wrong.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/screen_style.h"

void SomethingWentWrong::ShowWarning(const std::string& text) {
    if (engine::Text* t = txtContent.get()) t->text = text;
    object()->SetActive(true);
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
    veilButton->onClick.AddSceneListener([warning] { warning->Hide(); });

    engine::RectTransform* card = ScreenStyle::Place(root->object(), "Card", {0.5f, 0.5f}, {0, 0}, {460, 330});
    ScreenStyle::Panel(card->object(), ScreenStyle::kInk, 26);
    card->object()->AddComponent<engine::Button>()->transition = engine::Selectable::Transition::None;
    engine::RectTransform* edge = ScreenStyle::Place(card->object(), "Edge", {0.5f, 0}, {0, 12}, {360, 5});
    ScreenStyle::Panel(edge->object(), ScreenStyle::kGold, 3)->raycastTarget = false;

    engine::RectTransform* title = ScreenStyle::Place(card->object(), "Title", {0.5f, 0}, {0, 46}, {420, 40});
    ScreenStyle::FillLabel(title->object(), "LOCKED", 28, ScreenStyle::kGold, true);
    engine::RectTransform* body = ScreenStyle::Place(card->object(), "Content", {0.5f, 0}, {0, 150}, {410, 150});
    engine::Text* content = ScreenStyle::FillLabel(body->object(), "", 21, engine::Color::White());
    content->alignment = engine::Alignment::Center;
    warning->txtContent = content;

    engine::Button* ok = ScreenStyle::PillButton(card->object(), "OK", {0.5f, 1}, {0, -48}, {180, 58}, "OK",
                                               ScreenStyle::kPink, 24);
    ok->onClick.AddSceneListener([warning] { warning->Hide(); });
    root->object()->SetActive(false);
    return warning;
}
