/*
 * Builds the widgets of both achievement displays in code: the scrolling list with its back
 * button, and the notification panel that lies over the scenes. The two Create functions make the
 * fixed parts and give their controllers MakeRow or MakePopup as factories, so the controllers
 * call back here for each achievement. The handles set in those factories are the ones the items'
 * Show methods fill in later. FollowFocusedRow turns keyboard focus into a scroll position, using
 * the same row constants that the layout is built from.
 */
#include "progress/achievement_views.h"

#include <algorithm>

#include "engine/anim/sprite_resolver.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "progress/achievement_event_handler.h"
#include "progress/achievement_list_controller.h"
#include "progress/achievement_notification_controller.h"
#include "ui/kit/canvas_scale_match_modifier.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/screen_style.h"
#include "ui/kit/shape_sprites.h"

using engine::Color;
using engine::Object;
using M = MenuStyle;

namespace {

// Insets of the list area from the panel's top and bottom edges.
constexpr float kListTop = 130;
constexpr float kListBottom = 118;  // clear of the hint and a banner under it

// Keeps the focused row inside the list's window as the arrows walk it.
class FollowFocusedRow : public engine::Component {
public:
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<AchievementListController> list;

    void LateUpdate() override {
        engine::ScrollRect* view = scroll.get();
        AchievementListController* rows = list.get();
        engine::Selectable* focused = engine::EventSystem::selected();
        if (!view || !rows || !focused || focused == last_.get()) return;
        // Acting only on a change of focus leaves drags and the wheel alone while one row stays
        // focused. Focus on something else is remembered too, so returning to a row brings it into
        // view again.
        last_ = focused;
        const std::vector<AchievementItemController*> all = rows->Rows();
        int index = -1;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->object() == focused->object()) index = static_cast<int>(i);
        // Focus outside the rows, as on the back button, leaves the scroll position alone.
        if (index < 0) return;
        // The position is computed, not read from the row, so it holds only while rows are
        // kRowHeight tall and the column uses kListPadding and kRowSpacing. Row 2 starts at the
        // padding plus twice the sum of height and spacing.
        const float top = AchievementViews::kListPadding +
                          static_cast<float>(index) * (AchievementViews::kRowHeight + AchievementViews::kRowSpacing);
        const float bottom = top + AchievementViews::kRowHeight;
        const float window = engine::RectTransform::Of(view->object())->rect().h;
        engine::Vec2 offset = view->scrollOffset();
        // Scrolls no further than needed: a row above the window is aligned to its top, one below
        // to its bottom, both with the padding to spare, and a row in full view changes nothing.
        // With a padding of 10, a window of 500 and a row ending at 710, offset 0 becomes 710 + 10
        // - 500 = 220.
        if (top - AchievementViews::kListPadding < offset.y) offset.y = top - AchievementViews::kListPadding;
        else if (bottom + AchievementViews::kListPadding > offset.y + window)
            offset.y = bottom + AchievementViews::kListPadding - window;
        // Leftover scroll motion is ended first, so it cannot carry the view away from the chosen
        // offset.
        view->StopMovement();
        view->ScrollTo(offset);
    }

private:
    engine::Handle<engine::Selectable> last_;
};

engine::Image* Picture(Object* parent, const std::string& name, engine::Rect r) {
    auto* image = M::Rect(parent, name, r)->object()->AddComponent<engine::Image>();
    // Pictures are decoration and must not take touches from what lies under them.
    image->raycastTarget = false;
    return image;
}

}  // namespace

engine::SpritePtr AchievementViews::Icon(const std::string& path) {
    if (!path.empty()) {
        // A path without a dot gets ".png", so "achievements/unlock_mode_icon" is looked up as
        // "achievements/unlock_mode_icon.png"; a path with a dot is used as it stands.
        const std::string file = path.find('.') == std::string::npos ? path + ".png" : path;
        if (engine::Resources::IsValidPath(file) && engine::Resources::AssetExists(file))
            return engine::SpriteResolver::LoadPicture(file);
        engine::Log::Warning("No achievement icon at " + file);
    }
    // An empty path gets the star without a word; an invalid or absent file gets it after the
    // warning.
    return ShapeSprites::Star(128);
}

