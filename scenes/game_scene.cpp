#include "scenes/game_scene.h"

#include <array>
#include <functional>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "music/event_handler.h"
#include "music/music_controller.h"
#include "music/music_player.h"
#include "play/game_controller.h"
#include "play/game_ui.h"
#include "play/game_ui_layout.h"
#include "play/health_bar.h"
#include "play/lucky_stars.h"
#include "play/skin/note_theme_data.h"
#include "services/banner_safe_camera.h"
#include "ui/kit/toast_holder.h"
#include "ui/kit/touch_effect.h"

using namespace engine;

namespace scenes {

namespace {

// The layout is authored for a camera half-height of 5; the level rescales the lines to the screen.
constexpr float kAuthoredCameraSize = 5;
constexpr float kSpawnY = 6.5f;  // above the top of the screen, so notes slide in
constexpr float kBottomLineY = -6.0f;
constexpr float kTopLineY = 6.0f;
constexpr std::array<float, 4> kLaneX{-2.1f, -0.7f, 0.7f, 2.1f};
const std::array<Color, 4> kLaneColours{Color::FromRGBA8(194, 75, 153), Color::FromRGBA8(0, 255, 255),
                                        Color::FromRGBA8(18, 250, 5), Color::FromRGBA8(249, 57, 63)};

Object* Node(const char* name, Vec3 position, Object* parent = nullptr) {
    Object* o = Object::Create(name, parent);
    o->transform().SetLocalPosition(position);
    return o;
}

// The plain tap area and note templates for a level whose stage and skins bring none:
// play still works, with receptors and notes drawn by whatever sprites they are given.
void PlainDefaults(GameController* level, Object* holder) {
    Object* area = Object::Create("tapArea", holder);
    for (int i = 0; i < 4; ++i)
        Node(("lane" + std::to_string(i)).c_str(), {kLaneX[static_cast<size_t>(i)], 0, 0}, area)
            ->AddComponent<SpriteRenderer>();
    Object* tap = Object::Create("shortNote", holder);
    Object::Create("icon", tap)->AddComponent<SpriteRenderer>();
    Object* hold = Object::Create("longNote", holder);
    for (const char* part : {"icon", "line", "lineEnd"}) Object::Create(part, hold)->AddComponent<SpriteRenderer>();
    for (Object* o : {area, tap, hold}) o->SetActive(false);
    level->gDefaultTapArea = area;
    level->boxSquareTemplate = tap;
    level->boxSquareLongTemplate = hold;
}

void Defaults(GameController* level, Object* holder) {
    // The default skin gives the scene's own tap area and notes; without it, plain ones.
    if (NoteThemeData* theme = NoteThemeData::Build("default-note", holder)) {
        level->gDefaultTapArea = theme->tapArea;
        level->boxSquareTemplate = theme->shortNote;
        level->boxSquareLongTemplate = theme->longNote;
        return;
    }
    PlainDefaults(level, holder);
}

Object* Splash(Object* holder) {
    Object* o = Object::Create("splash", holder);
    o->SetActive(false);
    auto* particles = o->AddComponent<ParticleEmitter>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.1f;
    particles->rateOverTime = 0;
    particles->burstCount = 14;
    particles->lifetime = {0.25f, 0.4f};
    particles->speed = {2.5f, 4.5f};
    particles->spread = 360;
    particles->startSize = 0.28f;
    particles->endSize = 0.05f;
    particles->sortingOrder = 110;
    particles->SetMaxParticles(32);
    auto* effect = o->AddComponent<TouchEffect>();
    effect->particle = particles;
    effect->colorLane.assign(kLaneColours.begin(), kLaneColours.end());
    effect->time = 0.5f;
    effect->id = "default";
    return o;
}

}  // namespace

GameController* BuildLevelScene(const std::function<GameController*(Object*)>& addController,
                                const std::function<MusicController*(Object*)>& addMusic) {
    Object* camObj = Node("Main Camera", {0, 0, -10});
    camObj->tag = "MainCamera";
    auto* camera = camObj->AddComponent<Camera>();
    camera->orthographicSize = kAuthoredCameraSize;
    // The stage is painted 9:16 wide; beyond the widest the level allows the sides are bars.
    camera->maxAspect = GameConstants::MAX_CAMERA_ASPECT;
    camera->backgroundColor = Color::FromRGBA8(20, 16, 36);
    // A banner allowed in play sits below the lanes, never over them.
    camObj->AddComponent<BannerSafeCamera>();

    Object* root = Object::Create("GameController");
    GameController* level = addController(root);
    LuckyStars::AddTo(level);
    level->mainCamera = camera;
    level->background = Object::Create("Background");
    level->worldGame = Object::Create("World");
    level->boxsContainer = Object::Create("Boxes");
    for (size_t i = 0; i < kLaneX.size(); ++i)
        level->defaulBoxPos[i] = Node(("Spawn" + std::to_string(i)).c_str(), {kLaneX[i], kSpawnY, 0});
    level->bottom1Transform = Node("BottomLine", {0, kBottomLineY, 0});
    level->topTransform = Node("TopLine", {0, kTopLineY, 0});
    GameController::PrefetchStagePictures();
    Object* templates = Object::Create("Templates", root);
    Defaults(level, templates);
    level->touchEffectTemplate = Splash(templates);

    Object* musicObj = Object::Create("Music");
    auto* player = musicObj->AddComponent<MusicPlayer>();
    MusicController* music = addMusic ? addMusic(musicObj) : musicObj->AddComponent<MusicController>();
    music->musicPlayer = player;
    level->musicController = music;

    // The stage's chart events and note reactions go through one dispatcher a level.
    Object::Create("EventHandler")->AddComponent<Vorn::EventHandler>();

    const GameUILayout::Built hud = GameUILayout::Build();
    level->gameUI = hud.ui;
    level->healthBar = hud.healthBar;
    ToastHolder::Create();

    Object* prefsObj = Object::Create("GameStatic");
    auto* prefs = prefsObj->AddComponent<GameStatic>();
    if (const LevelController* session = LevelController::ins.get()) prefs->songData = session->songData;
    prefs->gameController = level;
    return level;
}

void SetupGameScene() {
    BuildLevelScene([](Object* root) { return root->AddComponent<GameController>(); });
}

}  // namespace scenes
