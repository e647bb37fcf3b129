#pragma once
// How the achievement list and the popups look, built from the menu kit:
// a row, a popup, the list's full-screen panel and the run's popup overlay.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
class AchievementItemController;
class AchievementCenterController;
class AchievementNotificationController;
class AchievementNotificationItemController;

class AchievementViews {
public:
    static constexpr float kRowWidth = 500;
    static constexpr float kRowHeight = 104;
    static constexpr float kRowSpacing = 10;
    static constexpr float kListPadding = 8;
    // Over the screens and their message boxes, under the loading overlays.
    static constexpr int kNotificationSortingOrder = 750;
    static constexpr const char* kTitle = "ACHIEVEMENTS";

    // The badge at an icon path ("achievements/trophy" is the picture
    // achievements/trophy.png); a star for no path or a missing picture.
    static engine::SpritePtr Icon(const std::string& path);

    static AchievementItemController* MakeRow(engine::Object* parent);
    static AchievementNotificationItemController* MakePopup(engine::Object* parent);

    // The list over the screen under root, hidden until its center shows it;
    // Escape and its BACK button hide it again, arrows and Tab walk its rows
    // (the list follows), the mouse wheel and drags scroll it.
    static AchievementCenterController* CreateListPanel(engine::Object* root);
    // A canvas of its own that outlives scene loads.
    static AchievementNotificationController* CreateNotificationPanel();

    // The direct children that carry a T, in their order.
    template <class T>
    static std::vector<T*> ChildrenWith(const engine::Object* parent) {
        std::vector<T*> found;
        if (parent)
            for (engine::Object* child : parent->children())
                if (T* t = child->GetComponent<T>()) found.push_back(t);
        return found;
    }
    // Out of its list's layout at once, gone at the end of the frame.
    static void Retire(engine::Object* row);
};