void AchievementViews::Retire(Object* row) {
    row->SetActive(false);
    // Once detached, the row no longer counts among the container's children, whenever the
    // destruction takes effect. The list relies on this when it numbers its new rows from 0.
    row->SetParent(nullptr, false);
    engine::World::Destroy(row);
}

AchievementItemController* AchievementViews::MakeRow(Object* parent) {
    engine::RectTransform* rt = M::Rect(parent, "AchievementItem", {0, 0, kRowWidth, kRowHeight});
    Object* row = rt->object();
    auto* item = row->AddComponent<AchievementItemController>();
    engine::Image* card = ScreenStyle::Panel(row, M::kCard, 18);
    // A row takes the focus ring, so the arrows can walk the list; it presses nothing.
    auto* focus = row->AddComponent<engine::Button>();
    focus->targetGraphic = card;
    // The button tints the card, so focus shows as a change from slightly grey to full white.
    focus->colors.normal = Color(0.9f, 0.9f, 0.9f, 1);
    focus->colors.highlighted = focus->colors.selected = Color::White();

    item->icon = Picture(row, "Icon", {16, 16, 72, 72});
    // Made after the icon and in the same place, so it lies over the badge and dims it until the
    // achievement is collected.
    engine::Image* veil = Picture(row, "Blur", {16, 16, 72, 72});
    veil->SetSprite(ShapeSprites::Disc(128));
    veil->color = Color(M::kCardLocked.r, M::kCardLocked.g, M::kCardLocked.b, 0.7f);
    item->blur = veil->object();

    item->txtTitle = M::Label(row, "Title", {104, 12, 346, 30}, 22, M::kGold, true);
    engine::Text* content = M::Label(row, "Content", {104, 42, 370, 40}, 16, Color::White());
    content->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    item->txtContent = content;
    item->locked = M::LockIcon(row, "Locked", {kRowWidth - 44, 14, 24, 30}, M::kFaded);

    engine::RectTransform* bar = M::Rect(row, "Progress", {104, 82, 370, 16});
    // Track, fill and numbers all hang under this one object, so the item's Show can hide them
    // together.
    item->progressContainer = bar->object();
    M::Panel(bar->object(), "Track", {0, 3, 280, 10}, Color(0, 0, 0, 0.35f), 5)->raycastTarget = false;
    engine::Image* fill = Picture(bar->object(), "Fill", {0, 3, 280, 10});
    // A filled image shows only the part given by fillAmount: 0.25 uncovers 70 of the 280 units
    // over the track.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->color = M::kMint;
    item->progress = fill;
    engine::Text* detail = M::Label(bar->object(), "Detail", {288, -4, 82, 22}, 16, M::kMint, true);
    detail->alignment = engine::Alignment::Right;
    item->txtProgressDetail = detail;
    return item;
}

AchievementNotificationItemController* AchievementViews::MakePopup(Object* parent) {
    engine::RectTransform* rt = M::Rect(parent, "AchievementNotificationItem", {0, 0, 480, 92});
    // With the pivot in the middle, the closing tween shrinks the popup towards its centre and not
    // into a corner.
    rt->pivot = {0.5f, 0.5f};
    Object* popup = rt->object();
    auto* item = popup->AddComponent<AchievementNotificationItemController>();
    ScreenStyle::Panel(popup, ScreenStyle::kInk, 20)->raycastTarget = false;
    engine::Image* rim = Picture(popup, "Rim", {0, 0, 480, 92});
    rim->SetSprite(ShapeSprites::RoundedPanel(20));
    // Slicing keeps the rounded corners in shape while the picture is stretched to the popup's
    // size.
    rim->type = engine::Image::Type::Sliced;
    rim->color = Color(M::kGold.r, M::kGold.g, M::kGold.b, 0.18f);
    item->icon = Picture(popup, "Icon", {14, 12, 68, 68});
    item->txtTitle = M::Label(popup, "Title", {96, 14, 370, 30}, 22, M::kGold, true);
    engine::Text* content = M::Label(popup, "Content", {96, 44, 370, 40}, 16, Color::White());
    content->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    item->txtContent = content;
    return item;
}

