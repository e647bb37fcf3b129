#include "play/game_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/lane_keys.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/services/haptics.h"
#include "engine/services/video_clip_player.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "foundation/asset_delivery_download.h"
#include "foundation/game_constants.h"
#include "foundation/game_static.h"
#include "foundation/level_controller.h"
#include "music/audio_manager2.h"
#include "music/character.h"
#include "music/character_loader.h"
#include "music/data_event_handler.h"
#include "music/event_handler.h"
#include "music/health_bar.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "music/note_mapping_data.h"
#include "music/player_health2.h"
#include "music/song.h"
#include "music/video_site_video_player.h"
#include "play/box_base.h"
#include "play/camera_focus.h"
#include "play/chart_event_actions.h"
#include "play/game_play_record.h"
#include "play/game_over_controller.h"
#include "play/game_play_record_message.h"
#include "play/game_ui.h"
#include "play/in_game_animation_control.h"
#include "play/music_time_bar.h"
#include "play/note_theme_data.h"
#include "play/text_score_bonus_effect.h"
#include "play/tutorial_controller.h"
#include "progress/boost_type.h"
#include "progress/game_activity_center.h"
#include "progress/song_play_activity.h"
#include "services/ads_manager.h"
#include "services/game_event_tracker.h"
#include "ui/common_popup.h"
#include "ui/dialog.h"
#include "ui/image_animate.h"
#include "ui/player_counters.h"
#include "ui/random_util.h"
#include "ui/scene_loading.h"
#include "ui/setting_controller.h"
#include "ui/toast_manager.h"
#include "ui/touch_effect.h"

namespace {

constexpr const char* kMapInUseKey = "MAP-InUseCharacter";
constexpr const char* kDefaultMap = "default-map";
constexpr const char* kNoteSkinKey = "NOTE-InUseCharacter";
constexpr const char* kDefaultNoteSkin = "default-note";
constexpr const char* kMissingCharacter =
    "Character selection khong ton tai trong Resources/chars. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";
constexpr const char* kMissingNoteSkin =
    "Character selection khong ton tai trong Resources/notes. Kiem tra lai id cua nhan vat trong "
    "CharacterSelectCell->characterModel";
constexpr const char* kBadAnimation = "Co animation null hoac khong hop le";
// Lane receptors lie under the notes, heads over their bodies, splashes over everything.
constexpr int kReceptorOrder = 90;
constexpr int kBodyOrder = 99;
constexpr int kHeadOrder = 100;
// Seconds an opening video may take to get ready before it is skipped.
constexpr float kVideoReadySeconds = 10;

std::string Number(double value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(value));
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Hundredths of a millisecond as text: "-125ms", "12.5ms", "0.01ms".
std::string OffsetText(long long centiMs) {
    const bool negative = centiMs < 0;
    const long long a = negative ? -centiMs : centiMs;
    std::string text = negative ? "-" : "";
    text += std::to_string(a / 100);
    if (const long long rest = a % 100; rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10) text += static_cast<char>('0' + rest % 10);
    }
    return text + "ms";
}

LevelController* Session() { return LevelController::ins.get(); }

int SessionDifficulty() {
    const LevelController* s = Session();
    return s ? static_cast<int>(s->gameDifficultMode) : static_cast<int>(DifficultMode::normal);
}

std::string DifficultySuffix(int difficulty) {
    if (difficulty == static_cast<int>(DifficultMode::easy)) return "-easy";
    if (difficulty == static_cast<int>(DifficultMode::hard)) return "-hard";
    return {};
}

float NoteDelaySeconds() { return SettingController::timeNoteDelay() / 1000.0f; }

// The seconds a note's chart time lies before the moment its box meets the line.
float LineDelay() {
    return GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT + NoteDelaySeconds();
}

// A stage template's copy, placed under parent with the template's own local placement.
engine::Object* CopyTemplate(const engine::Handle<engine::Object>& source, engine::Object* parent) {
    engine::Object* original = source.get();
    if (!original) return nullptr;
    engine::Object* copy = engine::World::Instantiate(original, parent, false);
    copy->SetName(original->name());
    return copy;
}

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

GameController::GameController() = default;
GameController::~GameController() = default;

// ---- Life cycle ----

void GameController::Awake() {
    THIS = this;
    engine::Time::SetTargetFrameRate(60);
}

void GameController::Start() {
    // A controller outside a level scene (a layout, a test double) has nothing to set up.
    if (!musicController) {
        engine::Log::Info("GameController without a music timeline: no level to set up");
        return;
    }
    LevelController* session = Session();
    if (!session) {
        engine::Log::Info("GameController without a session: no level to set up");
        return;
    }
    setUp_ = true;
    if (GameStatic* prefs = GameStatic::ins.get()) prefs->currentScreen = ScreenType::GAME_SCREEN;
    if (GameConstants::IS_TEST_MODE)
        if (engine::Object* bottom = bottom1Transform.get()) {
            const engine::Vec3 p = bottom->transform().localPosition();
            bottom->transform().SetLocalPosition({p.x, -2.85f, p.z});
        }
    std::shared_ptr<Song> song = session->GetCurrentSong();
    if (!song) {
        FailLoading("The session has no song at index " + std::to_string(session->currentSongId));
        return;
    }
    // The menus' banner stays into the level only where the in-game rule keeps it.
    if (AdsManager* ads = AdsManager::Current()) ads->hideBannerView(false);
    initGame(song, "", false);
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
    AudioManager2::Instance()->StopBGM();
    TrackLevelStart();
}

void GameController::OnDestroy() {
    HoldAnimations(false);
    engine::Tweens::Kill(this);
    if (HealthBar* bar = healthBar.get()) bar->onDie.RemoveListener(dieListener_);
    if (MusicController* music = musicController.get()) music->Dispose();
    if (THIS.get() == this) THIS.reset();
}

void GameController::OnApplicationPause(bool paused) {
    if (!setUp_) return;
    if (GameStatic* prefs = GameStatic::ins.get(); prefs && prefs->currentScreen != ScreenType::GAME_SCREEN) return;
    if (paused) {
        // Wherever the level's clock runs ahead of the silenced music, the level pauses.
        if (gameState == GameState::PLAYING || (gameState == GameState::PREPARING && isStarted) || reviving_)
            PauseGame();
        else if (animationTask.IsRunning() &&
                 (gameState == GameState::PRE_GAME_OVER || gameState == GameState::GAME_OVER))
            HoldAnimations(true);
        return;
    }
    HoldAnimations(false);
    if (gameState == GameState::PAUSE) {
        // Whoever paused, play goes on; the pause panel goes with the pause.
        if (GameUI* ui = gameUI.get()) ui->HidePausePanel();
        ResumeGame();
    }
    if (VideoSiteVideoPlayer* video = activeVideoPlayer.get()) video->Play();
}

void GameController::initGame(std::shared_ptr<Song> song, const std::string& /*text*/, bool /*flag*/) {
    LevelController* session = Session();
    song_ = song;
    SetPlayRecord(CreatePlayRecord(song->id, song->week, song->weekId, SessionDifficulty()));
    songID = song->id;
    isDataSwap = song->isDataSwap;
    LoadLineSettings();
    loadTask_ = StartTask(LoadGameOrFail(song));
    if (session && session->currentSongId == 0 && session->gameMode == GameMode::StoryMode && !isNoteDownToUp &&
        !isTwoDravikMode && !object()->GetComponent<TutorialController>())
        object()->AddComponent<TutorialController>();
}

void GameController::LoadLineSettings() {
    linePosY = GameConstants::LINE_POS_Y;
    topLinePosY = GameConstants::P_LINE_POS_Y;
    baseSpeed = GameConstants::DEFAULT_BOX_SPEED;
}

void GameController::TrackLevelStart() {
    const LevelController* session = Session();
    GameEventTracker::Instance().customGameEvent->ProgressionStart(
        GameEventTracker::ProgressionId(GameEventTracker::kSongIndexPrefix, session ? session->currentSongId : 0));
}

void GameController::Update() {
    if (!setUp_) return;
    if (gameState == GameState::PLAYING) {
        const float dt = engine::Time::deltaTime();
        currentTimeMusic += dt;
        timeSinceLastPress += dt;
        if (currentTimeMusic > static_cast<float>(timeWaitBeforStart)) {
            generationTime += dt;
            // Until the music plays the boxes are on their first travel, ahead of the song clock.
            lookAheadTime = !musicStarted_ ? generationTime : musicController->GetCurrentTimePlay() + timeMoving;
            const LevelController* session = Session();
            // Boxes made now are placed for after this frame's move, which comes next.
            moveAhead_ = boxSpeed * dt;
            if (session && session->customSongData) GenerateCustomSongNote();
            else GenerateNote();
            moveAhead_ = 0;
            MoveBoxes();
            if (musicController->CheckEndSong()) EndSong();
        }
        if (gameState == GameState::PLAYING && timeSinceLastPress > focusChangeInterval)
            if (MapData* map = mapData.get())
                FocusCharacter(focusedCharacter.get() == map->myPlayer.get() ? map->opPlayer.get()
                                                                             : map->myPlayer.get());
    }
    if (gameState == GameState::PLAYING || gameState == GameState::PAUSE_TUTORIAL) {
        if (canTouchedNote) HandleTouch();
        CheckAndUpdateTapAreaButtonGroup();
        UpdateCameraFocusObject();
    }
    UpdateLaneKeyPoints();
}

namespace {

// Every singer of a stage once: the main two, the extra ones on each side, and the friend.
template <typename Fn>
void ForEachSinger(MapData* map, Fn fn) {
    Character* me = map->myPlayer.get();
    Character* op = map->opPlayer.get();
    if (me) fn(me);
    if (op) fn(op);
    for (auto& h : map->myPlayers)
        if (h && h.get() != me) fn(h.get());
    for (auto& h : map->opPlayers)
        if (h && h.get() != op) fn(h.get());
    if (Character* gf = map->girlFriendPlayer.get(); gf && gf != op) fn(gf);
}

}  // namespace

void GameController::AddTick(MapData* map) {
    MusicController* music = musicController.get();
    if (!map || !music) return;
    ForEachSinger(map, [this](Character* c) { c->ListenToBeat(this); });
    music->AddTick(map->object());
    for (auto& o : map->listTick)
        if (o) music->AddTick(o.get());
}

void GameController::RemoveTick(MapData* map) {
    MusicController* music = musicController.get();
    if (!map || !music) return;
    ForEachSinger(map, [](Character* c) { c->StopListeningToBeat(); });
    music->RemoveTick(map->object());
    for (auto& o : map->listTick)
        if (o) music->RemoveTick(o.get());
}

void GameController::AllowActiveScene() { ActivateLoadedScene(); }

// ---- Start of play ----

void GameController::OnStartAnimationsDone() {
    AudioManager2::Instance()->StopBGM();
    canStartPlay = true;
    if (!isStarted) startGame(1);
}

void GameController::startGame(int mode) {
    MusicController* music = musicController.get();
    if (loadFailed_ || !canStartPlay || !music || !music->CanStartGame()) return;
    // The second of the two start calls finds play already counting down.
    if (mode == 1 && isStarted) return;
    isStarted = true;
    if (mode == 1) music->SetCanGenerateNextNote(true);
    StartCountDown(false);
}

void GameController::StartCountDown(bool resume) {
    // One start sequence at a time: an older one would start the music a second time.
    startTask_.Stop();
    startTask_ = StartTask(CountDownToPlay(resume));
}

