/*
 * Builds a song-list screen in code from a SongListParts, which gives the heading, the mode, the
 * maker of rows and an optional hook for extra parts. BuildSongListScene makes the session first,
 * then the canvas with the list, the tabs and the boosts, then the controller, and last the pieces
 * that need that controller. ListSongController is the meeting point: the tabs, the search box,
 * the slider and the Enter key work through it. SetupLevelSelectScene uses the hook to add songs
 * made from the player's own audio.
 */
#include "scenes/level_select_scene.h"

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/network_connection_status.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "scenes/boost_bar.h"
#include "scenes/looks_panel.h"
#include "scenes/start_up.h"
#include "services/banner_area.h"
#include "ui/free_play_controller.h"
#include "ui/free_play_tab_header.h"
#include "ui/free_play_tab_header_controller.h"
#include "ui/character_select.h"
#include "ui/button_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/toast_holder.h"
#include "ui/list_song_controller.h"
#include "ui/song_row_template.h"
#include "ui/rhythm_data_converter.h"
#include "ui/song_ui.h"
#include "ui/kit/button_bind.h"

using engine::Color;
using engine::Object;
using engine::RectTransform;
using M = MenuStyle;

namespace scenes {

namespace {

// Heights are measured down from the top of the canvas, and each band must start below the end of
// the one before. The top bar ends at 84, the tab bar runs from 92 to 148 (its tabs are 52 high,
// with 4 to spare), the search row from 154 to 202, the boosts start at 210 and the list at 286.
// Making one band taller means moving those under it.
constexpr float kTopBarHeight = 84;
constexpr float kTabBarTop = 92;
constexpr float kTabHeight = 52;
// The search box has a row of its own under the tabs, always in sight; the
// boosts for the song about to be picked sit between it and the list.
constexpr float kSearchTop = 154;
constexpr float kSearchHeight = 48;
constexpr float kBoostBarTop = 210;
constexpr float kListTop = 286;

// Stretched across the parent between two heights (bottom < 0: that far from the bottom edge).
RectTransform* Band(Object* parent, const std::string& name, float top, float height, float left = 0,
                    float right = 0) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {left, top};
    // The anchors span the parent's width, so this x is added to that width. With margins of 14
    // and 14 it is -28, and the band, starting at 14, ends 14 short of the right edge.
    rt->sizeDelta = {-left - right, height};
    return rt;
}

// The session holder and the preferences layer: the running game's, or, when
// the game was opened straight on this scene, the long-lived services made as
// the title screen makes them (remote tuning first).
void MakeSession() {
    CreateLongLivedServices();
    const LevelController* session = LevelController::ins.get();
    // Without a session the catalogue stays null, and GameStatic is given that null.
    std::shared_ptr<SongData> catalogue = session ? session->songData : nullptr;
    Object::Create("GameStatic")->AddComponent<GameStatic>()->songData = catalogue;
    Object::Create("NetworkConnectionStatus")->AddComponent<NetworkConnectionStatus>();
}

void MakeBackground(Object* root) {
    RectTransform* bg = RectTransform::Create("Background", root);
    bg->Stretch();
    auto* image = bg->object()->AddComponent<engine::Image>();
    image->SetSprite(ShapeSprites::VerticalGradient(Color::FromRGBA8(40, 26, 82), Color::FromRGBA8(12, 10, 30)));
    image->raycastTarget = false;
    struct Glow {
        engine::Vec2 anchor;
        float size;
        Color color;
    } glows[] = {{{0.1f, 0.08f}, 360, Color(M::kPink.r, M::kPink.g, M::kPink.b, 0.10f)},
                 {{0.95f, 0.45f}, 420, Color(M::kSky.r, M::kSky.g, M::kSky.b, 0.07f)},
                 {{0.2f, 0.9f}, 380, Color(M::kGold.r, M::kGold.g, M::kGold.b, 0.05f)}};
    // The glows are anchored at fractions of the background, so they keep their relative places on
    // a screen of another shape. Like the gradient, they let touches through.
    for (const Glow& g : glows) {
        RectTransform* rt = RectTransform::Create("Glow", bg->object());
        rt->Place(g.anchor, {0, 0}, {g.size, g.size});
        auto* disc = rt->object()->AddComponent<engine::Image>();
        disc->SetSprite(ShapeSprites::Disc(128));
        disc->color = g.color;
        disc->raycastTarget = false;
    }
}

void MakeTopBar(Object* root, FreePlayController* controller, const std::string& heading) {
    RectTransform* bar = Band(root, "TopBar", 0, kTopBarHeight);
    engine::Button* back = M::PillButton(bar->object(), "Back", {16, 16, 52, 52}, "◀", M::kChip, Color::White(), 20);
    OnClick(back, controller, [](FreePlayController& c) { c.OnBackButtonClick(); });
    // The heading stretches over the whole bar instead of the space beside the back button, so it
    // is centred on the screen.
    engine::Text* title = M::Label(bar->object(), "Title", {}, 32, M::kGold, true);
    RectTransform::Of(title->object())->Stretch(0, 14, 0, 10);
    title->alignment = engine::Alignment::Center;
    title->text = heading;
}

// A tab of the bar: a pill that lights while active, an optional icon and a label.
FreePlayTabHeader* MakeTab(Object* parent, float width) {
    engine::AwakeBatch batch;
    engine::Image* bg = M::Panel(parent, "Tab", {0, 0, width, kTabHeight}, M::kChip, 26);
    auto* tab = bg->object()->AddComponent<FreePlayTabHeader>();
    engine::Image* lit = M::Panel(bg->object(), "Lit", {0, 0, width, kTabHeight}, M::kPink, 26);
    lit->raycastTarget = false;
    // The lit pill is a second panel of the same size over the plain one. The tab header switches
    // it through this list, so the colour of the background never has to change.
    tab->listObjActive.emplace_back(lit->object());
    auto* icon = M::Rect(bg->object(), "Icon", {10, 8, 36, 36})->object()->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    // Hidden until there is a picture to show; tabs without one keep just their label.
    icon->object()->SetActive(false);
    tab->icon = icon;
    engine::Text* label = M::Label(bg->object(), "Label", {}, 19, Color::White(), true);
    RectTransform::Of(label->object())->Stretch(0, 0, 0, 0);
    label->alignment = engine::Alignment::Center;
    tab->text = label;
    // The button goes on the background's object. The lit pill and the icon are not raycast
    // targets, so a press on them falls through to it.
    bg->object()->AddComponent<engine::Button>();
    return tab;
}

// MakeTab stretches the label over the whole pill. Here it is stretched again with 40 off the left
// and 8 off the right, which leaves 122 of the 170 units for the name.
FreePlayTabHeader* MakeWeekTab(Object* parent) {
    // Wide enough for a two-word singer beside the opponent's face.
    FreePlayTabHeader* tab = MakeTab(parent, 170);
    // Room for the opponent's face at the left.
    RectTransform::Of(tab->text->object())->Stretch(40, 0, 8, 0);
    return tab;
}

// Builds the search row and ties it to the list in two ways: a change of the text calls
// searchSongValueChange, and the round button calls searchSong. The list also gets the field
// itself, so it can read what was typed.
Object* MakeSearchBox(Object* root, ListSongController* list) {
    RectTransform* row = Band(root, "SearchRow", kSearchTop, kSearchHeight, 14, 14);
    engine::Image* box = M::Panel(row->object(), "SearchBox", {0, 0, 0, kSearchHeight}, Color(1, 1, 1, 0.12f), 24);
    RectTransform::Of(box->object())->Stretch();
    auto* field = box->object()->AddComponent<engine::InputField>();
    RectTransform* area = RectTransform::Create("TextArea", box->object());
    // The 58 units at the right keep the text clear of the search button, which is 44 wide and 2
    // from the edge; that leaves a gap of 12. The mask clips text longer than the area.
    area->Stretch(20, 6, 58, 6);
    area->object()->AddComponent<engine::RectMask>();
    auto* text = RectTransform::Create("Text", area->object());
    text->Stretch();
    engine::Text* typed = text->object()->AddComponent<engine::Text>();
    typed->fontSize = 19;
    typed->alignment = engine::Alignment::Left;
    typed->raycastTarget = false;
    engine::Text* hint = M::Label(area->object(), "Placeholder", {}, 18, Color(1, 1, 1, 0.45f));
    RectTransform::Of(hint->object())->Stretch();
    hint->text = "Search song or singer";
    field->textComponent = typed;
    field->placeholder = hint;
    field->characterLimit = 40;
    list->searchInputField = field;
    // The listener holds a handle and tests it at each call, so a change of text after the list is
    // gone does nothing.
    field->onValueChanged.AddSceneListener([handle = engine::Handle<ListSongController>(list)](const std::string&) {
        if (ListSongController* l = handle.get()) l->searchSongValueChange();
    });

    // The search button: a lens of a ring and a handle.
    engine::Image* go = M::Panel(box->object(), "SearchButton", {0, 2, 44, 44}, M::kPink, 22);
    RectTransform* goRect = RectTransform::Of(go->object());
    // The box is stretched and its width is not known here, so the button is pinned to the right
    // edge. This replaces the x given to M::Panel above.
    goRect->anchorMin = goRect->anchorMax = goRect->pivot = {1, 0};
    goRect->anchoredPosition = {-2, 2};
    auto* lens = M::Rect(go->object(), "Lens", {10, 9, 20, 20})->object()->AddComponent<engine::Image>();
    lens->SetSprite(ShapeSprites::Disc(64));
    lens->raycastTarget = false;
    auto* hole = M::Rect(lens->object(), "Hole", {4, 4, 12, 12})->object()->AddComponent<engine::Image>();
    hole->SetSprite(ShapeSprites::Disc(64));
    // The hole must have the button's own colour, as it is a disc painted over the lens and not a
    // real opening. A disc of 20 with one of 12 on its centre leaves a ring 4 wide.
    hole->color = M::kPink;
    hole->raycastTarget = false;
    engine::Image* grip = M::Panel(go->object(), "Grip", {26, 27, 11, 5}, Color::White(), 2);
    grip->raycastTarget = false;
    grip->object()->transform().SetLocalEulerAngles({0, 0, 45});
    OnClick(go->object()->AddComponent<engine::Button>(), list, [](ListSongController& l) { l.searchSong(); });
    // Sets the starting text without raising onValueChanged, so building the box does not set off
    // a search while the scene is still incomplete.
    field->SetTextWithoutNotify("");
    return box->object();
}

void MakeTabBar(Object* root, ListSongController* list) {
    // The bar is 4 higher than a tab; with the row's top padding of 2, the pills have 2 units free
    // above and below.
    RectTransform* bar = Band(root, "TabBar", kTabBarTop, kTabHeight + 4, 10, 10);
    bar->object()->AddComponent<engine::RectMask>();
    auto* scroll = bar->object()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    auto* hit = bar->object()->AddComponent<engine::Image>();
    hit->color = Color(1, 1, 1, 0);  // drags between the tabs reach the bar too
    RectTransform* content = RectTransform::Create("Content", bar->object());
    content->anchorMin = content->anchorMax = content->pivot = {0, 0};
    // The width starts at 0 because no tab exists yet. fitContent lets the layout group widen the
    // content as tabs are added, and the scroll range follows from that width.
    content->sizeDelta = {0, kTabHeight + 4};
    auto* row = content->object()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->padding.left = 4;
    row->padding.right = 4;
    row->padding.top = 2;
    row->fitContent = true;
    scroll->content = content;

    auto* tabs = bar->object()->AddComponent<FreePlayTabHeaderController>();
    tabs->content = content->object();
    tabs->listSongController = list;
    // The controller is given makers instead of finished tabs, and calls them with the parent for
    // each tab it needs. The widths suit the labels: 78 for these two, 112 for the favourites and
    // 170 for a week.
    tabs->tabAllPrefab = [](Object* parent) { return MakeTab(parent, 78); };
    tabs->tabNewPrefab = [](Object* parent) { return MakeTab(parent, 78); };
    tabs->tabFavoritePrefab = [](Object* parent) { return MakeTab(parent, 112); };
    tabs->tabHeaderPrefab = [](Object* parent) { return MakeWeekTab(parent); };
    // The search box hangs on the root, not on the bar, so it neither scrolls with the tabs nor is
    // cut by their mask.
    MakeSearchBox(root, list);
}

// Makes the scrolling list, the slider beside it and the notice for an empty search, and gives the
// ListSongController its references to them. No row is made here: the list gets two makers, one
// for songs and one for notices.
ListSongController* MakeSongList(Object* root, const SongRowTemplate::RowMaker& makeRow) {
    RectTransform* area = RectTransform::Create("SongList", root);
    // The 14 units left free at the right belong to the slider, which is 8 wide and 4 from the
    // edge, so 2 remain between it and the list.
    area->Stretch(0, kListTop, 14, 0);
    ScreenStyle::VerticalScroll(area);
    auto* recycling = area->object()->AddComponent<engine::RecyclingList>();
    // The recycling list works out positions from this size instead of measuring the rows, so it
    // has to agree with the cells that SongRowTemplate makes.
    recycling->itemSize = ListSongController::kSongCellSize;
    recycling->paddingEnd = 16;

    auto* list = area->object()->AddComponent<ListSongController>();
    list->scroller = recycling;
    // makeRow is captured by value because rows are made later, while the reference points into
    // the caller's SongListParts, a local that ends with the setup function.
    list->songPrefab = [makeRow](Object* parent) { return SongRowTemplate::Create(parent, makeRow); };
    list->textNoticeSongPrefab = [](Object* parent) { return SongRowTemplate::CreateNotice(parent); };

    // The slider beside the list mirrors and moves the scroll position.
    RectTransform* track = RectTransform::Create("VerticalSlider", root);
    track->anchorMin = {1, 0};
    track->anchorMax = {1, 1};
    track->pivot = {1, 0};
    track->anchoredPosition = {-4, kListTop + 12};
    // The height is the parent's less 310. As the track starts at 298, it ends 12 above the bottom
    // edge, the same gap as under the list's top.
    track->sizeDelta = {8, -kListTop - 24};
    auto* trackImage = track->object()->AddComponent<engine::Image>();
    trackImage->SetSprite(ShapeSprites::RoundedPanel(4));
    trackImage->type = engine::Image::Type::Sliced;
    trackImage->color = Color(1, 1, 1, 0.1f);
    auto* slider = track->object()->AddComponent<engine::Slider>();
    slider->direction = engine::Slider::Direction::TopToBottom;
    RectTransform* slide = RectTransform::Create("SlideArea", track->object());
    // The inset of 30 is half the handle's height of 60, so a handle centred on either end of this
    // area still lies within the track.
    slide->Stretch(0, 30, 0, 30);
    RectTransform* handle = RectTransform::Create("Handle", slide->object());
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 0};
    handle->sizeDelta = {0, 60};
    auto* handleImage = handle->object()->AddComponent<engine::Image>();
    handleImage->SetSprite(ShapeSprites::RoundedPanel(4));
    handleImage->type = engine::Image::Type::Sliced;
    handleImage->color = Color(M::kPink.r, M::kPink.g, M::kPink.b, 0.8f);
    // Presses on the handle pass to the track's image, which is on the slider's own object.
    handleImage->raycastTarget = false;
    slider->handleRect = handle;
    slider->targetGraphic = handleImage;
    list->verticalSlider = slider;

