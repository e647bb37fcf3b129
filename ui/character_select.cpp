/*
 * Runs a chooser: lock and in-use state come from the preferences, are painted on the cells, and a
 * live preview is swapped as cells are clicked. OnEnable and Open both start Initialize, guarded
 * by one flag. A click goes through OnCellClick to the ShowPreview task, which moves selected_
 * only when loading has ended, and the use and unlock buttons act on selected_. Both store their
 * result through TakeIntoUse. Work that can outlast the screen or a cell holds handles and checks
 * them again after waiting.
 */
#include "ui/character_select.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/analytics_sink.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/resource_utils.h"
#include "music/bpm_tick.h"
#include "music/character.h"
#include "music/character_loader.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "play/skin/note_theme_data.h"
#include "services/ads/ads_manager.h"
#include "ui/character_select_cell.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/alpha_loading.h"
#include "ui/kit/tab_header.h"
#include "ui/kit/toast_manager.h"
#include "ui/world_sprite_preview.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* object = o.get()) object->SetActive(shown);
}

// Inactive renderers are raised too, all by the same amount, so their order among themselves is
// kept: 0 and 5 raised by 150 become 150 and 155.
void RaiseSorting(engine::Object* root, int by) {
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sortingOrder += by;
}

}  // namespace

CharacterSelectCell* CharacterSelect::selectedCell() const { return selected_.get(); }

void CharacterSelect::Awake() {
    if (engine::Button* next = nextButton.get()) {
        engine::Handle<CharacterSelect> self(this);
        // continuation_ is read at the time of the click, so a later Open can replace it without
        // adding another listener.
        next->onClick.AddListener([self] {
            if (CharacterSelect* chooser = self.get(); chooser && chooser->continuation_) chooser->continuation_();
        });
    }
}

void CharacterSelect::OnEnable() {
    if (!initialised_) Initialize();
}

void CharacterSelect::OnDestroy() { DropPreview(); }

void CharacterSelect::Open() {
    if (TabHeader* tab = tabCharacter.get()) tab->setActive(true);
    object()->SetActive(true);
    // Switching the object on may already have run Initialize through OnEnable; the flag keeps
    // this from running it twice.
    if (!initialised_) Initialize();
    for (auto& o : listDisable) Show(o, false);
}

void CharacterSelect::Open(std::function<void()> onNext) {
    // An empty callback leaves the one from an earlier Open in place.
    if (onNext) continuation_ = std::move(onNext);
    if (engine::Button* next = nextButton.get()) next->object()->SetActive(true);
    Open();
}

void CharacterSelect::Close() {
    object()->SetActive(false);
    AdsManager::Instance()->ShowAdsAndLoading(false, nullptr, nullptr);
    for (auto& o : listDisable) Show(o, true);
}

std::vector<CharacterSelectCell*> CharacterSelect::Cells() const {
    std::vector<CharacterSelectCell*> cells;
    engine::Object* parent = tParentIcon.get();
    if (!parent) return cells;
    // By their own flags: while the chooser itself is coming up, its children
    // do not read as active yet.
    for (CharacterSelectCell* cell : parent->GetComponentsInChildren<CharacterSelectCell>(true))
        if (cell->object()->activeSelf() && !cell->object()->IsDestroying()) cells.push_back(cell);
    return cells;
}

std::string CharacterSelect::InUseId() const {
    const auto cells = Cells();
    // With no cells and nothing stored, the id in use is empty.
    const std::string first = cells.empty() ? std::string() : cells.front()->characterModel;
    return engine::Prefs::GetString(InUseKey(), first);
}

void CharacterSelect::Initialize() {
    // Raised before the work, so that OnEnable or Open cannot start a second run while this one is
    // under way.
    initialised_ = true;
    // Written before UpdateState, which reads these keys to decide what is locked.
    for (const std::string& id : listSpriteDefault) engine::Prefs::SetInt(UnlockKey(id), 1);
    UpdateState();
    // UpdateState has just selected the in-use cell, if the grid has one. Taking it into use
    // stores its id, so a fallback to the first cell becomes a stored choice.
    if (CharacterSelectCell* cell = selected_.get()) {
        OnCellClick(cell);
        TakeIntoUse(cell);
    }
    StartTask(ScrollToStart());
}