engine::Task GameController::CountDownToPlay(bool resume) {
    co_await engine::EndOfFrame();
    const float delay = resume ? 3.0f : std::fabs(3.0f - timeMoving);
    if (GameUI* ui = gameUI.get()) ui->StartGameCount();
    StartTask(PlayFirstZoom());
    co_await StartPlayAfterDelay(delay, resume);
}

engine::Task GameController::StartPlayAfterDelay(float seconds, bool isResume) {
    co_await engine::WaitSeconds(seconds);
    if (gameState == GameState::PAUSE) co_return;
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    gameState = GameState::PLAYING;
    reviving_ = false;
    MusicController* music = musicController.get();
    if (isResume) {
        if (music) music->PlayMusic();
        musicStarted_ = true;
        OnMusicStarted();
        co_return;
    }
    currentTimeMusic = static_cast<float>(timeWaitBeforStart);
    // The boxes travel to the line first; a pause on the way keeps what they travelled.
    if (travelStartGeneration_ < 0) travelStartGeneration_ = generationTime;
    co_await engine::WaitUntil([this] {
        return gameState == GameState::PAUSE || generationTime - travelStartGeneration_ >= timeMoving - 1e-5f;
    });
    if (gameState == GameState::PAUSE) co_return;
    travelStartGeneration_ = -1;
    if (MusicController* m = musicController.get()) m->PlayMusic();
    musicStarted_ = true;
    OnMusicStarted();
}

// ---- The play record ----

std::shared_ptr<GamePlayRecord> GameController::CreatePlayRecord(const std::string& songId, int week,
                                                                 const std::string& weekId, int difficulty) {
    return std::make_shared<GamePlayRecord>(songId, week, weekId, static_cast<DifficultMode>(difficulty));
}

void GameController::FillPlayRecord() {
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    if (!record) return;
    GamePlayRecord::Completion done;
    if (const LevelController* session = Session()) {
        done.gameMode = session->gameMode;
        done.noteDirection = session->gameNoteDirection;
        done.isTwoDravik = session->isModeTwoDravik;
        done.isClearWeek = session->IsClearWeek();
        done.isTryWeek = session->IsTryWeek();
    }
    done.missCount = missCount;
    done.accuracy = GetAccuracy();
    done.score = score;
    done.coolCount = coolCount;
    done.goodCount = goodCount;
    done.perfectCount = perfectCount;
    done.topPercent = GetTopPercent();
    record->Complete(done);
}

void GameController::PushFinishedGameActivity() {
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    if (!record) return;
    engine::Log::Info("PushFinishedGameActivity: " + record->ToString());
    GameActivityCenter::Instance()->PushActivity(std::make_shared<GamePlayRecordMessage>(record));
}

void GameController::PushLostGameActivity() {
    FillPlayRecord();
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    if (!record) return;
    record->MarkLost();
    GameActivityCenter::Instance()->PushActivity(std::make_shared<SongPlayActivity>(record));
}

void GameController::FinishPlayRecord() {
    FillPlayRecord();
    PushFinishedGameActivity();
    FinishLevel();
}

void GameController::FinishLevel() {
    if (levelFinished_) return;
    levelFinished_ = true;
    onLevelFinished.Invoke();
}

// ---- Loading ----

