#include "play/game_ui_layout.h"

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/game_static.h"
#include "music/health_bar.h"
#include "play/fps_counter.h"
#include "play/game_controller.h"
#include "play/game_over_controller.h"
#include "play/game_ui.h"
#include "play/judgement_art.h"
#include "play/music_time_bar.h"
#include "play/replay_game.h"
#include "play/vorn_game_result.h"
#include "ui/canvas_scale_match_modifier.h"
#include "ui/shape_sprites.h"

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

const Color kInk = Color::FromRGBA8(24, 14, 40);
const Color kCard = Color::FromRGBA8(38, 24, 66);
const Color kGold = Color::FromRGBA8(255, 210, 74);
const Color kPink = Color::FromRGBA8(255, 111, 168);
const Color kSky = Color::FromRGBA8(127, 227, 255);
const Color kOpponentRed = Color::FromRGBA8(216, 50, 79);
const Color kPlayerGreen = Color::FromRGBA8(102, 209, 122);

RectTransform* Place(Object* parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return rt;
}

engine::Image* AddImage(RectTransform* rt, engine::SpritePtr sprite, Color color, bool sliced = false) {
    auto* image = rt->object()->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->color = color;
    if (sliced) image->type = engine::Image::Type::Sliced;
    image->raycastTarget = false;
    return image;
}

engine::Text* AddText(RectTransform* rt, const std::string& words, int size, Color color, bool bold = false,
                      engine::Alignment alignment = engine::Alignment::Center) {
    auto* text = rt->object()->AddComponent<engine::Text>();
    text->text = words;
    text->fontSize = size;
    text->color = color;
    text->bold = bold;
    text->alignment = alignment;
    text->raycastTarget = false;
    return text;
}

// An outlined word drawn as a picture, at its own size.
engine::Image* AddWord(Object* parent, const std::string& name, const std::string& words, int pixels, Color fill,
                       Vec2 anchor, Vec2 position) {
    RectTransform* rt = Place(parent, name, anchor, position, {10, 10});
    engine::Image* image = AddImage(rt, JudgementArt::Outlined(words, pixels, fill, kInk, pixels / 12 + 2), Color::White());
    image->SetNativeSize();
    return image;
}

engine::Button* AddButton(Object* parent, const std::string& name, const std::string& label, Vec2 anchor,
                          Vec2 position, Vec2 size, Color fill, Color labelColor, std::function<void()> onClick) {
    RectTransform* rt = Place(parent, name, anchor, position, size);
    engine::Image* image = AddImage(rt, ShapeSprites::RoundedPanel(24), fill, true);
    image->raycastTarget = true;
    auto* button = rt->object()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.AddSceneListener(std::move(onClick));
    RectTransform* labelRect = RectTransform::Create("Label", rt->object());
    labelRect->Stretch();
    AddText(labelRect, label, static_cast<int>(size.y * 0.42f), labelColor, true);
    return button;
}

// Full-screen dimming with a rounded card in the middle; the card is returned.
Object* AddScreen(Object* root, const std::string& name, Vec2 cardSize, Object** screenOut) {
    RectTransform* screen = RectTransform::Create(name, root);
    screen->Stretch();
    engine::Image* dim = AddImage(screen, nullptr, Color(0.04f, 0.02f, 0.08f, 0.72f));
    dim->raycastTarget = true;  // play under a screen takes no touches
    // A glowing rim just outside the card, drawn before it.
    RectTransform* rim = Place(screen->object(), "Rim", {0.5f, 0.5f}, {0, 0}, {cardSize.x + 6, cardSize.y + 6});
    AddImage(rim, ShapeSprites::RoundedPanel(30), Color(kPink.r, kPink.g, kPink.b, 0.55f), true);
    RectTransform* card = Place(screen->object(), "Card", {0.5f, 0.5f}, {0, 0}, cardSize);
    AddImage(card, ShapeSprites::RoundedPanel(28), kCard, true);
    screen->object()->SetActive(false);
    *screenOut = screen->object();
    return card->object();
}

GameUI* UiOf(const engine::Handle<GameUI>& ui) { return ui.get(); }

GameController* Level() {
    GameStatic* session = GameStatic::ins.get();
    return session ? session->gameController.get() : nullptr;
}