engine::Task CharacterSelect::ScrollToStart() {
    engine::ScrollRect* scroll = scrollRect.get();
    if (!scroll) co_return;
    const engine::Handle<engine::ScrollRect> view(scroll);
    const float from = scroll->normalizedPosition().x;
    // Slides x evenly to 0 over one second of unscaled time: from 0.8, t = 0.25 gives 0.6. y is
    // read again each frame, so vertical movement is kept.
    for (float t = 0; t < 1 && view; t += engine::Time::unscaledDeltaTime()) {
        const engine::Vec2 p = view->normalizedPosition();
        view->SetNormalizedPosition({from * (1 - t), p.y});
        co_await engine::NextFrame();
    }
    // The loop ends without drawing t = 1, so the exact end position is set here.
    if (view) view->SetNormalizedPosition({0, view->normalizedPosition().y});
}

void CharacterSelect::UpdateState() {
    for (CharacterSelectCell* cell : Cells()) UpdateStateCell(cell);
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell) {
    if (!cell) return;
    // Only a stored 1 means unlocked; a missing key reads as 0 and leaves the cell locked.
    const bool locked = engine::Prefs::GetInt(UnlockKey(cell->characterModel), 0) != 1;
    const bool inUse = InUseId() == cell->characterModel;
    const CharacterSelectCell* selected = selected_.get();
    cell->UpdateStatus(locked, selected && selected->characterModel == cell->characterModel, inUse);
    // Nothing was selected yet, so the in-use cell becomes the selection. It is painted again
    // because the call above passed selected as false.
    if (!selected && inUse) {
        selected_ = cell;
        cell->UpdateStatus(locked, true, inUse);
    }
}

void CharacterSelect::Reset() {
    // Only the choice in use is forgotten. Unlock keys and selected_ stay, and InUseId falls back
    // to the first cell.
    engine::Prefs::DeleteKey(InUseKey());
    UpdateState();
}

void CharacterSelect::DropPreview() {
    if (engine::Object* root = previewRoot_.get()) engine::World::Destroy(root);
    // Destruction may wait for the end of the frame, so the handles are cleared here and preview()
    // reads as absent at once.
    previewRoot_.reset();
    if (WorldSpritePreview* view = previewView.get()) view->root.reset();
}

void CharacterSelect::OnCellClick(CharacterSelectCell* cell) {
    if (!cell) return;
    DropPreview();
    // A newer click wins over a preview still loading.
    if (previewTask_.IsRunning()) StopTask(previewTask_);
    previewTask_ = StartTask(ShowPreview(engine::Handle<CharacterSelectCell>(cell)));
}