    engine::Text* inform = M::Label(root, "InformText", {}, 20, M::kFaded);
    RectTransform* informRect = RectTransform::Of(inform->object());
    informRect->anchorMin = {0, 0};
    informRect->anchorMax = {1, 0};
    informRect->pivot = {0, 0};
    informRect->anchoredPosition = {30, kListTop + 120};
    informRect->sizeDelta = {-60, 60};
    inform->alignment = engine::Alignment::Center;
    inform->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    inform->text = "No song matches your search.\nTry another name or singer.";
    // Hidden at first. It is a child of the root and not of the list, so it stays in place while
    // the rows scroll, and the list controller can show it through informText.
    inform->object()->SetActive(false);
    list->informText = inform->object();
    return list;
}

// A row's way to its song: play when it is open, the ad that unlocks it when not.
engine::Button* PrimaryButton(SongUI* row) {
    // A null row gives no button, so KeysToList can pass on what RowFor returns without a test of
    // its own.
    if (!row) return nullptr;
    // The order matters: the open group is tried before the locked one, and a group counts only
    // while it is really visible. For a locked row whose unlockGroup is hidden, the first pass is
    // skipped and the second returns "Watch". If neither group is visible or has its button, the
    // result is null.
    for (const auto& [group, name] : {std::pair{row->unlockGroup, "Play"}, std::pair{row->unlockButton, "Watch"}})
        if (engine::Object* g = group.get(); g && g->activeInHierarchy())
            if (engine::Object* b = g->Find(name)) return b->GetComponent<engine::Button>();
    return nullptr;
}

