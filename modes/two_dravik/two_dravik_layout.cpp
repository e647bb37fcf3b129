/*
 * Builds the duel's interface in code: the share bar, the card with both players' keys and the
 * result screen. Each builder returns what it made so the caller can keep it, show it or hide it.
 * The result screen is wired here to its own component and to the level, and stays inactive until
 * TwoDravikGameResult::Show turns it on. Positions are worked out by hand, so moving one piece
 * means checking its neighbours.
 */
#include "modes/two_dravik/two_dravik_layout.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "modes/two_dravik/two_dravik_game_result.h"
#include "modes/two_dravik/two_dravik_health_bar.h"
#include "modes/two_dravik/two_dravik_keys.h"
#include "play/game_controller.h"
#include "ui/kit/ui_style.h"

namespace two_dravik_layout {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using Placing = UiStyle::Placing;

const Color kInk = Color::FromRGBA8(24, 14, 40);
const Color kCard = Color::FromRGBA8(38, 24, 66);

// Text wraps at the width given in the placing, so a long winner's name breaks into lines and does
// not run past its box.
engine::Text* Words(Object* parent, const char* name, const Placing& at, const std::string& words, int size,
                    Color color, bool bold = false) {
    engine::RectTransform* rt = UiStyle::Place(parent, name, at);
    engine::Text* text = UiStyle::AddText(rt->object(), words, size, color, engine::Alignment::Center, bold);
    text->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    return text;
}

}  // namespace

// Replaces the plain bar by a duel bar on the same object, reusing its images, icons and slider.
// The handles must be copied before the old component is destroyed, and the caller must use the
// returned bar from then on, as the pointer passed in is no longer valid. Null gives null.
TwoDravikHealthBar* TakeOverHealthBar(HealthBar* plain) {
    if (!plain) return nullptr;
    Object* o = plain->object();
    auto* bar = o->AddComponent<TwoDravikHealthBar>();
    bar->fillImage = plain->fillImage;
    bar->iconSlider = plain->iconSlider;
    bar->myIcon = plain->myIcon;
    bar->opIcon = plain->opIcon;
    bar->myHealthImage = plain->myHealthImage;
    bar->opHealthImage = plain->opHealthImage;
    engine::World::DestroyImmediate(plain);
    if (auto* rt = o->GetComponent<engine::RectTransform>()) {
        // Across the line between the halves; each share sits at its own end.
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {380, 20};
    }
    // The first player's side (the main character's) fills from the right.
    bar->txtOpponentHealth = Words(o, "OpponentShare", Placing::Centred({0, 0.5f}, {-36, 0}, {60, 30}), "0.50", 20,
                                   UiStyle::kPink, true);
    bar->txtPlayerHealth = Words(o, "PlayerShare", Placing::Centred({1, 0.5f}, {36, 0}, {60, 30}), "0.50", 20,
                                 UiStyle::kSky, true);
    return bar;
}

// The key names are read once, while the card is built, so a later rebind does not change a card
// already made.
Object* BuildKeysCard(Object* canvas) {
    engine::RectTransform* card = UiStyle::Fill(canvas, "DuelKeys");
    auto half = [&](const char* name, float y, int player) {
        Object* panel = UiStyle::Panel(card->object(), name, Placing::Centred({0.5f, y}, {0, 0}, {330, 92}),
                                       UiStyle::WithAlpha(kInk, 0.86f), 20)
                            ->object();
        Words(panel, "Who", Placing::Centred({0.5f, 0}, {0, 26}, {300, 30}),
              player == 0 ? "PLAYER 1  \u00b7  lower half" : "PLAYER 2  \u00b7  upper half", 20, UiStyle::kGold, true);
        Words(panel, "Keys", Placing::Centred({0.5f, 0}, {0, 62}, {300, 30}), TwoDravikKeys::Describe(player), 24,
              Color::White(), true);
    };
    // Heights are measured from the top, so 0.25 is the middle of the upper half, where player
    // index 1 plays.
    half("Player2", 0.25f, 1);
    half("Player1", 0.75f, 0);
    return card->object();
}