engine::Task CharacterSelect::ShowPreview(engine::Handle<CharacterSelectCell> cellHandle) {
    if (!cellHandle) co_return;
    // Copied before the waits below, since the cell may be gone when they end.
    const std::string id = cellHandle->characterModel;
    engine::Handle<engine::Object> found;
    if (isLoadAsync && templateFolder == "chars") {
        auto op = CharacterLoader::LoadAsync(id);
        co_await engine::Await(op);
        found = op->character;
    } else if (isLoadAsync && templateFolder == "maps") {
        auto op = MapDataLoader::LoadAsync(id);
        co_await engine::Await(op);
        found = op->map;
    } else if (isLoadAsync && templateFolder == "notes") {
        auto op = NoteThemeData::LoadAsync(id);
        co_await engine::Await(op);
        found = op->skin;
    } else {
        found = ResourceUtils::LoadTemplate(templateFolder + "/" + id);
    }
    // Both are resolved only after loading; either may be null by now.
    engine::Object* source = found.get();
    CharacterSelectCell* cell = cellHandle.get();
    if (!source || !cell) {
        if (!source)
            engine::Log::Error("Character selection khong ton tai trong Resources/" + templateFolder +
                               ". Kiem tra lai id cua nhan vat trong CharacterSelectCell->characterModel");
        // The cell vanished while its template loaded. The template was handed over to this task,
        // so it has to be destroyed here too.
        if (source) engine::World::Destroy(source);
        // A choice with nothing to preview (the default stage is one) can still be chosen.
        if (cell) {
            selected_ = cell;
            UpdateState();
            ShowButtons(*cell, true);
        }
        co_return;
    }

    engine::Object* root = engine::Object::Create("CharacterPreview");
    // Kept off while the copy is placed and scaled, so nothing half set up is seen; it is switched
    // on once previewRoot_ holds it.
    root->SetActive(false);
    const engine::Vec3 ownPosition = source->transform().localPosition();
    engine::Object* preview = engine::World::Instantiate(source, root, false);
    // The loaders hand their templates over: this copy is all that is kept.
    engine::World::Destroy(source);
    preview->transform().SetLocalPosition(isResetPosition ? engine::Vec3{} : ownPosition);
    preview->transform().SetLocalEulerAngles({});
    preview->SetActive(true);
    PreparePreview(preview, *cell);
    if (isResetPosition) preview->transform().SetLocalPosition({});
    preview->transform().SetLocalEulerAngles({});
    // Multiplies the scale that PreparePreview left, so it has to come after that call: a
    // character with a selection scale of 0.5 and a customScale of 2 ends at 1.
    preview->transform().SetLocalScale(preview->transform().localScale() * customScale);
    previewRoot_ = root;
    root->SetActive(true);
    if (WorldSpritePreview* view = previewView.get()) {
        view->root = root;
        // Stages and note skins are centred on the origin; a character moves the focus to its foot
        // position.
        view->focus = {0, 0};
        if (Character* c = preview->GetComponent<Character>()) {
            const engine::Vec3 foot = c->GetFootPosition();
            view->focus = {foot.x, foot.y};
        }
    }

    // Set only now, so while a preview loads the buttons still act on the previous choice.
    // UpdateState must come before ShowButtons, which reads the flags it puts on the cell.
    selected_ = cell;
    UpdateState();
    ShowButtons(*cell, true);
}

void CharacterSelect::PreparePreview(engine::Object* preview, const CharacterSelectCell&) {
    // The beat is added to the preview's parent, the root that DropPreview destroys, so it ends
    // together with the preview. The preview must therefore be parented before this call.
    if (Character* c = preview->GetComponent<Character>()) {
        // Its own beat, for the preview only.
        auto* tick = preview->parent()->AddComponent<BPMTick>();
        tick->bpm = static_cast<int>(kPreviewBpm);
        engine::Handle<Character> dancer(c);
        tick->onTick.Add([dancer](int bpm) {
            if (Character* d = dancer.get()) d->Tick(bpm);
        }, c);
        const float s = c->characterSelectionScale;
        preview->transform().SetLocalScale({s, s, s});
        if (auto* body = preview->GetComponentInChildren<engine::SpriteRenderer>(true)) body->sortingOrder = 1000;
    } else if (MapData* map = preview->GetComponent<MapData>()) {
        // The stage's own players are hidden so that the stage is shown by itself; a stage may
        // lack any of the three.
        for (Character* c : {map->myPlayer.get(), map->girlFriendPlayer.get(), map->opPlayer.get()})
            if (c) c->object()->SetActive(false);
        RaiseSorting(preview, 150);
    } else if (NoteThemeData* skin = preview->GetComponent<NoteThemeData>()) {
        // The receptors stand for the skin.
        if (engine::Object* area = skin->tapArea.get()) area->SetActive(true);
        RaiseSorting(preview, 150);
    }
}

