#pragma once
// The one health value a battle shares between the two sides: the player's
// hits push it up, misses and the opponent's damaging hits push it down, and
// the level is lost when it reaches 0 (`onDie`). Drawn as a bar split between
// the characters' colours with their icons on the split; filling it starts
// the stage's corrupted mode when the level has the effect for it.
//
// The opponent's floor (`Decrease(amount, minRemain)`) only ever stops a fall:
// health already below it stays where it is, so a hit never heals.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

class Character;
class MapData;

class HealthBar : public engine::Cloneable<HealthBar> {
public:
    static constexpr float kTweenSeconds = 0.5f;
    static constexpr float kCorruptedSeconds = 9.5f;

    float currentHealth = 30;
    engine::Handle<engine::Image> fillImage;   // the opponent's share, (max - health) / max
    engine::Handle<engine::Slider> iconSlider;  // the player's share, health / max
    engine::Handle<engine::Image> myIcon;
    engine::Handle<engine::Image> opIcon;
    engine::Handle<engine::Text> txtHealth;
    engine::UiEvent<> onDie;
    float MAX_HEALTH = 0;
    engine::Handle<engine::Image> myHealthImage;
    engine::Handle<engine::Image> opHealthImage;
    engine::Handle<engine::Slider> timeCorrupted;  // optional countdown of corrupted mode

    HealthBar() = default;
    // Settings and wiring; a running countdown stays with the original.
    HealthBar(const HealthBar& other);
    void OnCloned(const engine::CloneMap& map) override;

    // The maximum from the stage (the constant when it gives none) times the
    // health boost; play starts at half.
    void Reset(const MapData* mapData);
    virtual void Decrease(float amount, int minRemain);
    virtual void Decrease(float amount) { Decrease(amount, 0); }
    virtual void Increase(int amount);
    virtual void UpdateBar();
    // Revival: clamped, and never counts as dying.
    void SetPlayerHealth(float value);
    void RefillFull();
    void ChangeStatusCorrupted();
    void EndCorruptedTimer();

    // The share the bar shows for the player, 0..1 (0 without a maximum).
    float PlayerShare() const;

protected:
    // Over kTweenSeconds.
    static void TweenFill(engine::Image* image, float to);
    static void TweenSlider(engine::Slider* slider, float to);
    // The character's icon, or its losing one, fitted to the image's height.
    static void ShowIcon(engine::Image* image, const Character* character, bool losing);

private:
    engine::Tween corruptedTween_;
};
