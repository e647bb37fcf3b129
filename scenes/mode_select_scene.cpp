/*
 * Builds the mode list screen: a difficulty picker above a column of mode cards, with the week
 * browser, the looks panel and a warning popup layered over them. One ModeSelectController sits on
 * the canvas root; the builders create the widgets, and the setup function stores the parts the
 * controller needs in its fields. Cards and the home, back and play buttons call that controller,
 * while the arrow buttons call the week or difficulty component directly. Creation order matters,
 * because later siblings are drawn over earlier ones.
 */
#include "foundation/network_connection_status.h"
#include "scenes/mode_select_scene.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/session/something_went_wrong.h"
#include "foundation/session/song_data.h"
#include "modes/lumbo/lumbo_mode_locker.h"
#include "modes/node_up/node_up_mode_locker.h"
#include "modes/shotting_game/shotting_game_mode_locker.h"
#include "modes/two_dravik/two_dravik_mode_locker.h"
#include "music/bpm_tick.h"
#include "progress/challenge_mode_locker.h"
#include "progress/high_score.h"
#include "scenes/boost_bar.h"
#include "scenes/looks_panel.h"
#include "scenes/start_up.h"
#include "services/banner_ads.h"
#include "ui/button_controller.h"
#include "ui/canvas_helper.h"
#include "ui/character_select.h"
#include "ui/character_select_cell.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/toast_holder.h"
#include "ui/mode_select_controller.h"
#include "ui/select_mode.h"
#include "ui/week_select.h"

using engine::Color;
using engine::Object;
using engine::Vec2;

