#pragma once
// The judgement text that pops up over the lanes for each counted hit: the
// rating word, the combo in digit pictures and the hit offset, rising and
// fading out in one second, after which it goes back to its pool. A template
// without a container is the plain kind: "x" + combo in the rating's colour.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/tween/sequence.h"
#include "play/touched_state.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine
class ObjectPool;
class SpriteText;

class TextScoreBonusEffect : public engine::Cloneable<TextScoreBonusEffect> {
public:
    static constexpr float kDuration = 1.0f;
    // Where a new copy stands in the level's world, and how large.
    static constexpr engine::Vec3 kSpawnPosition{0, -2, 0};
    static constexpr float kSpawnScale = 1.3f;

    engine::Color colorEffectBad = engine::Color::White();
    engine::Color colorEffectCool = engine::Color::White();
    engine::Color colorEffectGood = engine::Color::White();
    engine::Color colorEffectPerfect = engine::Color::White();
    engine::Handle<engine::Object> gTextBad;
    engine::Handle<engine::Object> gTextCool;
    engine::Handle<engine::Object> gTextGood;
    engine::Handle<engine::Object> gTextPerfect;
    engine::Handle<engine::Object> container;
    engine::Handle<engine::Object> ratingContainer;
    engine::Handle<engine::Object> comboContainer;
    engine::Handle<SpriteText> mainText;
    std::vector<engine::Handle<engine::SpriteRenderer>> numSprites;  // left to right
    std::vector<engine::SpritePtr> numSpritesSource;                  // index = digit
    // The level's pool this copy returns to; the level outlives its texts.
    ObjectPool* pool = nullptr;

    void PlayEffectByState(TouchedState state, const std::string& comboText, const std::string& offsetText);
    void PlayTextEffect(engine::Object* rating, const std::string& comboText, const std::string& offsetText,
                        engine::Color colour);
    void SetPool(ObjectPool* value) { pool = value; }
    bool isPlaying() const;

    // A free text from the pool, or a new copy of the template under parent,
    // placed and tracked; none without a template that carries an effect.
    static TextScoreBonusEffect* Take(ObjectPool& pool, const engine::Object* templ, engine::Object* parent);
    // The game's own judgement text (inactive), for stages that bring none.
    static engine::Object* CreateTemplate(engine::Object* parent = nullptr);
    // "7" -> "007": the combo as the digit slots read it, one character a slot.
    static std::string PadCombo(const std::string& comboText);

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override;

private:
    engine::Object* RatingOf(TouchedState state) const;
    engine::Color ColorOf(TouchedState state) const;
    void ShowOnly(engine::Object* rating);
    void ShowCombo(const std::string& comboText);
    void PlayFull(engine::Object* rating);
    void PlayPlain(engine::Object* rating, const std::string& comboText, engine::Color colour);
    // Back to how the template stood: resting heights, opaque.
    void Restore();
    void RememberRestingHeights();

    engine::Sequence animation_;
    std::vector<float> ratingRestY_;  // gTextPerfect, Good, Cool, Bad
    std::vector<float> digitRestY_;
    bool restRemembered_ = false;
};
