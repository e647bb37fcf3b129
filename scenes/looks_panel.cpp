/*
 * Builds the panel where the player picks a character, friend, rival, stage or note style. A table
 * describes the tabs; BuildLooksPanel makes a tab button and a chooser for each entry, and
 * BuildChooser gives the chooser its preview, action buttons and scrolling grid. The grid is
 * filled from the table's own choices or, for stages, by MapSelectListLoad from a cell template. A
 * tab click opens its chooser, while the back button closes the open choosers and then hides the
 * panel. The panel and its choosers start hidden.
 */
#include "scenes/looks_panel.h"

#include <string>

#include "engine/anim/sprite_resolver.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui/button_controller.h"
#include "ui/character_select.h"
#include "ui/character_select_cell.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/tab_controller.h"
#include "ui/kit/tab_header.h"
#include "ui/map_select_list_load.h"
#include "ui/world_sprite_preview.h"

using engine::Color;
using engine::Object;

namespace scenes {

namespace {

// One entry of a tab. The same id may appear in several tabs on different terms: maestro costs 5
// coins under YOU but is the first, open entry under RIVAL. The fields point at string literals,
// so entries can be copied freely.
struct Choice {
    const char* id;
    const char* icon;  // sprite reference
    const char* name;
    const char* description;
    int coin;  // 0: a rewarded ad opens it
    const char* eventId = "";  // set: won in that event's scene, not by an ad
};

// The looks the limited event gives (its file, assets/Events/, names the same ids).
constexpr const char* kLooksEvent = "neon-nights";

// A tab is filled in one of two ways: with choices, leaving stagesOpen empty, or with stagesOpen,
// leaving choices empty. BuildChooser tells them apart by which list is empty, so an entry with
// neither would get no cells and nothing open from the start.
struct ChooserLayout {
    const char* tab;
    // Different for each tab, because the ids themselves repeat: nova is listed under both YOU and
    // FRIEND.
    const char* selectId;
    const char* folder;
    // Scale of the preview; stages use 22 against 58 for characters so that much more of the world
    // fits on the card.
    float unitScale;
    float feetY;  // where the preview's focus sits, from the card's centre
    std::vector<Choice> choices;  // the first is open from the start
    // The stages come from the catalogue instead, these ids open from the start.
    std::vector<std::string> stagesOpen = {};
};

// Built on the first call and kept for the rest of the run, so references into it stay valid. The
// order of the entries is the order of the tabs, and within an entry the first choice is the open
// one: putting a new choice in front changes what players start with.
const std::vector<ChooserLayout>& Layouts() {
    static const std::vector<ChooserLayout> layouts{
        {"YOU", "", "chars", 58, 150,
         {{"nova", "chars/nova.xml#icon0000", "Nova", "Quick on the beat, quicker with a grin.", 0},
          {"luma", "chars/luma.xml#icon0000", "Luma", "Keeps the rhythm from the speakers.", 0},
          {"otto", "chars/otto.xml#icon0000", "Otto", "Rooftop legend with a boombox heart.", 0},
          {"maestro", "chars/maestro.xml#icon0000", "Maestro", "Teaches every beat the hard way.", 5},
          {"pepper", "chars/pepper.xml#icon0000", "Pepper", "Won in Neon Nights: brings the heat.", 0, kLooksEvent}}},
        {"FRIEND", "GF-", "chars", 58, 150,
         {{"luma", "chars/luma.xml#icon0000", "Luma", "Cheers from the speakers.", 0},
          {"nova", "chars/nova.xml#icon0000", "Nova", "Trades the mic for the speakers.", 0},
          {"marina", "chars/marina.xml#icon0000", "Marina", "Won in Neon Nights: sings along from the shore.", 0,
           kLooksEvent}}},
        {"RIVAL", "OP-", "chars", 58, 150,
         {{"maestro", "chars/maestro.xml#icon0000", "Maestro", "The first teacher of the beat.", 0},
          {"otto", "chars/otto.xml#icon0000", "Otto", "Brings the rooftop to every battle.", 0},
          {"gizmo", "chars/gizmo.xml#icon0000", "Gizmo", "Won in Neon Nights: battles on spare parts.", 0, kLooksEvent}}},
        {"STAGE", "MAP-", "maps", 22, 0, {}, {MapSelectListLoad::kDefaultMapId, "tutorial"}},
        {"NOTES", "NOTE-", "notes", 70, 0,
         {{"default-note", "notes/default-note.xml#noteLeft0000", "Classic Arrows", "Four arrows, no tricks.", 0},
          {"pulse-note", "notes/pulse-note.xml#noteLeft0003", "Pulse Arrows", "Arrows that throb as they fall.", 0}}},
    };
    return layouts;
}

// The height of 104 fills the 130 high grid strip exactly, once the row's padding of 13 above and
// below is taken off. Changing one means changing the others.
constexpr engine::Vec2 kCellSize{104, 104};
constexpr engine::Vec2 kStageCellSize{188, 104};

// One grid cell: icon, lock, selection frame and in-use badge.
CharacterSelectCell* MakeCell(Object* parent, const std::string& name, engine::Vec2 size = kCellSize) {
    // Children are drawn in the order they are made, so the order here is the layering: frame,
    // face, icon, lock shade, badge. The frame, lock and badge are all left active; which of them
    // should show is not decided here.
    engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
    rt->sizeDelta = size;
    // Clicks land on the whole cell; the frame behind the face marks the selection.
    rt->object()->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0);
    engine::RectTransform* frame = engine::RectTransform::Create("Select", rt->object());
    // Negative insets make the frame 5 larger than the cell on each side. The face covers the rest
    // of it, so a gold rim of 5 remains visible. With 16 between cells, the rims of two neighbours
    // stay 6 apart.
    frame->Stretch(-5, -5, -5, -5);
    ScreenStyle::Panel(frame->object(), ScreenStyle::kGold, 20)->raycastTarget = false;
    engine::RectTransform* faceRect = engine::RectTransform::Create("Face", rt->object());
    faceRect->Stretch();
    auto* face = ScreenStyle::Panel(faceRect->object(), ScreenStyle::kInk, 18);
    face->raycastTarget = false;
    auto* cell = rt->object()->AddComponent<CharacterSelectCell>();
    cell->gSelect = frame->object();
    engine::RectTransform* iconRect = engine::RectTransform::Create("Icon", rt->object());
    iconRect->Stretch(10, 10, 10, 10);
    auto* icon = iconRect->object()->AddComponent<engine::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    cell->image = icon;
    engine::RectTransform* lock = engine::RectTransform::Create("Lock", rt->object());
    lock->Stretch();
    auto* shade = ScreenStyle::Panel(lock->object(), Color(0, 0, 0, 0.55f), 18);
    shade->raycastTarget = false;
    ScreenStyle::Label(lock->object(), "Text", "LOCKED", 15, ScreenStyle::kGold, engine::Alignment::Bottom, true);
    cell->gLock = lock->object();
    engine::RectTransform* inUse = ScreenStyle::Place(rt->object(), "InUse", {1, 0}, {-14, 14}, {24, 24});
    auto* badge = inUse->object()->AddComponent<engine::Image>();
    badge->SetSprite(ShapeSprites::Disc(48));
    badge->color = ScreenStyle::kMint;
    badge->raycastTarget = false;
    cell->gInUse = inUse->object();
    auto* button = rt->object()->AddComponent<engine::Button>();
    // The root image that takes the clicks is fully transparent, so the button's visual feedback
    // has to go on the face.
    button->targetGraphic = face;
    rt->object()->AddComponent<ButtonController>();
    return cell;
}

// A stage's cell: its opponent's face at the left, its singer and song beside it.
CharacterSelectCell* MakeStageCellTemplate(Object* parent) {
    CharacterSelectCell* cell = MakeCell(parent, "StageCellTemplate", kStageCellSize);
    engine::RectTransform* icon = engine::RectTransform::Of(cell->image->object());
    // MakeCell stretched the icon over the cell. Bringing both anchors to one point makes
    // sizeDelta the real size, 52 by 52, instead of an amount added to the parent's. The icon then
    // spans 10 to 62 of the 188 width and leaves the rest to the words.
    icon->anchorMin = icon->anchorMax = icon->pivot = {0, 0.5f};
    icon->anchoredPosition = {10, 0};
    icon->sizeDelta = {52, 52};
    // The child is named by the loader's own constant, so the name stays the same on both sides.
    engine::RectTransform* words = ScreenStyle::Place(cell->object(), MapSelectListLoad::kWordsChild, {0, 0.5f}, {128, 0}, {114, 92});
    ScreenStyle::FillLabel(words->object(), "", 14, Color::White(), true)->alignment = engine::Alignment::Left;
    // The lock's word and the badge stay on top of the words.
    cell->gLock->SetAsLastSibling();
    // Moved after the lock, so the badge ends up as the topmost child.
    cell->gInUse->SetAsLastSibling();
    // The template is a pattern, not a choice, so it stays hidden.
    cell->object()->SetActive(false);
    return cell;
}

// Copies a table entry into its cell and resolves the icon reference, such as
// chars/nova.xml#icon0000, to a sprite right away. The table's cells are therefore complete as
// soon as the panel is built.
void Describe(CharacterSelectCell* cell, const Choice& c) {
    cell->characterModel = c.id;
    cell->sprite = engine::SpriteResolver::Resolve(c.icon);
    cell->coin = c.coin;
    cell->characterName = c.name;
    cell->characterDescription = c.description;
    cell->eventId = c.eventId;
}

// Returns the chooser still active and with nothing selected; BuildLooksPanel hides it after
// linking it to its tab.
CharacterSelect* BuildChooser(Object* area, const ChooserLayout& layout) {
    engine::RectTransform* rt = engine::RectTransform::Create(std::string("Chooser") + layout.tab, area);
    rt->Stretch();
    CharacterSelect* chooser = rt->object()->AddComponent<CharacterSelect>();
    chooser->selectId = layout.selectId;
    chooser->templateFolder = layout.folder;
    // YOU gives a list holding just nova, while STAGE has no choices and passes its stagesOpen
    // ids. The empty check also protects front(), which must not be called on an empty vector.
    chooser->listSpriteDefault = layout.choices.empty() ? layout.stagesOpen : std::vector<std::string>{layout.choices.front().id};

    // The preview on a card; the stage's world is drawn into it.
    engine::RectTransform* card = ScreenStyle::Place(rt->object(), "Preview", {0.5f, 0}, {0, 350}, {470, 330});
    ScreenStyle::Panel(card->object(), ScreenStyle::kInk, 26)->raycastTarget = false;
    engine::RectTransform* window = engine::RectTransform::Create("Window", card->object());
    // Inset by 6, the window is 458 by 318 inside the 470 by 330 card. Its mask cuts off whatever
    // part of the preview reaches past that, so the card's border stays visible.
    window->Stretch(6, 6, 6, 6);
    window->object()->AddComponent<engine::RectMask>();
    // Made before the preview holder, so the glow lies behind the figure.
    auto* glow = ScreenStyle::Place(window->object(), "Glow", {0.5f, 0.5f}, {0, 0}, {290, 290})->object()->AddComponent<engine::Image>();
    glow->SetSprite(ShapeSprites::Disc(128));
    glow->color = Color(ScreenStyle::kViolet.r, ScreenStyle::kViolet.g, ScreenStyle::kViolet.b, 0.35f);
    glow->raycastTarget = false;
    chooser->tCharacterShow = window->object();
    // The holder is just a point for the preview to hang on. With feetY at 150 a character's focus
    // sits near the window's edge, which is 159 from the centre; stages use 0 and stay centred.
    engine::RectTransform* holder = ScreenStyle::Place(window->object(), "PreviewHolder", {0.5f, 0.5f}, {0, layout.feetY}, {1, 1});
    auto* view = holder->object()->AddComponent<WorldSpritePreview>();
    view->unitScale = layout.unitScale;
    chooser->previewView = view;

    engine::RectTransform* name = ScreenStyle::Place(rt->object(), "Name", {0.5f, 0}, {0, 548}, {470, 40});
    chooser->tName = ScreenStyle::FillLabel(name->object(), "", 30, ScreenStyle::kGold, true);
    engine::RectTransform* text = ScreenStyle::Place(rt->object(), "Description", {0.5f, 0}, {0, 586}, {470, 30});
    chooser->tDescription = ScreenStyle::FillLabel(text->object(), "", 19, Color(1, 1, 1, 0.8f));

    engine::Button* use = ScreenStyle::PillButton(rt->object(), "Use", {0.5f, 0}, {0, 650}, {260, 66}, "USE", ScreenStyle::kPink, 28);
    use->object()->AddComponent<ButtonController>();
    // The raw pointer is fine to capture because the button is a child of the chooser's own
    // object. The same holds for the two buttons below.
    use->onClick.AddSceneListener([chooser] { chooser->OnPreviewUse(); });
    chooser->gButtonUse = use->object();
    engine::Button* ads = ScreenStyle::PillButton(rt->object(), "UnlockAds", {0.5f, 0}, {0, 650}, {260, 66}, "", ScreenStyle::kGold, 26);
    // Depends on PillButton calling its label child Label, since the result of Find is used
    // unchecked.
    ads->object()->Find("Label")->SetName("Text");
    engine::RectTransform* adBadge = ScreenStyle::Place(ads->object(), "InUse", {0, 0.5f}, {36, 0}, {46, 30});
    ScreenStyle::Panel(adBadge->object(), ScreenStyle::kInk, 10)->raycastTarget = false;
    ScreenStyle::Label(adBadge->object(), "Text", "AD", 16, ScreenStyle::kGold, engine::Alignment::Center, true);
    ads->object()->AddComponent<ButtonController>();
    ads->onClick.AddSceneListener([chooser] { chooser->OnPreviewUnlockWithAds(); });
    chooser->gButtonUnlockAds = ads->object();
    engine::Button* coin = ScreenStyle::PillButton(rt->object(), "UnlockCoin", {0.5f, 0}, {0, 650}, {260, 66}, "", ScreenStyle::kViolet, 26);
    // The coin button's own label doubles as the price text, which is why the button is made with
    // an empty caption.
    chooser->tCoinNumber = ScreenStyle::ButtonLabel(coin);
    coin->onClick.AddSceneListener([chooser] { chooser->OnUnlockWithCoin(); });
    chooser->gButtonUnlockCoin = coin->object();
    // All three buttons occupy the same spot, so they start hidden and only one should be shown at
    // a time.
    for (engine::Button* b : {use, ads, coin}) b->object()->SetActive(false);

    // The grid, one row that scrolls sideways.
    engine::RectTransform* strip = ScreenStyle::Place(rt->object(), "Grid", {0.5f, 0}, {0, 790}, {500, 130});
    strip->object()->AddComponent<engine::RectMask>();
    auto* stripHit = strip->object()->AddComponent<engine::Image>();
    // Invisible, but it gives the strip a surface of its own, so a drag that starts in the gap
    // between two cells also reaches the scroll.
    stripHit->color = Color(0, 0, 0, 0);
    auto* scroll = strip->object()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    engine::RectTransform* content = engine::RectTransform::Create("Content", strip->object());
    // Fixed at one corner, the row grows in a single direction as cells are added. The five cells
    // of YOU need 12 + 5 * 104 + 4 * 16 + 12 = 608, more than the strip's 500, so they scroll; the
    // three of FRIEND need 368 and fit.
    content->anchorMin = content->anchorMax = content->pivot = {0, 0};
    content->sizeDelta = {500, 130};
    auto* row = content->object()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 16;
    row->padding = {12, 13, 12, 13};
    row->fitContent = true;
    scroll->content = content;
    chooser->scrollRect = scroll;
    chooser->tParentIcon = content->object();

    for (const Choice& c : layout.choices) Describe(MakeCell(content->object(), std::string("Cell-") + c.id), c);
    if (!layout.stagesOpen.empty()) {
        auto* stages = content->object()->AddComponent<MapSelectListLoad>();
        stages->BGSelect = chooser;
        // The template goes under the chooser rather than the content row, which keeps it out of
        // the row's layout.
        stages->cellTemplate = MakeStageCellTemplate(rt->object());
    }
    return chooser;
}

}  // namespace

