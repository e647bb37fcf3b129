/*
 * Builds the shooting mode's song list by handing BuildSongListScene a title, a mode, a row maker
 * and a hook that adds this mode's popups. The hook makes the gun chooser first and loads the gun
 * configuration into it, then passes that chooser to the weapon grid, which takes its pictures
 * from the same configuration. The chooser opens from a button on the top bar and the grid from a
 * button inside the chooser. Both popups are built complete and then hidden, and their buttons act
 * on the chooser or grid component sitting on the popup's screen object.
 */
#include "scenes/level_select_shotting_scene.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "modes/shotting_game/gun_controller.h"
#include "modes/shotting_game/select_gun_controller.h"
#include "modes/shotting_game/weapon_select.h"
#include "scenes/level_select_scene.h"
#include "scenes/shotting_game_song_ui.h"
#include "ui/free_play_controller.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/button_bind.h"

using engine::Color;
using engine::Object;
using engine::RectTransform;
using M = MenuStyle;

namespace {

// A dimmed screen with a rounded panel in the middle; the screen starts hidden.
RectTransform* Popup(Object* root, const char* name, engine::Vec2 size, const char* heading) {
    // The return value is the inner panel, because that is what callers fill. They reach the
    // dimmed screen as the panel's parent, put their component on it and switch it off themselves
    // once the content is in place.
    RectTransform* screen = RectTransform::Create(name, root);
    screen->Stretch();
    screen->object()->AddComponent<engine::Image>()->color = Color(0.02f, 0.01f, 0.06f, 0.82f);
    RectTransform* panelRect = RectTransform::Create("Panel", screen->object());
    panelRect->Place({0.5f, 0.5f}, {0, 0}, size);
    auto* panel = panelRect->object()->AddComponent<engine::Image>();
    panel->SetSprite(ShapeSprites::RoundedPanel(28));
    panel->type = engine::Image::Type::Sliced;
    panel->color = M::kCard;
    engine::Text* title = M::Label(panelRect->object(), "Title", {0, 18, size.x, 44}, 28, M::kGold, true);
    title->alignment = engine::Alignment::Center;
    title->text = heading;
    return panelRect;
}

engine::Text* CentredLabel(Object* parent, const char* name, engine::Rect r, int size, Color colour) {
    engine::Text* t = M::Label(parent, name, r, size, colour, true);
    t->alignment = engine::Alignment::Center;
    t->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    return t;
}

// Our weapons: the guns' own drawings, the first open from the start, the last one for coins.
struct WeaponEntry {
    // The id serves twice: as the default entry of the grid's list and as the name of the model
    // object handed to the cell.
    const char* id;
    int coin;
};
// Order matters: the first entry is the one open from the start, and each entry shows the picture
// of the gun at the same index in the gun configuration.
constexpr WeaponEntry kWeapons[] = {{"Pulse-Blaster", 0}, {"Twin-Flare", 0}, {"Long-Beat-Rifle", 5}};

// Reads the guns only while building and keeps no reference to them. The chooser's gunsConfig has
// to be loaded before this call, or the cells get no gun pictures.
WeaponSelect* MakeWeaponGrid(Object* root, const SelectGunController& guns) {
    RectTransform* panel = Popup(root, "WeaponSelect", {460, 560}, "WEAPONS");
    Object* screen = panel->object()->parent();
    auto* grid = screen->AddComponent<WeaponSelect>();
    grid->listDefault = {kWeapons[0].id};
    // Each cell's Init wants a model object. These are bare objects that carry just the weapon's
    // id as their name, kept under an inactive parent.
    Object* models = Object::Create("Models", screen);
    models->SetActive(false);
    for (size_t i = 0; i < std::size(kWeapons); ++i) {
        // Cells are 128 wide with a gap of 8, so they start at 30, 166 and 302. The last ends at
        // 430, which leaves the same 30 margin on the right of the 460 panel; a fourth cell would
        // not fit.
        const float x = 30 + static_cast<float>(i) * 136;
        engine::Button* button = M::PillButton(panel->object(), std::string("Cell") + std::to_string(i),
                                               {x, 80, 128, 200}, "", M::kChip, Color::White(), 18);
        Object* c = button->object();
        auto* cell = c->AddComponent<WeaponSelectCell>();
        Object* model = Object::Create(kWeapons[i].id, models);
        cell->Init(grid, model);
        cell->coin = kWeapons[i].coin;
        engine::Image* picture = M::Panel(c, "Picture", {24, 16, 80, 150}, Color::White(), 0);
        picture->preserveAspect = true;
        // The picture lies over the cell's button, so it must let clicks through.
        picture->raycastTarget = false;
        // Every link may be absent: no configuration, fewer guns than weapons, an empty slot, a
        // gun without its transform or one without a sprite renderer. In each case the picture
        // keeps the plain panel it was made with.
        if (guns.gunsConfig && i < guns.gunsConfig->listGuns.size())
            if (const GunController* gun = guns.gunsConfig->listGuns[i].get(); gun && gun->gunTrans)
                if (const auto* r = gun->gunTrans->GetComponent<engine::SpriteRenderer>()) picture->SetSprite(r->sprite());
        cell->gLock = M::LockIcon(c, "Lock", {92, 14, 24, 30}, M::kGold);
        cell->gSelect = M::Panel(c, "Select", {0, 192, 128, 8}, M::kGold, 4)->object();
        engine::Text* inUse = CentredLabel(c, "InUse", {0, 166, 128, 26}, 16, M::kMint);
        inUse->text = "IN USE";
        cell->gInUse = inUse->object();
        OnClick(button, cell, [](WeaponSelectCell& x) { x.OnClick(); });
        grid->cells.emplace_back(cell);
    }
    grid->tName = CentredLabel(panel->object(), "Name", {20, 296, 420, 36}, 26, Color::White());
    grid->tCoinNumber = CentredLabel(panel->object(), "Coins", {20, 334, 420, 28}, 20, M::kGold);
    engine::Button* use = M::PillButton(panel->object(), "Use", {130, 380, 200, 52}, "USE", M::kMint, M::kInk, 22);
    OnClick(use, grid, [](WeaponSelect& w) { w.OnPreviewUse(); });
    // This button and the coin one cover the same place, and USE lies within it, so at most one of
    // the three can be shown at a time.
    engine::Button* ads =
        M::PillButton(panel->object(), "UnlockAds", {100, 380, 260, 52}, "WATCH AD TO UNLOCK", M::kGold, M::kInk, 20);
    OnClick(ads, grid, [](WeaponSelect& w) { w.OnPreviewUnlockWithAds(); });
    engine::Button* coins =
        M::PillButton(panel->object(), "UnlockCoin", {100, 380, 260, 52}, "UNLOCK WITH COINS", M::kChip, Color::White(), 20);
    OnClick(coins, grid, [](WeaponSelect& w) { w.OnUnlockWithCoin(); });
    grid->gButtonUse = use->object();
    grid->gButtonUnlockAds = ads->object();
    grid->gButtonUnlockCoin = coins->object();
    // No weapon is being previewed yet, so none of the three actions applies.
    for (engine::Button* b : {use, ads, coins}) b->object()->SetActive(false);
    engine::Button* close = M::PillButton(panel->object(), "Close", {160, 480, 140, 48}, "CLOSE", M::kChip, Color::White(), 20);
    OnClick(close, grid, [](WeaponSelect& w) { w.Close(); });
    engine::Panel::Add(screen, {close}, engine::Panel::Pressing(close));
    screen->SetActive(false);
    return grid;
}

// The signature is the one SongListParts::extra asks for; the chooser has no need of the
// controller.
void MakeGunChooser(Object* root, FreePlayController* /*controller*/) {
    RectTransform* panel = Popup(root, "SelectGun", {460, 600}, "GUNS");
    Object* screen = panel->object()->parent();
    auto* chooser = screen->AddComponent<SelectGunController>();
    chooser->gunsConfig = GunsConfig::Load(screen);
    // The gun's area is centred, with 150 on either side of its 160 width. The arrows stand in
    // those side strips, each 30 from the panel's edge.
    chooser->container = M::Rect(panel->object(), "Guns", {150, 76, 160, 250})->object();
    chooser->nameText = CentredLabel(panel->object(), "Name", {20, 336, 420, 36}, 26, Color::White());
    chooser->guideText = CentredLabel(panel->object(), "Guide", {20, 374, 420, 30}, 20, M::kFaded);
    engine::Button* prev = M::PillButton(panel->object(), "Prev", {30, 170, 64, 64}, "◀", M::kChip, Color::White(), 24);
    OnClick(prev, chooser, [](SelectGunController& c) { c.PrevGun(); });
    engine::Button* next = M::PillButton(panel->object(), "Next", {366, 170, 64, 64}, "▶", M::kChip, Color::White(), 24);
    OnClick(next, chooser, [](SelectGunController& c) { c.NextGun(); });
    engine::Button* take =
        M::PillButton(panel->object(), "SelectGun", {100, 418, 260, 52}, "WATCH AD TO USE", M::kGold, M::kInk, 20);
    OnClick(take, chooser, [](SelectGunController& c) { c.SelectGun(); });
    chooser->btnSelectGun = take->object();
    // Has to come after GunsConfig::Load above, since the grid copies its sprites from the
    // chooser's configuration.
    WeaponSelect* grid = MakeWeaponGrid(root, *chooser);
    engine::Button* weapons =
        M::PillButton(panel->object(), "Weapons", {40, 520, 180, 48}, "WEAPONS", M::kChip, Color::White(), 20);
    OnClick(weapons, grid, [](WeaponSelect& w) { w.Open(); });
    engine::Button* close = M::PillButton(panel->object(), "Close", {240, 520, 180, 48}, "CLOSE", M::kChip, Color::White(), 20);
    OnClick(close, chooser, [](SelectGunController& c) { c.Hide(); });
    engine::Panel::Add(screen, {next, prev, take, weapons, close}, engine::Panel::Pressing(close));
    screen->SetActive(false);
    // The top bar's way in.
    Object* bar = root->Find("TopBar");
    // Without a TopBar the button goes straight on the root, so the chooser can still be reached.
    // The zero rectangle is a placeholder that the lines below replace.
    engine::Button* open = M::PillButton(bar ? bar : root, "Guns", {0, 0, 0, 0}, "GUNS", M::kGold, M::kInk, 18);
    RectTransform* at = RectTransform::Of(open->object());
    // Anchors and pivot share one corner, so the offsets of -16 keep the button 16 inside both
    // edges whatever size its parent has.
    at->anchorMin = at->anchorMax = {1, 1};
    at->pivot = {1, 1};
    at->anchoredPosition = {-16, -16};
    at->sizeDelta = {96, 52};
    OnClick(open, chooser, [](SelectGunController& c) { c.Show(); });
}

}  // namespace

namespace scenes {

void SetupLevelSelectShottingScene() {
    SongListParts parts;
    parts.title = "SHOOTING";
    // StartShootingPlay starts its songs under this same mode, so a change here has to be matched
    // there.
    parts.mode = GameMode::FreePlayShottingGame;
    parts.makeRow = [](Object* card) -> SongUI* { return card->AddComponent<ShottingGameSongUI>(); };
    parts.extra = MakeGunChooser;
    BuildSongListScene(parts);
}

}  // namespace scenes
