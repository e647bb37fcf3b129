/*
 * Builds the level's whole interface in code: one canvas with the HUD, pause panel, countdown,
 * skip buttons, revival offers and end screens. Small helpers make placed rectangles, pictures,
 * texts, buttons and dimmed screens, and the Build functions combine them and store the results in
 * the fields of GameUI and the screen components. Objects made later are drawn over earlier ones,
 * so the order of the calls is also the order of the layers. Button actions hold handles, or look
 * up the level or session when pressed, and do nothing if the target is gone.
 */
#include "play/game_ui_layout.h"

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/number_running.h"
#include "foundation/session/game_static.h"
#include "foundation/session/level_controller.h"
#include "foundation/time_count_down.h"
#include "play/fps_counter.h"
#include "play/game_controller.h"
#include "play/game_over_controller.h"
#include "play/game_ui.h"
#include "play/health_bar.h"
#include "play/judgement_art.h"
#include "play/music_time_bar.h"
#include "play/replay_game.h"
#include "play/replay_game.h"
#include "play/vorn_game_result.h"
#include "play/vorn_game_result.h"
#include "play/vorn_week_clear.h"
#include "progress/boost/reward_full_auto_show.h"
#include "services/banner_ads.h"
#include "services/banner_area.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/key_hints.h"
#include "ui/kit/shape_sprites.h"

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
const Color kMint = Color::FromRGBA8(120, 240, 190);

// Anchors are fractions of the parent with y running down from its top edge, and the position is
// that of the rectangle's centre. Anchor {0.5, 0}, position {0, 76} and size {400, 20} give a bar
// from y 66 to 86, reaching 200 to each side of the middle.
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
    // Pictures let touches through by default, or decoration would block the controls beneath it.
    // AddButton and AddScreen turn this back on where a touch must land.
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
    // A label lies over its button's picture, so it must not catch the press meant for the button.
    text->raycastTarget = false;
    return text;
}

// An outlined word drawn as a picture, at its own size.
engine::Image* AddWord(Object* parent, const std::string& name, const std::string& words, int pixels, Color fill,
                       Vec2 anchor, Vec2 position) {
    // The 10 by 10 size only holds the place; SetNativeSize below replaces it with the picture's
    // own.
    RectTransform* rt = Place(parent, name, anchor, position, {10, 10});
    // The last argument grows with the letters in whole numbers: 58 pixels give 4 + 2 = 6, 190
    // give 15 + 2 = 17.
    engine::Image* image = AddImage(rt, JudgementArt::Outlined(words, pixels, fill, kInk, pixels / 12 + 2), Color::White());
    image->SetNativeSize();
    return image;
}

engine::Button* AddButton(Object* parent, const std::string& name, const std::string& label, Vec2 anchor,
                          Vec2 position, Vec2 size, Color fill, Color labelColor, std::function<void()> onClick) {
    RectTransform* rt = Place(parent, name, anchor, position, size);
    engine::Image* image = AddImage(rt, ShapeSprites::RoundedPanel(24), fill, true);
    // The button's own picture is what receives the press, so it has to undo the default set by
    // AddImage.
    image->raycastTarget = true;
    auto* button = rt->object()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.AddSceneListener(std::move(onClick));
    RectTransform* labelRect = RectTransform::Create("Label", rt->object());
    labelRect->Stretch();
    // The label is scaled from the button's height and cut to a whole number: a height of 60 gives
    // size 25, a height of 48 gives 20.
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
    // The rim is 6 units larger than the card in both directions, so 3 units show on each side: a
    // 420 by 360 card gets a 426 by 366 rim.
    AddImage(rim, ShapeSprites::RoundedPanel(30), Color(kPink.r, kPink.g, kPink.b, 0.55f), true);
    RectTransform* card = Place(screen->object(), "Card", {0.5f, 0.5f}, {0, 0}, cardSize);
    AddImage(card, ShapeSprites::RoundedPanel(28), kCard, true);
    // Screens are built hidden, and whoever opens one switches on this outer object, which takes
    // the dimming, rim and card with it. Callers therefore put their screen component on screenOut
    // and their content on the returned card.
    screen->object()->SetActive(false);
    *screenOut = screen->object();
    return card->object();
}

// The screen takes the keys while it is up: its first shown main button is
// focused for Enter and Space, and Escape presses its way back when it shows one.
void KeysTo(Object* screen, std::initializer_list<engine::Selectable*> main, engine::Button* back) {
    engine::Panel::Add(screen, main, engine::Panel::Pressing(back));
}

// Null in gives null out, so an optional button can be passed on without a check.
engine::Button* ButtonOf(Object* o) { return o ? o->GetComponent<engine::Button>() : nullptr; }