// Builds the popup once and leaves it hidden. The controller gets the screen, to show and hide it,
// and the card, to fill it with the song that was unlocked.
void MakeUnlockPopup(Object* root, FreePlayController* controller) {
    RectTransform* screen = RectTransform::Create("UnlockSongScreen", root);
    screen->Stretch();
    auto* veil = screen->object()->AddComponent<engine::Image>();
    veil->color = Color(0.02f, 0.01f, 0.06f, 0.78f);  // and it takes every touch below it
    RectTransform* panelRect = RectTransform::Create("Panel", screen->object());
    panelRect->Place({0.5f, 0.5f}, {0, 0}, {440, 500});
    auto* panel = panelRect->object()->AddComponent<engine::Image>();
    panel->SetSprite(ShapeSprites::RoundedPanel(28));
    panel->type = engine::Image::Type::Sliced;
    panel->color = M::kCard;
    engine::Text* title = M::Label(panelRect->object(), "Title", {0, 20, 440, 44}, 28, M::kGold, true);
    title->alignment = engine::Alignment::Center;
    title->text = "NEW SONG UNLOCKED!";
    SongUI* card = SongRowTemplate::CreateCard(panelRect->object());
    RectTransform::Of(card->object())->anchoredPosition = {20, 80};
    // The button is centred by its numbers: (440 - 140) / 2 = 150. It ends at 466, which leaves 34
    // below it in a panel 500 high.
    engine::Button* close = M::PillButton(panelRect->object(), "Close", {150, 418, 140, 48}, "CLOSE", M::kChip,
                                          Color::White(), 20);
    OnClick(close, controller, [](FreePlayController& c) { c.hideUnlockSongScreen(); });
    controller->unlockSongUI = card;
    controller->unlockSongScreen = screen->object();
    engine::Panel::Add(screen->object(), {card->object()->Find("Play")->GetComponent<engine::Button>(), close},
                       engine::Panel::Pressing(close));
    // Hidden last, after the panel for the keys has been added with its two buttons.
    screen->object()->SetActive(false);
}

