/*
 * Builds the duel's song list by giving the shared list builder a title, a row factory and a hook
 * that adds the popup. The popup is a veil over the whole screen with a panel, two character cards
 * and the Play and Close buttons. It is built hidden, and its component on the holder keeps the
 * objects it switches and answers the buttons.
 */
#include "scenes/two_dravik_level_select_scene.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/level_select_scene.h"
#include "ui/kit/menu_style.h"
#include "ui/two_dravik_song_ui.h"

using engine::Color;
using engine::Object;
using engine::RectTransform;
using M = MenuStyle;

namespace scenes {

namespace {

constexpr float kPanelWidth = 440;
constexpr float kPanelHeight = 520;

template <class Fn>
void OnClick(engine::Button* button, TwoDravikSongUIDetail* popup, Fn fn) {
    // The listener keeps a handle rather than the pointer, so a press after the popup has gone
    // does nothing.
    engine::Handle<TwoDravikSongUIDetail> handle(popup);
    button->onClick.AddSceneListener([handle, fn] {
        if (TwoDravikSongUIDetail* p = handle.get()) fn(*p);
    });
}

void MakePopup(Object* root) {
    // The popup's component stays awake on its holder while the screen itself is hidden.
    RectTransform* holder = RectTransform::Create("TwoDravikSongUIDetail", root);
    holder->Stretch();
    RectTransform* screen = RectTransform::Create("WhoPlaysWhom", holder->object());
    screen->Stretch();
    auto* veil = screen->object()->AddComponent<engine::Image>();
    veil->color = Color(0.02f, 0.01f, 0.06f, 0.78f);  // and it takes every touch below it
    engine::Image* panel = M::Panel(screen->object(), "Panel", {0, 0, kPanelWidth, kPanelHeight}, M::kCard, 28);
    RectTransform* panelRect = RectTransform::Of(panel->object());
    panelRect->Place({0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
    Object* box = panel->object();
    // Added before the cards and buttons, because they store their images and marks in it and
    // their listeners refer to it.
    auto* popup = holder->object()->AddComponent<TwoDravikSongUIDetail>();
    popup->container = screen->object();

    engine::Text* title = M::Label(box, "Title", {0, 20, kPanelWidth, 40}, 28, M::kGold, true);
    title->alignment = engine::Alignment::Center;
    title->text = "WHO PLAYS WHOM?";
    engine::Text* hint = M::Label(box, "Hint", {20, 64, kPanelWidth - 40, 52}, 17, M::kFaded);
    hint->alignment = engine::Alignment::Center;
    hint->text = "Upright: Player 1, lower half\nUpside down: Player 2, upper half";

    struct Side {
        const char* name;
        const char* label;
        // Left edge of the card inside the 440-wide panel: the cards span 30 to 210 and 230 to
        // 410, which leaves 20 between them and 30 at either side.
        float x;
    } sides[] = {{"Character1", "MAIN", 30}, {"Character2", "OPPONENT", 230}};
    for (int i = 0; i < 2; ++i) {
        const Side& s = sides[i];
        // Made before the card so that it lies behind it and shows as a 6-unit rim: the card is
        // 180 by 220, the mark 192 by 232 and shifted by 6 both ways.
        engine::Image* mark = M::Panel(box, std::string(s.name) + "Selected", {s.x - 6, 124, 192, 232}, M::kGold, 24);
        engine::Button* card = M::PillButton(box, s.name, {s.x, 130, 180, 220}, "", M::kChip, Color::White());
        // Turned about its own centre.
        RectTransform* face = RectTransform::Create("Face", card->object());
        face->Place({0.5f, 0}, {0, 80}, {120, 120});
        // With the pivot in the middle, y = 80 is the centre of the face, which spans 20 to 140
        // and stays clear of the label at 160.
        face->pivot = {0.5f, 0.5f};
        auto* image = face->object()->AddComponent<engine::Image>();
        // A press on the face has to reach the card's button beneath it.
        image->raycastTarget = false;
        engine::Text* label = M::Label(card->object(), "Side", {0, 160, 180, 40}, 20, Color::White(), true);
        label->alignment = engine::Alignment::Center;
        label->text = s.label;
        if (i == 0) {
            popup->character1 = image;
            popup->selectCharacter1 = mark->object();
            OnClick(card, popup, [](TwoDravikSongUIDetail& p) { p.SelectCharacter1(); });
        } else {
            popup->character2 = image;
            popup->selectCharacter2 = mark->object();
            OnClick(card, popup, [](TwoDravikSongUIDetail& p) { p.SelectCharacter2(); });
        }
    }
    engine::Button* play = M::PillButton(box, "Play", {40, 396, 220, 56}, "PLAY", M::kPink, Color::White(), 24);
    OnClick(play, popup, [](TwoDravikSongUIDetail& p) { p.PlaySong(); });
    engine::Button* close = M::PillButton(box, "Close", {280, 396, 120, 56}, "CLOSE", M::kChip, Color::White(), 20);
    OnClick(close, popup, [](TwoDravikSongUIDetail& p) { p.Hide(); });
    // The panel's own action is a press of Close, so both ways out end in Hide.
    engine::Panel::Add(screen->object(), {play, close}, engine::Panel::Pressing(close));
    // Hidden last, once everything in it is wired.
    screen->object()->SetActive(false);
}

}  // namespace

void SetupTwoDravikLevelSelectScene() {
    SongListParts parts;
    parts.title = "TWO PLAYER";
    parts.makeRow = [](Object* card) { return card->AddComponent<TwoDravikSongUI>(); };
    // The hook also receives the list's controller, but the popup needs just the root it is built
    // under.
    parts.extra = [](Object* root, FreePlayController*) { MakePopup(root); };
    BuildSongListScene(parts);
}

}  // namespace scenes