// Open choosers are closed through their own Close before the panel is hidden, rather than just
// vanishing with it. The test uses each chooser's own active flag, so tabs that are not open are
// skipped, as are null pointers.
void LooksPanel::Close() const {
    for (CharacterSelect* chooser : choosers)
        if (chooser && chooser->object()->activeSelf()) chooser->Close();
    if (panel) panel->SetActive(false);
}

// Returns the panel hidden and every chooser inactive. Showing the panel alone therefore gives
// only the title, the tabs and the back button until a chooser is opened.
LooksPanel BuildLooksPanel(Object* root) {
    LooksPanel looks;
    engine::RectTransform* rt = engine::RectTransform::Create("LooksPanel", root);
    rt->Stretch();
    ScreenStyle::Backdrop(rt->object());
    looks.panel = rt->object();

    engine::RectTransform* title = ScreenStyle::Place(rt->object(), "Title", {0.5f, 0}, {0, 60}, {260, 50});
    ScreenStyle::FillLabel(title->object(), "LOOKS", 34, ScreenStyle::kGold, true);

    engine::RectTransform* tabs = ScreenStyle::Place(rt->object(), "Tabs", {0.5f, 0}, {0, 138}, {520, 56});
    tabs->object()->AddComponent<TabController>();
    engine::RectTransform* area = engine::RectTransform::Create("Choosers", rt->object());
    area->Stretch();

    const auto& layouts = Layouts();
    for (size_t i = 0; i < layouts.size(); ++i) {
        const ChooserLayout& layout = layouts[i];
        CharacterSelect* chooser = BuildChooser(area->object(), layout);
        // The five tabs sit at -208, -104, 0, 104 and 208, centred on the strip, with 8 between
        // buttons 96 wide. They take up 512 of its 520, so a sixth tab at 312 would fall outside
        // and needs a new start and step.
        const float x = -208.0f + 104.0f * static_cast<float>(i);
        engine::Button* tabButton = ScreenStyle::PillButton(tabs->object(), std::string("Tab") + layout.tab, {0.5f, 0.5f}, {x, 0},
                                                          {96, 50}, layout.tab, ScreenStyle::kInk, 18);
        tabButton->object()->AddComponent<ButtonController>();
        auto* header = tabButton->object()->AddComponent<TabHeader>();
        // Tab and chooser know each other: the header lists the chooser's object among those it
        // goes with, and the chooser keeps the header as tabCharacter.
        header->listObjActive.emplace_back(chooser->object());
        header->text = ScreenStyle::ButtonLabel(tabButton);
        chooser->tabCharacter = header;
        tabButton->onClick.AddSceneListener([chooser] { chooser->Open(); });
        chooser->object()->SetActive(false);
        looks.choosers.push_back(chooser);
    }

    engine::Button* back = ScreenStyle::PillButton(rt->object(), "LooksBack", {0, 0}, {70, 60}, {112, 52}, "BACK", ScreenStyle::kViolet, 22);
    back->object()->AddComponent<ButtonController>();
    // The listener outlives this function, so it holds its own copy instead of a reference to the
    // local. The copy has to be taken after the loop, or its list of choosers would be incomplete
    // and the back button would leave some open.
    const LooksPanel copy = looks;
    back->onClick.AddSceneListener([copy] { copy.Close(); });
    rt->object()->SetActive(false);
    return looks;
}

}  // namespace scenes
