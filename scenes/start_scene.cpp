/*
 * Builds a small scene in code and runs it through one controller component. Set-up makes the
 * camera, the animated sprite and the canvas, then gives the controller its click sound and clock
 * label; the controller starts the song, rewrites the label on each update and answers the button.
 * It looks for the AudioSource on its own object, so both have to sit on the canvas object.
 */
#include "scenes/start_scene.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace scenes {

void StartSceneController::Start() {
    if (song_.Load("MusicData/enginetest_Inst.mp3", "MusicData/enginetest_Voices.mp3")) {
        // The callback keeps a bare this, which holds because song_ is a member and OnDestroy
        // unloads it.
        song_.SetEndCallback([this] { song_.Play(); });  // round and round
        song_.Play();
    }
}

void StartSceneController::Update() {
    // clockText starts null and is assigned only after the component exists, so there may be no
    // label yet.
    if (!clockText) return;
    char line[96];
    if (song_.isLoaded()) {
        // After 3.5 seconds of a one-minute song the label reads "Song 3.50 / 60.00 s", with the
        // played time in colour.
        std::snprintf(line, sizeof line, "Song <color=#7FE3FF>%.2f</color> / %.2f s", song_.time(), song_.length());
    } else {
        std::snprintf(line, sizeof line, "Song <color=#FF6060>missing</color>");
    }
    clockText->text = line;
}

void StartSceneController::OnDestroy() { song_.Unload(); }

void StartSceneController::PlayClick() {
    // The press counts even when there is no source or clip to play.
    ++clicks_;
    if (auto* source = object()->GetComponent<AudioSource>(); source && click) source->PlayOneShot(click, 1);
}

namespace {

Text* AddText(Object* parent, const char* name, const std::string& text, Vec2 pos, Vec2 size, int fontSize) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place({0.5f, 0}, pos, size);
    Text* t = rt->object()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = Alignment::Center;
    // Labels take no touches, so the one lying over the button leaves the press to it.
    t->raycastTarget = false;
    return t;
}

}  // namespace

void SetupStartScene() {
    Object* camObj = Object::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().SetLocalPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 4.8f;
    cam->maxAspect = 0.75f;
    cam->backgroundColor = Color::FromRGBA8(24, 22, 48);

    Object* spinner = Object::Create("Spinner");
    spinner->transform().SetLocalPosition({0, 0.6f, 0});
    spinner->transform().SetLocalScale({2.5f, 2.5f, 1});
    spinner->AddComponent<SpriteRenderer>();
    spinner->AddComponent<Animator>()->LoadController("enginetest/spinner_anim.json");

    Canvas* canvas = Canvas::Create("Canvas");
    Object* root = canvas->object();
    AddText(root, "Title", "<color=#FFD24A>Beat</color> <color=#FF6FA8>Duel</color>", {0, 90}, {500, 80}, 52);
    AddText(root, "Subtitle", "engine check: sprite, text, sound, song", {0, 150}, {500, 40}, 20);

    auto* controller = root->AddComponent<StartSceneController>();
    // The source serves PlayClick's one-shots, so it must not start by itself.
    root->AddComponent<AudioSource>()->playOnAwake = false;
    controller->click = AudioClip::Load("Audio/enginetest_click.mp3");
    controller->clockText = AddText(root, "Clock", "", {0, 700}, {500, 40}, 26);

    RectTransform* button = RectTransform::Create("ClickButton", root);
    button->Place({0.5f, 0}, {0, 790}, {260, 72});
    button->object()->AddComponent<Image>()->color = Color::FromRGBA8(255, 111, 168);
    Button* b = button->object()->AddComponent<Button>();
    b->onClick.AddListener([controller] { controller->PlayClick(); });
    AddText(button->object(), "Label", "Play a click", {0, 0}, {260, 72}, 26)->rectTransform()->Stretch();
}

}  // namespace scenes