void GameController::FailLoading(const std::string& why) {
    if (loadFailed_) return;
    loadFailed_ = true;
    engine::Log::Error(why);
    if (SceneLoading* overlay = SceneLoading::Current()) overlay->EndLoading();
    onLoadFailed.Invoke(kLoadFailMessage);
    if (CommonPopup* popup = CommonPopup::ins.get()) {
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

void GameController::PrefetchStagePictures() {
    LevelController* session = Session();
    std::shared_ptr<Song> song = session ? session->GetCurrentSong() : nullptr;
    if (!song || !song->isIncludeInBuild) return;
    const std::string suffix = DifficultySuffix(SessionDifficulty());
    if (!MapDataLoader::PrefetchPictures(song->id + suffix)) MapDataLoader::PrefetchPictures(song->id);
}

engine::Task GameController::LoadGameOrFail(std::shared_ptr<Song> song) {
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
    mapInUseId = engine::Prefs::GetString(kMapInUseKey, kDefaultMap);
    chosenStageInUse_ = false;
    engine::Handle<MapData> characterMap;

    if (engine::Object* holder = background.get()) {
        engine::Object* map = nullptr;
        auto fromBuild = [&](const std::string& id) -> engine::Object* {
            for (const std::string& name : {id + suffix, id}) {
                auto op = MapDataLoader::LoadAsync(name);
                if (!op->map) continue;
                engine::Object* copy = CopyTemplate(op->map, holder);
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
        if (!data) {
            FailLoading("No stage map for song " + song->id + " (maps/" + song->id + suffix + ")");
            co_return;
        }
        mapData = data;
        if (!mapInUseId.empty() && mapInUseId != kDefaultMap) {
            if (data->isAllowChangeCharacter) {
                if (engine::Object* chosen = fromBuild(mapInUseId)) {
                    if (MapData* chosenData = chosen->GetComponent<MapData>()) {
                        characterMap = data;
                        data->object()->SetActive(false);
                        chosenData->musicInst = data->musicInst;
                        chosenData->musicVoice = data->musicVoice;
                        // The song's events stay with the song on the look the player chose.
                        if (const DataEventHandler* songEvents = data->object()->GetComponent<DataEventHandler>()) {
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
            engine::Prefs::DeleteKey(kMapInUseKey);
        }
        MapData* stage = mapData.get();
        stage->object()->SetActive(true);
        for (Character* c : {stage->myPlayer.get(), stage->opPlayer.get(), stage->girlFriendPlayer.get()})
            if (c) c->object()->SetActive(false);
    }

    MusicController* music = musicController.get();
    music->Init(song, this);
    if (music->levelData.status == LevelData::Status::Missing || music->levelData.status == LevelData::Status::Broken) {
        FailLoading("The level of " + song->id + " could not be read: " + music->levelData.error);
        co_return;
    }
    music->LoadMusic(song);
    StartTask(WatchMusicLoad());
    focusChangeInterval = static_cast<float>(GameConstants::NUMBER_BEATS_CHANGE_FOCUS) * 60.0f /
                          static_cast<float>(std::max(1, music->bpm));
    engine::Log::Info(" time change focus num " + Number(focusChangeInterval) + " + bpm " + std::to_string(music->bpm) +
                      " ");

    co_await LoadMyPlayer(characterMap.get());
    co_await LoadGFPlayer(characterMap.get());
    co_await LoadOPPlayer(characterMap.get());
    if (loadFailed_) co_return;

    if (MapData* old = characterMap.get()) engine::World::Destroy(old->object());
    if (session && session->isSwapCharacter) {
        if (song->IsCharacterSwapUnlocked()) {
            if (MapData* stage = mapData.get()) stage->SwapCharacter();
        } else {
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
        newSize = 3.2f / std::min(aspect, widest);
        camera->orthographicSize = newSize;
    }
    baseCameraSize = newSize;
    if (stage) baseMapScale = mapZoom = stage->object()->transform().localScale().x;

    // What the first hit would otherwise build mid-song: the hit text and the vibration device.
    if (!(stage && stage->textScoreBonusEffect) && !defaultTextEffect_)
        defaultTextEffect_ = TextScoreBonusEffect::CreateTemplate(object());
    engine::Haptics::Get().available();

    ResetPlayStats();
    ScaleLinesToCamera(oldSize, newSize);
    ComputeDistanceMoving();
    resetSpeed();

    if (SceneLoading* overlay = SceneLoading::Current()) overlay->EndLoading();

    if (!stage || stage->listStartAnimation.empty()) {
        OnStartAnimationsDone();
    } else {
        canStartPlay = false;
        currentAnimations = stage->listStartAnimation;
        animationTask = StartTask(PlayStartAnimations());
    }
    if (session) session->ClearMapPreload();
    engine::Texture::DropPrefetched();
    engine::AudioClip::DropPrefetched();
}

engine::Task GameController::WatchMusicLoad() {
    co_await engine::WaitUntil([this] {
        MusicController* music = musicController.get();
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
    engine::Handle<Character> MapData::*slot;
    bool deleteWhenUsed;
    bool needsGirlfriend;
};

}  // namespace

static engine::Task LoadCharacterSlot(engine::Handle<MapData> stageHandle, engine::Handle<MapData> characterMap,
                                      CharacterSlot s) {
    MapData* stage = stageHandle.get();
    if (!stage) co_return;
    const std::string id = engine::Prefs::GetString(s.key, s.defaultId);
    Character* old = (stage->*s.slot).get();
    const bool chosen = !id.empty() && id != s.defaultId && stage->isAllowChangeCharacter;
    if (chosen && (!s.needsGirlfriend || old)) {
        if (old) old->object()->SetActive(false);
        auto op = CharacterLoader::LoadAsync(id);
        co_await engine::Await(op);
        if (s.deleteWhenUsed) engine::Prefs::DeleteKey(s.key);
        stage = stageHandle.get();
        if (!stage) co_return;
        old = (stage->*s.slot).get();
        if (!op->character) {
            engine::Log::Error(kMissingCharacter);
        } else {
            engine::Object* parent = old ? old->object()->parent() : stage->object();
            engine::Object* copy = engine::World::Instantiate(op->character.get(), parent, false);
            engine::World::Destroy(op->character.get());
            copy->SetActive(true);
            if (Character* c = copy->GetComponent<Character>()) {
                if (old) {
                    stage->SwapCharacter(c, old, true);
                    engine::World::Destroy(old->object());
                }
                stage->*s.slot = c;
            }
        }
    } else if (MapData* other = characterMap.get();
               other && (!s.needsGirlfriend || (old && (other->*s.slot).get()))) {
        if (Character* from = (other->*s.slot).get(); from && old) {
            stage->SwapCharacter(from, old, true);
            engine::World::Destroy(old->object());
            stage->*s.slot = from;
        }
    }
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

engine::Object* GameController::PrepareNoteTemplate(engine::Object* source, bool isLong) {
    if (!source || source->GetComponent<BoxBase>()) return source;
    if (auto it = preparedTemplates_.find(source); it != preparedTemplates_.end() && it->second)
        return it->second.get();
    const NoteThemeData* theme = source->GetComponentInParent<NoteThemeData>();
    engine::Object* t = engine::World::Instantiate(source, object(), false);
    t->SetName(source->name());
    t->SetActive(false);
    auto* box = t->AddComponent<BoxBase>();
    box->icon = ChildRenderer(t, "icon");
    SetOrder(box->icon.get(), kHeadOrder);
    if (isLong) {
        engine::Object* body = engine::Object::Create("lineObj", t);
        for (const char* part : {"line", "lineEnd"})
            if (engine::Object* o = t->Find(part)) o->SetParent(body, false);
        box->lineObj = body;
        box->line = ChildRenderer(body, "line");
        box->lineEnd = ChildRenderer(body, "lineEnd");
        SetOrder(box->line.get(), kBodyOrder);
        SetOrder(box->lineEnd.get(), kBodyOrder);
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
        if (laneObject->GetComponent<ImageAnimate>()) continue;
        auto* animate = laneObject->AddComponent<ImageAnimate>();
        animate->autoPlay = false;
        animate->isLoop = false;
        if (theme) {
            const auto lane = static_cast<size_t>(i);
            animate->spriteList = theme->receptorHit[lane];
            if (theme->receptorSprites[lane]) animate->spriteList.push_back(theme->receptorSprites[lane]);
        }
    }
}

}  // namespace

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
        if (twoAreas) tTapArea2 = adopt(perfectSource == tapSource ? nullptr : perfectSource, topLinePosY);
        if (twoAreas && !tTapArea2) tTapArea2 = placeCopy(tTapArea.get(), topLinePosY);
    }

    boxSquareTemplate = PrepareNoteTemplate(boxSquareTemplate.get(), false);
    boxSquareLongTemplate = PrepareNoteTemplate(boxSquareLongTemplate.get(), true);
    if (!tTapArea) {
        FailLoading("The level has no tap area: neither the stage nor the scene brings one");
        co_return;
    }
    if (!boxSquareTemplate || !boxSquareLongTemplate)
        engine::Log::Warning("The level has no note template for " +
                             std::string(!boxSquareTemplate ? "tap notes" : "long notes"));

    MusicController* music = musicController.get();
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
    for (MusicTimeBar* bar : engine::World::FindObjectsOfType<MusicTimeBar>(true))
        if (!IsPartOfAStage(bar->object())) return bar;
    return nullptr;
}

}  // namespace

void GameController::LoadCustomHealthBar(MapData* map) {
    HealthBar* current = healthBar.get();
    if (!map || !map->healthBarCustom || !current) return;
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

void GameController::LoadCustomCharacterHealthBar(Character* player, Character* opponent) {
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    if (player && player->isCustomHealthBarColor)
        if (engine::Image* half = bar->myHealthImage.get()) half->color = player->healthBarColor;
    if (opponent && opponent->isCustomHealthBarColor)
        if (engine::Image* half = bar->opHealthImage.get()) half->color = opponent->healthBarColor;
}

std::string GameController::DialogueKey() const {
    // A chosen stage that could not be loaded left the song's own in use, and its story with it.
    return chosenStageInUse_ && !mapInUseId.empty() && mapInUseId != kDefaultMap ? mapInUseId : songID;
}

void GameController::ShowSingersIn(Dialog& dialog) const {
    const MapData* stage = mapData.get();
    if (!stage) return;
    auto face = [](engine::Object* portrait, const Character* singer) {
        auto* image = portrait ? portrait->GetComponent<engine::Image>() : nullptr;
        if (!image || !singer || !singer->icon) return;
        image->SetSprite(singer->icon);
        image->color = engine::Color::White();
    };
    face(dialog.opPlayer.get(), stage->opPlayer.get());
    face(dialog.myPlayer.get(), stage->myPlayer.get());
}

engine::Task GameController::RunAnimation(engine::Object* animation) {
    if (!animation) {
        engine::Log::Error(kBadAnimation);
        co_return;
    }
    engine::Handle<engine::Object> target(animation);
    auto* marker = animation->GetComponent<InGameAnimationControl>();
    if (!marker) marker = animation->AddComponent<InGameAnimationControl>();
    if (marker->isPlayed) co_return;
    marker->isPlayed = true;

    if (auto* animator = animation->GetComponent<engine::Animator>()) {
        animation->SetActive(true);
        // A stopped state would wait for ever: it plays at speed 1.
        const float speed = animator->speed() > 0 ? animator->speed() : 1.0f;
        co_await engine::WaitSeconds(animator->clipLength() / speed);
        if (engine::Object* o = target.get()) o->SetActive(false);
        co_return;
    }
    if (auto* dialog = animation->GetComponent<Dialog>()) {
        ShowSingersIn(*dialog);
        dialog->Load("maps/" + DialogueKey() + "Dialogue", nullptr);
        // Closed by its last line, a skip or a missing text alike.
        co_await engine::WaitUntil([target] {
            const engine::Object* o = target.get();
            return !o || !o->activeInHierarchy();
        });
        co_return;
    }
    if (auto* video = animation->GetComponent<VideoSiteVideoPlayer>()) {
        activeVideoPlayer = video;
        animation->SetActive(true);
        video->Preload();
        engine::Handle<VideoSiteVideoPlayer> v(video);
        const double giveUp = engine::Time::realtimeSinceStartup() + kVideoReadySeconds;
        co_await engine::WaitUntil([v, giveUp] {
            return !v || v->isVideoSiteLoadError || (v->isVideoSiteReadyToStart && v->isVideoPlayerSeekComplete) ||
                   engine::Time::realtimeSinceStartup() > giveUp;
        });
        if (VideoSiteVideoPlayer* p = v.get()) {
            if (p->isVideoSiteLoadError || !p->isVideoSiteReadyToStart) {
                p->Pause();
                p->object()->SetActive(false);
            } else {
                p->Play();
                co_await engine::WaitSeconds(p->GetLength());
                if (VideoSiteVideoPlayer* q = v.get()) {
                    q->Pause();
                    q->object()->SetActive(false);
                }
            }
        }
        activeVideoPlayer.reset();
        co_return;
    }
    if (auto* clip = animation->GetComponent<engine::VideoClipPlayer>()) {
        animation->SetActive(true);
        clip->targetCamera = mainCamera ? mainCamera.get() : engine::Camera::main();
        clip->Prepare();
        engine::Handle<engine::VideoClipPlayer> c(clip);
        const double giveUp = engine::Time::realtimeSinceStartup() + kVideoReadySeconds;
        co_await engine::WaitUntil([c, giveUp] {
            return !c || c->isPrepared() || c->hasLoadError() || engine::Time::realtimeSinceStartup() > giveUp;
        });
        engine::VideoClipPlayer* ready = c.get();
        // A clip that cannot be opened is passed over.
        if (ready && ready->isPrepared()) {
            ready->Play();
            co_await engine::WaitSeconds(static_cast<float>(ready->length()));
        }
        if (engine::VideoClipPlayer* done = c.get()) {
            done->Stop();
            done->object()->SetActive(false);
        }
        co_return;
    }
    engine::Log::Error(kBadAnimation);
}

// ---- Spawning ----

void GameController::GenerateNote() {
    MusicController* music = musicController.get();
    if (!music) return;
    // A level that does not say how many notes it has plays all of them.
    const int numNote = music->levelData.numNote;
    if ((numNote > 0 && noteCount >= numNote) || !music->CanGenerateNextNote()) return;
    ChartGroup* group = music->getNextNotes(false, lookAheadTime);
    if (!group) return;
    std::vector<BoxBase*> boxes;
    int k = 0;
    // Each group lines up with its own first box, whichever of its rows that turns out to be.
    groupFirstBox.reset();
    for (ChartRow& row : *group) ProcessRow(row, k, boxes);
    if (boxes.size() >= 3) LinkNeighbourBoxes(boxes);
}

void GameController::ProcessRow(ChartRow& row, int& k, std::vector<BoxBase*>& group) {
    MusicController* music = musicController.get();
    MapData* stage = mapData.get();
    const LevelController* session = Session();
    const float length = row.length;
    const float start = row.startTime;
    bool mustHit = row.mustHitSection;
    std::string tag = row.TagText();
    int noteId = row.noteId;
    const float size = std::max(length * boxSpeed, GameConstants::DEFAULT_BOX_SIZE);
    if (row.bpm >= 1) music->ChangeBPM(row.bpm);

    const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr;
    if (mapping)
        if (const NoteMappingItem* item = mapping->FindMappingItem(noteId, tag, mustHit)) {
            if (item->mappingNoteType == -1) return;  // the stage leaves this note out
            tag = item->mappingTag;
            if (item->mappingId != NoteMappingData::ID_FOR_ALL_NOTE) noteId = item->mappingId;
            if (item->mappingNoteType == 1) mustHit = false;
            else if (item->mappingNoteType == 2) mustHit = true;
        }
    if (Vorn::EventHandler* events = Vorn::EventHandler::ins.get())
        if (events->HandleEvent(Vorn::NoteEventType::GENERATE_NOTE,
                                Vorn::EventHandler::EventData(noteId, tag, mustHit)))
            return;
    if (noteId < 0) return;
    if (!row.notes.empty()) row.notes.front().startTime = start;

    const bool swapped = session && session->isSwapCharacter;
    const bool isPlayer = (mustHit != swapped) != isDataSwap;
    bool shown = true;
    if (isPlayer) {
        lastPlayerNoteEnd = start + length;
    } else if (!isTwoDravikMode) {
        shown = start - lastPlayerNoteEnd > GameConstants::MIN_TIME_SHOW_OPPONENT_NOTE &&
                SettingController::isDisplayOpNote() &&
                (songID != Song::TutorialId || GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL == 1);
    }
    const bool isLong = size >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    const bool special = !tag.empty() && mapping && mapping->GetNoteTemplate(noteId, tag, isPlayer, isLong);
    const int lane = noteId & 3;
    const auto l = static_cast<size_t>(lane);
    if (isPlayer && !special) {
        if (start - laneLastTime[l] <= GameConstants::MIN_TIME_BETWEEN_TWO_NOTES ||
            start < laneLastTime[l] + laneLastLength[l] - length) {
            ++noteCount;  // dropped, but it counts toward the level's notes
            ++k;
            return;
        }
    }
    if (BoxBase* previous = laneLastBox[l].get();
        previous && start < laneLastTime[l] + laneLastLength[l] && previous->IsLongNote() && isLong) {
        // The earlier long note ends where this one begins; never down to nothing.
        const float cut = (start - previous->noteStartTime) * boxSpeed;
        if (cut > GameConstants::DEFAULT_BOX_SIZE) previous->SetScaleBoxForLongNote(cut);
    }
    BoxBase* box = CreateBox(start, row.num, length, row.speed, size, isPlayer, noteId, k, shown, tag);
    if (box) group.push_back(box);
    ++k;
    if (isTestGroupNote && row.notes.size() == 1) {
        for (int i = 0; i < 2; ++i) {
            if (BoxBase* extra = CreateBox(start, row.num, length, row.speed, size, isPlayer, (noteId + 1 + i) % 4,
                                           k + i, shown, tag))
                group.push_back(extra);
            --noteCount;  // the chord's copies are not chart notes
        }
        k += 2;
    }
    if (isPlayer) {
        laneLastTime[l] = start;
        laneLastLength[l] = length;
        laneLastBox[l] = box;
    }
}

void GameController::LinkNeighbourBoxes(const std::vector<BoxBase*>& group) {
    for (BoxBase* box : group) {
        if (!box || box->isOpponent || box->relationshipBox) continue;
        for (BoxBase* other : group) {
            if (!other || other == box) continue;
            const bool neighbour = std::abs(other->lane - box->lane) == 1;
            const bool inPair = (other->lane == 1 && box->lane != 2) || (other->lane == 2 && box->lane != 1);
            if (neighbour && inPair) {
                box->relationshipBox = other;
                other->relationshipBox = box;
                break;
            }
        }
    }
}

void GameController::GenerateCustomSongNote() {
    MusicController* music = musicController.get();
    LevelController* session = Session();
    if (!music || !session || !session->customSongData || !music->CanGenerateNextNote()) return;
    const RhythmData& data = *session->customSongData;
    onsets.clear();
    beats.clear();
    // Onsets after the last query up to the look-ahead, so none is made twice.
    for (const auto& o : data.onsets)
        if (o.time > onsetQueryTime && o.time <= lookAheadTime) onsets.push_back(o);
    for (const auto& b : data.beats)
        if (b.time <= lookAheadTime) beats.push_back(b);
    onsetQueryTime = lookAheadTime;
    const int perTurn = GameConstants::CUSTOM_SONG_NOTES_PER_TURN;
    const int parity = perTurn > 0 ? (static_cast<int>(beats.size()) / perTurn) & 1 : 0;
    int index = 0;
    for (const auto& onset : onsets) {
        if (onset.strength < minOnsetStrength) minOnsetStrength = onset.strength;
        const float candidate = std::max(maxOnsetStrength, onset.strength);
        float range = candidate - minOnsetStrength;
        if (range < 4) {
            range = 1;
            maxOnsetStrength = minOnsetStrength + 1;
        } else if (onset.strength > maxOnsetStrength) {
            maxOnsetStrength = onset.strength;
        }
        const int laneValue = std::abs(static_cast<int>(onset.strength * 100 / range));
        const bool isPlayer = ((parity ^ (session->isSwapCharacter ? 1 : 0) ^ (isDataSwap ? 1 : 0)) == 0);
        const int noteId = parity == 0 ? laneValue % 4 : laneValue % 8;
        bool shown = true;
        if (isPlayer) {
            lastPlayerNoteEnd = onset.time;
        } else if (!isTwoDravikMode) {
            shown = onset.time - lastPlayerNoteEnd > GameConstants::MIN_TIME_SHOW_OPPONENT_NOTE &&
                    SettingController::isDisplayOpNote() &&
                    (songID != Song::TutorialId || GameConstants::IS_OPPONENT_NOTE_IN_TUTORIAL == 1);
        }
        CreateBox(onset.time, 1, onset.length, 0, GameConstants::DEFAULT_BOX_SIZE, isPlayer, noteId, index, shown, "");
        ++index;
    }
}

std::pair<int, engine::Vec3> GameController::GetLanePosition(int noteId, bool isDownToUp) {
    const int lane = std::clamp(noteId % 4, 0, kLanes - 1);
    auto& row = GetDefaultBoxPos(isDownToUp);
    engine::Object* spawn = row[static_cast<size_t>(lane)].get();
    return {lane, spawn ? spawn->transform().position() : engine::Vec3{}};
}

BoxBase* GameController::CreateBox(float time, int num, float length, float speed, float size, bool isPlayer,
                                   int noteId, int index, bool isShown, const std::string& tag) {
    engine::Object* o = GetBoxObject(num, size, noteId, tag, isPlayer);
    BoxBase* box = o ? o->GetComponent<BoxBase>() : nullptr;
    if (!box) return nullptr;
    const LevelController* session = Session();
    box->isNoteDownToUp = isNoteDownToUp ? true : (isTwoDravikMode && session ? session->isSelectPlayer1 != isPlayer : false);
    engine::Object* container = GetBoxsContainer(box->isNoteDownToUp);
    if (container && o->parent() != container) o->SetParent(container, false);

    MapData* stage = mapData.get();
    if (const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr)
        if (const NoteMappingTemplate* t = mapping->FindNoteTemplate(noteId, tag, isPlayer); t && t->isShortNoteOnly)
            size = 0.5f;

    // Placed from where the container really is, so a speed change on the way never shifts later notes.
    const float ahead = time + LineDelay() - lookAheadTime + (boxSpeed > 0 ? moveAhead_ / boxSpeed : 0.0f);
    const auto [lane, spawn] = GetLanePosition(noteId, box->isNoteDownToUp);
    const engine::Vec3 origin = container ? container->transform().position() : engine::Vec3{};
    float y = box->isNoteDownToUp ? spawn.y - origin.y - ahead * boxSpeed - size + GameConstants::DEFAULT_BOX_SIZE
                                  : spawn.y - origin.y + ahead * boxSpeed;
    float z = spawn.z;
    if (noteCount != 0) z = stage && stage->videoPlayer ? -2.0f : 0.0f;
    if (BoxBase* first = groupFirstBox.get()) y = first->transform().localPosition().y;
    (void)index;

    ++noteCount;
    box->initBox(++nextBoxId_, num, speed, length, {spawn.x - origin.x, y, z}, lane, noteId, !isPlayer, isShown, tag,
                 time, noteId);
    box->setScaleBox(size, num);
    const int numNote = musicController ? musicController->levelData.numNote : 0;
    box->isLastBox = noteCount == numNote;
    if (!groupFirstBox) groupFirstBox = box;
    if (BoxBase* last = lastCreatedBox.get(); last && last != box) {
        box->previousBox = last;
        last->nextBox = box;
    }
    lastCreatedBox = box;
    return box;
}

engine::Object* GameController::GetBoxObject(int num, float size, int noteId, const std::string& tag,
                                             bool isPlayer) {
    if (!tag.empty()) return GetSpecialBoxObject(num, size, noteId, tag, isPlayer);
    const bool isLong = size >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    ObjectPool& pool = isLong ? boxSquareLongPool : boxSquarePool;
    if (engine::Object* o = pool.Get()) return o;
    engine::Object* source = (isLong ? boxSquareLongTemplate : boxSquareTemplate).get();
    if (!source) return nullptr;
    engine::Object* copy = engine::World::Instantiate(source, boxsContainer.get(), false);
    copy->SetActive(true);
    pool.Track(copy);
    if (auto* box = copy->GetComponent<BoxBase>()) box->setInfo(this, &pool);
    return copy;
}

engine::Object* GameController::GetSpecialBoxObject(int num, float size, int noteId, const std::string& tag,
                                                    bool isPlayer) {
    const bool isLong = size >= DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
    ObjectPool& pool = GetSpecialBoxPool(isLong ? tag + "-long" : tag);
    if (engine::Object* o = pool.Get()) return o;
    MapData* stage = mapData.get();
    const NoteMappingData* mapping = stage ? stage->noteMappingData.get() : nullptr;
    engine::Object* source = mapping ? mapping->GetNoteTemplate(noteId, tag, isPlayer, isLong) : nullptr;
    if (!source) return GetBoxObject(num, size, noteId, "", isPlayer);
    source = PrepareNoteTemplate(source, isLong);
    engine::Object* copy = engine::World::Instantiate(source, boxsContainer.get(), false);
    copy->SetActive(true);
    pool.Track(copy);
    if (auto* box = copy->GetComponent<BoxBase>()) box->setInfo(this, &pool);
    return copy;
}

ObjectPool& GameController::GetSpecialBoxPool(const std::string& key) { return specialBoxPoolHash[key]; }

void GameController::ForgetBox(BoxBase* box) {
    for (auto& last : laneLastBox)
        if (last.get() == box) last.reset();
    if (groupFirstBox.get() == box) groupFirstBox.reset();
    if (lastCreatedBox.get() == box) lastCreatedBox.reset();
}

void GameController::ForEachUsedBox(ObjectPool& pool, const std::function<void(BoxBase*)>& fn) {
    // A copy: what fn does may hand boxes back to the pool.
    const std::vector<engine::Handle<engine::Object>> used = pool.usedObjects();
    for (const auto& h : used)
        if (engine::Object* o = h.get())
            if (o->activeInHierarchy())
                if (BoxBase* box = o->GetComponent<BoxBase>()) fn(box);
}

void GameController::ForEachUsedBox(const std::function<void(BoxBase*, bool)>& fn) {
    ForEachUsedBox(boxSquarePool, [&](BoxBase* b) { fn(b, false); });
    for (auto& [key, pool] : specialBoxPoolHash) ForEachUsedBox(pool, [&](BoxBase* b) { fn(b, b->IsLongNote()); });
    ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) { fn(b, true); });
}

// ---- Lanes, speed and geometry ----

void GameController::MoveBoxes() {
    if (engine::Object* container = boxsContainer.get())
        container->transform().Translate({0, -boxSpeed * engine::Time::deltaTime(), 0});
}

void GameController::resetSpeed() {
    const int difficulty = SessionDifficulty();
    const float multiple = song_ ? song_->GetSpeedMultiple(difficulty) : 1.0f;
    const float offset = musicController ? musicController->levelData.speedOffset : 0.0f;
    const LevelController* session = Session();
    const float boost = session ? session->GetBoostSpeedRate() : 1.0f;
    float speed = (baseSpeed + offset) * multiple * boost;
    if (!(speed > 0)) {
        const float fallback = GameConstants::DEFAULT_BOX_SPEED > 0 ? GameConstants::DEFAULT_BOX_SPEED : 6.25f;
        engine::Log::Warning("Box speed " + Number(speed) + " is not positive: " + Number(fallback) + " is used");
        speed = fallback;
    }
    boxSpeed = speed;
    timeMoving = distanceMoving / boxSpeed;
    engine::Log::Info("resetSpeed :: " + Number(boxSpeed) + " - timeMoving :: " + Number(timeMoving) +
                      " - distanceMoving :: " + Number(distanceMoving) + "--- speed multiple : " + Number(multiple));
}

void GameController::ChangeSpeed(float speed) {
    if (!(speed > 0)) {
        engine::Log::Warning("A scroll speed of " + Number(speed) + " is ignored");
        return;
    }
    // Every box already on its way keeps its time at the line: its distance scales with the speed.
    const float k = boxSpeed > 0 ? speed / boxSpeed : 1.0f;
    if (k != 1.0f) {
        ForEachUsedBox([&](BoxBase* box, bool) {
            const float line = PerfectLineY(box->isNoteDownToUp);
            const float y = box->WorldY();
            engine::Vec3 p = box->transform().localPosition();
            p.y += (line + (y - line) * k) - y;
            box->transform().SetLocalPosition(p);
            if (box->IsLongNote()) box->SetScaleBoxForLongNote(box->sizeY * k);
            box->startTouchPositionY = line + (box->startTouchPositionY - line) * k;
            box->heldLength *= k;
            box->lastHoldEffectLength *= k;
        });
    }
    boxSpeed = speed;
    timeMoving = distanceMoving / speed;
}

bool GameController::changeGameSpeed(float speed) {
    if (!(speed > 0) || speed == gameSpeed) return false;
    engine::Time::SetTimeScale(speed);
    gameSpeed = speed;
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->ChangePlaybackSpeed(speed);
    return true;
}

float GameController::GetSpeedRate() const { return baseSpeed > 0 ? boxSpeed / baseSpeed : 1.0f; }

float GameController::GetJudgeWindow() const { return std::min(GameConstants::MAX_MULTIPLIER_TOUCH_AREA, GetSpeedRate()); }

int GameController::GetScoreBonusBySpeed() const {
    return static_cast<int>(std::floor(std::max(0.0f, boxSpeed - baseSpeed)));
}

int GameController::GetScoreBonusByGameSpeed() const {
    // 1.3 gives 3: the tenths must not fall a hair short of a whole number.
    return static_cast<int>((gameSpeed - 1) * 10 + (gameSpeed >= 1 ? 1e-4f : -1e-4f));
}

void GameController::ComputeDistanceMoving() {
    engine::Object* spawn = defaulBoxPos[0].get();
    const float from = spawn ? spawn->transform().position().y : 0.0f;
    distanceMoving = std::fabs(from - PerfectLineY(isNoteDownToUp));
    engine::Log::Info("distanceMoving :: " + Number(distanceMoving));
}

void GameController::ScaleLinesToCamera(float oldSize, float newSize) {
    float r = oldSize > 0 ? newSize / oldSize : 1.0f;
    if (!(oldSize > 0)) engine::Log::Warning("Camera size " + Number(oldSize) + " cannot be scaled from: lines kept");
    auto scale = [r](engine::Object* o) {
        if (o) o->transform().SetLocalPosition(o->transform().localPosition() * r);
    };
    scale(bottom1Transform.get());
    scale(topTransform.get());
    if (engine::Object* tap = tTapArea.get()) {
        tap->transform().SetLocalPosition({0, linePosY, 0});
        scale(tap);
    }
    if (engine::Object* top = tTapArea2.get(); top && (isNoteDownToUp || isTwoDravikMode)) {
        top->transform().SetLocalPosition({0, topLinePosY, 0});
        scale(top);
    }
    if (engine::Object* stage = background.get())
        stage->transform().SetLocalScale(stage->transform().localScale() * r);
    RememberRestingLines();
}

void GameController::SetPerfectArea() {
    perfectArea = tTapArea;
    RememberRestingLines();
}

void GameController::RememberRestingLines() {
    if (engine::Object* down = GetPerfectArea(false)) restingLineY_[0] = down->transform().position().y;
    if (engine::Object* up = GetPerfectArea(true)) restingLineY_[1] = up->transform().position().y;
}

float GameController::PerfectLineY(bool isDownToUp) { return restingLineY_[isDownToUp ? 1 : 0]; }

std::array<engine::Handle<engine::Object>, GameController::kLanes>& GameController::GetDefaultBoxPos(bool) {
    return defaulBoxPos;
}

engine::Object* GameController::GetBoxsContainer(bool) { return boxsContainer.get(); }

engine::Vec3 GameController::ToContainerPosition(engine::Vec3 p) const {
    const float y = boxsContainer ? boxsContainer->transform().position().y : 0.0f;
    return {p.x, p.y + std::fabs(y), p.z};
}

bool GameController::IsBoxOverLine(BoxBase* box, float margin) {
    return box->WorldY() <= PerfectLineY(box->isNoteDownToUp) - margin;
}

bool GameController::IsBoxPassTouchArea(BoxBase* box) {
    const float half = GameConstants::DEFAULT_BOX_SIZE / 2;
    return box->WorldY() + std::max(half, box->sizeY - half) +
               GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow() <
           PerfectLineY(box->isNoteDownToUp);
}

bool GameController::isTriggerEnterTop(BoxBase* box) {
    return topTransform && topTransform->transform().position().y >= box->WorldY();
}

bool GameController::isTriggerEnterBottom1(BoxBase* box) {
    return bottom1Transform && bottom1Transform->transform().position().y >= box->WorldY();
}

bool GameController::isTriggerExitBottom1(BoxBase* box) {
    // World heights on both sides: the whole box is below the bottom line.
    return bottom1Transform && bottom1Transform->transform().position().y - box->WorldY() >= box->sizeY;
}

void GameController::countBoxPass(bool isPlayerBox) {
    ++boxPassCount;
    if (isPlayerBox) ++playerBoxPassCount;
}

// ---- Touches and judging ----

float GameController::BoxYAtTouch(const BoxBase* box) const {
    const float y = box->WorldY();
    return box->isNoteDownToUp ? y - touchLookBack_ : y + touchLookBack_;
}

void GameController::HandleTouch() {
    const std::vector<engine::Touch>& touches = engine::Input::touches();
    if (touches.empty()) {
        heldBoxObjects.clear();
        return;
    }
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    std::shared_ptr<GamePlayRecord> record = PlayRecord();
    std::vector<BoxBase*> current;
    for (const engine::Touch& touch : touches) {
        const engine::Vec3 w = camera ? camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0})
                                      : engine::Vec3{touch.position.x, touch.position.y, 0};
        const engine::Vec2 world{w.x, w.y};
        // Judged where the boxes stood when the finger went down, moved or lifted, not where this
        // frame finds them; a finger that stays put has nothing new to judge.
        const double since =
            touch.phase == engine::TouchPhase::Stationary ? 0.0 : engine::Time::frameRealtime() - touch.time;
        // In the tutorial's hold the boxes stand still: they stood where they are.
        touchLookBackSeconds_ = gameState == GameState::PLAYING
                                    ? static_cast<float>(std::clamp(since, 0.0, kMaxTouchLookBackSeconds))
                                    : 0.0f;
        touchLookBack_ = boxSpeed * engine::Time::timeScale() * touchLookBackSeconds_;
        switch (touch.phase) {
            case engine::TouchPhase::Began: {
                if (touch.source != engine::TouchSource::LaneKey && engine::EventSystem::IsPointerOverUI(touch.fingerId))
                    break;  // the touch belongs to the screen's buttons
                std::vector<BoxBase*> hit;
                std::vector<BoxBase*> found = getBoxTouched(world, false, false);
                if (!found.empty()) {
                    BoxBase* first = found.front();
                    if (record) record->OnPressedLane(first->lane);
                    TouchBox(first, touch.fingerId, touch.position, world);
                    hit.push_back(first);
                    if (BoxBase* linked = first->relationshipBox.get(); linked && !linked->isTouched && linked->IsMustTouch()) {
                        TouchBox(linked, touch.fingerId, touch.position, world);
                        hit.push_back(linked);
                    }
                }
                HandleEmptyTap(world, hit);
                current.insert(current.end(), hit.begin(), hit.end());
                break;
            }
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                for (BoxBase* box : getBoxTouched(world, true, true)) {
                    HoldBox(box, touch.fingerId, world);
                    current.push_back(box);
                    if (BoxBase* linked = box->relationshipBox.get()) HoldBox(linked, touch.fingerId, world);
                }
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                for (BoxBase* box : getBoxTouched(world, false, true)) {
                    ReleaseBox(box, touch.fingerId);
                    if (BoxBase* linked = box->relationshipBox.get()) ReleaseBox(linked, touch.fingerId);
                }
                break;
        }
    }
    touchLookBack_ = 0;
    touchLookBackSeconds_ = 0;
    // A finger that slid off its lane, or a long note that left the touch range, closes its hold.
    for (const auto& held : heldBoxObjects) {
        engine::Object* o = held.get();
        BoxBase* box = o ? o->GetComponent<BoxBase>() : nullptr;
        if (box && std::find(current.begin(), current.end(), box) == current.end()) box->touchEnd();
    }
    heldBoxObjects.clear();
    for (BoxBase* box : current) heldBoxObjects.emplace_back(box->object());
}

std::vector<BoxBase*> GameController::getBoxTouched(engine::Vec2 point, bool holdOnly, bool includeHeld) {
    const engine::Vec2 p{point.x, PerfectLineY(false)};
    std::vector<BoxBase*> found;
    auto add = [&](BoxBase* box) {
        if (std::find(found.begin(), found.end(), box) == found.end()) found.push_back(box);
    };
    if (!holdOnly)
        ForEachUsedBox(boxSquarePool, [&](BoxBase* b) {
            if (IsBoxInTouchRange(p, b, false, includeHeld)) add(b);
        });
    // Tagged long notes are held like the others.
    for (auto& [key, pool] : specialBoxPoolHash)
        ForEachUsedBox(pool, [&](BoxBase* b) {
            const bool isLong = b->IsLongNote();
            if ((!holdOnly || isLong) && IsBoxInTouchRange(p, b, isLong, includeHeld)) add(b);
        });
    ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) {
        if (IsBoxInTouchRange(p, b, true, includeHeld)) add(b);
    });
    if (!includeHeld && found.empty()) {
        if (!holdOnly) {
            ForEachUsedBox(boxSquarePool, [&](BoxBase* b) {
                if (!b->isMustTouchExactly && IsBoxNearTouchRange(p, b, false, false)) add(b);
            });
            for (auto& [key, pool] : specialBoxPoolHash)
                ForEachUsedBox(pool, [&](BoxBase* b) {
                    if (!b->isMustTouchExactly && IsBoxNearTouchRange(p, b, b->IsLongNote(), false)) add(b);
                });
        }
        ForEachUsedBox(boxSquareLongPool, [&](BoxBase* b) {
            if (!b->isMustTouchExactly && IsBoxNearTouchRange(p, b, true, false)) add(b);
        });
    }
    // A strict order: priority, then place in the container, then the running number.
    std::sort(found.begin(), found.end(), [](const BoxBase* a, const BoxBase* b) {
        if (a->priorityCheckTouch != b->priorityCheckTouch) return a->priorityCheckTouch < b->priorityCheckTouch;
        const float ay = a->transform().localPosition().y;
        const float by = b->transform().localPosition().y;
        if (ay != by) return ay < by;
        return a->boxID < b->boxID;
    });
    return found;
}

bool GameController::IsBoxInTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float half = GameConstants::DEFAULT_BOX_SIZE / 2;
    const float by = BoxYAtTouch(box);
    return std::fabs(point.x - box->WorldX()) <= BoxBase::SIZE_X && by - half <= point.y &&
           point.y <= by + std::max(half, box->sizeY - half) && !box->isOpponent &&
           ((isLongPool && includeHeld) || !box->isTouched);
}

bool GameController::IsBoxNearTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) {
    const float half = GameConstants::DEFAULT_BOX_SIZE / 2;
    const float reach = GameConstants::BOX_TOUCH_OFFSET * GetJudgeWindow();
    const float by = BoxYAtTouch(box);
    const float above = box->IsLongNote() ? 0.0f : reach;
    return std::fabs(point.x - box->WorldX()) <= BoxBase::SIZE_X + BoxBase::EXTRA_X && by - reach <= point.y &&
           point.y <= by + above + std::max(half, box->sizeY - half) && !box->isOpponent &&
           ((isLongPool && includeHeld) || !box->isTouched);
}

