// Loading: the stage, its characters and the music, and what happens when it fails.
#include "play/game_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/services/haptics.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "foundation/game_constants.h"
#include "foundation/session/asset_delivery_download.h"
#include "foundation/session/level_controller.h"
#include "music/character.h"
#include "music/character_loader.h"
#include "music/data_event_handler.h"
#include "music/event_handler.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/music_controller.h"
#include "music/song.h"
#include "play/game_controller_detail.h"
#include "play/health_bar.h"
#include "play/text_score_bonus_effect.h"
#include "ui/kit/common_popup.h"
#include "play/scene_motion.h"
#include "ui/kit/dialog.h"
#include "ui/kit/scene_loading.h"
#include "ui/kit/toast_manager.h"

using namespace game_controller_detail;

namespace {

// Builds a playable level from a song: stage, level data, music, singers, bars, camera and speed,
// in that order. LoadGameOrFail wraps LoadGame and turns an exception into FailLoading, where the
// music watcher and the failed steps also end up. Since the watcher runs beside the load,
// loadFailed_ is the shared state that LoadGame checks after its waits. The player's choices of
// stage and singers arrive through Prefs keys, and the song's own stage fills in where a choice
// cannot be used.
constexpr const char* kMapInUseKey = "MAP-InUseCharacter";
constexpr const char* kDefaultMap = "default-map";
constexpr const char* kMissingCharacter =
    "Character selection khong ton tai trong Resources/chars. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";

// Gives the ending that picks a stage variant: a song "abc" becomes "abc-hard" on hard, while
// normal and unknown difficulties keep plain "abc".
std::string DifficultySuffix(int difficulty) {
    if (difficulty == static_cast<int>(DifficultMode::easy)) return "-easy";
    if (difficulty == static_cast<int>(DifficultMode::hard)) return "-hard";
    return {};
}

// A stage template's copy, placed under parent with the template's own local placement.
engine::Object* CopyTemplate(const engine::Handle<engine::Object>& source, engine::Object* parent) {
    // An empty handle gives null, which LoadGame goes on to treat as no stage.
    engine::Object* original = source.get();
    if (!original) return nullptr;
    engine::Object* copy = engine::World::Instantiate(original, parent, false);
    copy->SetName(original->name());
    return copy;
}

}  // namespace

void GameController::FailLoading(const std::string& why) {
    // Several places can report a failure during one load; the first is logged and shown, and the
    // rest are dropped so the player gets one message and one way home.
    if (loadFailed_) return;
    loadFailed_ = true;
    engine::Log::Error(why);
    // A load that breaks off does not reach the end of LoadGame, where the overlay is normally
    // closed.
    if (SceneLoading* overlay = SceneLoading::Current()) overlay->EndLoading();
    onLoadFailed.Invoke(kLoadFailMessage);
    if (CommonPopup* popup = CommonPopup::ins.get()) {
        // The button may be pressed after this level is gone. The handle then yields null, where a
        // captured raw pointer would dangle.
        engine::Handle<GameController> self(this);
        popup->Show(
            kLoadFailTitle, kLoadFailMessage, kLoadFailButton,
            [self] {
                if (GameController* level = self.get()) level->GoToHome();
            },
            false);
        return;
    }
    // No box to show it in: the message waits for the menus, and the way back starts now.
    ToastManager::Instance()->showToastAfterSceneLoad(kLoadFailMessage);
    GoToHome();
}

// Starts on the stage's pictures ahead of LoadGame, trying the difficulty's variant first and the
// plain name second, the same order LoadGame uses. Songs outside the build are left out because
// their stage comes from a downloaded pack.
void GameController::PrefetchStagePictures() {
    LevelController* session = Session();
    std::shared_ptr<Song> song = session ? session->GetCurrentSong() : nullptr;
    if (!song || !song->isIncludeInBuild) return;
    const std::string suffix = DifficultySuffix(SessionDifficulty());
    if (!MapDataLoader::PrefetchPictures(song->id + suffix)) MapDataLoader::PrefetchPictures(song->id);
}

