#pragma once
// The judgement text that floats up from the line on each counted hit: the
// rating, the combo and the hit offset. Stand-in: it keeps what it was asked
// to show for its second on screen, then goes back to its pool; the pictures
// and their animation come with the hit texts.
#include <string>

#include "engine/core/component.h"
#include "engine/task/task.h"
#include "play/touched_state.h"

class ObjectPool;

class TextScoreBonusEffect : public engine::Cloneable<TextScoreBonusEffect> {
public:
    static constexpr float kSeconds = 1.0f;

    TouchedState state = TouchedState::BAD;
    std::string comboText;
    std::string offsetText;

    void SetPool(ObjectPool* pool) { pool_ = pool; }
    void PlayEffectByState(TouchedState state, const std::string& comboText, const std::string& offsetText);

private:
    engine::Task ReturnLater();
    ObjectPool* pool_ = nullptr;
    engine::TaskHandle running_;
};
