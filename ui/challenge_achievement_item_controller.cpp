/*
 * Builds one goal row and fills it from a goal. Create wires the face button to OnClick, which
 * passes the stored goal to OnPlayingChallengeEvent, a callback the row's owner sets. Show can be
 * called again to refill the same row. The two marks sit on the same spot, and Show's conditions
 * let at most one of them be active.
 */
#include "ui/challenge_achievement_item_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/session/level_controller.h"
#include "music/song.h"
#include "progress/challenge_achievement.h"
#include "ui/kit/menu_style.h"
#include "ui/kit/shape_sprites.h"

using engine::Color;

namespace {

constexpr float kHeight = 40;
constexpr float kIconSize = 32;

// A small chip over the icon's lower corner, so narrow rows keep their room for the title.
engine::Object* Mark(engine::Object* row, const std::string& name, Color color, const std::string& words) {
    // The chip starts at x 22, y 22 and ends at x 48, y 38, inside the 40 high row and 6 short of
    // the title, which starts at 54.
    engine::Image* chip = MenuStyle::Panel(row, name, {kIconSize - 10, kHeight - 18, 26, 16}, color, 6);
    chip->raycastTarget = false;
    engine::Text* label = MenuStyle::Label(chip->object(), "Label", {0, 0, 26, 16}, 10, MenuStyle::kInk, true);
    label->text = words;
    label->alignment = engine::Alignment::Center;
    return chip->object();
}

}  // namespace

ChallengeAchievementItemController* ChallengeAchievementItemController::Create(engine::Object* parent, float width) {
    engine::Button* face = UiStyle::RoundedButton(parent, "Goal", UiStyle::Placing::TopLeft({0, 0, width, kHeight}),
                                                  MenuStyle::kChip, 12);
    engine::Object* row = face->object();
    auto* item = row->AddComponent<ChallengeAchievementItemController>();
    item->button = face;
    engine::RectTransform* iconRect = MenuStyle::Rect(row, "Icon", {6, (kHeight - kIconSize) / 2, kIconSize, kIconSize});
    auto* icon = iconRect->object()->AddComponent<engine::Image>();
    icon->raycastTarget = false;
    item->icon = icon;
    item->txtTitle = MenuStyle::Label(row, "Title", {kIconSize + 22, 0, width - kIconSize - 28, kHeight}, 14,
                                      Color::White(), true);
    item->txtTitle->horizontalOverflow = engine::Text::HorizontalOverflow::Wrap;
    item->collectedIcon = Mark(row, "Collected", MenuStyle::kMint, "OK");
    item->byPassIcon = Mark(row, "ByPass", MenuStyle::kGold, "AD");
    engine::Handle<ChallengeAchievementItemController> self(item);
    face->onClick.AddListener([self] {
        if (auto* i = self.get()) i->OnClick();
    });
    return item;
}

void ChallengeAchievementItemController::Show(std::shared_ptr<ChallengeAchievement> goal, const std::string& challengeId) {
    goal_ = std::move(goal);
    challengeId_ = challengeId;
    // A null goal leaves the row's last look in place, and OnClick then ignores presses.
    if (!goal_) return;
    const bool passed = goal_->IsGotOverFor(challengeId);
    const bool byAds = goal_->IsGotOverByAds(challengeId);
    if (engine::Image* image = icon.get()) {
        const LevelController* session = LevelController::ins.get();
        const std::shared_ptr<Song> song = session ? session->GetSong(goal_->SongId()) : nullptr;
        // Without a session or song the sprite is set to null, so a refilled row does not keep the
        // previous opponent.
        image->SetSprite(song ? song->opCharacterIcon : nullptr);
        image->color = Color(1, 1, 1, passed ? 1 : kNotPassedIconAlpha);
        // Width kept, height to the picture's shape.
        if (engine::SpritePtr sprite = image->GetSprite(); sprite && sprite->rect.w > 0) {
            engine::RectTransform* rt = engine::RectTransform::Of(image->object());
            // A 64 by 96 sprite on the 32 wide icon gives a height of 48. The width is not
            // changed, so repeated calls do not add up, and the test above keeps a zero sprite
            // width out of the division.
            rt->sizeDelta.y = rt->sizeDelta.x * sprite->rect.h / sprite->rect.w;
        }
    }
    // A goal passed by ad shows AD in place of OK.
    if (engine::Object* o = collectedIcon.get()) o->SetActive(passed && !byAds);
    if (engine::Object* o = byPassIcon.get()) o->SetActive(byAds);
    if (engine::Text* t = txtTitle.get()) t->text = goal_->Title();
}

void ChallengeAchievementItemController::OnClick() {
    // Calling an empty std::function throws, so a row whose owner has set no callback ignores the
    // press.
    if (OnPlayingChallengeEvent && goal_) OnPlayingChallengeEvent(goal_);
}