void GameController::TouchBox(BoxBase* box, int /*fingerIndex*/, engine::Vec2 /*point*/, engine::Vec2 worldPoint) {
    if (!box || !IsPressLine(worldPoint.y)) return;
    if (!box->isOpponent)
        box->touchedBox(PerfectLineY(box->isNoteDownToUp) - BoxYAtTouch(box),
                        boxsContainer ? boxsContainer->transform().localPosition().y : 0.0f);
    lastTouchedBoxObject = box->object();
    onTouchBox.Invoke(box);
}

void GameController::HoldBox(BoxBase* box, int /*fingerIndex*/, engine::Vec2 /*point*/) {
    if (!box || !box->canTouchLong) return;
    const float line = PerfectLineY(box->isNoteDownToUp);
    const float by = BoxYAtTouch(box);
    box->longTouchedBox(box->isNoteDownToUp ? by - line : line - by);
}

void GameController::ReleaseBox(BoxBase* box, int /*fingerIndex*/) {
    if (!box) return;
    box->touchEnd();
    lastTouchedBoxObject.reset();
    std::erase_if(heldBoxObjects, [box](const auto& h) { return h.get() == box->object(); });
}

TouchedState GameController::GetTouchedState(BoxBase* box) {
    const float p = PerfectLineY(box->isNoteDownToUp);
    const float b = BoxYAtTouch(box);
    const float w = GetJudgeWindow();
    for (const JudgeRow& row : kJudgeWindows)
        if (p - row.fraction * w <= b && b <= p + row.fraction * w) return row.state;
    return TouchedState::BAD;
}