engine::Task GameController::LoadGameOrFail(std::shared_ptr<Song> song) {
    // Copied before the song is moved into LoadGame, since the failure message below still needs
    // it.
    const std::string id = song ? song->id : std::string();
    std::string why;
    try {
        co_await LoadGame(std::move(song));
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "an unknown error";
    }
    // A load that stopped halfway would leave the level waiting for ever.
    if (!why.empty()) FailLoading("The level of " + id + " stopped loading: " + why);
}

engine::Task GameController::LoadGame(std::shared_ptr<Song> song) {
    LevelController* session = Session();
    const int difficulty = SessionDifficulty();
    const std::string suffix = DifficultySuffix(difficulty);
    // The choice is kept in a member because the key may be deleted below, while DialogueKey still
    // needs the id later.
    mapInUseId = engine::Prefs::GetString(kMapInUseKey, kDefaultMap);
    chosenStageInUse_ = false;
    engine::Handle<MapData> characterMap;

    if (engine::Object* holder = background.get()) {
        engine::Object* map = nullptr;
        // Loads a stage from the build, "abc-hard" before "abc" on hard, and returns a copy placed
        // under the background. Null means neither name gave one.
        auto fromBuild = [&](const std::string& id) -> engine::Object* {
            for (const std::string& name : {id + suffix, id}) {
                auto op = MapDataLoader::LoadAsync(name);
                if (!op->map) continue;
                engine::Object* copy = CopyTemplate(op->map, holder);
                // The loaded template has served its purpose once copied, so it is destroyed
                // instead of staying beside the copy.
                engine::World::Destroy(op->map.get());
                return copy;
            }
            return nullptr;
        };
        if (song->isIncludeInBuild) {
            // A preloaded stage serves only its own song, and only at normal difficulty.
            if (session && session->mapPreload && session->mapPreloadId == song->id &&
                difficulty == static_cast<int>(DifficultMode::normal))
                map = CopyTemplate(session->mapPreload, holder);
            else
                map = fromBuild(song->id);
        } else {
            AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
            // The loaded pack has to belong to this song's week; a pack left from another week is
            // treated as no pack at all.
            if (!packs || !packs->HasLoadedMap() || packs->weekId != song->weekId) {
                FailLoading("Map is not found from downloaded asset " + song->weekId);
                co_return;
            }
            for (const std::string& name : {song->id + suffix, song->id}) {
                auto op = MapDataLoader::LoadAsync(name, packs->weekId);
                if (!op->map) continue;
                map = CopyTemplate(op->map, holder);
                engine::World::Destroy(op->map.get());
                break;
            }
        }
        MapData* data = map ? map->GetComponent<MapData>() : nullptr;
        // A map without MapData fails like a missing map, because the singers, music and events
        // are reached through that component.
        if (!data) {
            FailLoading("No stage map for song " + song->id + " (maps/" + song->id + suffix + ")");
            co_return;
        }
        mapData = data;
        // Swaps in the stage the player chose, if the song's stage allows it. If the chosen one
        // cannot be loaded or has no MapData, mapData still points at the song's own stage and the
        // level goes on with that.
        if (!mapInUseId.empty() && mapInUseId != kDefaultMap) {
            if (data->isAllowChangeCharacter) {
                if (engine::Object* chosen = fromBuild(mapInUseId)) {
                    if (MapData* chosenData = chosen->GetComponent<MapData>()) {
                        // The song's own stage is hidden but kept alive, because LoadCharacterSlot
                        // can still take its singers over to the chosen stage.
                        characterMap = data;
                        data->object()->SetActive(false);
                        // Only the look changes: the chosen stage gets the song's instrumental and
                        // voice.
                        chosenData->musicInst = data->musicInst;
                        chosenData->musicVoice = data->musicVoice;
                        // The song's events stay with the song on the look the player chose.
                        if (const DataEventHandler* songEvents = data->object()->GetComponent<DataEventHandler>()) {
                            // Removed at once, before the new handler is added, so that the stage
                            // does not carry two sets of events.
                            if (DataEventHandler* old = chosen->GetComponent<DataEventHandler>()) engine::World::DestroyImmediate(old);
                            auto* events = chosen->AddComponent<DataEventHandler>();
                            events->asset = songEvents->asset;
                            events->eventJsonV2 = songEvents->eventJsonV2;
                            events->isConvertEventV1ToV2 = songEvents->isConvertEventV1ToV2;
                            events->listNoteEvents = songEvents->listNoteEvents;
                        }
                        mapData = chosenData;
                        chosenStageInUse_ = true;
                    }
                }
            }
            // The choice counts for one load, whether or not it could be honoured.
            engine::Prefs::DeleteKey(kMapInUseKey);
        }
        MapData* stage = mapData.get();
        stage->object()->SetActive(true);
        SetStageLayersMoving(*stage);
        // Singers stay hidden until their slot is settled; LoadCharacterSlot shows the one that
        // ends up in it, so one about to be replaced is not seen.
        for (Character* c : {stage->myPlayer.get(), stage->opPlayer.get(), stage->girlFriendPlayer.get()})
            if (c) c->object()->SetActive(false);
    }

    MusicController* music = musicController.get();
    music->Init(song, this);
    // Init has to come before this check, and a bad level stops here before its audio is
    // requested.
    if (music->levelData.status == LevelData::Status::Missing || music->levelData.status == LevelData::Status::Broken) {
        FailLoading("The level of " + song->id + " could not be read: " + music->levelData.error);
        co_return;
    }
    music->LoadMusic(song);
    // Started, not awaited, so the singers load while the audio is still on its way.
    StartTask(WatchMusicLoad());
    // Beats turned into seconds: 4 beats at 120 bpm give 4 * 60 / 120 = 2. The lower limit of 1
    // keeps a bpm of 0 from dividing by zero.
    focusChangeInterval = static_cast<float>(GameConstants::NUMBER_BEATS_CHANGE_FOCUS) * 60.0f /
                          static_cast<float>(std::max(1, music->bpm));
    engine::Log::Info(" time change focus num " + Number(focusChangeInterval) + " + bpm " + std::to_string(music->bpm) +
                      " ");

    // The slots are filled one after another, and the handle is read again for each because a wait
    // lies between them.
    co_await LoadMyPlayer(characterMap.get());
    co_await LoadGFPlayer(characterMap.get());
    co_await LoadOPPlayer(characterMap.get());
    // The music watcher may have failed the load during these waits; the level is then already on
    // its way home and must not be built further.
    if (loadFailed_) co_return;

    // Only now, with the three slots settled, can the song's own stage go; destroyed earlier, it
    // could take singers with it that were still to be moved.
    if (MapData* old = characterMap.get()) engine::World::Destroy(old->object());
    if (session && session->isSwapCharacter) {
        if (song->IsCharacterSwapUnlocked()) {
            if (MapData* stage = mapData.get()) stage->SwapCharacter();
        } else {
            // A swap the player has not unlocked is withdrawn from the session, so later readers
            // do not take it for granted.
            session->isSwapCharacter = false;
        }
    }

    co_await LoadTapArea();
    if (loadFailed_) co_return;

    MapData* stage = mapData.get();
    AddTick(stage);
    LoadCustomHealthBar(stage);
    LoadCustomCharacterHealthBar(stage ? stage->myPlayer.get() : nullptr, stage ? stage->opPlayer.get() : nullptr);
    if (HealthBar* bar = healthBar.get()) {
        engine::Handle<GameController> self(this);
        // The listener holds a handle, so a death reported after the level is gone finds null and
        // does nothing.
        dieListener_ = bar->onDie.AddListener([self] {
            if (GameController* level = self.get()) level->PreGameOver();
        });
        bar->Reset(stage);
    }
    LoadCustomTimeBar();

    if (Vorn::EventHandler* events = Vorn::EventHandler::ins.get())
        if (DataEventHandler* data = DataEventHandler::ins.get()) events->AppendNoteEventListener(data->listNoteEvents);

    SetPerfectArea();

    float oldSize = 5;
    float newSize = 5;
    if (engine::Camera* camera = mainCamera.get()) {
        oldSize = camera->orthographicSize;
        const float widest = GameConstants::MAX_CAMERA_ASPECT > 0 ? GameConstants::MAX_CAMERA_ASPECT : 0.6f;
        const float aspect = camera->aspect() > 0 ? camera->aspect() : widest;
        // Size times aspect stays 3.2, so narrow screens see the same width: an aspect of 0.5
        // gives 6.4. Above the widest aspect the size stops shrinking: with a limit of 0.6, an
        // aspect of 0.75 still gives 5.33 and shows more at the sides.
        newSize = 3.2f / std::min(aspect, widest);
        camera->orthographicSize = newSize;
    }
    baseCameraSize = newSize;
    // Current zoom and base scale both start from the stage's own scale, which need not be 1.
    if (stage) baseMapScale = mapZoom = stage->object()->transform().localScale().x;

    // What the first hit would otherwise build mid-song: the hit text and the vibration device.
    if (!(stage && stage->textScoreBonusEffect) && !defaultTextEffect_)
        defaultTextEffect_ = TextScoreBonusEffect::CreateTemplate(object());
    engine::Haptics::Get().available();

    ResetPlayStats();
    // These three depend on each other: scaling moves the lines, the distance is measured to the
    // moved lines, and the speed turns that distance into a travel time. A distance of 16 at speed
    // 8 gives 2 seconds.
    ScaleLinesToCamera(oldSize, newSize);
    ComputeDistanceMoving();
    resetSpeed();

    if (SceneLoading* overlay = SceneLoading::Current()) overlay->EndLoading();

    if (!stage || stage->listStartAnimation.empty()) {
        OnStartAnimationsDone();
    } else {
        // Play is held back while the stage's opening animations run; a stage without them goes
        // straight to the step that follows.
        canStartPlay = false;
        currentAnimations = stage->listStartAnimation;
        animationTask = StartTask(PlayStartAnimations());
    }
    // Preloaded and prefetched assets are let go last, when the stage has taken what it needs from
    // them.
    if (session) session->ClearMapPreload();
    engine::Texture::DropPrefetched();
    engine::AudioClip::DropPrefetched();
}

