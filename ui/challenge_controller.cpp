/*
 * Lays the challenge road map out from top to bottom and keeps the view on the node that matters.
 * BuildRoadMap empties the content and runs ChallengeRoadMapBuild::Build, which calls back into
 * ContentNodes for the nodes and forks; the lowest edge reached then sets the content's height.
 * Start builds the map and asks for a first scroll, which Update carries out once there is
 * something to scroll. From then on Update follows the key focus.
 */
#include "ui/challenge_controller.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "progress/challenge.h"
#include "ui/challenge_achievement_detail.h"
#include "ui/challenge_achievement_item_controller.h"
#include "ui/challenge_item_controller.h"
#include "ui/challenge_road_map_build.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/scene_loading.h"

namespace {

// Lays the nodes out in the content: a chain goes down its column, a fork
// splits the column evenly, and what follows a fork starts under its deepest branch.
class ContentNodes : public IRoadMapNodes {
public:
    ContentNodes(engine::Object* content, float width, const ChallengeRoadMap& map,
                 engine::Handle<ChallengeAchievementDetail> detail)
        : content_(content), map_(map), detail_(detail) {
        const float m = ChallengeController::kMargin;
        // Slot 0 is the root and has no card. Its deepest is 16 - 28 = -12, so the first node
        // lands at -12 + 28 = 16, just the margin.
        slots_.push_back({m, width - m, m, m - ChallengeController::kLinkGap, 0, -1, false, 0, {}});
    }

    int CreateNode(int parent, BaseChallenge& challenge, const ChallengeLinkKind& kind) override {
        // This reference points into slots_ and may dangle after the push_back below, which is why
        // the parent is fetched again after it.
        Slot& p = Get(parent);
        float x0 = p.x0, x1 = p.x1, top = p.deepest + ChallengeController::kLinkGap;
        // A fork's first nodes, as many as it has branches, go side by side. A later one takes the
        // full width below the deepest branch.
        const bool branch = p.fork && p.used < p.branches;
        if (branch) {
            // A 508 wide fork with two branches gives columns of 254: 16 to 270, then 270 to 524.
            const float column = (p.x1 - p.x0) / static_cast<float>(p.branches);
            x0 = p.x0 + column * static_cast<float>(p.used++);
            x1 = x0 + column;
            top = p.top;
        } else if (p.fork) {
            DrawMerge(parent, top - ChallengeController::kLinkGap / 2);
        }
        const float height = ChallengeItemController::HeightFor(challenge.ChallengeAchievements().size());
        constexpr float kInset = 4;
        ChallengeItemController* node = ChallengeItemController::Create(
            content_, {x0 + kInset, top}, x1 - x0 - 2 * kInset, height, ChallengeController::kLinkGap);
        node->Show(map_.Find(challenge.Id()), kind, detail_);
        // Nothing leads into the start.
        if (parent == ChallengeRoadMapBuild::kRoot) node->top->SetActive(false);
        slots_.push_back({x0, x1, top, top + height, 0, parent, false, 0, {}});
        const int index = static_cast<int>(slots_.size()) - 1;
        if (branch) Get(parent).columns.push_back(index);
        Deepen(index, top + height);
        return index;
    }

    int CreateFork(int parent, int branches) override {
        const Slot& p = Get(parent);
        const float top = p.deepest + ChallengeController::kLinkGap;
        // The fork takes no room itself: its deepest equals the parent's, so what follows still
        // starts one gap below the parent.
        slots_.push_back({p.x0, p.x1, top, top - ChallengeController::kLinkGap, 0, parent, true, branches, {}});
        return static_cast<int>(slots_.size()) - 1;
    }

    // Deepen climbs to slot 0, so the root's value covers the whole map.
    float Bottom() const { return slots_.front().deepest; }

private:
    struct Slot {
        // x0 and x1 bound the column; deepest is the lowest card edge reached by this slot or
        // anything built under it.
        float x0, x1, top, deepest;
        // Branches of a fork already placed.
        int used;
        // The root has -1, which ends the climb in Deepen.
        int parent;
        bool fork;
        int branches;
        std::vector<int> columns;  // a fork's branch nodes
    };
    Slot& Get(int index) { return slots_[static_cast<size_t>(index)]; }
    // Where a fork's branches meet again: a line down from the foot of each branch to a bar over what follows.
    void DrawMerge(int fork, float barY) {
        constexpr float kThickness = 4;
        const std::vector<int> columns = Get(fork).columns;
        // A single branch has nothing to meet.
        if (columns.size() < 2) return;
        auto centre = [this](int i) { return (Get(i).x0 + Get(i).x1) / 2; };
        // Columns ending at 200 and 246 put the next card at 274 and the bar at 260. The lines are
        // then 62 and 16 high and end at the bar's lower edge.
        for (int c : columns)
            Line({centre(c) - kThickness / 2, Get(c).deepest, kThickness, barY - Get(c).deepest + kThickness / 2});
        Line({centre(columns.front()), barY - kThickness / 2, centre(columns.back()) - centre(columns.front()), kThickness});
    }
    void Line(engine::Rect r) {
        MenuStyle::Panel(content_, "Merge", r, MenuStyle::kGold, 1)->raycastTarget = false;
    }
    void Deepen(int index, float bottom) {
        // Taking the maximum keeps a short branch from pulling up a parent that a longer one has
        // already pushed down.
        for (int i = index; i >= 0; i = Get(i).parent) Get(i).deepest = std::max(Get(i).deepest, bottom);
    }