void GameController::HandleEmptyTap(engine::Vec2 worldPoint, const std::vector<BoxBase*>& touched) {
    if (!touched.empty() || !IsPressLine(worldPoint.y)) return;
    const int lane = GetLanePress(worldPoint.x);
    if (lane < 0 || lane >= kLanes) return;
    // Every press counts for its nearest lane in the record, even one beside the lanes.
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) record->OnPressedLane(lane);
    // A press beside the lanes is no wrong tap.
    if (engine::Object* anchor = defaulBoxPos[static_cast<size_t>(lane)].get())
        if (std::fabs(anchor->transform().position().x - worldPoint.x) > BoxBase::SIZE_X + BoxBase::EXTRA_X) return;
    if (HasMissedBoxPending()) return;
    MissPressButton(lane, isNoteDownToUp);
}

int GameController::GetLanePress(float worldX) {
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < kLanes; ++i) {
        engine::Object* anchor = defaulBoxPos[static_cast<size_t>(i)].get();
        if (!anchor) continue;
        const float d = std::fabs(anchor->transform().position().x - worldX);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

bool GameController::HasMissedBoxPending() {
    BoxBase* pending = nullptr;
    ForEachUsedBox([&](BoxBase* box, bool) {
        if (!pending && !box->isOpponent && !box->isTouched && IsBoxPassTouchArea(box)) pending = box;
    });
    if (pending) engine::Log::Info("have box miss press " + pending->object()->ToString());
    return pending != nullptr;
}

void GameController::MissPressButton(int lane, bool dir) {
    PlayTouchAnim(lane, dir);
    const LevelController* session = Session();
    if (session && session->isGhostTapping) return;
    const MapData* stage = mapData.get();
    MissNote(lane, stage ? stage->hpReduceWhenPressWrong : 1);
}

void GameController::TruePressButton(bool isOpponent) {
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 1);
    if (!isOpponent) engine::Haptics::Get().Play(engine::HapticStyle::Medium);
    timeSinceLastPress = 0;
}