AchievementCenterController* AchievementViews::CreateListPanel(Object* root) {
    engine::RectTransform* rt = engine::RectTransform::Create("AchievementCenter", root);
    rt->Stretch();
    Object* panel = rt->object();
    ScreenStyle::Backdrop(panel)->raycastTarget = true;  // swallows taps meant for the screen under it
    // The controller goes on the root, not on the panel it switches, so hiding the panel does not
    // deactivate the controller.
    auto* center = root->AddComponent<AchievementCenterController>();
    center->panel = panel;

    engine::RectTransform* title = ScreenStyle::Place(panel, "Title", {0.5f, 0}, {40, 60}, {320, 50});
    ScreenStyle::FillLabel(title->object(), kTitle, 30, ScreenStyle::kGold, true);
    engine::Button* back = ScreenStyle::PillButton(panel, "Back", {0, 0}, {70, 60}, {112, 52}, "BACK", ScreenStyle::kViolet, 22);
    back->onClick.AddListener([center] { center->Hide(); });

    engine::RectTransform* area = engine::RectTransform::Create("List", panel);
    // The side insets centre the rows in a width of 540 and leave kListPadding around them. If
    // rows were 480 wide with a padding of 10, each inset would be 30 - 10 = 20 and the column's
    // own padding would bring the rows back to 30.
    area->Stretch((540 - kRowWidth) / 2 - kListPadding, kListTop, (540 - kRowWidth) / 2 - kListPadding, kListBottom);
    area->object()->AddComponent<engine::RectMask>();
    auto* hit = area->object()->AddComponent<engine::Image>();
    hit->color = Color(1, 1, 1, 0);  // the whole list takes drags and the wheel
    auto* scroll = area->object()->AddComponent<engine::ScrollRect>();
    scroll->scrollSensitivity = 60;
    engine::RectTransform* content = engine::RectTransform::Create("Content", area->object());
    // Anchored along the top edge with its pivot at the top left, the content takes the area's
    // width and grows downwards. Its height starts at 0 and is left to the column's fitContent.
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0, 0};
    content->sizeDelta = {0, 0};
    auto* column = content->object()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kRowSpacing;
    column->padding = {kListPadding, kListPadding, kListPadding, kListPadding};
    column->controlChildCross = true;
    column->fitContent = true;
    scroll->content = content;

    auto* list = area->object()->AddComponent<AchievementListController>();
    list->achievementContainer = content->object();
    list->achievementItemPrefab = [](Object* parent) { return MakeRow(parent); };
    // The run's own list, so counters kept only for the run show as they stand.
    list->achievementCollection = AchievementEventHandler::InstallForRun()->achievementCollection;
    center->achievementListController = list;
    auto* follow = area->object()->AddComponent<FollowFocusedRow>();
    follow->scroll = scroll;
    follow->list = list;

    engine::RectTransform* hint = ScreenStyle::Place(panel, "Hint", {0.5f, 1}, {0, -90}, {520, 26});
    ScreenStyle::FillLabel(hint->object(), "Arrow keys walk the list  ·  Esc goes back", 16, Color(1, 1, 1, 0.45f));

    engine::Panel::Add(panel, {back}, [center] { center->Hide(); });
    // The panel starts hidden and without rows; ShowAchievementList makes them afresh at each
    // opening.
    panel->SetActive(false);
    return center;
}

AchievementNotificationController* AchievementViews::CreateNotificationPanel() {
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("AchievementNotifications", kNotificationSortingOrder);
    Object* root = canvas->object();
    root->DontDestroyOnLoad();
    root->AddComponent<CanvasScaleMatchModifier>();
    // The controller sits on the root, which stays active while only the panel is switched, so it
    // can be reached and updated whether or not popups are showing.
    auto* controller = root->AddComponent<AchievementNotificationController>();

    engine::RectTransform* panel = engine::RectTransform::Create("Panel", root);
    panel->Stretch();
    controller->panel = panel->object();
    engine::RectTransform* container = ScreenStyle::Place(panel->object(), "Collected", {0.5f, 0}, {0, 24}, {480, 0});
    // The pivot at the top centre keeps the column's upper edge in place while popups are stacked
    // below it.
    container->pivot = {0.5f, 0};
    auto* column = container->object()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    column->fitContent = true;
    controller->collectedAchievementContainer = container->object();
    controller->collectedAchievementPrefab = [](Object* parent) { return MakePopup(parent); };
    panel->object()->SetActive(false);
    return controller;
}
