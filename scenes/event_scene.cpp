/*
 * Builds the screen of one limited event: a scrolling list of week and reward rows, a NEXT button
 * and a popup for rewards received. The event's data is settled first, in the session's
 * LevelController or in one created here, and then the widgets are made and handed to
 * EventController through its fields. Rows are not filled here: the controller receives one hidden
 * template per kind, with its parts already linked to a WeekEventItem. RewardRow builds both the
 * reward template and the row inside the popup, so a change to it shows in both places.
 */
#include "scenes/event_scene.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "foundation/session/level_controller.h"
#include "foundation/session/song_data.h"
#include "progress/event_controller.h"
#include "progress/week_event_item.h"
#include "scenes/start_up.h"
#include "ui/button_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/shape_sprites.h"
#include "ui/kit/toast_holder.h"

using engine::Color;
using engine::Object;

namespace scenes {

namespace {

// The list's column is 510 wide with 20 of padding on each side, which leaves exactly this width
// for a row.
constexpr float kRowWidth = 470;
constexpr float kWeekRowHeight = 150;
constexpr float kRewardRowHeight = 128;
// Track lines start at 62 and step by 26, giving 62, 88 and 114. A fourth, at 140, would run out
// of the 150-high week row.
constexpr int kTrackLines = 3;

// Makes an empty label at a fixed spot. The text is left blank because the template's owner fills
// it in per row.
engine::Text* Line(Object* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 at, engine::Vec2 size,
                   int fontSize, Color color, engine::Alignment alignment, bool bold = false) {
    engine::RectTransform* rt = ScreenStyle::Place(parent, name, anchor, at, size);
    engine::Text* text = ScreenStyle::FillLabel(rt->object(), "", fontSize, color, bold);
    text->alignment = alignment;
    return text;
}

// The marks every row has: a gold ring round the row in play, a tick for what
// is behind, an arrow down to the next row.
// The row's face over its glow; returns the face.
engine::Image* AddFace(WeekEventItem* item, Color color) {
    // The glow is created before the face so that the face lies over it; only the rim outside the
    // face can be seen.
    engine::RectTransform* glow = engine::RectTransform::Create("Glow", item->object());
    // Negative insets push the glow 6 units past the row on each side, and that rim is the ring.
    glow->Stretch(-6, -6, -6, -6);
    ScreenStyle::Panel(glow->object(), ScreenStyle::kGold, 26)->raycastTarget = false;
    item->gGlow = glow->object();
    engine::RectTransform* face = engine::RectTransform::Create("Face", item->object());
    face->Stretch();
    // The face keeps its pointer setting, since callers differ: the week row turns hits off, the
    // reward row uses the face as its button's target.
    return ScreenStyle::Panel(face->object(), color, 22);
}

// Takes the row's height because the arrow hangs below the row: at 158 for a week row and 136 for
// a reward row, inside the 30-unit gap the list leaves between rows.
void AddMarks(WeekEventItem* item, float height) {
    Object* row = item->object();
    engine::RectTransform* done = ScreenStyle::Place(row, "Finished", {1, 0}, {-56, 26}, {100, 28});
    ScreenStyle::Panel(done->object(), ScreenStyle::kMint, 12)->raycastTarget = false;
    ScreenStyle::Label(done->object(), "Text", "DONE", 16, ScreenStyle::kInk, engine::Alignment::Center, true);
    item->gFinished = done->object();
    engine::RectTransform* next = ScreenStyle::Place(row, "ToNext", {0.5f, 0}, {0, height + 8}, {26, 18});
    auto* arrow = next->object()->AddComponent<engine::Image>();
    arrow->SetSprite(ShapeSprites::DownArrow(32));
    arrow->color = Color(1, 1, 1, 0.6f);
    arrow->raycastTarget = false;
    item->gNext = next->object();
}

// Builds the week row and links each part to its item, so whoever holds the item can fill it
// without searching for children by name. Returned hidden.
WeekEventItem* WeekRowTemplate(Object* parent) {
    engine::RectTransform* rt = ScreenStyle::Place(parent, "WeekItem", {0.5f, 0}, {0, 0}, {kRowWidth, kWeekRowHeight});
    auto* item = rt->object()->AddComponent<WeekEventItem>();
    item->type = WeekEventItemType::week;
    AddFace(item, ScreenStyle::kInk)->raycastTarget = false;
    item->txtName = Line(rt->object(), "Name", {0, 0}, {170, 28}, {310, 34}, 26, ScreenStyle::kGold, engine::Alignment::Left, true);
    item->txtHardMode = Line(rt->object(), "HardMode", {1, 0}, {-76, 60}, {130, 26}, 18, ScreenStyle::kSky,
                             engine::Alignment::Right, true);
    // The labels are stored in order from top to bottom, so index i of the list is the i-th line
    // on the row.
    for (int i = 0; i < kTrackLines; ++i)
        item->listTxtTrackName.emplace_back(Line(rt->object(), "Track" + std::to_string(i), {0, 0},
                                                 {170, 62.0f + 26.0f * i}, {310, 24}, 18, Color::White(),
                                                 engine::Alignment::Left));
    AddMarks(item, kWeekRowHeight);
    rt->object()->SetActive(false);
    return item;
}

// A row of reward icons, each with its kind under it.
WeekEventItem* RewardRow(Object* parent, const std::string& name) {
    // Unlike the week row, this one is returned active, because the popup shows it directly. The
    // template use has to hide it itself.
    engine::RectTransform* rt = ScreenStyle::Place(parent, name, {0.5f, 0}, {0, 0}, {kRowWidth, kRewardRowHeight});
    auto* item = rt->object()->AddComponent<WeekEventItem>();
    item->type = WeekEventItemType::reward;
    engine::Image* face = AddFace(item, Color::FromRGBA8(52, 38, 96));
    auto* button = rt->object()->AddComponent<engine::Button>();
    // The button reacts through the face, so the face must go on receiving pointer hits.
    button->targetGraphic = face;
    rt->object()->AddComponent<ButtonController>();
    item->button = button;
    engine::RectTransform* holder = ScreenStyle::Place(rt->object(), "RewardHolder", {0, 0.5f}, {20, 0}, {340, 112});
    // With the pivot at the left middle, the holder starts 20 units from the row's left edge and
    // extends to the right, instead of being centred on that point.
    holder->pivot = {0, 0.5f};
    auto* row = holder->object()->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 14;
    row->padding = {0, 6, 0, 6};
    item->tRewardHolder = holder->object();
    // The pattern for one reward, an icon with its caption below. It lives inside the holder but
    // is hidden, so the pattern itself is not seen among the rewards.
    engine::RectTransform* prefab = ScreenStyle::Place(holder->object(), "RewardItem", {0, 0}, {0, 0}, {96, 100});
    engine::RectTransform* icon = ScreenStyle::Place(prefab->object(), "Icon", {0.5f, 0}, {0, 36}, {68, 68});
    auto* image = icon->object()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    Line(prefab->object(), "Text", {0.5f, 0}, {0, 86}, {96, 20}, 14, ScreenStyle::kGold, engine::Alignment::Center, true);
    prefab->object()->SetActive(false);
    item->gPrefabRewardItem = prefab->object();
    AddMarks(item, kRewardRowHeight);
    return item;
}

}  // namespace

// Ensures the event's data is in place before the controller is added. The event can still be null
// here, when its catalogue could not be loaded, and the screen is built all the same.
void SetupEventScene(const std::string& eventId) {
    CreateLongLivedServices();
    LevelController* session = LevelController::ins.get();
    // Back from one of its levels the session still holds it.
    std::shared_ptr<SongData> event = session ? session->eventSongData : nullptr;
    // The held event is reused when its id matches, which keeps the same object and avoids another
    // load. With no event held, or a different one, the catalogue is read again.
    if (!event || event->eventData.eventId != eventId) event = SongData::LoadEvent(eventId);
    if (session) {
        // Assigned even when null, so a failed load does not leave the previous event in the
        // session.
        session->eventSongData = event;
    } else if (event) {
        // The session made just now wakes with the scene: a copy of it brings the event to it then.
        Object::Create("EventSession")->AddComponent<LevelController>()->eventSongData = event;
    }

    engine::Canvas* canvas = engine::Canvas::Create("EventCanvas");
    Object* root = canvas->object();
    root->AddComponent<CanvasScaleMatchModifier>();
    ScreenStyle::Backdrop(root);
    auto* controller = root->AddComponent<EventController>();

    engine::Button* quit = ScreenStyle::PillButton(root, "Quit", {0, 0}, {70, 60}, {112, 52}, "QUIT", ScreenStyle::kViolet, 22);
    quit->object()->AddComponent<ButtonController>();
    controller->btnQuit = quit;
    engine::RectTransform* heading = ScreenStyle::Place(root, "Heading", {0.5f, 0}, {0, 46}, {260, 26});
    ScreenStyle::FillLabel(heading->object(), "EVENT", 18, Color(1, 1, 1, 0.6f), true);
    engine::RectTransform* title = ScreenStyle::Place(root, "Title", {0.5f, 0}, {0, 84}, {300, 44});
    // Left empty here and handed over for the controller to fill with the event's name.
    controller->txtName = ScreenStyle::FillLabel(title->object(), "", 32, ScreenStyle::kGold, true);

    // The list: a column of rows that scrolls.
    engine::RectTransform* view = ScreenStyle::Place(root, "List", {0.5f, 0}, {0, 460}, {510, 650});
    // Cuts off rows that scroll past the list's edges, so they do not run over the title or the
    // NEXT button.
    view->object()->AddComponent<engine::RectMask>();
    // Invisible, but unlike the decorative panels it keeps its pointer hits, so the area between
    // the rows can be dragged as well.
    view->object()->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0);
    auto* scroll = view->object()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = engine::RectTransform::Create("Content", view->object());
    // Anchors and pivot all sit at the top left, so the content grows downwards and its first row
    // stays at the top.
    content->anchorMin = content->anchorMax = content->pivot = {0, 0};
    // Starts at the same size as the view; fitContent below lets the column follow its rows.
    content->sizeDelta = {510, 650};
    auto* column = content->object()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 30;
    column->padding = {20, 12, 20, 24};
    column->fitContent = true;
    scroll->content = content;
    // Despite the field's name, this is the scroll view, not a bar.
    controller->scrollbar = scroll;
    controller->tListHolder = content->object();