namespace scenes {

namespace {

// Selects the locker component a card receives; None leaves it with neither locker nor padlock.
enum class Lock { None, NoteUp, TwoPlayer, BallHop, Shooting, Challenge };

struct ModeCard {
    const char* name;
    const char* title;
    const char* subtitle;
    Color color;
    // Called on the scene's one controller. It also identifies the event card, which is left out
    // when no event is listed.
    void (ModeSelectController::*handler)();
    Lock lock;
};

// A padlock drawn from a ring and a rounded body.
Object* Padlock(Object* parent) {
    engine::RectTransform* icon = ScreenStyle::Place(parent, "Lock", {1, 0.5f}, {-44, 0}, {40, 48});
    auto* shackle = ScreenStyle::Place(icon->object(), "Shackle", {0.5f, 0}, {0, 14}, {28, 28})->object()->AddComponent<engine::Image>();
    shackle->SetSprite(ShapeSprites::Ring(64, 12));
    // Neither part of the padlock catches taps, so a press on it still reaches the card.
    shackle->raycastTarget = false;
    // Added after the ring to cover its lower edge: in the 48-high icon the ring spans 0 to 28
    // from the top and the body 20 to 48, an overlap of 8.
    engine::RectTransform* body = ScreenStyle::Place(icon->object(), "Body", {0.5f, 1}, {0, -14}, {40, 28});
    ScreenStyle::Panel(body->object(), ScreenStyle::kGold, 8)->raycastTarget = false;
    return icon->object();
}

// Adds the locker that matches the lock, then gives it a padlock and the shared warning popup.
// Every value except None needs a case here, since one without would leave locker null at the
// field writes below.
void AddLocker(Object* card, Lock lock, SomethingWentWrong* warning) {
    ModeLocker* locker = nullptr;
    switch (lock) {
        case Lock::None: return;
        case Lock::NoteUp: locker = card->AddComponent<NodeUpModeLocker>(); break;
        case Lock::TwoPlayer: locker = card->AddComponent<TwoDravikModeLocker>(); break;
        case Lock::BallHop: locker = card->AddComponent<LumboModeLocker>(); break;
        case Lock::Shooting: locker = card->AddComponent<ShottingGameModeLocker>(); break;
        case Lock::Challenge: locker = card->AddComponent<ChallengeModeLocker>(); break;
    }
    // Both fields are set after AddComponent returns, so a locker cannot count on them in code
    // that runs while it is being added.
    locker->lockIcon = Padlock(card);
    locker->modeWarning = warning;
}

// Makes one card centred across the parent at height y, measured down from the top, and returns
// its button so the caller can attach a lock and choose the first focus.
engine::Button* Card(Object* parent, const ModeCard& m, float y, ModeSelectController* controller) {
    engine::RectTransform* rt = ScreenStyle::Place(parent, m.name, {0.5f, 0}, {0, y}, {470, 78});
    auto* face = ScreenStyle::Panel(rt->object(), m.color, 22);
    auto* button = rt->object()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->colors.normal = Color(0.86f, 0.86f, 0.86f, 1);
    // Highlighted and selected share one tint, so a card reached with the keys looks the same as
    // one under the pointer.
    button->colors.highlighted = button->colors.selected = Color::White();
    rt->object()->AddComponent<ButtonController>();
    // Copied out because the listener runs after this call has ended; capturing m would leave it a
    // reference into the caller's local table, which is gone once setup returns.
    auto handler = m.handler;
    button->onClick.AddSceneListener([controller, handler] { (controller->*handler)(); });

    engine::RectTransform* title = ScreenStyle::Place(rt->object(), "Title", {0, 0.5f}, {225, -12}, {400, 34});
    ScreenStyle::FillLabel(title->object(), m.title, 27, Color::White(), true)->alignment = engine::Alignment::Left;
    engine::RectTransform* sub = ScreenStyle::Place(rt->object(), "Subtitle", {0, 0.5f}, {225, 18}, {400, 26});
    ScreenStyle::FillLabel(sub->object(), m.subtitle, 17, Color(1, 1, 1, 0.8f))->alignment = engine::Alignment::Left;
    return button;
}

SelectMode* DifficultyPicker(Object* root) {
    engine::RectTransform* label = ScreenStyle::Place(root, "DifficultyLabel", {0.5f, 0}, {0, 128}, {300, 26});
    ScreenStyle::FillLabel(label->object(), "DIFFICULTY", 18, Color(1, 1, 1, 0.6f), true);
    engine::RectTransform* row = ScreenStyle::Place(root, "Difficulty", {0.5f, 0}, {0, 172}, {330, 56});
    ScreenStyle::Panel(row->object(), ScreenStyle::kInk, 28)->raycastTarget = false;
    auto* picker = row->object()->AddComponent<SelectMode>();
    const char* names[] = {"EASY", "NORMAL", "HARD"};
    const Color colors[] = {ScreenStyle::kMint, ScreenStyle::kGold, ScreenStyle::kPink};
    for (int i = 0; i < 3; ++i) {
        // The three markers share one spot, so only one can be readable at a time. At 190 wide in
        // the 330 row a marker covers 70 to 260; the arrows end at 56 and start at 274, leaving 14
        // units free on each side.
        engine::RectTransform* marker = ScreenStyle::Place(row->object(), names[i], {0.5f, 0.5f}, {0, 0}, {190, 50});
        ScreenStyle::FillLabel(marker->object(), names[i], 27, colors[i], true);
        // List positions follow names: 0 is EASY, 1 NORMAL, 2 HARD. The same index picks the
        // colour, so both arrays and the loop count have to change together.
        picker->listDifficultMode.emplace_back(marker->object());
    }
    engine::Button* prev = ScreenStyle::PillButton(row->object(), "Previous", {0, 0.5f}, {30, 0}, {52, 46}, "<", ScreenStyle::kViolet, 26);
    engine::Button* next = ScreenStyle::PillButton(row->object(), "Next", {1, 0.5f}, {-30, 0}, {52, 46}, ">", ScreenStyle::kViolet, 26);
    prev->object()->AddComponent<ButtonController>();
    next->object()->AddComponent<ButtonController>();
    prev->onClick.AddSceneListener([picker] { picker->PreviousMode(); });
    next->onClick.AddSceneListener([picker] { picker->NextMode(); });
    return picker;
}

// Builds the full-screen story browser and returns it hidden. WeekSelect gets pointers to the
// parts it works on, while going back, starting a week and trying a locked one go through the
// controller.
WeekSelect* WeekBrowser(Object* root, ModeSelectController* controller) {
    engine::RectTransform* panel = engine::RectTransform::Create("WeekSelect", root);
    panel->Stretch();
    ScreenStyle::Backdrop(panel->object());
    // Swallows taps meant for the list underneath.
    panel->object()->GetComponentInChildren<engine::Image>()->raycastTarget = true;
    auto* weeks = panel->object()->AddComponent<WeekSelect>();
    weeks->bPMTick = panel->object()->AddComponent<BPMTick>();

    engine::Button* back = ScreenStyle::PillButton(panel->object(), "Back", {0, 0}, {70, 60}, {112, 52}, "BACK", ScreenStyle::kViolet, 22);
    back->object()->AddComponent<ButtonController>();
    back->onClick.AddSceneListener([controller] { controller->CloseWeekSelect(); });
    engine::RectTransform* head = ScreenStyle::Place(panel->object(), "Heading", {0.5f, 0}, {0, 60}, {260, 30});
    ScreenStyle::FillLabel(head->object(), "STORY MODE", 20, Color(1, 1, 1, 0.6f), true);
    engine::RectTransform* title = ScreenStyle::Place(panel->object(), "WeekTitle", {0.5f, 0}, {0, 112}, {500, 50});
    weeks->currentWeek = ScreenStyle::FillLabel(title->object(), "", 36, ScreenStyle::kGold, true);

    engine::RectTransform* holder = ScreenStyle::Place(panel->object(), "WeekItemHolder", {0.5f, 0}, {0, 396}, {540, 500});
    weeks->tWeekItemHolder = holder->object();

    // Lies over the item holder: the banner spans 158 to 442 from the top, the holder 146 to 646.
    // Added later, it is drawn in front and would cover the items if it did not start inactive.
    engine::RectTransform* banner = ScreenStyle::Place(panel->object(), "BannerSlot", {0.5f, 0}, {0, 300}, {470, 284});
    ScreenStyle::Panel(banner->object(), ScreenStyle::kInk, 26);
    ScreenStyle::Label(banner->object(), "Text", "MORE WEEKS ARE COMING", 26, ScreenStyle::kSky, engine::Alignment::Center, true);
    weeks->bannerAds = banner->object()->AddComponent<BannerAds>();
    banner->object()->SetActive(false);

    engine::Button* prev = ScreenStyle::PillButton(panel->object(), "PrevWeek", {0, 0}, {30, 300}, {52, 96}, "<", ScreenStyle::kViolet, 30);
    engine::Button* next = ScreenStyle::PillButton(panel->object(), "NextWeek", {1, 0}, {-30, 300}, {52, 96}, ">", ScreenStyle::kViolet, 30);
    prev->object()->AddComponent<ButtonController>();
    next->object()->AddComponent<ButtonController>();
    prev->onClick.AddSceneListener([weeks] { weeks->PrevWeek(); });
    next->onClick.AddSceneListener([weeks] { weeks->NextWeek(); });
    weeks->gPrevWeek = prev->object();
    weeks->gNextWeek = next->object();

    engine::RectTransform* boosts = ScreenStyle::Place(panel->object(), "BoostHeading", {0.5f, 0}, {0, 548}, {470, 24});
    ScreenStyle::FillLabel(boosts->object(), "BOOST THE FIRST SONG  ·  ONE AD EACH", 16, Color(1, 1, 1, 0.6f), true);
    BuildBoostBar(panel->object(), {0, 598});

    engine::RectTransform* score = ScreenStyle::Place(panel->object(), "HighScore", {0.5f, 0}, {0, 680}, {400, 32});
    ScreenStyle::Label(score->object(), "Text", "", 22, ScreenStyle::kSky, engine::Alignment::Center, true);
    weeks->highScore = score->object()->AddComponent<HighScore>();

    engine::Button* start = ScreenStyle::PillButton(panel->object(), "StartGame", {0.5f, 0}, {0, 780}, {320, 88}, "PLAY WEEK",
                                                  ScreenStyle::kPink, 34);
    start->object()->AddComponent<ButtonController>();
    start->onClick.AddSceneListener([controller] { controller->OnClickStartStoryMode(); });
    weeks->gStartGame = start->object();

    // Shares its place with the play button, which spans 736 to 824 from the top while this box
    // spans 705 to 875. The box is also wider and drawn later, so it hides the button completely;
    // the two are alternatives, not a pair to show together.
    engine::RectTransform* lock = ScreenStyle::Place(panel->object(), "LockWeek", {0.5f, 0}, {0, 790}, {470, 170});
    ScreenStyle::Panel(lock->object(), ScreenStyle::kInk, 24)->raycastTarget = false;
    engine::RectTransform* lockText = ScreenStyle::Place(lock->object(), "Text", {0.5f, 0}, {0, 38}, {440, 60});
    ScreenStyle::FillLabel(lockText->object(), "<color=#FFD24A>LOCKED</color>\nClear the week before it to open this one", 20,
                         Color::White());
    engine::Button* tryWeek = ScreenStyle::PillButton(lock->object(), "TryWeek", {0.5f, 1}, {0, -46}, {330, 60},
                                                    "TRY ONCE FOR AN AD", ScreenStyle::kGold, 22);
    tryWeek->object()->AddComponent<ButtonController>();
    tryWeek->onClick.AddSceneListener([controller] { controller->OnClickTryWeekWithAds(); });
    weeks->gLockWeek = lock->object();

    engine::RectTransform* hint = ScreenStyle::Place(panel->object(), "Hint", {0.5f, 1}, {0, -30}, {520, 26});
    ScreenStyle::FillLabel(hint->object(), "Left and right change the week  ·  Enter plays  ·  Esc goes back", 16,
                         Color(1, 1, 1, 0.45f));
    // Its keys are the controller's (the arrows change the week); the focus shows what Enter plays.
    engine::Panel::Add(panel->object(), {start, tryWeek});
    panel->object()->SetActive(false);
    return weeks;
}

}  // namespace

// Builds the scene from back to front. The controller is added early because many listeners
// capture it, and its fields are filled in as the parts are made, so code that runs inside its
// AddComponent cannot use them yet.
void SetupModeSelectScene() {
    CreateLongLivedServices();
    Object::Create("NetworkConnectionStatus")->AddComponent<NetworkConnectionStatus>();

    engine::Canvas* canvas = engine::Canvas::Create("ModeSelectCanvas");
    Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    root->AddComponent<CanvasHelper>();
    ScreenStyle::Backdrop(root);
    auto* controller = root->AddComponent<ModeSelectController>();

    engine::Button* home = ScreenStyle::PillButton(root, "Home", {0, 0}, {70, 60}, {112, 52}, "HOME", ScreenStyle::kViolet, 22);
    home->object()->AddComponent<ButtonController>();
    home->onClick.AddSceneListener([controller] { controller->OnClickHome(); });
    engine::RectTransform* title = ScreenStyle::Place(root, "Title", {0.5f, 0}, {0, 60}, {260, 50});
    ScreenStyle::FillLabel(title->object(), "MODES", 34, ScreenStyle::kGold, true);
    engine::Button* looksButton = ScreenStyle::PillButton(root, "CharacterButton", {1, 0}, {-70, 60}, {112, 52}, "LOOKS",
                                                        ScreenStyle::kViolet, 22);
    looksButton->object()->AddComponent<ButtonController>();
    controller->gCharacterButton = looksButton->object();

    controller->selectMode = DifficultyPicker(root);

    SomethingWentWrong* warning = nullptr;
    {
        // Made first so the cards' locks can point at it; it is moved on top below.
        warning = SomethingWentWrong::Create(root);
    }
    // Table order is screen order, and the first card built also takes the first focus.
    const ModeCard cards[] = {
        {"StoryMode", "STORY MODE", "Battle through the weeks", ScreenStyle::kPink, &ModeSelectController::OnClickStoryMode, Lock::None},
        {"StoryModeNoteUp", "STORY: RISING NOTES", "The weeks again, notes flying up", ScreenStyle::kViolet,
         &ModeSelectController::OnClickStoryModeNoteUp, Lock::NoteUp},
        {"FreePlay", "FREE PLAY", "Any song you have opened", Color::FromRGBA8(58, 150, 214), &ModeSelectController::OnClickFreePlay, Lock::None},
        {"TwoPlayer", "2 PLAYER DUEL", "Two players, one screen", Color::FromRGBA8(230, 120, 60),
         &ModeSelectController::OnClickFreePlayTwoDravik, Lock::TwoPlayer},
        {"BallHop", "BALL HOP", "Hop the ball on the beat", Color::FromRGBA8(40, 170, 140), &ModeSelectController::OnClickFreePlayLumbo,
         Lock::BallHop},
        {"Shooting", "SHOOTING", "Aim in rhythm", Color::FromRGBA8(200, 70, 90), &ModeSelectController::OnClickFreePlayShottingGame,
         Lock::Shooting},
        {"Challenge", "CHALLENGE", "A road of goals to beat", Color::FromRGBA8(150, 110, 40), &ModeSelectController::OnChallengeMenuClicked,
         Lock::Challenge},
        {"Event", "EVENT", "Limited weeks, looks to win", Color::FromRGBA8(220, 80, 170), &ModeSelectController::OnClickEventMode,
         Lock::None},
    };
    // The event card opens the first event on offer; with none there is no card.
    const std::vector<std::string> events = SongData::ListedEventIds();
    // The id doubles as the scene name under which RegisterAll registers the event. With no
    // events, eventScene keeps the value it had.
    if (!events.empty()) controller->eventScene = events.front();
    float y = 268;
    engine::Button* first = nullptr;
    for (const ModeCard& card : cards) {
        // Skipping before y advances means the missing card leaves no gap. The test is on the
        // handler, so a second card with the same handler would disappear too.
        if (card.handler == &ModeSelectController::OnClickEventMode && events.empty()) continue;
        engine::Button* b = Card(root, card, y, controller);
        AddLocker(b->object(), card.lock, warning);
        if (!first) first = b;
        // A step of 84 leaves 6 units between cards 78 high. With all eight built, the last is
        // centred at 268 + 7 * 84 = 856.
        y += 84;
    }
    engine::RectTransform* hint = ScreenStyle::Place(root, "Hint", {0.5f, 1}, {0, -30}, {520, 26});
    ScreenStyle::FillLabel(hint->object(), "Arrow keys and Enter choose  ·  Esc goes home", 16, Color(1, 1, 1, 0.45f));

    controller->weekSelect = WeekBrowser(root, controller);
    const LooksPanel looks = BuildLooksPanel(root);
    // Captured by value, since the local looks ends with this function; the copy holds the same
    // pointers. The panel is activated before its chooser opens, and front() requires at least one
    // chooser.
    looksButton->onClick.AddSceneListener([looks] {
        looks.panel->SetActive(true);
        looks.choosers.front()->Open();
    });
    controller->backClosesPanels.push_back({looks.panel, [looks] { looks.Close(); }});
    // Escape stays the controller's, which closes the panels in its own order.
    engine::Panel::Add(root, {first});
    engine::Panel* looksKeys = engine::Panel::Add(looks.panel, {});
    // The open chooser's way to take what it shows, else the pick in use (the arrows move on from it).
    looksKeys->findMainButton = [looks]() -> engine::Selectable* {
        // Searches in tab order and passes over choosers that are hidden, so the open one decides
        // the result.
        for (CharacterSelect* chooser : looks.choosers) {
            if (!chooser || !chooser->object()->activeInHierarchy()) continue;
            // The first visible button wins, in the order use, unlock by ad, unlock by coin. If
            // both unlock buttons show, the ad one is returned.
            for (const engine::Handle<Object>& b : {chooser->gButtonUse, chooser->gButtonUnlockAds, chooser->gButtonUnlockCoin})
                if (b && b->activeInHierarchy()) return b->GetComponent<engine::Button>();
            // With no such button visible, the result is the cell whose in-use marker is switched
            // on. Children without a cell component or a marker are passed over.
            if (Object* cells = chooser->tParentIcon.get())
                for (Object* cell : cells->children())
                    if (auto* c = cell->GetComponent<CharacterSelectCell>(); c && c->gInUse && c->gInUse->activeSelf())
                        return cell->GetComponent<engine::Button>();
        }
        // Reached when no chooser is open, or when the open one has neither a visible button nor a
        // marked cell.
        return nullptr;
    };
    // The week browser and the looks panel joined root after the warning, so without this move
    // they would be drawn over it.
    warning->object()->SetAsLastSibling();
    controller->backClosesPanels.push_back({warning->object(), nullptr});
    ToastHolder::Create();
    // Never null here, because the event card is the only one the loop can skip.
    controller->firstButton = first;
}

}  // namespace scenes