engine::Task GameController::WatchMusicLoad() {
    co_await engine::WaitUntil([this] {
        MusicController* music = musicController.get();
        // A vanished controller or an audio error must end the wait too, or the task would wait
        // for ever on music that cannot become ready.
        return !music || music->CanStartGame() || music->HasAudioLoadError();
    });
    MusicController* music = musicController.get();
    if (!music || music->HasAudioLoadError()) FailLoading("The music of " + songID + " could not be loaded");
}

namespace {

// The shape all three character loaders share.
struct CharacterSlot {
    const char* key;
    const char* defaultId;
    // A pointer to member, so that one loader can read and replace any of the three singers as
    // stage->*slot.
    engine::Handle<Character> MapData::*slot;
    // Set for the opponent alone: that choice is used up by one load, while the other two stay in
    // Prefs.
    bool deleteWhenUsed;
    // Set for the girlfriend slot, so a stage that has no girlfriend is not given one.
    bool needsGirlfriend;
};

}  // namespace

// Settles one singer slot. The player's pick comes first, then the singer from the song's own
// stage if another stage was chosen, and otherwise the singer already there stays. Handles are
// passed because the stage can disappear during the wait.
static engine::Task LoadCharacterSlot(engine::Handle<MapData> stageHandle, engine::Handle<MapData> characterMap,
                                      CharacterSlot s) {
    MapData* stage = stageHandle.get();
    if (!stage) co_return;
    const std::string id = engine::Prefs::GetString(s.key, s.defaultId);
    Character* old = (stage->*s.slot).get();
    // The default id counts as no choice, and a stage that forbids changes overrides the player's
    // pick.
    const bool chosen = !id.empty() && id != s.defaultId && stage->isAllowChangeCharacter;
    if (chosen && (!s.needsGirlfriend || old)) {
        if (old) old->object()->SetActive(false);
        auto op = CharacterLoader::LoadAsync(id);
        co_await engine::Await(op);
        // Cleared once the load has ended, even if nothing was found, so a bad id is not tried
        // again next time.
        if (s.deleteWhenUsed) engine::Prefs::DeleteKey(s.key);
        // The stage and its singer may have changed or gone during the wait, so both are looked up
        // again before use.
        stage = stageHandle.get();
        if (!stage) co_return;
        old = (stage->*s.slot).get();
        if (!op->character) {
            // The slot is left alone here, so the singer hidden above is shown again at the end.
            engine::Log::Error(kMissingCharacter);
        } else {
            engine::Object* parent = old ? old->object()->parent() : stage->object();
            engine::Object* copy = engine::World::Instantiate(op->character.get(), parent, false);
            engine::World::Destroy(op->character.get());
            copy->SetActive(true);
            if (Character* c = copy->GetComponent<Character>()) {
                if (old) {
                    // The swap needs both singers alive, so the old one is destroyed only
                    // afterwards.
                    stage->SwapCharacter(c, old, true);
                    engine::World::Destroy(old->object());
                }
                stage->*s.slot = c;
            }
        }
    } else if (MapData* other = characterMap.get();
               other && (!s.needsGirlfriend || (old && (other->*s.slot).get()))) {
        // No copy is made here: the song stage's own singer takes the slot, and only where there
        // is a singer to replace.
        if (Character* from = (other->*s.slot).get(); from && old) {
            stage->SwapCharacter(from, old, true);
            engine::World::Destroy(old->object());
            stage->*s.slot = from;
        }
    }
    // Shared by all the branches, this undoes the hiding done in LoadGame for whichever singer the
    // slot holds now.
    if (Character* c = (stage->*s.slot).get()) c->object()->SetActive(true);
}

