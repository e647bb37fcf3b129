#pragma once
// The achievement list: one row per listed achievement with its badge, its
// texts, a lock while it is not collected and, while there is something to
// count, a bar with "current / target". Collected rows come first; each group
// keeps the collection's order. The center is the panel that holds the list.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "progress/achievement_collection.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AchievementItemController : public engine::Component {
public:
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::Object> locked;
    engine::Handle<engine::Object> blur;
    engine::Handle<engine::Object> progressContainer;
    engine::Handle<engine::Image> progress;  // filled by current / target
    engine::Handle<engine::Text> txtProgressDetail;
    AchievementPtr achievement;

    void Show(const AchievementPtr& shown);

    // "{0} / {1}" with the current and the target.
    static std::string ProgressDetail(const AchievementProgress& p);
    // current / target within 0..1 (0 for a target of 0).
    static float ProgressFill(const AchievementProgress& p);
};

class AchievementListController : public engine::Component {
public:
    // Makes one row under the parent (the row's object carries its controller).
    std::function<AchievementItemController*(engine::Object* parent)> achievementItemPrefab;
    engine::Handle<engine::Object> achievementContainer;
    std::shared_ptr<AchievementCollection> achievementCollection;

    // Rebuilds the rows from the collection as it stands now.
    void Show();
    // The rows in the order they stand.
    std::vector<AchievementItemController*> Rows() const;
};

class AchievementCenterController : public engine::Component {
public:
    engine::Handle<AchievementListController> achievementListController;
    // What goes up and down: the list's panel.
    engine::Handle<engine::Object> panel;

    // Fills the list, then shows the panel.
    void ShowAchievementList();
    void Hide();
    bool isShown() const;
};