bool GameController::isTriggerPerfect(BoxBase* box) {
    if (PerfectLineY(box->isNoteDownToUp) < box->WorldY()) return false;
    OnBoxTriggerPrefectLine(box);
    return true;
}

void GameController::OnBoxTriggerPrefectLine(BoxBase* box) {
    if (box->isTriggerPerfect) return;
    if (!box->isTouched)
        if (BoxBase* previous = box->previousBox.get(); previous && !previous->isTouched)
            if (MusicController* music = musicController.get())
                if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 0);

    const float now = static_cast<float>(engine::Time::time());
    MapData* stage = mapData.get();
    auto firstOf = [&](bool opponentSide) -> Character* {
        if (!stage) return nullptr;
        std::vector<Character*> side = opponentSide ? stage->GetOpPlayer(box->noteTag) : stage->GetMyPlayer(box->noteTag);
        return side.empty() ? nullptr : side.front();
    };
    auto focus = [&](bool opponentSide) {
        if (Character* c = firstOf(opponentSide)) {
            isFocusOnOpponent = opponentSide;
            FocusCharacter(c);
            lastFocusSwitchTime = now;
        }
    };
    BoxBase* next = box->nextBox.get();
    const bool nextOtherSide = next && next->isOpponent != box->isOpponent;
    if (!box->previousBox ||
        (nextOtherSide && now - lastFocusSwitchTime > GameConstants::MIN_TIME_CHANGE_FOCUS &&
         next->WorldY() - box->WorldY() > GameConstants::MIN_DISTANCE_CHANGE_FOCUS)) {
        focus(next ? next->isOpponent : box->isOpponent);
    } else if (isFocusOnOpponent != box->isOpponent && now - lastFocusSwitchTime > GameConstants::MIN_TIME_CHANGE_FOCUS) {
        focus(box->isOpponent);
    }
    box->isTriggerPerfect = true;
}

bool GameController::IsPressLine(float worldY) { return worldY <= 0; }

engine::Object* GameController::GetPerfectArea(bool) { return tTapArea.get(); }

bool GameController::IsBoxTouchLine(BoxBase* box) {
    const float line = PerfectLineY(box->isNoteDownToUp);
    const float y = box->WorldY();
    return line - GameConstants::BOX_TOUCH_OFFSET <= y && y <= line + GameConstants::BOX_TOUCH_OFFSET;
}

namespace {

ImageAnimate* LaneAnimator(const std::vector<engine::Handle<ImageAnimate>>& list, int lane) {
    return lane >= 0 && lane < static_cast<int>(list.size()) ? list[static_cast<size_t>(lane)].get() : nullptr;
}

// The receptor dips and comes back (or stays down while held).
void Dip(ImageAnimate* a, float depth, bool loop, bool back) {
    if (!a) return;
    a->isLoop = loop;
    a->Play();
    engine::Object* o = a->object();
    engine::Tweens::Kill(o);
    engine::Handle<engine::Object> h(o);
    auto tween = engine::Tweens::LocalMoveY(o, depth, 0.1f);
    if (back)
        tween.OnComplete([h] {
            if (engine::Object* x = h.get()) engine::Tweens::LocalMoveY(x, 0, 0.1f);
        });
}

void Rise(ImageAnimate* a) {
    if (!a) return;
    a->Stop();
    engine::Tweens::Kill(a->object());
    engine::Tweens::LocalMoveY(a->object(), 0, 0.1f);
}

}  // namespace

void GameController::PlayTouchAnim(int lane, bool withSecondArea) {
    Dip(LaneAnimator(listTouchEffect, lane), -0.18f, false, true);
    if (withSecondArea) Dip(LaneAnimator(listNoteTargetEffect, lane), 0.18f, false, true);
}

void GameController::PlayTouchAnimMiss(int lane, bool /*withSecondArea*/) {
    Dip(LaneAnimator(listTouchEffect, lane), -0.18f, false, true);
}

void GameController::StartLoopTouchAnim(int lane, bool withSecondArea) {
    Dip(LaneAnimator(listTouchEffect, lane), -0.18f, true, false);
    if (withSecondArea) Dip(LaneAnimator(listNoteTargetEffect, lane), 0.18f, true, false);
}

void GameController::StopLoopTouchAnime(int lane, bool withSecondArea) {
    Rise(LaneAnimator(listTouchEffect, lane));
    if (withSecondArea) Rise(LaneAnimator(listNoteTargetEffect, lane));
}

namespace {

engine::Task ReturnToPoolAfter(engine::Handle<engine::Object> effect, ObjectPool* pool, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (engine::Object* o = effect.get()) pool->Return(o);
}

}  // namespace

void GameController::addTouchEffect(BoxBase* box, engine::Vec3 position, int index, engine::Object* effectTemplate) {
    if (!SettingController::IsShowNoteSplash()) return;
    engine::Object* source = effectTemplate;
    if (!source) {
        MapData* stage = mapData.get();
        source = stage && stage->tapEffect ? stage->tapEffect.get() : touchEffectTemplate.get();
    }
    if (!source) return;
    const TouchEffect* kind = source->GetComponent<TouchEffect>();
    ObjectPool& pool = touchEffectPoolHash[kind ? kind->id : std::string("default")];
    engine::Object* effect = pool.Get();
    if (!effect) {
        effect = engine::World::Instantiate(source, worldGame.get(), false);
        effect->SetActive(true);
        pool.Track(effect);
    }
    effect->transform().SetPosition(position);
    float seconds = 1;
    if (TouchEffect* splash = effect->GetComponent<TouchEffect>()) {
        splash->SetEffectDirection(box && box->isNoteDownToUp);
        splash->Play(index);
        seconds = splash->time;
    }
    StartTask(ReturnToPoolAfter(effect, &pool, seconds));
}

// The left and right tap-button groups belong to the two-player layout; other levels have none.
void GameController::CheckAndUpdateTapAreaButtonGroup() {}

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
        animators = {};
        for (ImageAnimate* a : copy->GetComponentsInChildren<ImageAnimate>(true)) animators.emplace_back(a);
        if (music) music->AddTick(copy);
    };
    swap(tTapArea, listTouchEffect);
    if (isNoteDownToUp || isTwoDravikMode) swap(tTapArea2, listNoteTargetEffect);
    perfectArea = tTapArea;
    RememberRestingLines();
    OnTapAreaChanged();
}

// ---- Score, combo, accuracy and health ----

TouchedState GameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const TouchedState state = GetTouchedState(box);
    switch (state) {
        case TouchedState::PERFECT: ++perfectCount; break;
        case TouchedState::GOOD: ++goodCount; break;
        case TouchedState::COOL: ++coolCount; break;
        case TouchedState::BAD: ++badCount; break;
    }
    ++combo;
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) {
        record->CoolCount = coolCount;
        record->GoodCount = goodCount;
        record->PerfectCount = perfectCount;
    }
    // The music time at the touch itself, not at the frame that reported it.
    const float music = musicController ? musicController->GetCurrentTimePlay() : 0.0f;
    const double at = static_cast<double>(music) - static_cast<double>(touchLookBackSeconds_) * gameSpeed;
    const double offset = at - (static_cast<double>(box->noteStartTime) + LineDelay());
    const long long centiMs = std::llround(offset * 100000.0);
    lastHitOffsetMs = static_cast<float>(centiMs) / 100.0f;
    if (TextScoreBonusEffect* effect = GetTextScoreBonusEffect())
        effect->PlayEffectByState(state, std::to_string(combo), OffsetText(centiMs));
    return state;
}

void GameController::PlayBoxTouchedEffectTextByState(TouchedState state) {
    switch (state) {
        case TouchedState::PERFECT: ++perfectCount; break;
        case TouchedState::GOOD: ++goodCount; break;
        case TouchedState::COOL: ++coolCount; break;
        case TouchedState::BAD: ++badCount; break;
    }
    ++combo;
    if (TextScoreBonusEffect* effect = GetTextScoreBonusEffect())
        effect->PlayEffectByState(state, std::to_string(combo), "");
}

int GameController::GetScoreTouchedBonus(TouchedState state) const {
    switch (state) {
        case TouchedState::PERFECT: return combo + SCORE_TOUCHED_PERFECT - 1;
        case TouchedState::GOOD: return SCORE_TOUCHED_GOOD;
        case TouchedState::COOL: return SCORE_TOUCHED_COOL;
        case TouchedState::BAD: return 0;
    }
    return 0;
}

void GameController::AddScore(int points) { updateScore(score + points); }

void GameController::updateScore(int newScore) {
    score = newScore;
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) record->Score = newScore;
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
}

void GameController::MissNote(int lane, int damage) {
    DecreaseHP(static_cast<float>(damage));
    if (MapData* stage = mapData.get())
        if (Character* me = stage->myPlayer.get()) me->MissNote(lane);
    // The voice goes quiet so the player hears the slip.
    if (MusicController* music = musicController.get())
        if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(true, 0);
    ++missCount;
    if (std::shared_ptr<GamePlayRecord> record = PlayRecord()) record->MissCount = missCount;
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
    combo = 0;
    onMissOrWrongTapBox.Invoke(nullptr);
}

void GameController::DecreaseHP(float damage) {
    if (notDie || IsUnDying()) return;
    if (HealthBar* bar = healthBar.get()) bar->Decrease(damage);
}

bool GameController::IsUnDying() {
    MusicController* music = musicController.get();
    return music && music->GetCurrentTimePlay() < undyingUntil;
}

void GameController::HandleTouchSuccessNote(BoxBase* box) {
    HealthBar* bar = healthBar.get();
    if (!bar || !box) return;
    if (!box->isOpponent) {
        bar->Increase(1);
        return;
    }
    const MapData* stage = mapData.get();
    // The opponent's singing drains health only where a miss could: never through the protections.
    if (stage && stage->enemyDamage > 0 && !notDie && !IsUnDying())
        bar->Decrease(stage->enemyDamage, stage->minHPRemainWhenEnemyDamage);
}

float GameController::GetAccuracy() {
    return GamePlayRecord::AccuracyOf(perfectCount, goodCount, coolCount, badCount, missCount);
}

float GameController::GetPerfectPercent() const {
    // Boxes still on screen at the song's end have been hit but have not left: never above 100 %.
    const int hits = perfectCount + goodCount + coolCount + badCount;
    return GamePlayRecord::PerfectPercentOf(perfectCount, std::max(playerBoxPassCount, hits));
}

int GameController::GetTopPercent() { return GamePlayRecord::TopPercentOf(GetAccuracy(), GetPerfectPercent()); }