GameUI* UiOf(const engine::Handle<GameUI>& ui) { return ui.get(); }

// Asked at the moment of a press, so no button keeps a pointer to a level that has since been
// replaced.
GameController* Level() {
    GameStatic* session = GameStatic::ins.get();
    return session ? session->gameController.get() : nullptr;
}

// The player's half spans the whole bar and the opponent's lies over it, cut off at its fill
// amount. Only the upper picture needs to change to move the split, and the lower one shows
// wherever the upper one ends.
HealthBar* BuildHealthBar(Object* root) {
    RectTransform* bar = Place(root, "HealthBar", {0.5f, 0}, {0, 76}, {400, 20});
    // The frame under both halves.
    RectTransform* frame = RectTransform::Create("Frame", bar->object());
    // Negative insets push the frame 4 units out past each side of the bar.
    frame->Stretch(-4, -4, -4, -4);
    AddImage(frame, ShapeSprites::RoundedPanel(14), kInk, true);
    RectTransform* mine = RectTransform::Create("PlayerHalf", bar->object());
    mine->Stretch();
    engine::Image* myHalf = AddImage(mine, ShapeSprites::RoundedPanel(10), kPlayerGreen, true);
    RectTransform* theirs = RectTransform::Create("OpponentHalf", bar->object());
    theirs->Stretch();
    engine::Image* opHalf = AddImage(theirs, nullptr, kOpponentRed);
    // A filled picture is cropped from the left edge, not squeezed, and the crop follows
    // fillAmount.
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
    // At a player's share of 0.7 the handle stands 30% from the left edge, which is just where an
    // opponent fill of 0.3 ends. With the default direction the icons would run away from the
    // split.
    slider->direction = engine::Slider::Direction::RightToLeft;
    // The slider only displays a value; the player must not be able to drag the health.
    slider->interactable = false;
    slider->transition = engine::Selectable::Transition::None;
    RectTransform* handleArea = RectTransform::Create("HandleArea", sliderRect->object());
    handleArea->Stretch();
    RectTransform* handle = Place(handleArea->object(), "Handle", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The handle has the bar's full height and no width, so it is a bare line on the split and the
    // icons are placed by their distance from it.
    handle->anchorMin = {0.5f, 0};
    handle->anchorMax = {0.5f, 1};
    handle->sizeDelta = {0, 0};
    slider->handleRect = handle;
    // Each icon on a dark ring; the character's own icon replaces the disc once it is loaded.
    auto icon = [&](const char* name, float x, Color tint) {
        // At 24 units either side of the split, the 58-unit rings overlap by 10: one covers -53 to
        // 5, the other -5 to 53. The player's icon is made second and lies on top.
        RectTransform* holder = Place(handle->object(), name, {0.5f, 0.5f}, {x, 0}, {58, 58});
        AddImage(Place(holder->object(), "Ring", {0.5f, 0.5f}, {0, 0}, {58, 58}), ShapeSprites::Disc(64), kInk);
        RectTransform* face = Place(holder->object(), "Icon", {0.5f, 0.5f}, {0, 0}, {48, 48});
        // Returns the inner face, not the ring, so swapping in a character's picture leaves the
        // dark ring in place.
        return AddImage(face, ShapeSprites::Disc(64), tint);
    };
    auto* hb = bar->object()->AddComponent<HealthBar>();
    hb->opIcon = icon("OpponentIcon", -24, kOpponentRed);
    hb->myIcon = icon("PlayerIcon", 24, kPlayerGreen);
    // The opponent's picture is given twice, as the fill that moves and as that side's health
    // image; the two fields must stay on the same object.
    hb->fillImage = opHalf;
    hb->iconSlider = slider;
    hb->myHealthImage = myHalf;
    hb->opHealthImage = opHalf;
    // Puts the handle on the middle to match the fill of 0.5 above, without telling any listener
    // that the value changed.
    slider->SetValueWithoutNotify(0.5f);
    return hb;
}

MusicTimeBar* BuildTimeBar(Object* root) {
    RectTransform* holder = Place(root, "MusicTimeBar", {0.5f, 0}, {0, 26}, {300, 26});
    // The track sits 28 units left of centre to make room for the time left on its right.
    // TimePlayed uses the same offset and so stays centred over the track.
    RectTransform* track = Place(holder->object(), "Track", {0.5f, 0.5f}, {-28, 0}, {240, 12});
    AddImage(track, ShapeSprites::RoundedPanel(6), Color(kInk.r, kInk.g, kInk.b, 0.8f), true);
    auto* slider = track->object()->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->transition = engine::Selectable::Transition::None;
    RectTransform* fillArea = RectTransform::Create("FillArea", track->object());
    fillArea->Stretch(2, 2, 2, 2);
    RectTransform* fill = RectTransform::Create("Fill", fillArea->object());
    // Both anchors start on the left edge, so the fill has no width until the slider stretches it
    // through fillRect.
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
    // Made with an empty action; the real one is added below through a handle to the bar. At -190
    // the button lies to the left of the holder's own 300 units but still belongs to it, so it is
    // hidden along with the time bar.
    engine::Button* skip = AddButton(holder->object(), "SkipTime", ">>", {0.5f, 0.5f}, {-190, 0}, {44, 24}, kCard,
                                     Color::White(), [] {});
    engine::Handle<MusicTimeBar> target(bar);
    skip->onClick.AddSceneListener([target] {
        if (MusicTimeBar* b = target.get()) b->OnBtnSkipTimeClick();
    });
    bar->buttonSkipTime = skip;
    return bar;
}


const Color kFaint = Color(1, 1, 1, 0.14f);

// A small caption over a figure.
engine::Text* AddCaption(Object* parent, const std::string& name, const std::string& words, Vec2 position,
                         float width) {
    return AddText(Place(parent, name, {0.5f, 0}, position, {width, 22}), words, 15, Color(1, 1, 1, 0.6f), true);
}

// A number that counts up to its value.
NumberRunning* AddCounter(Object* parent, const std::string& name, Vec2 position, float width, int size, Color color,
                          bool dots, const std::string& suffix) {
    RectTransform* rt = Place(parent, name, {0.5f, 0}, position, {width, size + 12.0f});
    // Shows a zero with its suffix, such as "0%", until the counter first writes a value.
    engine::Text* text = AddText(rt, "0" + suffix, size, color, true);
    auto* counter = rt->object()->AddComponent<NumberRunning>();
    counter->text = text;
    counter->isDotFormat = dots;
    counter->suffix = suffix;
    return counter;
}

// A button whose label carries the ads still to watch ("x3") on its right.
engine::Text* AddAdsButton(Object* parent, const std::string& name, const std::string& label, Vec2 position,
                           Vec2 size, Color fill, Object** buttonOut, std::function<void()> onClick) {
    // The label is found by the name "Label" that AddButton gives it, so the two must be changed
    // together.
    engine::Button* button =
        AddButton(parent, name, label, {0.5f, 0}, position, size, fill, Color::White(), std::move(onClick));
    // The label keeps clear of the badge.
    button->object()->Find("Label")->GetComponent<RectTransform>()->Stretch(8, 0, 54, 0);
    // The badge is 44 wide with its centre 30 in from the right edge, so it covers 8 to 52 units
    // from that edge. The label's right inset of 54 leaves 2 units between them.
    RectTransform* badge = Place(button->object(), "AdsBadge", {1, 0.5f}, {-30, 0}, {44, 30});
    AddImage(badge, ShapeSprites::RoundedPanel(12), kInk, true);
    *buttonOut = button->object();
    // The returned text is the figure itself, which the caller stores in its screen so that the
    // count can be rewritten.
    return AddText(badge, "x1", 16, kGold, true);
}

// Makes the two screens that GameUI::ShowReplayScreen chooses between. Both carry a ReplayGame,
// which takes the free revival and both refusals; the paid revival goes to GameUI, where the ad is
// requested.
void BuildRevivalOffers(Object* root, GameUI* ui) {
    engine::Handle<GameUI> hud(ui);
    Object* replay = nullptr;
    Object* replayCard = AddScreen(root, "ReplayScreen", {420, 340}, &replay);
    auto* plain = replay->AddComponent<ReplayGame>();
    engine::Handle<ReplayGame> plainOffer(plain);
    AddWord(replayCard, "Title", "OUT OF HEALTH", 44, kPink, {0.5f, 0}, {0, 58});
    AddText(Place(replayCard, "Body", {0.5f, 0}, {0, 116}, {360, 40}), "Keep the song going?", 20,
            Color(1, 1, 1, 0.85f));
    // This button and the paid one below have the same place and size, so they must not be shown
    // together. ReplayGame is given both, and KeysTo lists both so that the one on show gets the
    // focus.
    engine::Button* free = AddButton(replayCard, "FreeRevival", "REVIVE FREE", {0.5f, 0}, {0, 190}, {280, 60}, kPink,
                                     Color::White(), [plainOffer] {
                                         if (ReplayGame* p = plainOffer.get()) p->FreeRevival();
                                     });
    engine::Button* paid = AddButton(replayCard, "Revival", "WATCH AD & REVIVE", {0.5f, 0}, {0, 190}, {280, 60},
                                     kSky, kInk, [hud] {
                                         if (GameUI* u = hud.get()) u->ShowAdsRewardToRevival();
                                     });
    plain->btnFreeRevival = free->object();
    plain->btnRevival = paid->object();
    engine::Button* giveUp = AddButton(replayCard, "GiveUp", "GIVE UP", {0.5f, 0}, {0, 270}, {280, 48}, kFaint,
                                       Color::White(), [plainOffer] {
                                           if (ReplayGame* p = plainOffer.get()) p->Skip();
                                       });
    KeysTo(replay, {free, paid}, giveUp);
    ui->gReplayScreen = replay;

    Object* replayAuto = nullptr;
    Object* autoCard = AddScreen(root, "ReplayAutoScreen", {420, 360}, &replayAuto);
    auto* automatic = replayAuto->AddComponent<ReplayGame>();
    engine::Handle<ReplayGame> autoOffer(automatic);
    AddWord(autoCard, "Title", "SECOND CHANCE", 38, kSky, {0.5f, 0}, {0, 58});
    AddText(Place(autoCard, "Body", {0.5f, 0}, {0, 112}, {360, 50}), "An ad plays, then the song goes on", 19,
            Color(1, 1, 1, 0.85f));
    AddImage(Place(autoCard, "CountRing", {0.5f, 0}, {0, 190}, {96, 96}), ShapeSprites::Disc(96), kInk);
    RectTransform* count = Place(autoCard, "CountDown", {0.5f, 0}, {0, 190}, {140, 90});
    engine::Text* countText = AddText(count, "3", 52, kGold, true);
    auto* timer = count->object()->AddComponent<TimeCountDown>();
    timer->text = countText;
    // The countdown component writes into the big figure; ReplayGame gets the component, not the
    // text.
    automatic->txtCountDown = timer;
    engine::Button* noThanks = AddButton(autoCard, "NoThanks", "NO THANKS", {0.5f, 0}, {0, 296}, {240, 46}, kFaint,
                                         Color::White(), [autoOffer] {
                                             if (ReplayGame* p = autoOffer.get()) p->Skip();
                                         });
    // The refusal is the one button here, so Enter and Escape both press it.
    KeysTo(replayAuto, {noThanks}, noThanks);
    ui->gReplayAutoScreen = replayAuto;
}

// The offer of a boost for the next try, under the game-over screen; however
// it closes, the waiting level is let in.
void BuildBoostOffer(Object* over, const char* name, const std::string& title, const std::string& body,
                     std::function<void()> grant) {
    // The offer is a child of the game-over screen and made after its card, so it covers the card
    // and cannot be seen unless that screen is up. It carries the name passed in, which the
    // callers take from GameOverController's constants.
    Object* offer = nullptr;
    Object* card = AddScreen(over, name, {420, 330}, &offer);
    AddWord(card, "Title", title, 42, kMint, {0.5f, 0}, {0, 56});
    AddText(Place(card, "Body", {0.5f, 0}, {0, 112}, {360, 50}), body, 18, Color(1, 1, 1, 0.85f));
    RectTransform* count = Place(card, "CountDown", {0.5f, 0}, {0, 180}, {140, 70});
    engine::Text* countText = AddText(count, "3", 46, kGold, true);
    auto* timer = count->object()->AddComponent<TimeCountDown>();
    timer->text = countText;
    auto* panel = offer->AddComponent<RewardFullAutoShow>();
    panel->txtCountDown = timer;
    // Captures nothing and finds the level when the offer closes, since that can be long after the
    // layout was built.
    auto letIn = [] {
        if (GameController* level = Level()) level->AllowActiveScene();
    };
    // The boost is granted first: once the waiting scene is let in, it may read the session at
    // once and would miss a flag set afterwards.
    panel->onAutoRun = [grant, letIn] {
        grant();
        letIn();
    };
    // Refusing grants nothing but must still let the scene in, or the level would stay waiting
    // behind a closed offer.
    panel->onSkip = letIn;
    engine::Handle<RewardFullAutoShow> target(panel);
    engine::Button* noThanks = AddButton(card, "NoThanks", "NO THANKS", {0.5f, 0}, {0, 262}, {240, 46}, kFaint,
                                         Color::White(), [target] {
                                             if (RewardFullAutoShow* p = target.get()) p->Skip();
                                         });
    KeysTo(offer, {noThanks}, noThanks);
}

void BuildGameOver(Object* root, GameUI* ui) {
    engine::Handle<GameUI> hud(ui);
    Object* over = nullptr;
    Object* card = AddScreen(root, "GameOver", {420, 360}, &over);
    auto* controller = over->AddComponent<GameOverController>();
    engine::Handle<GameOverController> self(controller);
    engine::Image* title = AddWord(card, "Title", "GAME OVER", 58, kPink, {0.5f, 0}, {0, 70});
    engine::Text* line = AddText(Place(card, "Line", {0.5f, 0}, {0, 128}, {360, 30}), "The song got away this time",
                                 18, Color(1, 1, 1, 0.75f));
    // The title and the line are listed apart from the buttons as the default visuals, which a
    // stage with its own animation can do without.
    controller->listGameOverObject = {title->object(), line->object()};
    // Retry goes through the controller, which knows about locked songs and boosts, while Home
    // below goes straight to GameUI.
    engine::Button* retry = AddButton(card, "Retry", "RETRY", {0.5f, 0}, {0, 200}, {280, 60}, kPink, Color::White(),
                                      [self] {
                                          if (GameOverController* c = self.get()) c->OnBtnReplayClick();
                                      });
    controller->btnReplay = retry->object();
    Object* unlock = nullptr;
    controller->txtNumAdsRemain = AddAdsButton(card, "UnlockAndRetry", "UNLOCK & RETRY", {0, 200}, {280, 60}, kSky,
                                               &unlock, [self] {
                                                   if (GameOverController* c = self.get()) c->OnClickBtnUnlockAndReplay();
                                               });
    controller->btnUnlockAndReplay = unlock;
    // It has the same place as Retry, so it starts hidden and the plain button is what a fresh
    // screen shows.
    unlock->SetActive(false);
    engine::Button* home = AddButton(card, "Home", "HOME", {0.5f, 0}, {0, 282}, {280, 48}, kFaint, Color::White(), [hud] {
        if (GameUI* u = hud.get()) u->OnBtnHomeClick();
    });
    // Both candidates are listed because either may be the one on show; Escape goes home.
    KeysTo(over, {retry, ButtonOf(unlock)}, home);
    BuildBoostOffer(over, GameOverController::kHealthOffer, "HEALTH BOOST", "Twice the health for the next try",
                    [] {
                        // The flag is set on the session, not on the level, because the next try
                        // is a new level scene.
                        if (LevelController* session = LevelController::ins.get()) session->isBoostHealth = true;
                    });
    BuildBoostOffer(over, GameOverController::kGhostTapOffer, "GHOST TAPPING", "Wrong taps cost no health next try",
                    [] {
                        if (LevelController* session = LevelController::ins.get()) session->isGhostTapping = true;
                    });
    ui->gGameOver = over;
}

void BuildResult(Object* root, GameUI* ui) {
    Object* result = nullptr;
    Object* card = AddScreen(root, "GameResult", {460, 600}, &result);
    auto* screen = result->AddComponent<VornGameResult>();
    // Outside free play only the next button shows: the card (and its rim) end below it.
    screen->card = {card->GetComponent<RectTransform>(), result->Find("Rim")->GetComponent<RectTransform>()};
    // The lower row is 52 high around y 526, so it ends at 552 in a card of 600. Without it the
    // card is 520 high and Next, ending at 476, still has 44 units below it. The contents hang
    // from the card's top edge and keep their places relative to it when the height changes.
    screen->freePlayRowHeight = 80;
    // The promotional slot under the card; it draws whatever its feed gives it.
    RectTransform* slot = Place(result, "Banner", {0.5f, 1}, {0, -60}, {460, 80});
    // Switched off before the banner component is added, so an empty slot does not show. It hangs
    // from the bottom of the screen, not from the card, and covers 20 to 100 units above the edge.
    slot->object()->SetActive(false);
    screen->banner = slot->object()->AddComponent<BannerAds>();
    engine::Handle<VornGameResult> self(screen);
    AddWord(card, "Title", "SONG CLEARED!", 46, kGold, {0.5f, 0}, {0, 52});
    AddCaption(card, "ScoreCaption", "SCORE", {-105, 104}, 200);
    // The score uses the dotted number format; the accuracy below does without it and carries a
    // percent sign instead.
    screen->scoreCounter = AddCounter(card, "Score", {-105, 140}, 200, 40, kGold, true, "");
    AddCaption(card, "AccuracyCaption", "ACCURACY", {105, 104}, 200);
    screen->accuracyCounter = AddCounter(card, "Accuracy", {105, 140}, 200, 40, kSky, false, "%");
    AddImage(Place(card, "ResultBack", {0.5f, 0}, {0, 286}, {432, 222}), ShapeSprites::RoundedPanel(16),
             Color(kInk.r, kInk.g, kInk.b, 0.7f), true);
    RectTransform* textRect = Place(card, "Result", {0.5f, 0}, {0, 286}, {420, 210});
    engine::Text* text = AddText(textRect, "", 17, Color::White(), false);
    text->lineSpacing = 1.15f;
    screen->txtResult = text;

    // Turns a member function into a button action that first checks the screen still exists, so
    // the buttons below need not repeat the handle check.
    auto on = [self](void (VornGameResult::*handler)()) {
        return [self, handler] {
            if (VornGameResult* s = self.get()) (s->*handler)();
        };
    };
    screen->btnNext =
        AddButton(card, "Next", "NEXT", {0.5f, 0}, {0, 446}, {300, 60}, kPink, Color::White(), on(&VornGameResult::OnClickBtnNext))
            ->object();
    Object* unlockNext = nullptr;
    // Takes the same place as Next; the screen has to show one of the two, not both. The replay
    // pair further down shares a place in the same way.
    screen->txtNumAdsRemainNextSong = AddAdsButton(card, "UnlockAndNext", "UNLOCK & NEXT", {0, 446}, {300, 60}, kSky,
                                                   &unlockNext, on(&VornGameResult::OnClickBtnUnlockAndNext));
    screen->btnUnlockAndNext = unlockNext;
    // Replay reaches from x -168 to 28 and Home from 40 to 180, which leaves a gap of 12 between
    // them.
    screen->btnReplay = AddButton(card, "Replay", "REPLAY", {0.5f, 0}, {-70, 526}, {196, 52}, kFaint, Color::White(),
                                  on(&VornGameResult::OnClickBtnReplay))
                            ->object();
    Object* unlockReplay = nullptr;
    screen->txtNumAdsRemainCurrentSong =
        AddAdsButton(card, "UnlockAndReplay", "UNLOCK", {-70, 526}, {196, 52}, kSky, &unlockReplay,
                     on(&VornGameResult::OnClickBtnUnlockAndReplay));
    screen->btnUnlockAndReplay = unlockReplay;
    screen->btnHome = AddButton(card, "Home", "HOME", {0.5f, 0}, {110, 526}, {140, 52}, kFaint, Color::White(),
                                on(&VornGameResult::OnClickBtnHome))
                          ->object();
    // Focus goes to whichever next button is shown, and Escape goes home. The replay buttons are
    // not in the list, so Enter does not start on them.
    KeysTo(result, {ButtonOf(screen->btnNext.get()), ButtonOf(unlockNext)}, ButtonOf(screen->btnHome.get()));
    ui->gGameResult = result;
}

void BuildWeekClear(Object* root, GameUI* ui) {
    Object* weekClear = nullptr;
    Object* card = AddScreen(root, "WeekClear", {460, 560}, &weekClear);
    auto* screen = weekClear->AddComponent<VornWeekClear>();
    engine::Handle<VornWeekClear> self(screen);
    AddWord(card, "Title", "WEEK CLEAR!", 52, kGold, {0.5f, 0}, {0, 56});
    AddCaption(card, "ScoreCaption", "WEEK SCORE", {0, 112}, 300);
    screen->scoreCounter = AddCounter(card, "Score", {0, 150}, 300, 44, kGold, true, "");
    engine::Text* text = AddText(Place(card, "Result", {0.5f, 0}, {0, 226}, {420, 80}), "", 18, Color::White());
    text->lineSpacing = 1.15f;
    screen->txtResult = text;
    // The box is filled through txtResult2 and gUnlockWeek and starts hidden, so a week that opens
    // nothing new leaves this part of the card empty.
    RectTransform* unlock = Place(card, "UnlockWeek", {0.5f, 0}, {0, 352}, {420, 130});
    AddImage(unlock, ShapeSprites::RoundedPanel(16), Color(kInk.r, kInk.g, kInk.b, 0.7f), true);
    AddWord(unlock->object(), "Header", "NEW WEEK OPEN", 26, kMint, {0.5f, 0}, {0, 26});
    engine::Text* next = AddText(Place(unlock->object(), "NextWeek", {0.5f, 0}, {0, 82}, {400, 70}), "", 17,
                                 Color::White());
    screen->txtResult2 = next;
    screen->gUnlockWeek = unlock->object();
    unlock->object()->SetActive(false);
    engine::Button* carryOn = AddButton(card, "Continue", "CONTINUE", {0.5f, 0}, {0, 480}, {300, 60}, kPink,
                                     Color::White(), [self] {
                                         if (VornWeekClear* s = self.get()) s->OnClickBtnContinue();
                                     });
    // There is one way on from this screen, so Enter and Escape both press it.
    KeysTo(weekClear, {carryOn}, carryOn);
    ui->gWeekClear = weekClear;
}

void BuildEndScreens(Object* root, GameUI* ui) {
    // The order sets the layers: the week-clear screen is made last and covers the result if both
    // are up for a moment.
    BuildResult(root, ui);
    BuildGameOver(root, ui);
    BuildWeekClear(root, ui);
}
}  // namespace