    engine::Object* content_;
    const ChallengeRoadMap& map_;
    engine::Handle<ChallengeAchievementDetail> detail_;
    std::vector<Slot> slots_;
};

}  // namespace

void ChallengeController::Start() {
    Show();
    // The map is built before the loading screen ends, so the player does not see it empty.
    if (SceneLoading* loading = SceneLoading::Current()) loading->EndLoading();
    scrollPending_ = true;
}

void ChallengeController::Show() {
    object()->SetActive(true);
    BuildRoadMap();
}

// Leaves for the mode list scene instead of deactivating the object.
void ChallengeController::Hide() { LoadScene(SCENE_MODE_SELECT); }

void ChallengeController::BuildRoadMap() {
    engine::Object* root = rootContainer.get();
    if (!root) return;
    // Nodes skips children that are being destroyed, so these do not mix with the new ones.
    for (engine::Object* child : root->children()) engine::World::Destroy(child);
    if (!challengeRoadMap) challengeRoadMap = ChallengeRoadMap::Shared();
    engine::RectTransform* content = engine::RectTransform::Of(root);
    // 540 stands in while the content has no width of its own yet.
    const float width = content->rect().w > 0 ? content->rect().w : 540;
    ContentNodes nodes(root, width, *challengeRoadMap, challengeAchievementDetail);
    ChallengeRoadMapBuild::Build(*challengeRoadMap, nodes);
    content->sizeDelta.y = nodes.Bottom() + kMargin;
    built_ = true;
}

// The content also holds the merge lines; they carry no ChallengeItemController and so drop out
// here.
std::vector<ChallengeItemController*> ChallengeController::Nodes() const {
    std::vector<ChallengeItemController*> out;
    if (engine::Object* root = rootContainer.get())
        for (engine::Object* child : root->children())
            if (auto* node = child->GetComponent<ChallengeItemController>(); node && !child->IsDestroying())
                out.push_back(node);
    return out;
}

// Looks in three passes: the challenge last played, then the first playable one not yet got over,
// then any node. Locked nodes drop out because their buttons are not interactable.
engine::Selectable* ChallengeController::MainButton() const {
    const std::vector<ChallengeItemController*> nodes = Nodes();
    auto firstGoal = [](const ChallengeItemController* node) -> engine::Selectable* {
        for (ChallengeAchievementItemController* row : node->Rows())
            if (engine::Button* b = row->button.get(); b && b->interactable) return b;
        return nullptr;
    };
    if (const auto& playing = BaseChallenge::PlayingChallenge)
        for (const ChallengeItemController* node : nodes)
            if (node->Id() == playing->Id())
                if (engine::Selectable* b = firstGoal(node)) return b;
    for (const ChallengeItemController* node : nodes)
        if (node->Challenge() && node->Challenge()->CanPlay && !node->Challenge()->IsGotOver())
            if (engine::Selectable* b = firstGoal(node)) return b;
    for (const ChallengeItemController* node : nodes)
        if (engine::Selectable* b = firstGoal(node)) return b;
    return nullptr;
}

// A node at y 300 scrolls to 300 - 16 = 284, which leaves the margin above it.
void ChallengeController::ScrollToPlayingChallenge() {
    const auto& playing = BaseChallenge::PlayingChallenge;
    engine::ScrollRect* scroll = scrollContainer.get();
    if (!playing || !rootContainer || !scroll) return;
    for (const ChallengeItemController* node : Nodes())
        if (node->Id() == playing->Id()) {
            // The node at the top of the view, as far as the content lets it.
            scroll->ScrollTo({0, engine::RectTransform::Of(node->object())->anchoredPosition.y - kMargin});
            return;
        }
}

void ChallengeController::KeepFocusInView() {
    engine::ScrollRect* scroll = scrollContainer.get();
    engine::Object* root = rootContainer.get();
    engine::Selectable* focused = engine::EventSystem::selected();
    // With no focus shown the scroll position is left alone, so this does not pull against a
    // player who scrolls by hand.
    if (!scroll || !root || !focused || !engine::EventSystem::focusShown()) return;
    const engine::Object* o = focused->object();
    while (o && o->parent() != root) o = o->parent();
    // The focus is outside the map, on a popup button for example, and must not move it.
    if (!o) return;
    const engine::Rect view = engine::RectTransform::Of(scroll->object())->screenRect();
    const engine::Rect goal = engine::RectTransform::Of(focused->object())->screenRect();
    // Screen distances are divided by this to get scroll units; the floor of 0.01 avoids a
    // division by zero.
    const float scale = std::max(0.01f, engine::RectTransform::Of(scroll->object())->canvasScale());
    const engine::Vec2 offset = scroll->scrollOffset();
    // A goal 40 pixels above the view at scale 2 moves the scroll up by 40 / 2 + 16 = 36.
    if (goal.y < view.y)
        scroll->ScrollTo({offset.x, offset.y - (view.y - goal.y) / scale - kMargin});
    else if (goal.y + goal.h > view.y + view.h)
        scroll->ScrollTo({offset.x, offset.y + (goal.y + goal.h - view.y - view.h) / scale + kMargin});
}

void ChallengeController::Update() {
    // The first scroll waits for the built map to be laid out.
    if (scrollPending_) {
        engine::ScrollRect* scroll = scrollContainer.get();
        // Waits for a scroll range, but for nine frames at most: a map shorter than the view has
        // none, and would otherwise hold this up for good.
        if (scroll && scroll->maxScroll().y <= 0 && ++framesWaited_ < 10) return;
        scrollPending_ = false;
        ScrollToPlayingChallenge();
        return;
    }
    KeepFocusInView();
}