// Chooses the buttons from the flags last painted on the cell. Without an event, a locked cell
// with coin 0 offers the ad, one with coin 50 the coin button, and an open cell not in use the use
// button. With withTexts false, the labels, name and description stay as they were.
void CharacterSelect::ShowButtons(const CharacterSelectCell& cell, bool withTexts) {
    const bool byEvent = !cell.eventId.empty();
    if (engine::Object* ads = gButtonUnlockAds.get()) {
        ads->SetActive(cell.isLock && cell.coin < 1);
        if (withTexts) {
            if (engine::Object* label = ads->Find("Text"))
                if (auto* t = label->GetComponent<engine::Text>()) t->text = byEvent ? "EVENT" : "FREE";
            if (engine::Object* badge = ads->Find("InUse")) badge->SetActive(!byEvent);
        }
    }
    Show(gButtonUnlockCoin, cell.isLock && cell.coin > 0 && (!withTexts || !byEvent));
    if (withTexts) {
        if (engine::Text* t = tCoinNumber.get()) t->text = std::to_string(cell.coin);
        if (engine::Text* t = tName.get()) t->text = cell.characterName;
        if (engine::Text* t = tDescription.get()) t->text = cell.characterDescription;
    }
    Show(gButtonUse, !cell.isLock && !cell.isInUse);
}

void CharacterSelect::TakeIntoUse(CharacterSelectCell* cell) {
    if (!cell) return;
    // Compared before the new id is stored, or the two would always match and the event would
    // never be raised. Listeners therefore run while the preference still holds the old id. Taking
    // the first cell when nothing is stored raises no event, as it already counts as in use.
    if (InUseId() != cell->characterModel) onCharacterChange.Invoke();
    engine::Prefs::SetString(InUseKey(), cell->characterModel);
    UpdateState();
    ShowButtons(*cell, false);
}

void CharacterSelect::OnPreviewUse() {
    CharacterSelectCell* cell = selected_.get();
    if (!cell) return;
    TakeIntoUse(cell);
    engine::AnalyticsSink::Get().Design("Game:" + selectId + "CharacterSelect:" + cell->characterModel, 1);
}

void CharacterSelect::OnPreviewUnlockWithAds() {
    CharacterSelectCell* cell = selected_.get();
    // One ad at a time: the flag goes up before the request and comes down in each of the three
    // callbacks, so further presses in between do nothing.
    if (!cell || watchingAd_) return;
    // A choice tied to an event leads to that scene and asks for no ad, so watchingAd_ is left
    // alone.
    if (!cell->eventId.empty()) {
        if (SceneController* scene = engine::World::FindObjectOfType<SceneController>())
            scene->LoadScene(cell->eventId);
        else
            engine::Log::Error("NOT FOUND SceneController in scene");
        return;
    }
    watchingAd_ = true;
    // The answer may come after this screen has gone.
    engine::Handle<CharacterSelect> self(this);
    engine::Handle<CharacterSelectCell> target(cell);
    AdsManager::Instance()->ShowRewardedAd(
        [self, target] {
            CharacterSelect* chooser = self.get();
            if (!chooser) return;
            // Lowered before the cell is checked, so a cell that has vanished does not leave the
            // button dead.
            chooser->watchingAd_ = false;
            CharacterSelectCell* unlocked = target.get();
            if (!unlocked) return;
            // The unlock has to be stored before TakeIntoUse, whose UpdateState reads it; the
            // other way round, the cell would be painted as still locked.
            engine::Prefs::SetInt(chooser->UnlockKey(unlocked->characterModel), 1);
            chooser->TakeIntoUse(unlocked);
            engine::AnalyticsSink::Get().Design(
                "Game:" + chooser->selectId + "CharacterUnlock:" + unlocked->characterModel, 1);
            if (AlphaLoading* fade = AlphaLoading::Current()) fade->EndLoading(0.5f);
        },
        [self] {
            if (CharacterSelect* chooser = self.get()) chooser->watchingAd_ = false;
            ToastManager::Instance()->showToast(kNoAdsText);
        },
        [self] {
            // Skipping earns nothing and says nothing.
            if (CharacterSelect* chooser = self.get()) chooser->watchingAd_ = false;
        },
        true);
}
