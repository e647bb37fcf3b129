/*
 * Keeps the shared health value within its range and redraws the bar from it. Reset has to run
 * first, since it sets the maximum that the other methods clamp to and divide by. Reset, Increase,
 * Decrease, SetPlayerHealth and RefillFull store the new value and then call UpdateBar, which
 * writes the number, starts the tweens and picks the icons. The stage and its characters are
 * looked up through the current GameController on each call, so without one the bar still moves
 * but the icons stay as they are.
 */
#include "play/health_bar.h"

#include <charconv>
#include <string>

#include "engine/log/log.h"
#include "engine/tween/tweens.h"
#include "foundation/game_constants.h"
#include "foundation/session/game_static.h"
#include "foundation/session/image_utils.h"
#include "foundation/session/level_controller.h"
#include "music/character.h"
#include "music/map_data.h"
#include "play/game_controller.h"

namespace {

// Null when there is no GameStatic or it holds no controller; callers check before use.
GameController* Level() {
    GameStatic* prefs = GameStatic::ins.get();
    return prefs ? prefs->gameController.get() : nullptr;
}

// "15" for fifteen, "14.5" for fourteen and a half.
std::string NumberText(float value) {
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same float and adds no terminator,
    // so the string is built up to end.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

void HealthBar::TweenFill(engine::Image* image, float to) {
    // Hits can come faster than a tween lasts. Without the kill, the older tween would keep
    // writing its own value against the new one; the new one starts from wherever the fill stands.
    engine::Tweens::Kill(image);
    engine::Handle<engine::Image> target(image);
    engine::Tweens::To(
        image, [target] { return target ? target->fillAmount : 0.0f; },
        [target](float v) {
            if (target) target->fillAmount = v;
        },
        to, HealthBar::kTweenSeconds);
}

void HealthBar::TweenSlider(engine::Slider* slider, float to) {
    engine::Tweens::Kill(slider);
    engine::Handle<engine::Slider> target(slider);
    engine::Tweens::To(
        slider, [target] { return target ? target->value() : 0.0f; },
        [target](float v) {
            if (target) target->SetValueWithoutNotify(v);
        },
        to, HealthBar::kTweenSeconds);
}

void HealthBar::ShowIcon(engine::Image* image, const Character* character, bool losing) {
    if (!image || !character) return;
    image->SetSprite(losing ? character->iconDie : character->icon);
    ImageUtils::FitHeightToSprite(image);
}

HealthBar::HealthBar(const HealthBar& other)
    : Cloneable(other),
      currentHealth(other.currentHealth),
      fillImage(other.fillImage),
      iconSlider(other.iconSlider),
      myIcon(other.myIcon),
      opIcon(other.opIcon),
      txtHealth(other.txtHealth),
      onDie(other.onDie),
      MAX_HEALTH(other.MAX_HEALTH),
      myHealthImage(other.myHealthImage),
      opHealthImage(other.opHealthImage),
      timeCorrupted(other.timeCorrupted) {}

// The copy constructor leaves the handles as the original has them; passing them through the map
// points the clone at its own widgets.
void HealthBar::OnCloned(const engine::CloneMap& map) {
    fillImage = map.Map(fillImage);
    iconSlider = map.Map(iconSlider);
    myIcon = map.Map(myIcon);
    opIcon = map.Map(opIcon);
    txtHealth = map.Map(txtHealth);
    myHealthImage = map.Map(myHealthImage);
    opHealthImage = map.Map(opHealthImage);
    timeCorrupted = map.Map(timeCorrupted);
}

void HealthBar::Reset(const MapData* mapData) {
    float rate = LevelController::ins ? LevelController::ins->GetBoostHealthRate() : 1.0f;
    // Written as a negated test so that NaN is caught as well as zero and negatives.
    if (!(rate > 0)) {
        engine::Log::Warning("Health boost rate " + NumberText(rate) + " is not positive: 1 is used");
        rate = 1;
    }
    int max = mapData && mapData->maxHealth >= 1 ? mapData->maxHealth : GameConstants::DEFAULT_MAX_HEALTH;
    if (max < 1) {
        // The bar divides by its maximum.
        engine::Log::Warning("Maximum health " + std::to_string(max) + " is below 1: 30 is used");
        max = 30;
    }
    // With a stage maximum of 30 and a rate of 1.5, the maximum is 45 and play starts at 22.5.
    MAX_HEALTH = rate * static_cast<float>(max);
    currentHealth = MAX_HEALTH * 0.5f;
    UpdateBar();
}

void HealthBar::Increase(int amount) {
    float next = currentHealth + static_cast<float>(amount * GameConstants::HEALTH_INCREASE_AMOUNT);
    if (next > MAX_HEALTH) next = MAX_HEALTH;
    if (next < 0) next = 0;
    currentHealth = next;
    UpdateBar();

    GameController* level = Level();
    MapData* stage = level ? level->mapData.get() : nullptr;
    // Asked only at full health and while the stage is not yet corrupted, so further hits at the
    // maximum don't ask again.
    if (level && level->corruptedScreenEffect && stage && currentHealth >= MAX_HEALTH && !stage->isCorrupted)
        stage->ChangeStatusCorrupted();
}

void HealthBar::Decrease(float amount, int minRemain) {
    // The floor is the lower of current health and minRemain. With minRemain 10, a loss of 4 takes
    // 12 to 10, while health of 5 stays at 5. If both are positive the floor is above 0, so onDie
    // can't fire.
    const float floor = currentHealth < static_cast<float>(minRemain) ? currentHealth : static_cast<float>(minRemain);
    float next = currentHealth - static_cast<float>(GameConstants::HEALTH_DECREASE_AMOUNT) * amount;
    if (next < floor) next = floor;
    if (next > MAX_HEALTH) next = MAX_HEALTH;
    currentHealth = next;
    if (currentHealth <= 0) onDie.Invoke();
    UpdateBar();
}

void HealthBar::SetPlayerHealth(float value) {
    if (value > MAX_HEALTH) value = MAX_HEALTH;
    if (value < 0) value = 0;
    currentHealth = value;
    UpdateBar();
}

// Reaches the maximum without asking the stage for corrupted mode, unlike Increase.
void HealthBar::RefillFull() {
    currentHealth = MAX_HEALTH;
    UpdateBar();
}

float HealthBar::PlayerShare() const { return MAX_HEALTH > 0 ? currentHealth / MAX_HEALTH : 0.0f; }

void HealthBar::UpdateBar() {
    if (engine::Text* text = txtHealth.get()) text->text = NumberText(currentHealth);
    if (!(MAX_HEALTH > 0)) return;  // not reset yet: nothing to share out
    // The opponent's part: with a maximum of 60 and health of 45 it is 0.25, and the slider goes
    // to 0.75.
    const float share = (MAX_HEALTH - currentHealth) / MAX_HEALTH;
    if (engine::Image* fill = fillImage.get()) TweenFill(fill, share);
    if (engine::Slider* slider = iconSlider.get()) TweenSlider(slider, 1 - share);

    GameController* level = Level();
    const MapData* stage = level ? level->mapData.get() : nullptr;
    if (!stage) return;
    Character* me = stage->myPlayer.get();
    Character* op = stage->opPlayer.get();
    // Both limits are inclusive: with a maximum of 60 the player's losing icon shows at 15 or
    // less, the opponent's at 45 or more.
    const bool playerLosing = currentHealth <= 0.25f * MAX_HEALTH;
    const bool opponentLosing = !playerLosing && currentHealth >= 0.75f * MAX_HEALTH;
    ShowIcon(myIcon.get(), me, playerLosing);
    ShowIcon(opIcon.get(), op, opponentLosing);
    level->LoadCustomCharacterHealthBar(me, op);
}

void HealthBar::ChangeStatusCorrupted() {
    if (engine::Slider* timer = timeCorrupted.get()) {
        timer->object()->SetActive(true);
        timer->SetValueWithoutNotify(1);
        // Drops a countdown still running, whose completion would otherwise hide the slider before
        // the new one is over.
        corruptedTween_.Kill();
        engine::Handle<engine::Slider> target(timer);
        engine::Handle<HealthBar> self(this);
        corruptedTween_ = engine::Tweens::To(
                              timer, [target] { return target ? target->value() : 0.0f; },
                              [target](float v) {
                                  if (target) target->SetValueWithoutNotify(v);
                              },
                              0.0f, kCorruptedSeconds)
                              .SetEase(engine::Ease::Linear)
                              .OnComplete([self] {
                                  if (HealthBar* bar = self.get()) bar->EndCorruptedTimer();
                              });
    }
    if (engine::Image* icon = opIcon.get()) icon->color = {1, 0, 0, 1};
}

void HealthBar::EndCorruptedTimer() {
    if (engine::Slider* timer = timeCorrupted.get()) timer->object()->SetActive(false);
    if (engine::Image* icon = opIcon.get()) icon->color = engine::Color::White();
}