// The songs' screen opens on the first song in sight: Enter plays it, or unlocks it.
void KeysToList(Object* root, ListSongController* list) {
    // The panel gets no fixed buttons, since rows are recycled and scrolled. The function below
    // looks for the main button whenever it is asked, so the answer fits the rows in view at that
    // moment.
    engine::Panel* keys = engine::Panel::Add(root, {});
    keys->findMainButton = [handle = engine::Handle<ListSongController>(list)]() -> engine::Selectable* {
        ListSongController* l = handle.get();
        if (!l) return nullptr;
        const auto [first, last] = l->VisibleRows();
        // The range includes both ends. Rows with no usable button are passed over: if the first
        // visible row gives null and the second has Play, Enter goes to the second. An empty
        // range, with last below first, ends in null.
        for (int i = first; i <= last; ++i)
            if (engine::Button* b = PrimaryButton(l->RowFor(i))) return b;
        return nullptr;
    };
}

}  // namespace

// Puts the screen together. The order of the calls is part of its behaviour, since it sets the
// order of starts and also what is drawn over what: the background is made first and the unlock
// popup after the list and the bars.
void BuildSongListScene(const SongListParts& parts) {
    engine::AwakeBatch batch;
    // Comes before the canvas so that the session and the preferences exist when the screen's
    // components look for them.
    MakeSession();

    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    MakeBackground(root);
    // Starts run in this order: the list, the tab bar, then the controller, which
    // opens its tab (it wakes first, so the list starts from the mode's songs).
    ListSongController* list = MakeSongList(root, parts.makeRow);
    // The last rows scroll clear of the banner ad instead of ending under it.
    root->AddComponent<BannerArea>()->listReposition.emplace_back(RectTransform::Of(list->object()));
    MakeTabBar(root, list);
    // The boosts for the song about to be picked, between the tabs and the list.
    BuildBoostBar(root, {0, kBoostBarTop + 34});
    Object* holder = RectTransform::Create("FreePlayController", root)->object();
    auto* controller = holder->AddComponent<FreePlayController>();
    // The mode and the list are set right after the component is added, before the top bar, the
    // popup and the extra hook receive the controller.
    controller->listMode = parts.mode;
    controller->listSongController = list;
    MakeTopBar(root, controller, parts.title);
    KeysToList(root, list);
    MakeUnlockPopup(root, controller);
    // The hook is optional. It runs when the list, the tabs and the controller are in place, so it
    // can use them, and what it adds to the root lies over them.
    if (parts.extra) parts.extra(root, controller);
    ToastHolder::Create();
}