HealthBar* BuildHealthBar(Object* root) {
    RectTransform* bar = Place(root, "HealthBar", {0.5f, 0}, {0, 76}, {400, 20});
    // The frame under both halves.
    RectTransform* frame = RectTransform::Create("Frame", bar->object());
    frame->Stretch(-4, -4, -4, -4);
    AddImage(frame, ShapeSprites::RoundedPanel(14), kInk, true);
    RectTransform* mine = RectTransform::Create("PlayerHalf", bar->object());
    mine->Stretch();
    engine::Image* myHalf = AddImage(mine, ShapeSprites::RoundedPanel(10), kPlayerGreen, true);
    RectTransform* theirs = RectTransform::Create("OpponentHalf", bar->object());
    theirs->Stretch();
    engine::Image* opHalf = AddImage(theirs, nullptr, kOpponentRed);
    opHalf->type = engine::Image::Type::Filled;
    opHalf->fillMethod = engine::Image::FillMethod::Horizontal;
    opHalf->fillOrigin = engine::Image::FillOrigin::Left;
    opHalf->fillAmount = 0.5f;
    RectTransform* shine = Place(bar->object(), "Shine", {0.5f, 0.3f}, {0, 0}, {392, 4});
    AddImage(shine, ShapeSprites::RoundedPanel(2), Color(1, 1, 1, 0.25f), true);

    // The icons ride on the split: the slider runs right to left with the player's share.
    RectTransform* sliderRect = RectTransform::Create("IconSlider", bar->object());
    sliderRect->Stretch();
    auto* slider = sliderRect->object()->AddComponent<engine::Slider>();
    slider->direction = engine::Slider::Direction::RightToLeft;
    slider->interactable = false;
    slider->transition = engine::Selectable::Transition::None;
    RectTransform* handleArea = RectTransform::Create("HandleArea", sliderRect->object());
    handleArea->Stretch();
    RectTransform* handle = Place(handleArea->object(), "Handle", {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle->anchorMin = {0.5f, 0};
    handle->anchorMax = {0.5f, 1};
    handle->sizeDelta = {0, 0};
    slider->handleRect = handle;
    // Each icon on a dark ring; the character's own icon replaces the disc once it is loaded.
    auto icon = [&](const char* name, float x, Color tint) {
        RectTransform* holder = Place(handle->object(), name, {0.5f, 0.5f}, {x, 0}, {58, 58});
        AddImage(Place(holder->object(), "Ring", {0.5f, 0.5f}, {0, 0}, {58, 58}), ShapeSprites::Disc(64), kInk);
        RectTransform* face = Place(holder->object(), "Icon", {0.5f, 0.5f}, {0, 0}, {48, 48});
        return AddImage(face, ShapeSprites::Disc(64), tint);
    };
    auto* hb = bar->object()->AddComponent<HealthBar>();
    hb->opIcon = icon("OpponentIcon", -24, kOpponentRed);
    hb->myIcon = icon("PlayerIcon", 24, kPlayerGreen);
    hb->fillImage = opHalf;
    hb->iconSlider = slider;
    hb->myHealthImage = myHalf;
    hb->opHealthImage = opHalf;
    slider->SetValueWithoutNotify(0.5f);
    return hb;
}

MusicTimeBar* BuildTimeBar(Object* root) {
    RectTransform* holder = Place(root, "MusicTimeBar", {0.5f, 0}, {0, 26}, {300, 26});
    RectTransform* track = Place(holder->object(), "Track", {0.5f, 0.5f}, {-28, 0}, {240, 12});
    AddImage(track, ShapeSprites::RoundedPanel(6), Color(kInk.r, kInk.g, kInk.b, 0.8f), true);
    auto* slider = track->object()->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->transition = engine::Selectable::Transition::None;
    RectTransform* fillArea = RectTransform::Create("FillArea", track->object());
    fillArea->Stretch(2, 2, 2, 2);
    RectTransform* fill = RectTransform::Create("Fill", fillArea->object());
    fill->anchorMin = {0, 0};
    fill->anchorMax = {0, 1};
    fill->pivot = {0, 0.5f};
    fill->sizeDelta = {0, 0};
    AddImage(fill, ShapeSprites::RoundedPanel(4), kSky, true);
    slider->fillRect = fill;

    RectTransform* left = Place(holder->object(), "TimeLeft", {0.5f, 0.5f}, {122, 0}, {64, 26});
    engine::Text* timeLeft = AddText(left, "00:00", 17, Color::White(), true, engine::Alignment::Left);
    RectTransform* played = Place(holder->object(), "TimePlayed", {0.5f, 0.5f}, {-28, 18}, {120, 20});
    engine::Text* playedText = AddText(played, "0", 12, Color(1, 1, 1, 0.6f));

    auto* bar = holder->object()->AddComponent<MusicTimeBar>();
    bar->sliderTime = slider;
    bar->txtTimeLeft = timeLeft;
    bar->txtTime = playedText;
    engine::Button* skip = AddButton(holder->object(), "SkipTime", ">>", {0.5f, 0.5f}, {-190, 0}, {44, 24}, kCard,
                                     Color::White(), [] {});
    engine::Handle<MusicTimeBar> target(bar);
    skip->onClick.AddSceneListener([target] {
        if (MusicTimeBar* b = target.get()) b->OnBtnSkipTimeClick();
    });
    bar->buttonSkipTime = skip;
    return bar;
}

}  // namespace

GameUILayout::Built GameUILayout::Build(const std::function<GameUI*(engine::Object* canvas)>& makeUi) {
    Built built;
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("GameUICanvas", kSortingOrder);
    Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>()->referenceSize = {540, 960};
    GameUI* ui = makeUi ? makeUi(root) : root->AddComponent<GameUI>();
    engine::Handle<GameUI> self(ui);
    built.ui = ui;

    // A soft dark band behind the top of the HUD, so it reads over any stage.
    RectTransform* band = Place(root, "TopShade", {0.5f, 0}, {0, 80}, {0, 160});
    band->anchorMin = {0, 0};
    band->anchorMax = {1, 0};
    band->pivot = {0.5f, 0.5f};
    band->anchoredPosition = {0, 80};
    band->sizeDelta = {0, 160};
    AddImage(band, ShapeSprites::VerticalGradient(Color(0.03f, 0.01f, 0.07f, 0.78f), Color(0.03f, 0.01f, 0.07f, 0)),
             Color::White());

    built.timeBar = BuildTimeBar(root);
    built.healthBar = BuildHealthBar(root);

    RectTransform* info = Place(root, "InfoLine", {0.5f, 0}, {0, 128}, {520, 50});
    engine::Text* infoText = AddText(info, "", 17, Color::White(), true);
    infoText->lineSpacing = 1.05f;
    ui->textInfo = infoText;

    RectTransform* fpsRect = Place(root, "Fps", {0, 0}, {44, 14}, {80, 18});
    engine::Text* fpsText = AddText(fpsRect, "FPS: 60", 12, Color(1, 1, 1, 0.7f), false, engine::Alignment::Left);
    built.fps = fpsRect->object()->AddComponent<FpsCounter>();
    built.fps->_fpsText = fpsText;

    // Pause: its button, and the panel it opens.
    Object* pauseScreen = nullptr;
    Object* pauseCard = AddScreen(root, "PausePanel", {360, 300}, &pauseScreen);
    AddWord(pauseCard, "Title", "PAUSED", 56, kGold, {0.5f, 0}, {0, 62});
    engine::Handle<Object> pausePanel(pauseScreen);
    AddButton(pauseCard, "Resume", "RESUME", {0.5f, 0}, {0, 150}, {240, 58}, kPink, Color::White(), [self, pausePanel] {
        if (GameUI* u = UiOf(self)) u->OnPauseScreenPlayButtonClick(pausePanel.get());
    });
    AddButton(pauseCard, "Exit", "EXIT", {0.5f, 0}, {0, 226}, {240, 50}, Color(1, 1, 1, 0.14f), Color::White(),
              [self] {
                  if (GameUI* u = UiOf(self)) u->OnPauseScreenExitButtonClick();
              });
    built.pausePanel = pauseScreen;

    RectTransform* pause = Place(root, "PauseButton", {1, 0}, {-36, 36}, {48, 48});
    engine::Image* pauseDisc = AddImage(pause, ShapeSprites::Disc(96), Color(kInk.r, kInk.g, kInk.b, 0.8f));
    pauseDisc->raycastTarget = true;
    auto* pauseButton = pause->object()->AddComponent<engine::Button>();
    pauseButton->targetGraphic = pauseDisc;
    pauseButton->onClick.AddSceneListener([self, pausePanel] {
        if (GameUI* u = UiOf(self)) u->OnPauseButtonClick(pausePanel.get());
    });
    for (float x : {-7.0f, 7.0f}) AddImage(Place(pause->object(), "Bar", {0.5f, 0.5f}, {x, 0}, {7, 20}), ShapeSprites::RoundedPanel(3), Color::White(), true);
    built.pauseButton = pause->object();

    ui->listStartGame = {built.timeBar->object(), built.healthBar->object(), info->object(), pause->object()};

    // The countdown: 3, 2, 1, then the go, one picture each.
    RectTransform* countDown = RectTransform::Create("StartGameCountDown", root);
    countDown->Stretch();
    const char* words[] = {"GO!", "1", "2", "3"};
    const Color colors[] = {kGold, kSky, kPink, kGold};
    for (int i = 0; i < 4; ++i) {
        engine::Image* image = AddWord(countDown->object(), std::string("CountDown") + std::to_string(i), words[i],
                                       i == 0 ? 150 : 190, colors[i], {0.5f, 0.42f}, {0, 0});
        image->object()->SetActive(false);
        ui->listCountDown.emplace_back(image->object());
    }
    countDown->object()->SetActive(false);
    ui->gStartGameCountDown = countDown->object();

    engine::Button* skip = AddButton(root, "SkipAnimation", "SKIP  >", {1, 1}, {-78, -48}, {124, 46},
                                     Color(kInk.r, kInk.g, kInk.b, 0.85f), Color::White(), [] {
                                         if (GameController* level = Level()) level->SkipAnimation();
                                     });
    skip->object()->SetActive(false);
    ui->gButtonSkip = skip->object();
    engine::Button* skipTutorial = AddButton(root, "SkipTutorial", "SKIP TUTORIAL", {0, 1}, {98, -48}, {172, 46},
                                             Color(kInk.r, kInk.g, kInk.b, 0.85f), kGold, [] {});
    skipTutorial->object()->SetActive(false);
    ui->gButtonSkipTutorial = skipTutorial->object();

    // Revival offers.
    Object* replay = nullptr;
    Object* replayCard = AddScreen(root, "ReplayScreen", {400, 330}, &replay);
    AddWord(replayCard, "Title", "OUT OF HEALTH", 44, kPink, {0.5f, 0}, {0, 58});
    RectTransform* replayBody = Place(replayCard, "Body", {0.5f, 0}, {0, 116}, {340, 40});
    AddText(replayBody, "Keep the song going?", 20, Color(1, 1, 1, 0.85f));
    AddButton(replayCard, "Revive", "REVIVE", {0.5f, 0}, {0, 184}, {260, 58}, kPink, Color::White(), [self] {
        if (GameUI* u = UiOf(self)) u->ShowAdsRewardToRevival();
    });
    AddButton(replayCard, "GiveUp", "GIVE UP", {0.5f, 0}, {0, 262}, {260, 48}, Color(1, 1, 1, 0.14f), Color::White(),
              [] {
                  if (GameController* level = Level()) level->gameOver();
              });
    replay->AddComponent<ReplayGame>();
    ui->gReplayScreen = replay;
    Object* replayAuto = nullptr;
    Object* autoCard = AddScreen(root, "ReplayAutoScreen", {400, 260}, &replayAuto);
    AddWord(autoCard, "Title", "SECOND CHANCE", 44, kSky, {0.5f, 0}, {0, 58});
    RectTransform* autoBody = Place(autoCard, "Body", {0.5f, 0}, {0, 120}, {340, 60});
    AddText(autoBody, "An ad will play, then the song goes on", 18, Color(1, 1, 1, 0.85f));
    AddButton(autoCard, "NoThanks", "NO THANKS", {0.5f, 0}, {0, 204}, {220, 46}, Color(1, 1, 1, 0.14f),
              Color::White(), [] {
                  if (GameController* level = Level()) level->gameOver();
              });
    replayAuto->AddComponent<ReplayGame>();
    ui->gReplayAutoScreen = replayAuto;

    // End screens.
    Object* result = nullptr;
    Object* resultCard = AddScreen(root, "GameResult", {400, 220}, &result);
    AddWord(resultCard, "Title", "SONG CLEARED!", 46, kGold, {0.5f, 0}, {0, 70});
    auto* resultScreen = result->AddComponent<VornGameResult>();
    engine::Handle<VornGameResult> resultHandle(resultScreen);
    AddButton(resultCard, "Next", "NEXT", {0.5f, 0}, {0, 158}, {260, 58}, kPink, Color::White(), [resultHandle] {
        if (VornGameResult* r = resultHandle.get()) r->OnClickBtnNext();
    });
    ui->gGameResult = result;
    Object* over = nullptr;
    Object* overCard = AddScreen(root, "GameOver", {400, 300}, &over);
    over->AddComponent<GameOverController>();
    AddWord(overCard, "Title", "GAME OVER", 58, kPink, {0.5f, 0}, {0, 70});
    AddButton(overCard, "Retry", "RETRY", {0.5f, 0}, {0, 158}, {260, 58}, kPink, Color::White(), [self] {
        if (GameUI* u = UiOf(self)) u->OnBtnReplayClick();
    });
    AddButton(overCard, "Home", "HOME", {0.5f, 0}, {0, 236}, {260, 48}, Color(1, 1, 1, 0.14f), Color::White(),
              [self] {
                  if (GameUI* u = UiOf(self)) u->OnBtnHomeClick();
              });
    ui->gGameOver = over;
    Object* weekClear = nullptr;
    Object* weekCard = AddScreen(root, "WeekClear", {400, 220}, &weekClear);
    AddWord(weekCard, "Title", "WEEK CLEAR!", 52, kGold, {0.5f, 0}, {0, 70});
    AddButton(weekCard, "Continue", "CONTINUE", {0.5f, 0}, {0, 158}, {260, 58}, kPink, Color::White(), [] {
        if (GameController* level = Level()) level->OnBtnClearWeekClick();
    });
    ui->gWeekClear = weekClear;
    return built;
}