TextScoreBonusEffect* GameController::GetTextScoreBonusEffect() {
    const engine::Object* source = nullptr;
    if (MapData* stage = mapData.get()) source = stage->textScoreBonusEffect.get();
    if (!source) {
        if (!defaultTextEffect_) defaultTextEffect_ = TextScoreBonusEffect::CreateTemplate(object());
        source = defaultTextEffect_.get();
    }
    return TextScoreBonusEffect::Take(textTouchEffPool, source, worldGame ? worldGame.get() : object());
}

// ---- Song end, game over and revival ----

void GameController::EndSong() {
    engine::Log::Info("Song end. Start bonus time");
    gameState = GameState::PRE_GAME_OVER;
    if (MusicController* music = musicController.get()) music->PauseMusic();
    MapData* stage = mapData.get();
    if (!stage || stage->listEndAnimation.empty()) {
        EndAnimationEnd();
        return;
    }
    canStartPlay = false;
    currentAnimations = stage->listEndAnimation;
    animationTask = StartTask(PlayEndAnimations());
}

engine::Task GameController::PlayAnimationList(std::vector<engine::Handle<engine::Object>> list, bool waitFirst,
                                               std::function<void()> done) {
    onAnimationsDone = std::move(done);
    if (waitFirst) co_await engine::WaitSeconds(1);
    for (auto& h : list)
        if (engine::Object* o = h.get()) co_await RunAnimation(o);
    FinishAnimations();
}

void GameController::FinishAnimations() {
    // Cleared first: a skip pressed after the end must not run the end action again.
    std::function<void()> done = std::move(onAnimationsDone);
    onAnimationsDone = nullptr;
    animationTask = {};
    if (GameUI* ui = gameUI.get())
        if (engine::Object* skip = ui->gButtonSkip.get()) skip->SetActive(false);
    if (done) done();
}

void GameController::SkipAnimation() {
    if (!animationTask.IsRunning()) return;
    for (auto& h : currentAnimations) {
        engine::Object* o = h.get();
        if (!o) continue;
        auto* marker = o->GetComponent<InGameAnimationControl>();
        if (!marker) marker = o->AddComponent<InGameAnimationControl>();
        if (marker->isPlayed) continue;
        if (!marker->canIgnore) break;
        marker->isPlayed = true;
    }
    StopAnimationTask();
    animationTask = StartTask(PlayRemainingAnimations());
}

void GameController::StopAnimationTask() {
    animationTask.Stop();
    // A video cut short stops here; a later app resume must not start it again.
    if (VideoSiteVideoPlayer* video = activeVideoPlayer.get()) {
        video->Pause();
        video->object()->SetActive(false);
    }
    activeVideoPlayer.reset();
}

void GameController::SkipAnimationOld() {
    StopAnimationTask();
    if (MapData* stage = mapData.get())
        for (const auto* list : {&stage->listStartAnimation, &stage->listEndAnimation, &stage->listLoseAnimation})
            for (const auto& h : *list)
                if (engine::Object* o = h.get(); o && o->activeSelf()) o->SetActive(false);
    // The screen set back before the sequence's end action, which may bring up the result or the
    // game-over screen and its banner.
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    FinishAnimations();
}

engine::Task GameController::PlayRemainingAnimations() {
    const std::vector<engine::Handle<engine::Object>> list = currentAnimations;
    for (auto& h : list) {
        engine::Object* o = h.get();
        if (!o) continue;
        const auto* marker = o->GetComponent<InGameAnimationControl>();
        if (!marker || !marker->isPlayed) co_await RunAnimation(o);
        else o->SetActive(false);
    }
    if (GameUI* ui = gameUI.get()) ui->EndAnimation();
    FinishAnimations();
}

engine::Task GameController::PlayStartAnimations() {
    if (GameUI* ui = gameUI.get()) ui->StartAnimation();
    if (MapData* stage = mapData.get(); stage && stage->backgroundMusicStart)
        AudioManager2::Instance()->PlayBGMusic(stage->backgroundMusicStart, true);
    co_await PlayAnimationList(currentAnimations, false, [this] { OnStartAnimationsDone(); });
}

engine::Task GameController::PlayEndAnimations() { co_await PlayClosingAnimations([this] { EndAnimationEnd(); }); }

engine::Task GameController::PlayLoseAnimations() { co_await PlayClosingAnimations([this] { LoseAnimationEnd(); }); }

// The end and the lose animations alike: the banner up, the view centred, the stage's closing music, then done.
engine::Task GameController::PlayClosingAnimations(std::function<void()> done) {
    AdsManager::Instance()->showBannerView(false);
    if (GameUI* ui = gameUI.get()) ui->StartAnimation();
    FocusCharacter(nullptr);
    if (MapData* stage = mapData.get(); stage && stage->backgroundMusicEnd)
        AudioManager2::Instance()->PlayBGMusic(stage->backgroundMusicEnd, true);
    co_await PlayAnimationList(currentAnimations, true, std::move(done));
}

void GameController::EndAnimationEnd() {
    AudioManager2::Instance()->StopBGM();
    canStartPlay = true;
    ShowResult();
    if (MapData* stage = mapData.get(); stage && stage->musicInst)
        AudioManager2::Instance()->PlayBGMusic(stage->musicInst, true);
    LevelController* session = Session();
    if (session) session->ResetBoostEffect();
    AdsManager::Instance()->showBannerView(false);
    const GameMode mode = session ? session->gameMode : GameMode::FreePlay;
    switch (mode) {
        case GameMode::FreePlay: {
            engine::Handle<GameController> self(this);
            AdsManager::Instance()->ShowAdsAndLoading(
                true,
                [self](bool shown) {
                    if (GameController* level = self.get()) level->OnEndAdShown(shown);
                },
                nullptr);
            break;
        }
        case GameMode::StoryMode:
        case GameMode::LumboFreePlay:
        case GameMode::FreePlayShottingGame:
            FinishPlayRecord();
            break;
        case GameMode::EventMode:
        case GameMode::Challenge:
            // Nothing is reported from here; the record is still complete for whoever reads it.
            FillPlayRecord();
            FinishLevel();
            break;
    }
}

void GameController::ShowResult() {
    if (GameUI* ui = gameUI.get()) ui->ShowResultScreen();
}

void GameController::OnEndAdShown(bool /*shown*/) { FinishPlayRecord(); }

void GameController::KeepResult() {
    if (resultKept_) return;
    resultKept_ = true;
    LevelController* session = Session();
    if (!session) return;
    session->AddScore(score);
    if (session->IsClearWeek()) {
        nextWeekOpened_ = session->CanUnlockNextWeek();
        session->OpenNextWeek();
    }
    // A phone may kill the game on this screen without a word.
    engine::Prefs::Save();
}

void GameController::PreGameOver() {
    const LevelController* session = Session();
    if ((session && session->currentSongId == 0) || gameState == GameState::GAME_OVER) return;
    engine::Log::Info("PreGameOver");
    gameState = GameState::GAME_OVER;
    boxNumPool.ReturnAll();
    MapData* stage = mapData.get();
    if (!stage || stage->listLoseAnimation.empty()) {
        LoseAnimationEnd();
    } else {
        canStartPlay = false;
        currentAnimations = stage->listLoseAnimation;
        animationTask = StartTask(PlayLoseAnimations());
    }
    if (MusicController* music = musicController.get()) music->PauseMusic();
    TrackLevelFail();
    engine::Haptics::Get().Play(engine::HapticStyle::Heavy);
}

void GameController::LoseAnimationEnd() {
    AudioManager2::Instance()->StopBGM();
    canStartPlay = true;
    const LevelController* session = Session();
    const int used = session ? session->numRevival : GameConstants::MAX_REVIVAL;
    if (used < GameConstants::MAX_REVIVAL && gameUI) {
        revivalOffered_ = true;
        gameUI->ShowReplayScreen();
        return;
    }
    gameOver();
}

void GameController::gameOver() {
    if (lostReported_) return;
    lostReported_ = true;
    revivalOffered_ = false;
    engine::Log::Info("GameOver");
    gameState = GameState::GAME_OVER;
    FocusCharacter(nullptr);
    MapData* stage = mapData.get();
    if (GameUI* ui = gameUI.get()) ui->ShowGameOverScreen(stage ? stage->animCustomGameOver.get() : nullptr);
    PushLostGameActivity();
    if (LevelController* session = Session()) {
        session->AddScore(score, false);
        session->ResetBoostEffect();
        session->ResetCustomSong();
    }
    AdsManager::Instance()->showBannerView(false);
    FinishLevel();
}

void GameController::Revival(bool halfHealth) {
    revivalOffered_ = false;
    if (LevelController* session = Session()) ++session->numRevival;
    if (HealthBar* bar = healthBar.get()) bar->SetPlayerHealth(halfHealth ? bar->MAX_HEALTH * 0.5f : bar->MAX_HEALTH);
    // A stage's second health counter comes back whole either way.
    if (PlayerHealth2* second = PlayerHealth2::ins.get()) second->RecoverFull();
    rewoundSeconds_ = 0;
    if (MusicController* music = musicController.get()) {
        // Never before the song's start: the lanes go back by what the music really went back.
        const float now = music->GetCurrentTimePlay();
        const float to = std::max(0.0f, now - GameConstants::TIME_MUSIC_REWIND_ON_REVIVAL);
        music->SetTimePlayMusic(to);
        rewoundSeconds_ = now - to;
    }
    reviving_ = true;
    rewindPending_ = true;
    reviveTask_ = StartTask(ReviveLater());
}

engine::Task GameController::ReviveLater() {
    co_await engine::WaitSeconds(0.5f);
    ResumeAfterRevival();
}

void GameController::ResumeAfterRevival() {
    rewindPending_ = false;
    // Lost before the music began: the boxes go back to the start of their first travel.
    const float d = musicStarted_ ? rewoundSeconds_ + timeMoving : std::max(0.0f, generationTime);
    generationTime -= d;
    if (engine::Object* container = boxsContainer.get())
        container->transform().Translate({0, (isNoteDownToUp ? -1.0f : 1.0f) * boxSpeed * d, 0});
    MusicController* music = musicController.get();
    if (music) {
        undyingUntil = music->GetCurrentTimePlay() + GameConstants::TIME_UNDEAD_AFTER_REVIVAL;
        music->ChangeBPM(music->bpm);
    }
    musicStarted_ = false;
    travelStartGeneration_ = -1;
    startGame(0);
}

int GameController::GetGameStarByNotePass(int noteIndex) {
    MusicController* music = musicController.get();
    return music ? music->GetGameStarByNotePass(noteIndex) : 0;
}

void GameController::TrackLevelComplete() {
    const LevelController* session = Session();
    GameEventTracker::Instance().customGameEvent->ProgressionComplete(
        GameEventTracker::ProgressionId(GameEventTracker::kSongIndexPrefix, session ? session->currentSongId : 0),
        score);
}

void GameController::TrackLevelFail() {
    const LevelController* session = Session();
    GameEventTracker::Instance().customGameEvent->ProgressionFail(
        GameEventTracker::ProgressionId(GameEventTracker::kSongIndexPrefix, session ? session->currentSongId : 0),
        score);
}

// ---- Pause, resume and time skipping ----

