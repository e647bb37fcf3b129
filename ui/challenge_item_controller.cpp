/*
 * Builds one challenge card and fills it from a challenge. Create makes the card, its links,
 * header, goal box and lock cover; Show sets their look from the challenge's state and has
 * ShowGoals replace the rows. A pressed row comes back through OnGoalPlayRequested, which opens
 * the shared popup with this challenge and the row's goal. The card does not size itself, so the
 * height given to Create should come from HeightFor with the same number of goals.
 */
#include "ui/challenge_item_controller.h"

#include <cctype>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progress/challenge.h"
#include "ui/challenge_achievement_detail.h"
#include "ui/challenge_achievement_item_controller.h"
#include "ui/kit/menu_style.h"

using engine::Color;

namespace {

constexpr float kLinkThickness = 4;
constexpr Color kLink = MenuStyle::kGold;
constexpr Color kGotOver = Color::FromRGBA8(36, 110, 92);

// "night-shift" is shown as "NIGHT SHIFT".
std::string ShownName(const std::string& id) {
    std::string out;
    // The cast to unsigned char matters: toupper is undefined for negative char values other than
    // EOF.
    for (char c : id) out += c == '-' || c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Three goals give 40 + 46 * 3 + 4 = 182. The pitch leaves 6 between rows that are 40 high.
float ChallengeItemController::HeightFor(size_t goals) { return kHeaderHeight + kGoalPitch * static_cast<float>(goals) + 4; }

ChallengeItemController* ChallengeItemController::Create(engine::Object* parent, engine::Vec2 at, float width,
                                                         float height, float linkGap) {
    engine::Image* card = MenuStyle::Panel(parent, "Challenge", {at.x, at.y, width, height}, MenuStyle::kCard, 18);
    card->raycastTarget = false;
    engine::Object* node = card->object();
    auto* item = node->AddComponent<ChallengeItemController>();
    item->face = card;
    item->width_ = width;
    // The fork's bar runs through the middle of the room above the card; each half reaches the column's edge.
    const float bar = -linkGap / 2 - kLinkThickness / 2;
    // For a gap of 28 the bar's top is at -16 and edge is 14. The left half runs from -14 to the
    // card's middle, the right half from there to width + 14.
    const float edge = linkGap / 2;
    item->left = MenuStyle::Panel(node, "Left", {-edge, bar, width / 2 + edge, kLinkThickness}, kLink, 1);
    item->right = MenuStyle::Panel(node, "Right", {width / 2, bar, width / 2 + edge, kLinkThickness}, kLink, 1);
    // This covers the lower 14 of a 28 gap; the bottom link of the card above covers the upper 14,
    // and the two meet.
    item->top = MenuStyle::Panel(node, "Top", {width / 2 - kLinkThickness / 2, -linkGap / 2, kLinkThickness, linkGap / 2},
                                 kLink, 1)->object();
    item->bottom = MenuStyle::Panel(node, "Bottom", {width / 2 - kLinkThickness / 2, height, kLinkThickness, linkGap / 2},
                                    kLink, 1)->object();
    // Show fades a hidden half instead of deactivating it, so its raycast is switched off here.
    for (engine::Image* link : {item->left.get(), item->right.get()}) link->raycastTarget = false;
    // A branch of a three-way fork is a third of the screen: smaller words there.
    const bool narrow = width < 240;
    const float pad = narrow ? 10 : 14, stateWidth = narrow ? 36 : 64;
    // The name gets what the state leaves: 246 - 28 - 64 - 8 = 146 on a 246 wide card, 161 - 20 -
    // 36 - 8 = 97 on a 161 wide one.
    item->txtName = MenuStyle::Label(node, "Name", {pad, 8, width - 2 * pad - stateWidth - 8, 26}, narrow ? 11 : 17,
                                     Color::White(), true);
    item->txtState = MenuStyle::Label(node, "State", {width - pad - stateWidth, 8, stateWidth, 26}, narrow ? 11 : 15,
                                      MenuStyle::kGold, true);
    item->txtState->alignment = engine::Alignment::Right;
    engine::RectTransform* goals = MenuStyle::Rect(node, "Goals", {8, kHeaderHeight, width - 16, height - kHeaderHeight});
    item->challengeAchievementContainer = goals->object();
    // Over the goals, it takes their touches.
    engine::Image* lock = MenuStyle::Panel(node, "Lock", {0, 0, width, height}, Color(0.05f, 0.04f, 0.1f, 0.55f), 18);
    MenuStyle::LockIcon(lock->object(), "Padlock", {width - 36, 8, 22, 26}, MenuStyle::kGold);
    item->lockObject = lock->object();
    return item;
}

const std::string& ChallengeItemController::Id() const {
    // The function returns a reference, so the empty result has to outlive the call; a local
    // string would dangle.
    static const std::string none;
    return challenge_ ? challenge_->Id() : none;
}

void ChallengeItemController::Show(std::shared_ptr<BaseChallenge> challenge, const ChallengeLinkKind& kind,
                                   engine::Handle<ChallengeAchievementDetail> detail) {
    challenge_ = std::move(challenge);
    kind_ = kind;
    detail_ = detail;
    // With a null challenge the card keeps its present look, and Id gives an empty string.
    if (!challenge_) return;
    // The sides are crossed on purpose: the right branch of a fork reaches left toward its
    // neighbour, the left one reaches right, and a centre one does both. Other kinds get neither.
    const bool leftShown = kind == ChallengeLinkKind::Right() || kind == ChallengeLinkKind::Center();
    const bool rightShown = kind == ChallengeLinkKind::Left() || kind == ChallengeLinkKind::Center();
    if (engine::Image* l = left.get()) l->color.a = leftShown ? 1 : kHiddenLinkAlpha;
    if (engine::Image* r = right.get()) r->color.a = rightShown ? 1 : kHiddenLinkAlpha;
    const bool gotOver = challenge_->IsGotOver();
    const bool locked = challenge_->Locked();
    if (engine::Object* o = lockObject.get()) o->SetActive(locked);
    if (engine::Object* o = bottom.get()) o->SetActive(challenge_->HasNextChallenge());
    // Got over is tested first, so it wins over locked in both the colour and the state text.
    if (engine::Image* f = face.get()) f->color = gotOver ? kGotOver : locked ? MenuStyle::kCardLocked : MenuStyle::kCard;
    if (engine::Text* t = txtName.get()) t->text = ShownName(challenge_->Id());
    if (engine::Text* t = txtState.get()) t->text = gotOver ? "DONE" : locked ? "" : "PLAY";
    ShowGoals();
}

std::vector<ChallengeAchievementItemController*> ChallengeItemController::Rows() const {
    std::vector<ChallengeAchievementItemController*> rows;
    if (engine::Object* box = challengeAchievementContainer.get())
        for (engine::Object* child : box->children())
            if (auto* row = child->GetComponent<ChallengeAchievementItemController>(); row && !child->IsDestroying())
                rows.push_back(row);
    return rows;
}

void ChallengeItemController::ShowGoals() {
    engine::Object* box = challengeAchievementContainer.get();
    if (!box) return;
    // Rows returns its own vector, so destroying the rows does not disturb the list being walked.
    for (ChallengeAchievementItemController* row : Rows()) engine::World::Destroy(row->object());
    const bool locked = challenge_->Locked();
    float y = 0;
    for (const auto& goal : challenge_->ChallengeAchievements()) {
        // The goal box is inset by 8 on both sides, hence width_ - 16. Rows land at y 0, 46, 92
        // and so on, in the challenge's order.
        ChallengeAchievementItemController* row = ChallengeAchievementItemController::Create(box, width_ - 16);
        engine::RectTransform::Of(row->object())->anchoredPosition.y = y;
        y += kGoalPitch;
        row->Show(goal, challenge_->Id());
        // The lock cover stops touches; this also keeps locked goals out of MainButton's choice in
        // the road map.
        if (engine::Button* b = row->button.get()) b->interactable = !locked;
        engine::Handle<ChallengeItemController> self(this);
        row->OnPlayingChallengeEvent = [self](const std::shared_ptr<ChallengeAchievement>& g) {
            if (auto* node = self.get()) node->OnGoalPlayRequested(g);
        };
    }
}

void ChallengeItemController::OnGoalPlayRequested(const std::shared_ptr<ChallengeAchievement>& goal) {
    // Without a popup the press does nothing.
    if (ChallengeAchievementDetail* d = detail_.get()) d->Show(challenge_, goal);
}