engine::Task GameController::LoadMyPlayer(MapData* characterMap) {
    co_await LoadCharacterSlot(mapData, characterMap,
                               {"InUseCharacter", "default-bf", &MapData::myPlayer, false, false});
}

engine::Task GameController::LoadOPPlayer(MapData* characterMap) {
    co_await LoadCharacterSlot(mapData, characterMap,
                               {"OP-InUseCharacter", "default-op", &MapData::opPlayer, true, false});
}

engine::Task GameController::LoadGFPlayer(MapData* characterMap) {
    co_await LoadCharacterSlot(mapData, characterMap,
                               {"GF-InUseCharacter", "default-gf", &MapData::girlFriendPlayer, false, true});
}

// Names the story to show: with stage "abc" chosen and in use for song "xyz" the key is "abc",
// otherwise it is "xyz".
std::string GameController::DialogueKey() const {
    // A chosen stage that could not be loaded left the song's own in use, and its story with it.
    return chosenStageInUse_ && !mapInUseId.empty() && mapInUseId != kDefaultMap ? mapInUseId : songID;
}

void GameController::ShowSingersIn(Dialog& dialog) const {
    const MapData* stage = mapData.get();
    if (!stage) return;
    auto face = [](engine::Object* portrait, const Character* singer) {
        auto* image = portrait ? portrait->GetComponent<engine::Image>() : nullptr;
        // A singer without an icon leaves the dialog's portrait as it was.
        if (!image || !singer || !singer->icon) return;
        image->SetSprite(singer->icon);
        // White leaves the sprite's colours untinted, whatever tint the portrait had before.
        image->color = engine::Color::White();
    };
    face(dialog.opPlayer.get(), stage->opPlayer.get());
    face(dialog.myPlayer.get(), stage->myPlayer.get());
}

void GameController::SetStageLayersMoving(MapData& stage) {
    for (const MapData::LayerMotion& m : stage.layerMotions) {
        engine::Object* layer = m.layer.get();
        if (!layer) continue;
        // A layer that already carries the component keeps its own settings, and a second call
        // adds nothing twice. The same holds for the swing and the spin.
        if (m.parallax != 0 && !layer->GetComponent<ParallaxBackground>())
            layer->AddComponent<ParallaxBackground>()->parallaxEffectMultiplier = m.parallax;
        if (m.swingRange != 0 && !layer->GetComponent<MovingLoop>()) {
            auto* swing = layer->AddComponent<MovingLoop>();
            swing->range = m.swingRange;
            // A speed of 0 means not given, so the component's own default stays.
            swing->speed = m.swingSpeed != 0 ? m.swingSpeed : swing->speed;
        }
        if (m.spin > 0 && !layer->GetComponent<RotationLoop>()) layer->AddComponent<RotationLoop>()->timePerLoop = m.spin;
    }
}