// Builds the tree from back to front and returns the parts the caller needs to reach. Call it once
// per level, as each call makes a new canvas.
GameUILayout::Built GameUILayout::Build(const std::function<GameUI*(engine::Object* canvas)>& makeUi) {
    Built built;
    // Lives until the function returns, so it spans the creation of the components and the wiring
    // of their fields.
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("GameUICanvas", kSortingOrder);
    Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>()->referenceSize = {540, 960};
    // A caller can put its own kind of GameUI on the canvas, for example one that overrides
    // PlaySfx. The function must return an object and not null, because the fields are filled in
    // without a check.
    GameUI* ui = makeUi ? makeUi(root) : root->AddComponent<GameUI>();
    engine::Handle<GameUI> self(ui);
    built.ui = ui;

    // A soft dark band behind the top of the HUD, so it reads over any stage.
    RectTransform* band = Place(root, "TopShade", {0.5f, 0}, {0, 80}, {0, 160});
    // Place ties a rectangle to one point, so the anchors are spread here to cover the full width.
    // A width of 0 then means exactly as wide as the canvas, and a height of 160 centred on 80
    // covers the top 160 units.
    band->anchorMin = {0, 0};
    band->anchorMax = {1, 0};
    band->pivot = {0.5f, 0.5f};
    band->anchoredPosition = {0, 80};
    band->sizeDelta = {0, 160};
    AddImage(band, ShapeSprites::VerticalGradient(Color(0.03f, 0.01f, 0.07f, 0.78f), Color(0.03f, 0.01f, 0.07f, 0)),
             Color::White());

    // Built after the band so that the bars are drawn over the shade.
    built.timeBar = BuildTimeBar(root);
    built.healthBar = BuildHealthBar(root);

    // Covers y 103 to 153, just inside the band's 160 units, so the text keeps its dark ground.
    RectTransform* info = Place(root, "InfoLine", {0.5f, 0}, {0, 128}, {520, 50});
    engine::Text* infoText = AddText(info, "", 17, Color::White(), true);
    infoText->lineSpacing = 1.05f;
    ui->textInfo = infoText;

    RectTransform* fpsRect = Place(root, "Fps", {0, 0}, {44, 14}, {80, 18});
    engine::Text* fpsText = AddText(fpsRect, "FPS: 60", 12, Color(1, 1, 1, 0.7f), false, engine::Alignment::Left);
    built.fps = fpsRect->object()->AddComponent<FpsCounter>();
    built.fps->_fpsText = fpsText;

    // Pause: its button, and the panel it opens, which also tells the keys.
    Object* pauseScreen = nullptr;
    Object* pauseCard = AddScreen(root, "PausePanel", {420, 400}, &pauseScreen);
    AddWord(pauseCard, "Title", "PAUSED", 56, kGold, {0.5f, 0}, {0, 62});
    engine::Handle<Object> pausePanel(pauseScreen);
    engine::Button* resume = AddButton(pauseCard, "Resume", "RESUME", {0.5f, 0}, {0, 150}, {240, 58}, kPink,
                                       Color::White(), [self, pausePanel] {
                                           if (GameUI* u = UiOf(self)) u->OnPauseScreenPlayButtonClick(pausePanel.get());
                                       });
    AddButton(pauseCard, "Exit", "EXIT", {0.5f, 0}, {0, 226}, {240, 50}, Color(1, 1, 1, 0.14f), Color::White(),
              [self] {
                  if (GameUI* u = UiOf(self)) u->OnPauseScreenExitButtonClick();
              });
    RectTransform* keysRect = Place(pauseCard, "Keys", {0.5f, 0}, {0, 330}, {390, 96});
    engine::Text* keys = AddText(keysRect, "", 16, Color(1, 1, 1, 0.8f));
    keys->lineSpacing = 1.2f;
    keys->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    // The component writes the lane keys into the text and gets the fixed lines separately,
    // through after.
    auto* keysText = keysRect->object()->AddComponent<LaneKeysText>();
    keysText->text = keys;
    keysText->after = std::string("Esc pauses and resumes  \u00b7  Enter presses\n") + KeyHints::kNoteDelay;
    // Resume is both the main button and the way back: the Escape that pauses play through
    // GameUI::OnBack resumes it while this panel is up. Exit has to be pressed itself.
    KeysTo(pauseScreen, {resume}, resume);
    built.pausePanel = pauseScreen;

    // A 48-unit button centred 36 units from the right and top edges keeps a margin of 12 on both
    // sides.
    RectTransform* pause = Place(root, "PauseButton", {1, 0}, {-36, 36}, {48, 48});
    engine::Image* pauseDisc = AddImage(pause, ShapeSprites::Disc(96), Color(kInk.r, kInk.g, kInk.b, 0.8f));
    pauseDisc->raycastTarget = true;
    auto* pauseButton = pause->object()->AddComponent<engine::Button>();
    pauseButton->targetGraphic = pauseDisc;
    // GameUI is told which panel to open; it remembers it for HidePausePanel.
    pauseButton->onClick.AddSceneListener([self, pausePanel] {
        if (GameUI* u = UiOf(self)) u->OnPauseButtonClick(pausePanel.get());
    });
    // The two strokes of the pause sign, 7 wide with a gap of 7 between them. They let touches
    // through, so a press on them still reaches the disc.
    for (float x : {-7.0f, 7.0f}) AddImage(Place(pause->object(), "Bar", {0.5f, 0.5f}, {x, 0}, {7, 20}), ShapeSprites::RoundedPanel(3), Color::White(), true);
    built.pauseButton = pause->object();
    ui->gButtonPause = pauseButton;

    // The list takes the objects that carry MusicTimeBar and HealthBar themselves, because
    // RefreshHudVisibility looks for those components there to apply the settings. The frame
    // counter is left out, so openings and end screens do not switch it off.
    ui->listStartGame = {built.timeBar->object(), built.healthBar->object(), info->object(), pause->object()};

    // The countdown: 3, 2, 1, then the go, one picture each.
    RectTransform* countDown = RectTransform::Create("StartGameCountDown", root);
    countDown->Stretch();
    // The index is the number shown, with the go at 0. GameUI::CountDown walks from element 3 down
    // to 0, so the pictures must be added in this order.
    const char* words[] = {"GO!", "1", "2", "3"};
    const Color colors[] = {kGold, kSky, kPink, kGold};
    for (int i = 0; i < 4; ++i) {
        // The go has more characters than a digit and is drawn smaller, at 150 against 190.
        engine::Image* image = AddWord(countDown->object(), std::string("CountDown") + std::to_string(i), words[i],
                                       i == 0 ? 150 : 190, colors[i], {0.5f, 0.42f}, {0, 0});
        image->object()->SetActive(false);
        ui->listCountDown.emplace_back(image->object());
    }
    countDown->object()->SetActive(false);
    ui->gStartGameCountDown = countDown->object();

    // The bottom corners' buttons stand above the banner when one is up.
    RectTransform* aboveBanner = RectTransform::Create("AboveBanner", root);
    aboveBanner->Stretch();
    // An empty strip with no height on the bottom edge. Its BannerArea gets aboveBanner to
    // reposition, and the skip buttons are children of that rectangle, so they move with it.
    RectTransform* bannerRoom = RectTransform::Create("BannerRoom", root);
    bannerRoom->anchorMin = {0, 1};
    bannerRoom->anchorMax = {1, 1};
    bannerRoom->pivot = {0.5f, 1};
    bannerRoom->anchoredPosition = {0, 0};
    bannerRoom->sizeDelta = {0, 0};
    bannerRoom->object()->AddComponent<BannerArea>()->listReposition.emplace_back(aboveBanner);
    engine::Button* skip = AddButton(aboveBanner->object(), "SkipAnimation", "SKIP  >", {1, 1}, {-78, -48}, {124, 46},
                                     Color(kInk.r, kInk.g, kInk.b, 0.85f), Color::White(), [] {
                                         if (GameController* level = Level()) level->SkipAnimation();
                                     });
    // Hidden until GameUI::StartAnimation shows it. Its visibility also decides what Escape does,
    // so it must not be left on during play.
    skip->object()->SetActive(false);
    ui->gButtonSkip = skip->object();
    engine::Button* skipTutorial = AddButton(aboveBanner->object(), "SkipTutorial", "SKIP TUTORIAL", {0, 1}, {98, -48}, {172, 46},
                                             Color(kInk.r, kInk.g, kInk.b, 0.85f), kGold, [] {
                                                 // Past the tutorial, as if it were played: on to the first week.
                                                 if (GameController* level = Level()) level->NextLevel();
                                             });
    // GameUI::Start decides whether this button is shown.
    skipTutorial->object()->SetActive(false);
    ui->gButtonSkipTutorial = skipTutorial->object();

    // The offers and end screens come last so that they cover the HUD, the countdown and the skip
    // buttons, and their dimming catches touches meant for those.
    BuildRevivalOffers(root, ui);
    BuildEndScreens(root, ui);
    return built;
}
