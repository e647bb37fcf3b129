/*
 * Swaps the look and singers of a running song's stage at set times. LoadMaps keeps hidden copies
 * ready from currentIndex on, Update watches the music's time, and SwitchToNextMap drops the
 * current copy, moves the index on, lets SetCurrentMap write the new map into the level's stage
 * record, and loads again. The level keeps one and the same record throughout; only its fields
 * change. isLoadMapDone and isSwitching hold Update back while either step is under way.
 */
#include "music/all_mod_loader.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "music/character.h"
#include "music/data_event_handler.h"
#include "music/level_stage.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/music_controller.h"
#include "music/story_triggers.h"

TimingMap* AllModLoader::GetCurrentMap() {
    return currentIndex >= 0 && currentIndex < static_cast<int>(listMapId.size()) ? &listMapId[currentIndex] : nullptr;
}

TimingMap* AllModLoader::GetNextMap() {
    const int next = currentIndex + 1;
    return next >= 0 && next < static_cast<int>(listMapId.size()) ? &listMapId[next] : nullptr;
}

void AllModLoader::OnCloned(const engine::CloneMap&) {
    // A copy loads its own maps.
    for (TimingMap& entry : listMapId) entry.map.reset();
    isLoadMapDone = false;
    isSwitching = false;
}

void AllModLoader::OnDestroy() {
    // Reaches the map on stage too: SetCurrentMap moves it under the background, but its entry
    // still holds the handle.
    for (TimingMap& entry : listMapId)
        if (engine::Object* o = entry.map.get()) engine::World::Destroy(o);
}

void AllModLoader::LoadMaps() {
    isLoadMapDone = false;
    // Near the end of the list fewer are left than the pool allows: with 8 entries, index 5 and a
    // pool of 5, this is 3. An index past the end gives 0 or less and the loop does not run.
    const int n = std::min(static_cast<int>(listMapId.size()) - currentIndex, mapPoolSize);
    for (int i = 0; i < n; ++i) {
        TimingMap& entry = listMapId[currentIndex + i];
        if (entry.map || entry.mapId.empty()) continue;
        auto op = MapDataLoader::LoadAsync(entry.mapId);
        engine::Object* loaded = op->map.get();
        // The entry stays empty, so the next LoadMaps tries it again if it is still in range.
        if (!loaded) continue;
        engine::Object* copy = engine::World::Instantiate(loaded, object(), false);
        copy->SetName(loaded->name());
        engine::World::Destroy(loaded);
        copy->SetActive(false);
        // Its story stays with its own song.
        for (auto* timed : copy->GetComponentsInChildren<TimeMusicTrigger>(true)) engine::World::DestroyImmediate(timed->object());
        // Only the component goes here, while a timed trigger above takes its whole object with
        // it. A switcher left in the copy would load and switch maps of its own.
        for (auto* events : copy->GetComponentsInChildren<DataEventHandler>(true)) engine::World::DestroyImmediate(events);
        for (auto* loader : copy->GetComponentsInChildren<AllModLoader>(true)) engine::World::DestroyImmediate(loader);
        entry.SetMap(copy);
    }
    isLoadMapDone = true;
}

void AllModLoader::Update() {
    LevelStage* level = LevelStage::Current();
    MusicController* music = level && level->PlaysStory() ? level->StageMusic() : nullptr;
    const TimingMap* next = GetNextMap();
    if (!music || !next || isSwitching || !isLoadMapDone) return;
    // One entry at most per update, so a jump past several times walks through them over the
    // following updates.
    if (music->GetCurrentTimePlay() > next->time) SwitchToNextMap();
}

void AllModLoader::SwitchToNextMap() {
    LevelStage* level = LevelStage::Current();
    if (!level || isSwitching) return;
    isSwitching = true;
    MapData* record = level->StageMap();
    // The beat is unhooked while the record still names the old singers, before their map is
    // destroyed, and hooked again once the record names the new ones.
    level->ListenToStageBeat(record, false);
    if (TimingMap* current = GetCurrentMap())
        if (engine::Object* o = current->map.get()) engine::World::Destroy(o);
    ++currentIndex;
    SetCurrentMap();
    level->ListenToStageBeat(record, true);
    LoadMaps();
    isSwitching = false;
}

namespace {

// The song's own stage steps aside: its pictures, not its story.
void HideStageLook(MapData* record) {
    for (engine::Object* child : record->object()->children()) {
        // Animated children stay even when they have a picture, and singers are left to StepAside,
        // which knows whether their role has really changed hands.
        if (child->GetComponent<engine::Animator>() || child->GetComponent<AnimationScript>()) continue;
        if (child->GetComponent<engine::SpriteRenderer>() && !child->GetComponent<Character>()) child->SetActive(false);
    }
}

// A singer whose role went to another leaves the stage.
void StepAside(const engine::Handle<Character>& before, const engine::Handle<Character>& now) {
    if (Character* old = before.get(); old && old != now.get()) old->object()->SetActive(false);
}

}  // namespace

void AllModLoader::SetCurrentMap() {
    LevelStage* level = LevelStage::Current();
    TimingMap* entry = GetCurrentMap();
    MapData* record = level ? level->StageMap() : nullptr;
    engine::Object* map = entry ? entry->map.get() : nullptr;
    if (!record || !map) return;
    engine::Log::Info("All mod load map " + entry->mapId);
    MapData* incoming = map->GetComponent<MapData>();
    if (!incoming) return;
    HideStageLook(record);
    map->SetActive(true);
    // Copied before the record is overwritten, since StepAside needs both the old and the new
    // holder of each role.
    const engine::Handle<Character> my = record->myPlayer, op = record->opPlayer, friendly = record->girlFriendPlayer;
    if (incoming->myPlayer) record->myPlayer = incoming->myPlayer;
    if (incoming->opPlayer) record->opPlayer = incoming->opPlayer;
    // Taken over even when absent, unlike the two players above: a map without this singer clears
    // the role, and StepAside then hides the previous one.
    record->girlFriendPlayer = incoming->girlFriendPlayer;
    StepAside(my, record->myPlayer);
    StepAside(op, record->opPlayer);
    StepAside(friendly, record->girlFriendPlayer);
    if (incoming->textScoreBonusEffect) record->textScoreBonusEffect = incoming->textScoreBonusEffect;
    record->tapEffect = incoming->tapEffect;
    record->animCustomGameOver = incoming->animCustomGameOver;
    if (engine::Object* background = level->StageBackground()) {
        // Kept and set again around the change of parent, so the map has the same local placement
        // under the background as it had before.
        const engine::Vec3 position = map->transform().localPosition();
        const engine::Vec3 scale = map->transform().localScale();
        map->SetParent(background, false);
        map->transform().SetLocalPosition(position);
        map->transform().SetLocalScale(scale);
    }
    // Last, when the record already holds the new singers.
    level->RefreshHealthBar();
}