void GameController::PauseGame() {
    // Only play, the countdown and a revival on its way back pause; a level that has ended stays ended.
    if (gameState != GameState::PLAYING && gameState != GameState::PREPARING &&
        gameState != GameState::PAUSE_TUTORIAL && !(gameState == GameState::GAME_OVER && reviving_))
        return;
    if (gameState != GameState::PAUSE_TUTORIAL) {
        gameState = GameState::PAUSE;
        // The countdown under way ends here; the resume runs a new one.
        startTask_.Stop();
        reviveTask_.Stop();
        if (GameUI* ui = gameUI.get()) ui->StopGameCount();
    }
    if (MusicController* music = musicController.get()) music->PauseMusic();
}

void GameController::ResumeGame() {
    if (gameState != GameState::PAUSE) return;
    gameState = GameState::PREPARING;
    // A revival paused before its rewind takes the lanes back first, then counts down.
    if (rewindPending_) ResumeAfterRevival();
    // A pause before the music began resumes the boxes' travel, not the music.
    else if (isStarted) StartCountDown(musicStarted_);
    else startGame(1);
    AdsManager::Instance()->hideBannerView(false);
}

void GameController::PauseTutorial() {
    if (gameState != GameState::PLAYING) return;
    gameState = GameState::PAUSE_TUTORIAL;
    if (MusicController* music = musicController.get()) music->PauseMusic();
}

void GameController::ResumeTutorial() {
    if (gameState != GameState::PAUSE_TUTORIAL) return;
    gameState = GameState::PLAYING;
    if (MusicController* music = musicController.get()) music->PlayMusic();
}

void GameController::SkipTime(float seconds) {
    MusicController* music = musicController.get();
    if (!music) return;
    const float target = music->GetCurrentTimePlay() + seconds;
    music->SetTimePlayMusic(target);
    boxSquarePool.ReturnAll();
    boxSquareLongPool.ReturnAll();
    boxNumPool.ReturnAll();
    for (auto& [key, pool] : specialBoxPoolHash) pool.ReturnAll();
    // Before the music plays, the first travel is still to come: the lanes go ahead by the skip alone,
    // or every note would meet the line a travel time early.
    const float travel = musicStarted_ ? timeMoving + seconds : seconds;
    if (engine::Object* container = boxsContainer.get())
        container->transform().Translate({0, (isNoteDownToUp ? 1.0f : -1.0f) * boxSpeed * travel, 0});
    generationTime += travel;
    music->SkipNoteToTime(target);
    if (DataEventHandler* events = DataEventHandler::ins.get()) events->SkipEventToTime(target);
}

void GameController::DebugSkipTimeStatic(float seconds) {
    if (GameController* level = THIS.get()) level->DebugSkipTime(seconds);
}

void GameController::HoldAnimations(bool hold) {
    if (hold == animationsHeld_) return;
    animationsHeld_ = hold;
    // The game clock stands still, and with it the sequence's waits and animators, as the
    // music does while the app is away; real-time screens are not touched.
    if (hold) {
        heldTimeScale_ = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        if (VideoSiteVideoPlayer* video = activeVideoPlayer.get()) video->Pause();
    } else {
        engine::Time::SetTimeScale(heldTimeScale_);
    }
}

// ---- Transitions and resets ----

void GameController::ResetPlayStats() {
    resetSpeed();
    ResetBoxes(true);
    score = 0;
    playerBoxPassCount = 0;
    PlayerCounters::IncreaseSongPlayCount();
    combo = 0;
    isFocusLocked = false;
    missCount = perfectCount = goodCount = coolCount = badCount = 0;
}

void GameController::ResetBoxes(bool destroy) {
    auto each = [&](ObjectPool& pool) {
        if (destroy) pool.DestroyAll();
        else pool.ReturnAll();
    };
    each(boxSquarePool);
    each(boxSquareLongPool);
    each(boxNumPool);
    for (auto& [key, pool] : specialBoxPoolHash) each(pool);
    currentTimeMusic = 0;
    generationTime = 0;
    boxInScreenCount = 0;
    boxPassCount = 0;
    noteCount = 0;
    if (engine::Object* container = boxsContainer.get()) container->transform().SetPosition({});
    heldBoxObjects.clear();
}

void GameController::NextLevel() {
    // One way out: a second press would skip a song and count the score twice.
    if (leaving_) return;
    leaving_ = true;
    gameState = GameState::PRE_GAME_OVER;
    TrackLevelComplete();
    LevelController* session = Session();
    if (session && !resultKept_) session->AddScore(score);
    std::shared_ptr<Song> next = session ? session->NextSong() : nullptr;
    AudioManager2::Instance()->PlaySFX("confirmMenu");
    if (!next) {
        GoToHome();
        return;
    }
    if (session->gameMode == GameMode::FreePlay && !next->IsNoteUpUnlocked())
        session->gameNoteDirection = NoteDirection::UP_TO_DOWN;
    if (session->CanUnlockSong()) GameStatic::setSongStatus(next->id, 1);
    if (!next->isIncludeInBuild && AssetDeliveryDownload::Instance()->weekId != next->weekId) {
        // The pack comes first; the song keeps its place and a tried week stays a try.
        session->keepSongIndex = true;
        StartTask(LoadGameScene(next, session->gameMode, session->gameDifficultMode, session->IsTryWeek()));
        return;
    }
    StartLoadNextLevel();
    StartTask(NextLevelCor());
}

void GameController::OnBtnNextClick() {
    const LevelController* session = Session();
    if (session && session->IsClearWeek()) {
        if (GameUI* ui = gameUI.get()) {
            ui->ShowWeekClearScreen();
            return;
        }
    }
    NextLevel();
}

void GameController::OnBtnClearWeekClick() { NextLevel(); }

void GameController::PreviousLevel() {
    if (leaving_) return;
    leaving_ = true;
    gameState = GameState::PRE_GAME_OVER;
    LevelController* session = Session();
    if (session && !resultKept_) session->AddScore(score);
    // Decided before loading: a held load left behind would block the way home.
    if (!session || !session->PreviousSong()) {
        GoToHome();
        return;
    }
    StartLoadNextLevel();
    StartTask(NextLevelCor());
}

engine::Task GameController::NextLevelCor() {
    SceneLoading::Instance()->StartLoading();
    // Real seconds: a level may have frozen its clock.
    co_await engine::WaitRealSeconds(0.6);
    AudioManager2::Instance()->StopBGM();
    engine::Handle<GameController> self(this);
    AdsManager::Instance()->ShowAdsAndLoading(
        true,
        [self](bool shown) {
            if (GameController* level = self.get()) level->OnNextLevelAdShown(shown);
        },
        [self] {
            if (GameController* level = self.get()) level->OnNextLevelAdClosed();
        });
}

void GameController::OnNextLevelAdShown(bool shown) {
    if (!shown) NextLevelCorFinish();
}

void GameController::OnNextLevelAdClosed() { NextLevelCorFinish(); }

void GameController::NextLevelCorFinish() {
    if (nextLevelFinished_) return;
    nextLevelFinished_ = true;
    GameOverController* over = nullptr;
    if (GameUI* ui = gameUI.get())
        if (engine::Object* screen = ui->gGameOver.get()) over = screen->GetComponent<GameOverController>();
    const LevelController* session = Session();
    if (over && over->isReplayPress && session) {
        std::vector<BoostType> missing;
        if (!session->isBoostHealth) missing.push_back(BoostType::Health);
        if (session->HasGhostTappingItem() && !session->isGhostTapping) missing.push_back(BoostType::GhostTap);
        if (!missing.empty()) {
            const BoostType offer = missing[static_cast<size_t>(RandomUtil::Range(0, static_cast<int>(missing.size())))];
            SceneLoading::Instance()->EndLoading();
            // The offer lets the scene in when it is done.
            over->ShowBoostItemAutoUse(offer);
            return;
        }
    }
    AllowActiveScene();
}

void GameController::replay() {
    ResetPlayStats();
    musicStarted_ = false;
    travelStartGeneration_ = -1;
    if (MusicController* music = musicController.get()) music->SetCanStartGame(true);
}

void GameController::GoToHome() {
    if (homeRequested_) return;
    homeRequested_ = true;
    leaving_ = true;
    AudioManager2::Instance()->StopBGM();
    // A held load of the next song would hold the menus back behind it.
    if (sceneLoadOperation) engine::SceneManager::CancelLoad(sceneLoadOperation);
    SceneLoading::Instance()->StartLoading();
    AdsManager::Instance()->showBannerView(false);
    StartTask(GoToHomeCor());
}

engine::Task GameController::GoToHomeCor() {
    co_await engine::WaitRealSeconds(1);
    const LevelController* session = Session();
    std::string target = session && session->gameMode == GameMode::StoryMode ? SceneController::SCENE_HOME
                                                                             : SceneController::SCENE_LEVEL_SELECT;
    if (session && !session->eventId.empty()) target = session->eventId;
    if (!engine::SceneManager::Exists(target)) {
        // Nowhere to go back to: at least nothing stays behind the loading screen.
        engine::Log::Error("There is no scene '" + target + "' to go back to");
        if (SceneLoading* overlay = SceneLoading::Current()) overlay->EndLoading();
        co_return;
    }
    AdsManager::Instance()->ShowAdsAndLoading(
        true,
        [target](bool shown) {
            if (!shown) engine::SceneManager::LoadScene(target);
        },
        [target] { engine::SceneManager::LoadScene(target); });
}

void GameController::StartLoadNextLevel() {
    if (!sceneLoadOperation) StartTask(PreloadSceneHeld(LevelController::GetSceneGameName()));
}

void GameController::ReplayLevel() {
    if (leaving_) return;
    leaving_ = true;
    gameState = GameState::PRE_GAME_OVER;
    LevelController* session = Session();
    if (!session || !session->ReplaySong()) {
        GoToHome();
        return;
    }
    StartLoadNextLevel();
    StartTask(NextLevelCor());
}

void GameController::ReloadScene() {
    AudioManager2::Instance()->StopBGM();
    engine::SceneManager::LoadScene(LevelController::GetSceneGameName());
}

// ---- Chart events and camera ----

BeatTickEvent* GameController::GetBeatEvent() {
    MusicController* music = musicController.get();
    return music ? &music->onBPMTick : nullptr;
}

void GameController::HandleEvent(const Vorn::NoteEventItem& item) { ChartEventActions(*this).Perform(item); }

void GameController::FocusCharacter(Character* character) { CameraFocus(*this).FocusCharacter(character); }

void GameController::LockFocusCharacter() {
    isFocusLocked = true;
    FocusCharacter(nullptr);
}

void GameController::UnlockFocusCharacter() { isFocusLocked = false; }

void GameController::FocusObject(engine::Object* target) { CameraFocus(*this).FocusObject(target); }

void GameController::UpdateCameraFocusObject() { CameraFocus(*this).UpdateFocusObject(); }

void GameController::SetCameraZoom(float zoom, float duration) { CameraFocus(*this).SetCameraZoom(zoom, duration); }

void GameController::SetMapZoom(float zoom, float duration) { CameraFocus(*this).SetMapZoom(zoom, duration); }

engine::Task GameController::PlayFirstZoom() { return CameraFocus::FirstZoom(this); }

// ---- Keyboard lanes ----

void GameController::UpdateLaneKeyPoints() {
    engine::Camera* camera = mainCamera ? mainCamera.get() : engine::Camera::main();
    if (!camera) return;
    const float line = PerfectLineY(false);
    for (int i = 0; i < kLanes && i < engine::LaneKeys::count(); ++i)
        if (engine::Object* anchor = defaulBoxPos[static_cast<size_t>(i)].get()) {
            const engine::Vec3 screen = camera->WorldToScreenPoint({anchor->transform().position().x, line, 0});
            engine::LaneKeys::SetPoint(i, {screen.x, screen.y});
        }
}