// A song of the player's own audio, dropped on the window: analysed, then the
// character chooser of the looks panel with a button that plays it.
void MakeCustomSongs(Object* root, FreePlayController*) {
    const LooksPanel looks = BuildLooksPanel(root);
    // With no chooser there is nothing for the converter to open, so the scene goes without custom
    // songs and keeps the rest.
    if (looks.choosers.empty()) return;
    CharacterSelect* chooser = looks.choosers.front();
    engine::Button* play = ScreenStyle::PillButton(chooser->object(), "Next", {0.5f, 0}, {0, 560}, {260, 66}, "PLAY",
                                                   ScreenStyle::kGold, 28);
    play->object()->AddComponent<ButtonController>();
    // PLAY starts hidden and is handed to the chooser as its nextButton, so the choice of a
    // character in the ordinary looks panel does not show it.
    play->object()->SetActive(false);
    chooser->nextButton = play;
    // The converter gets both the chooser and the panel around it, because the chooser is in sight
    // only while its panel is open.
    auto* converter = RectTransform::Create("RhythmDataConverter", root)->object()->AddComponent<RhythmDataConverter>();
    converter->characterSelect = chooser;
    converter->characterPanel = looks.panel;
}

// Sets nothing but the hook, so the heading, the mode and the row maker keep the values
// SongListParts starts with.
void SetupLevelSelectScene() {
    SongListParts parts;
    parts.extra = MakeCustomSongs;
    BuildSongListScene(parts);
}

}  // namespace scenes