    // The row templates stay hidden outside the list.
    engine::RectTransform* templates = engine::RectTransform::Create("Templates", root);
    controller->gWeekItem = WeekRowTemplate(templates->object());
    WeekEventItem* rewardTemplate = RewardRow(templates->object(), "RewardItem");
    rewardTemplate->object()->SetActive(false);
    controller->gRewardItem = rewardTemplate;
    // The parent is hidden too, so nothing under it shows even if a template is switched on.
    templates->object()->SetActive(false);

    engine::Button* next = ScreenStyle::PillButton(root, "Next", {0.5f, 1}, {0, -116}, {320, 80}, "NEXT", ScreenStyle::kPink, 34);
    next->object()->AddComponent<ButtonController>();
    controller->btnNext = next;

    // The reward popup over everything: a shade, a title and the rewards.
    engine::RectTransform* popup = engine::RectTransform::Create("RewardReceive", root);
    // Covers the whole screen and is created after the list and buttons, so it lies over them.
    popup->Stretch();
    popup->object()->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.7f);
    engine::RectTransform* card = ScreenStyle::Place(popup->object(), "Card", {0.5f, 0.5f}, {0, 0}, {500, 300});
    ScreenStyle::Panel(card->object(), ScreenStyle::kInk, 26)->raycastTarget = false;
    engine::RectTransform* won = ScreenStyle::Place(card->object(), "Title", {0.5f, 0}, {0, 50}, {440, 44});
    ScreenStyle::FillLabel(won->object(), "REWARD RECEIVED", 32, ScreenStyle::kGold, true);
    WeekEventItem* rewards = RewardRow(card->object(), "Rewards");
    // RewardRow places its row at offset zero; this moves it down the card, below the title at 50.
    engine::RectTransform::Of(rewards->object())->anchoredPosition = {0, 180};
    // The popup shows and hides as a whole; its row only lends it the icons and marks.
    auto* received = popup->object()->AddComponent<WeekEventItem>();
    received->type = WeekEventItemType::reward;
    // The holder and the icon pattern must come from the same row, since the pattern is a child of
    // that holder.
    received->tRewardHolder = rewards->tRewardHolder;
    received->gPrefabRewardItem = rewards->gPrefabRewardItem;
    received->gNext = rewards->gNext;
    // The popup's item is not given these two marks, so nothing would switch them through it. They
    // are turned off once, here.
    rewards->gGlow->SetActive(false);
    rewards->gFinished->SetActive(false);
    controller->gRewardReceive = received;
    popup->object()->SetActive(false);

    // NEXT is listed before QUIT, and the order matters wherever the panel goes by position.
    engine::Panel::Add(root, {next, quit});
    ToastHolder::Create();
}

}  // namespace scenes
