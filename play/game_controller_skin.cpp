// The note skin, the tap area and the stage's own health and time bars.
#include "play/game_controller.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "music/character.h"
#include "music/map_data.h"
#include "music/music_controller.h"
#include "play/box_base.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/music_time_bar.h"
#include "play/skin/note_theme_data.h"
#include "ui/kit/image_animate.h"

namespace {

// LoadTapArea reads the chosen skin under this key. The default id comes back when nothing is
// stored, and that id, like an empty one, leads to the stage's own tap area with no skin loaded.
constexpr const char* kNoteSkinKey = "NOTE-InUseCharacter";
constexpr const char* kDefaultNoteSkin = "default-note";
constexpr const char* kMissingNoteSkin =
    "Character selection khong ton tai trong Resources/notes. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";

// Lane receptors lie under the notes, heads over their bodies, splashes over everything.
constexpr int kReceptorOrder = 90;
constexpr int kBodyOrder = 99;
constexpr int kHeadOrder = 100;

std::vector<engine::SpritePtr> ToList(const NoteThemeData::LaneSprites& sprites) {
    return {sprites.begin(), sprites.end()};
}

engine::SpriteRenderer* ChildRenderer(engine::Object* parent, const char* name) {
    engine::Object* o = parent ? parent->Find(name) : nullptr;
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetOrder(engine::SpriteRenderer* r, int order) {
    if (r) r->sortingOrder = order;
}

}  // namespace

// Turns a skin's bare note object into a template that CreateBox can use. The source is left
// unchanged: an inactive copy under this controller gets a BoxBase with its renderers and sprite
// lists filled in. A null source, or one that already carries a BoxBase, comes back as it is.
engine::Object* GameController::PrepareNoteTemplate(engine::Object* source, bool isLong) {
    if (!source || source->GetComponent<BoxBase>()) return source;
    // Special notes ask for their template whenever a pool needs a new box, so the prepared copy
    // is kept by source. An entry whose handle has gone null is built anew.
    if (auto it = preparedTemplates_.find(source); it != preparedTemplates_.end() && it->second)
        return it->second.get();
    // Looked up from the source, since the copy hangs under the controller and no longer has the
    // skin among its parents.
    const NoteThemeData* theme = source->GetComponentInParent<NoteThemeData>();
    engine::Object* t = engine::World::Instantiate(source, object(), false);
    t->SetName(source->name());
    t->SetActive(false);
    auto* box = t->AddComponent<BoxBase>();
    box->icon = ChildRenderer(t, "icon");
    SetOrder(box->icon.get(), kHeadOrder);
    if (isLong) {
        // Line and end piece move under one object, so the body of a long note can be cloned as a
        // whole while the icon stays outside it.
        engine::Object* body = engine::Object::Create("lineObj", t);
        for (const char* part : {"line", "lineEnd"})
            if (engine::Object* o = t->Find(part)) o->SetParent(body, false);
        box->lineObj = body;
        box->line = ChildRenderer(body, "line");
        box->lineEnd = ChildRenderer(body, "lineEnd");
        SetOrder(box->line.get(), kBodyOrder);
        SetOrder(box->lineEnd.get(), kBodyOrder);
        // Cloned only after the two parts have moved in and got their sorting order, so the clone
        // carries both.
        engine::Object* clone = engine::World::Instantiate(body, t, false);
        clone->SetName("cloneLineObj");
        clone->SetActive(false);
        box->cloneLineObj = clone;
        box->lineClone = ChildRenderer(clone, "line");
        box->lineCloneEnd = ChildRenderer(clone, "lineEnd");
    }
    if (theme) {
        box->iconSpriteList = ToList(theme->iconSpriteList);
        box->iconSpriteListOpponent = ToList(theme->iconSpriteListOpponent);
        box->lineSpriteList = ToList(theme->lineSpriteList);
        box->lineSpriteListOpponent = ToList(theme->lineSpriteListOpponent);
        box->lineEndSpriteList = ToList(theme->lineEndSpriteList);
        box->lineEndSpriteListOpponent = ToList(theme->lineEndSpriteListOpponent);
    }
    preparedTemplates_[source] = t;
    return t;
}

namespace {

// Each lane receptor of a skin's tap area flashes its hit frames and settles back on its resting picture.
void AddLaneAnimators(engine::Object* area) {
    if (!area) return;
    const NoteThemeData* theme = area->GetComponentInParent<NoteThemeData>();
    for (int i = 0; i < GameController::kLanes; ++i) {
        engine::Object* laneObject = area->Find("lane" + std::to_string(i));
        if (!laneObject) continue;
        if (auto* r = laneObject->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = kReceptorOrder;
        // An area can pass through here twice, for example a skin's area directly and again
        // through placeCopy. Setting the sorting order again changes nothing, but a second
        // animator must not be added.
        if (laneObject->GetComponent<ImageAnimate>()) continue;
        auto* animate = laneObject->AddComponent<ImageAnimate>();
        animate->autoPlay = false;
        animate->isLoop = false;
        if (theme) {
            const auto lane = static_cast<size_t>(i);
            animate->spriteList = theme->receptorHit[lane];
            // The resting picture goes last: three hit frames and a resting sprite make a list of
            // four, and with isLoop off the run ends on the fourth.
            if (theme->receptorSprites[lane]) animate->spriteList.push_back(theme->receptorSprites[lane]);
        }
    }
}

}  // namespace

// Picks the tap area, and a second one if the mode needs it, then prepares the note templates,
// collects the lane animators, registers the areas for ticks and aligns the spawn row. It suspends
// only while a skin loads. OnTapAreaLoaded is reached only when a tap area was found.
engine::Task GameController::LoadTapArea() {
    MapData* stage = mapData.get();
    const std::string skinId = engine::Prefs::GetString(kNoteSkinKey, kDefaultNoteSkin);
    const bool twoAreas = isNoteDownToUp || isTwoDravikMode;
    auto placeCopy = [this](engine::Object* source, float y) -> engine::Object* {
        if (!source) return nullptr;
        AddLaneAnimators(source);
        engine::Object* copy = engine::World::Instantiate(source, object(), false);
        copy->SetActive(true);
        copy->transform().SetPosition({0, y, 0});
        return copy;
    };
    // An area inside the loaded map is moved out and used itself. One from elsewhere, such as
    // gDefaultTapArea, is copied so that the original stays where it is.
    auto adopt = [this, stage](engine::Object* area, float y) -> engine::Object* {
        if (!area) return nullptr;
        const bool partOfMap = stage && area->IsChildOf(stage->object());
        AddLaneAnimators(area);
        if (!partOfMap) {
            engine::Object* copy = engine::World::Instantiate(area, object(), false);
            copy->SetActive(true);
            copy->transform().SetPosition({0, y, 0});
            return copy;
        }
        area->SetParent(object(), false);
        area->SetActive(true);
        area->transform().SetLocalScale(engine::Vec3::One());
        area->transform().SetPosition({0, y, 0});
        return area;
    };
    auto mapDefaults = [this, stage] {
        if (!stage) return;
        // The order matters: tapArea is filled first because perfectArea falls back on it. A stage
        // with neither ends up with gDefaultTapArea in both, while the note templates change only
        // where the stage has its own.
        if (!stage->tapArea) stage->tapArea = gDefaultTapArea;
        if (!stage->perfectArea) stage->perfectArea = stage->tapArea;
        if (stage->shortNote) boxSquareTemplate = stage->shortNote;
        if (stage->longNote) boxSquareLongTemplate = stage->longNote;
    };

    if (!skinId.empty() && skinId != kDefaultNoteSkin) {
        auto op = NoteThemeData::LoadAsync(skinId);
        co_await engine::Await(op);
        stage = mapData.get();
        NoteThemeData* theme = op->skin ? op->skin->GetComponent<NoteThemeData>() : nullptr;
        // Kept before the skin overwrites both fields, since the loop at the end of this branch
        // needs the stage's own areas to hide them.
        engine::Object* ownTap = stage ? stage->tapArea.get() : nullptr;
        engine::Object* ownPerfect = stage ? stage->perfectArea.get() : nullptr;
        engine::Object* perfectSource = nullptr;
        if (!theme) {
            engine::Log::Error(kMissingNoteSkin);
            mapDefaults();
            engine::Object* tapSource = stage ? stage->tapArea.get() : gDefaultTapArea.get();
            perfectSource = stage ? stage->perfectArea.get() : tapSource;
            tTapArea = placeCopy(tapSource, linePosY);
        } else {
            op->skin->SetParent(object(), false);
            if (stage) stage->tapArea = stage->perfectArea = theme->tapArea;
            boxSquareTemplate = theme->shortNote;
            boxSquareLongTemplate = theme->longNote;
            engine::Object* area = theme->tapArea.get();
            perfectSource = area;
            // Has to come before the area is moved under the controller: AddLaneAnimators finds
            // the hit frames through a NoteThemeData among the area's parents, and the move takes
            // the area away from the skin.
            AddLaneAnimators(area);
            if (twoAreas) tTapArea2 = placeCopy(area, topLinePosY);
            area->SetParent(object(), false);
            area->SetActive(true);
            area->transform().SetPosition({0, linePosY, 0});
            tTapArea = area;
        }
        if (twoAreas && !tTapArea2) tTapArea2 = placeCopy(perfectSource, topLinePosY);
        // The stage's own areas step aside for the skin's; the ones in play stay.
        for (engine::Object* own : {ownTap, ownPerfect})
            if (own && own != tTapArea.get() && own != tTapArea2.get() && own->parent()) own->SetActive(false);
    } else {
        mapDefaults();
        engine::Object* tapSource = stage ? stage->tapArea.get() : gDefaultTapArea.get();
        engine::Object* perfectSource = stage ? stage->perfectArea.get() : tapSource;
        tTapArea = adopt(tapSource, linePosY);
        // When both lines share one object it cannot stand in two places, so null is passed here
        // and the next line copies the area already placed.
        if (twoAreas) tTapArea2 = adopt(perfectSource == tapSource ? nullptr : perfectSource, topLinePosY);
        if (twoAreas && !tTapArea2) tTapArea2 = placeCopy(tTapArea.get(), topLinePosY);
    }

    boxSquareTemplate = PrepareNoteTemplate(boxSquareTemplate.get(), false);
    boxSquareLongTemplate = PrepareNoteTemplate(boxSquareLongTemplate.get(), true);
    // Without a tap area loading stops here. A missing note template only logs a warning;
    // GetBoxObject then returns null for that kind of note and no box is made.
    if (!tTapArea) {
        FailLoading("The level has no tap area: neither the stage nor the scene brings one");
        co_return;
    }
    if (!boxSquareTemplate || !boxSquareLongTemplate)
        engine::Log::Warning("The level has no note template for " +
                             std::string(!boxSquareTemplate ? "tap notes" : "long notes"));

    MusicController* music = musicController.get();
    // The area is switched off before its animators are collected, so the search passes true to
    // reach inactive objects as well.
    tTapArea->SetActive(false);
    listTouchEffect = {};
    for (ImageAnimate* a : tTapArea->GetComponentsInChildren<ImageAnimate>(true)) listTouchEffect.emplace_back(a);
    if (music) music->AddTick(tTapArea.get());
    if (engine::Object* second = tTapArea2.get()) {
        listNoteTargetEffect = {};
        for (ImageAnimate* a : second->GetComponentsInChildren<ImageAnimate>(true))
            listNoteTargetEffect.emplace_back(a);
        second->SetActive(false);
        if (music) music->AddTick(second);
    }
    // The spawn row follows the lanes of the tap area in use.
    for (int i = 0; i < kLanes; ++i)
        if (engine::Object* lane = tTapArea->Find("lane" + std::to_string(i)))
            if (engine::Object* spawn = defaulBoxPos[static_cast<size_t>(i)].get()) {
                // Only x is taken over. A spawn point at (-3, 6, 0) with its lane at x = -2.5
                // becomes (-2.5, 6, 0), so the column matches the receptor and the starting height
                // stays.
                engine::Vec3 p = spawn->transform().position();
                p.x = lane->transform().position().x;
                spawn->transform().SetPosition(p);
            }
    OnTapAreaLoaded();
}

namespace {

// A stage's own bar in the place of the HUD's: under the same parent, at the same
// scale, position and sibling index. The HUD's bar is hidden.
engine::Object* CopyInPlaceOf(const engine::Object* source, engine::Object* old, bool hidden) {
    engine::Object* copy = engine::World::Instantiate(source, old->parent(), false);
    copy->transform().SetLocalScale(old->transform().localScale());
    copy->transform().SetLocalPosition(old->transform().localPosition());
    copy->SetSiblingIndex(old->GetSiblingIndex());
    copy->SetActive(!hidden);
    old->SetActive(false);
    return copy;
}

// The copy takes the HUD's place for the first play object carrying a T, so the HUD shows
// and hides the stage's bar from now on, never the old one.
template <typename T>
void ReplaceInPlayHud(GameUI* ui, engine::Object* copy) {
    if (!ui) return;
    for (auto& entry : ui->listStartGame)
        if (engine::Object* o = entry.get(); o && o->GetComponent<T>()) {
            entry = copy;
            return;
        }
}

bool IsPartOfAStage(const engine::Object* o) {
    for (; o; o = o->parent())
        if (o->GetComponent<MapData>()) return true;
    return false;
}

// The scene's song time bar: the HUD's, else any other that is not a stage's own template
// (the settings may have hidden it).
MusicTimeBar* SceneTimeBar(const GameUI* ui) {
    if (ui)
        for (const auto& entry : ui->listStartGame)
            if (const engine::Object* o = entry.get())
                if (MusicTimeBar* bar = o->GetComponent<MusicTimeBar>()) return bar;
    // The search takes in inactive bars, so a stage's own template can turn up too. Picking that
    // one would put the copy in the template's place and leave the scene's bar on screen.
    for (MusicTimeBar* bar : engine::World::FindObjectsOfType<MusicTimeBar>(true))
        if (!IsPartOfAStage(bar->object())) return bar;
    return nullptr;
}

}  // namespace

void GameController::LoadCustomHealthBar(MapData* map) {
    HealthBar* current = healthBar.get();
    if (!map || !map->healthBarCustom || !current) return;
    // Starts hidden, because the HUD list receives the copy and shows it with the other play
    // objects. The time bar's copy is made visible at once instead.
    engine::Object* copy = CopyInPlaceOf(map->healthBarCustom.get(), current->object(), true);
    if (HealthBar* bar = copy->GetComponent<HealthBar>()) healthBar = bar;
    ReplaceInPlayHud<HealthBar>(gameUI.get(), copy);
}

void GameController::LoadCustomTimeBar() {
    MapData* map = mapData.get();
    MusicTimeBar* current = SceneTimeBar(gameUI.get());
    if (!map || !map->timeBarCustom || !current) return;
    engine::Object* copy = CopyInPlaceOf(map->timeBarCustom.get(), current->object(), false);
    ReplaceInPlayHud<MusicTimeBar>(gameUI.get(), copy);
}

// Reads healthBar at the time of the call, so it has to run after LoadCustomHealthBar; run
// earlier, it would tint the bar that is about to be replaced. Each half changes only if its own
// character asks for it.
void GameController::LoadCustomCharacterHealthBar(Character* player, Character* opponent) {
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    if (player && player->isCustomHealthBarColor)
        if (engine::Image* half = bar->myHealthImage.get()) half->color = player->healthBarColor;
    if (opponent && opponent->isCustomHealthBarColor)
        if (engine::Image* half = bar->opHealthImage.get()) half->color = opponent->healthBarColor;
}

// Replaces the areas in use with copies of newTapArea. A copy takes the old area's parent,
// position and active state but the new area's scale. A null argument swaps nothing, yet the steps
// after the swap still run.
void GameController::ChangeTapArea(engine::Object* newTapArea) {
    MusicController* music = musicController.get();
    auto swap = [&](engine::Handle<engine::Object>& area, std::vector<engine::Handle<ImageAnimate>>& animators) {
        engine::Object* old = area.get();
        if (!old || !newTapArea) return;
        engine::Object* copy = engine::World::Instantiate(newTapArea, old->parent(), false);
        copy->transform().SetPosition(old->transform().position());
        copy->transform().SetLocalScale(newTapArea->transform().localScale());
        copy->SetActive(old->activeSelf());
        if (music) music->RemoveTick(old);
        engine::World::Destroy(old);
        area = copy;
        // The old handles refer to animators that go with the destroyed area, so the list is
        // emptied and filled from the copy.
        animators = {};
        for (ImageAnimate* a : copy->GetComponentsInChildren<ImageAnimate>(true)) animators.emplace_back(a);
        if (music) music->AddTick(copy);
    };
    swap(tTapArea, listTouchEffect);
    if (isNoteDownToUp || isTwoDravikMode) swap(tTapArea2, listNoteTargetEffect);
    // Taken again after the swap, since the handle would otherwise still refer to the destroyed
    // area.
    perfectArea = tTapArea;
    RememberRestingLines();
    OnTapAreaChanged();
}
