/*
 * Turns the level scene into a ball-hopping track seen through a second camera. The level is built
 * first with its own controller and music types; then pools of platforms, plates and rings, the
 * ball and the ground are made under one Track object and handed to LumboGameManager. Layers keep
 * the two pictures apart: the track camera draws the track's layers over the stage, and the stage
 * camera has them removed. The same layers tell the ball's physics masks ground from platform.
 * Ball must run before the camera is linked, since it sets the manager's player.
 */
#include "scenes/game_lumbo_scene.h"

#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/game_theme.h"
#include "foundation/pool.h"
#include "modes/lumbo/lumbo_game_controller.h"
#include "modes/lumbo/lumbo_game_manager.h"
#include "modes/lumbo/lumbo_game_ui.h"
#include "modes/lumbo/lumbo_music_controller.h"
#include "modes/lumbo/lumbo_platform.h"
#include "play/health_bar.h"
#include "scenes/game_scene.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/round_ring_effect.h"

using engine::Color;
using engine::Object;
using engine::Vec3;

namespace scenes {

namespace {

// One bit per layer. The track camera draws exactly this set and the stage camera drops it, so a
// new track layer has to be added here or it would show in the wrong picture.
constexpr uint32_t kTrackMask = (1u << kLumboTrackLayer) | (1u << kLumboGroundLayer) | (1u << kLumboPlatformLayer);
constexpr float kPlatformSize = 1.8f;
constexpr float kFootY = 0.6f;  // the singers stand above the far end of the track
constexpr std::array<Color, 4> kLaneColours{Color::FromRGBA8(194, 75, 153), Color::FromRGBA8(0, 200, 230),
                                            Color::FromRGBA8(18, 220, 5), Color::FromRGBA8(249, 57, 63)};

// Sets the layer of this one object and returns it for chaining. The functions below call it for
// each child as well, so that a child does not depend on its parent's layer.
Object* OnLayer(Object* o, int layer) {
    o->layer = layer;
    return o;
}

// A quad lying on the ground (its face up).
engine::QuadRenderer3D* FlatQuad(Object* parent, const char* name, engine::Vec2 size, Color colour, float y) {
    Object* o = OnLayer(Object::Create(name, parent), kLumboTrackLayer);
    // Flat pieces are stacked by tiny heights (0, 0.01, 0.02, 0.03), so they do not share one
    // plane; sortingOrder settles which is drawn on top.
    o->transform().SetLocalPosition({0, y, 0});
    // After the quarter turn, the second number of size runs along the track instead of upwards.
    o->transform().SetLocalEulerAngles({90, 0, 0});
    auto* q = o->AddComponent<engine::QuadRenderer3D>();
    q->size = size;
    q->color = colour;
    q->subdivisions = 4;
    return q;
}

// A platform to copy: its body, its lane picture, a box the landing sphere finds.
Object* PlatformTemplate(Object* holder, const char* name, Color body) {
    // The root with its box is on the platform layer, where the landing test looks, while the
    // visible parts are on the track layer.
    Object* o = OnLayer(Object::Create(name, holder), kLumboPlatformLayer);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = {kPlatformSize, 0.2f, kPlatformSize};
    // The box is 0.2 high and centred at -0.1, so it spans -0.2 to 0 and its top is level with the
    // visible face.
    box->center = {0, -0.1f, 0};
    auto* view = o->AddComponent<Lumbo::Platform>();
    Object* bodyObj = OnLayer(Object::Create("Body", o), kLumboTrackLayer);
    engine::QuadRenderer3D* top = FlatQuad(bodyObj, "Top", {kPlatformSize, kPlatformSize}, body, 0);
    top->SetSprite(ShapeSprites::RoundedPanel(24));
    // The body is an object of its own, so the look can be changed or hidden apart from the
    // collider.
    view->body = bodyObj;
    engine::QuadRenderer3D* icon = FlatQuad(bodyObj, "Icon", {1.2f, 1.2f}, Color::White(), 0.02f);
    icon->sortingOrder = 1;
    view->sprite = icon;
    // Without the skin's own pictures the lanes show tinted arrows.
    view->noteSprites.assign(4, ShapeSprites::DownArrow(64));
    // Four colours beside four pictures, one of each per lane; the two lists must stay equally
    // long.
    view->noteColours.assign(kLaneColours.begin(), kLaneColours.end());
    // Templates stay inactive, so the original is neither seen nor landed on.
    o->SetActive(false);
    return o;
}

// The plate under a platform: a faint strip across the lanes that flashes red on a fall.
Object* BackTemplate(Object* holder) {
    Object* o = OnLayer(Object::Create("PlatformBack", holder), kLumboTrackLayer);
    auto* view = o->AddComponent<Lumbo::Platform>();
    // Wider than the platform (2.2 against 1.8), so a rim shows at its sides. The negative order
    // keeps it behind the platform's face.
    FlatQuad(o, "Strip", {2.2f, kPlatformSize}, Color(1, 1, 1, 0.08f), 0)->sortingOrder = -2;
    // Starts with zero alpha, so the red is invisible until the view raises it.
    engine::QuadRenderer3D* flash = FlatQuad(o, "Flash", {2.2f, kPlatformSize}, Color(1, 0.15f, 0.2f, 0), 0.01f);
    flash->sortingOrder = -1;
    view->meshRenderer = flash;
    o->SetActive(false);
    return o;
}

// The item template and start amount are set right after the component is added, before the caller
// hands the pool to the manager.
Pool* MakePool(Object* holder, const char* name, Object* templ, int start) {
    Object* o = Object::Create(name, holder);
    auto* pool = o->AddComponent<Pool>();
    pool->itemTemplate = templ;
    pool->startAmount = start;
    return pool;
}

Object* RingTemplate(Object* holder) {
    Object* o = OnLayer(Object::Create("Ring", holder), kLumboTrackLayer);
    o->transform().SetLocalEulerAngles({90, 0, 0});
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(ShapeSprites::Ring(128, 10));
    sprite->sortingOrder = 5;
    auto* ring = o->AddComponent<RoundRingEffect>();
    // The effect's duration is set on the template, so each pooled ring carries the same value.
    ring->time = 0.6f;
    o->SetActive(false);
    return o;
}

// Builds the ball in two levels: an outer object with the Player component and an inner jumping
// part that carries the picture and the shadow. The hop can then move the inner part without
// disturbing the outer one.
Object* Ball(Object* track, Lumbo::LumboGameManager* manager) {
    Object* ballObj = OnLayer(Object::Create("Ball", track), kLumboTrackLayer);
    auto* ball = ballObj->AddComponent<Player>();
    Object* part = OnLayer(Object::Create("JumpingPart", ballObj), kLumboTrackLayer);
    // Kinematic, so gravity and collisions do not push it; its motion comes from code.
    part->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    Object* look = OnLayer(Object::Create("Look", part), kLumboTrackLayer);
    // The disc is 1 unit high and raised by half of that, so its lowest point touches the part's
    // origin, where the ball meets the ground.
    look->transform().SetLocalPosition({0, 0.5f, 0});
    auto* disc = look->AddComponent<engine::QuadRenderer3D>();
    disc->size = {1, 1};
    disc->SetSprite(ShapeSprites::Disc(96));
    disc->color = Color::FromRGBA8(255, 236, 150);
    disc->sortingOrder = 10;
    // The shadow stretches with the ball along the track.
    engine::QuadRenderer3D* shadow = FlatQuad(part, "Shadow", {0.9f, 0.9f}, Color(0, 0, 0, 0.45f), 0.03f);
    shadow->SetSprite(ShapeSprites::Disc(64));
    shadow->sortingOrder = 2;
    ball->jumpingPart = part;
    ball->groundLayer = engine::Physics::LayerBit(kLumboGroundLayer);
    ball->platformLayer = engine::Physics::LayerBit(kLumboPlatformLayer);
    manager->player = ball;
    return ballObj;
}

// The stage camera may be null; depth then falls back to 1 and maxAspect to 0.
engine::Camera* TrackCamera(engine::Camera* stage) {
    Object* o = OnLayer(Object::Create("TrackCamera"), kLumboTrackLayer);
    o->transform().SetLocalEulerAngles({24, 0, 0});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 70;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 120;
    // One above the stage camera, so the track is drawn after it: a stage depth of 0 gives 1 here.
    camera->depth = stage ? stage->depth + 1 : 1;
    // Clearing nothing keeps the stage picture already drawn; any other mode could wipe the
    // singers behind the track.
    camera->clearFlags = engine::Camera::ClearFlags::Nothing;
    camera->cullingMask = kTrackMask;
    // Both cameras must share the same limit, or their pictures would not line up on wide screens.
    camera->maxAspect = stage ? stage->maxAspect : 0;
    return camera;
}

// Score, star bar and stars at the top of the screen, under the level's own HUD.
Lumbo::GameUI* Hud(HealthBar* bar) {
    // The canvas is found by climbing from the health bar to its topmost parent. Without a health
    // bar there is nothing to climb from, and the function returns null.
    Object* canvas = bar ? bar->object() : nullptr;
    while (canvas && canvas->parent()) canvas = canvas->parent();
    if (!canvas) return nullptr;
    using M = MenuStyle;
    engine::RectTransform* root = engine::RectTransform::Create("LumboHud", canvas);
    root->Place({0.5f, 1}, {0, -110}, {320, 70});
    auto* hud = root->object()->AddComponent<Lumbo::GameUI>();
    engine::Text* score = M::Label(root->object(), "Score", {0, 0, 320, 34}, 30, M::kGold, true);
    score->alignment = engine::Alignment::Center;
    score->text = "0";
    hud->scoreText = score;
    M::Panel(root->object(), "StarTrack", {10, 40, 300, 12}, Color(1, 1, 1, 0.2f), 6);
    // Starts at zero width and grows towards progressWidth, which has to equal the 300 of the
    // track behind it.
    engine::Image* fill = M::Panel(root->object(), "StarFill", {10, 40, 0, 12}, M::kGold, 6);
    hud->progressStar = engine::RectTransform::Of(fill->object());
    hud->progressWidth = 300;
    // Pointers to the three handles let the loop fill star1 to star3 in order.
    engine::Handle<Object>* stars[3] = {&hud->star1, &hud->star2, &hud->star3};
    for (int i = 0; i < 3; ++i) {
        // Each star is centred on a third of the bar: the left edge for the first is 10 + 100 - 12
        // = 98, so its centre is at 110; the others are at 210 and 310.
        engine::Image* s = M::Panel(root->object(), "Star" + std::to_string(i + 1),
                                    {10 + 300.0f * (i + 1) / 3 - 12, 34, 24, 24}, M::kGold, 0);
        s->SetSprite(ShapeSprites::Disc(48));
        s->object()->SetActive(false);
        *stars[i] = s->object();
    }
    engine::Text* loading = M::Label(root->object(), "Loading", {0, 64, 320, 24}, 18, M::kFaded);
    loading->alignment = engine::Alignment::Center;
    loading->text = "Loading...";
    loading->object()->SetActive(false);
    hud->loadingTextObj = loading->object();
    return hud;
}

}  // namespace

// Order matters here: the level gives the stage camera and health bar that later steps read, and
// the manager must exist before the pools and the ball are assigned to it.
void SetupGameLumboScene() {
    // The cast holds because the first factory creates exactly this type of controller for the
    // level.
    auto* level = static_cast<Lumbo::LumboGameController*>(BuildLevelScene(
        [](Object* root) -> GameController* { return root->AddComponent<Lumbo::LumboGameController>(); },
        [](Object* music) -> MusicController* { return music->AddComponent<Lumbo::LumboMusicController>(); }));
    engine::Camera* stage = level->mainCamera.get();
    // Without this the stage camera would draw the track a second time, from its own angle.
    if (stage) stage->cullingMask &= ~kTrackMask;
    Object* feet = Object::Create("CharacterFoot");
    feet->transform().SetLocalPosition({0, kFootY, 0});
    level->characterFootTrans = feet;

    Object* track = Object::Create("Track");
    auto* manager = track->AddComponent<Lumbo::LumboGameManager>();
    manager->gameTheme = GameTheme::Instance();
    Object* templates = Object::Create("TrackTemplates", track);
    manager->platformPool =
        MakePool(track, "PlatformPool", PlatformTemplate(templates, "Platform", Color::FromRGBA8(70, 60, 140)), 9);
    Object* moving = PlatformTemplate(templates, "MovingPlatform", Color::FromRGBA8(150, 70, 170));
    // The tag is set on the template before its pool is made, so the copies can be told from the
    // ordinary platforms.
    moving->tag = "Moving";
    manager->movingPlatformPool = MakePool(track, "MovingPlatformPool", moving, 3);
    manager->platformBackPool = MakePool(track, "PlatformBackPool", BackTemplate(templates), 9);
    Pool* rings = MakePool(track, "RingPool", RingTemplate(templates), 4);
    // The callback keeps a handle instead of a raw pointer and asks it again on each call. If the
    // pool is gone or has no item to give, the ring is skipped.
    engine::Handle<Pool> ringHandle(rings);
    manager->playRing = [ringHandle](Vec3 at, Color colour) {
        Pool* pool = ringHandle.get();
        Object* o = pool ? pool->GetItem() : nullptr;
        if (!o) return;
        // Takes x and z from the landing point but fixes the height just above the track's flat
        // pieces, the highest of which is at 0.03.
        o->transform().SetPosition({at.x, 0.05f, at.z});
        if (auto* ring = o->GetComponent<RoundRingEffect>()) ring->Init(pool, colour);
    };
    Ball(track, manager);
    Object* ground = OnLayer(Object::Create("Ground", track), kLumboGroundLayer);
    auto* floor = ground->AddComponent<engine::BoxCollider>();
    // The box is 0.1 high and centred at -0.05, so its top is at 0, the same level as a platform's
    // top when that stands at height 0.
    floor->size = {60, 0.1f, 400};
    floor->center = {0, -0.05f, 0};
    manager->ground = ground;
    engine::Camera* trackCamera = TrackCamera(stage);
    manager->trackCamera = trackCamera->object();
    // Uses the player that Ball stored a few steps earlier; moved above that call, this would
    // follow an unset handle.
    manager->player->camera = trackCamera;
    manager->gameController = level;
    // When no HUD could be built, the level's field is left as it was.
    if (Lumbo::GameUI* hud = Hud(level->healthBar.get())) level->hud = hud;
}

}  // namespace scenes