// Builds the whole screen hidden and returns its component with every handle set. The component
// sits on the root, so activating its object shows the dimmed background and the card together.
TwoDravikGameResult* BuildResult(Object* canvas, GameController* level) {
    engine::RectTransform* screen = UiStyle::Fill(canvas, "TwoDravikResult");
    Object* root = screen->object();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color(0.04f, 0.02f, 0.08f, 0.78f);
    dim->raycastTarget = true;  // play under the screen takes no touches
    engine::Image* cardImage = UiStyle::Panel(root, "Card", Placing::Centred({0.5f, 0.5f}, {0, 0}, {460, 640}), kCard, 28);
    Object* card = cardImage->object();
    auto* result = root->AddComponent<TwoDravikGameResult>();
    result->level = level;
    result->title = Words(card, "Title", Placing::Centred({0.5f, 0}, {0, 44}, {400, 40}), "MATCH RESULT", 26,
                          UiStyle::WithAlpha(Color::White(), 0.75f), true)
                        ->object();
    result->gameResult = Words(card, "Winner", Placing::Centred({0.5f, 0}, {0, 100}, {420, 56}), "", 40,
                               UiStyle::kGold, true);

    // Makes one player's row and stores its parts through the references, which point at the
    // result's own handles. The rows are 150 high: centred at 230 and 400 they cover 155 to 305
    // and 325 to 475, leaving 20 between them and room for the buttons from 520.
    auto player = [&](const char* name, float top, engine::Handle<engine::Object>& container,
                      engine::Handle<engine::Image>& icon, engine::Handle<engine::Text>& tag,
                      engine::Handle<engine::Text>& info) {
        engine::Image* row = UiStyle::Panel(card, name, Placing::Centred({0.5f, 0}, {0, top}, {420, 150}),
                                            UiStyle::WithAlpha(kInk, 0.9f), 20);
        Object* o = row->object();
        container = o;
        engine::RectTransform* face = UiStyle::Place(o, "Icon", Placing::Centred({0, 0.5f}, {70, -14}, {96, 96}));
        auto* image = face->object()->AddComponent<engine::Image>();
        image->raycastTarget = false;
        icon = image;
        // The tag hangs from the bottom edge and the icon from the middle. In a row of 150 the
        // icon covers 13 to 109 and the tag 115 to 145, so they do not touch.
        tag = Words(o, "Tag", Placing::Centred({0, 1}, {70, -20}, {100, 30}), "", 24, UiStyle::kSky, true);
        info = Words(o, "Figures", Placing::Centred({0, 0.5f}, {280, 0}, {250, 120}), "", 22, Color::White());
        info->alignment = engine::Alignment::Left;
        info->lineSpacing = 1.15f;
        // The row stays hidden until the reveal has filled it.
        o->SetActive(false);
    };
    player("FirstPlayer", 230, result->firstPlayerContainer, result->firstPlayerIcon, result->txtFirstPlayerTag,
           result->firstPlayerGameInformation);
    player("SecondPlayer", 400, result->secondPlayerContainer, result->secondPlayerIcon, result->txtSecondPlayerTag,
           result->secondPlayerGameInformation);

    engine::RectTransform* buttons = UiStyle::Place(card, "Buttons", Placing::Centred({0.5f, 0}, {0, 560}, {420, 80}));
    result->buttonContainer = buttons->object();
    engine::Handle<TwoDravikGameResult> self(result);
    // Replay and unlock take the same place because Show turns on just one of them. They reach
    // from -195 to 55 and the back button from 65 to 205, inside a row 420 wide.
    engine::Button* replay = UiStyle::PillButton(buttons->object(), "Replay", Placing::Centred({0.5f, 0.5f}, {-70, 0}, {250, 60}),
                                                 UiStyle::kPink, 24, "REPLAY", 24, Color::White());
    // The listeners hold handles and not bare pointers, so a click after the target is destroyed
    // does nothing.
    replay->onClick.AddSceneListener([self] {
        if (TwoDravikGameResult* r = self.get()) r->OnClickBtnReplay();
    });
    engine::Button* unlock = UiStyle::PillButton(buttons->object(), "UnlockAndReplay",
                                                 Placing::Centred({0.5f, 0.5f}, {-70, 0}, {250, 60}), UiStyle::kGold,
                                                 24, "UNLOCK & REPLAY", 22, kInk);
    unlock->onClick.AddSceneListener([self] {
        if (TwoDravikGameResult* r = self.get()) r->OnClickBtnUnlockAndReplay();
    });
    engine::Handle<GameController> owner(level);
    engine::Button* back = UiStyle::PillButton(buttons->object(), "Back", Placing::Centred({0.5f, 0.5f}, {135, 0}, {140, 60}),
                                               UiStyle::WithAlpha(Color::White(), 0.16f), 24, "SONGS", 22, Color::White());
    // Going back calls the level directly, without the result component, so it works whatever the
    // replay flag says.
    back->onClick.AddSceneListener([owner] {
        if (GameController* l = owner.get()) l->GoToHome();
    });
    result->btnReplay = replay->object();
    result->btnUnlockAndReplay = unlock->object();
    buttons->object()->SetActive(false);
    engine::Panel::Add(root, {replay, unlock}, engine::Panel::Pressing(back));
    // Hidden last, once every part is in place.
    root->SetActive(false);
    return result;
}

}  // namespace two_dravik_layout
