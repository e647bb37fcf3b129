#include "play/text_score_bonus_effect.h"

#include "play/object_pool.h"

void TextScoreBonusEffect::PlayEffectByState(TouchedState s, const std::string& combo, const std::string& offset) {
    state = s;
    comboText = combo;
    offsetText = offset;
    if (running_.IsRunning()) StopTask(running_);
    running_ = StartTask(ReturnLater());
}

engine::Task TextScoreBonusEffect::ReturnLater() {
    co_await engine::WaitSeconds(kSeconds);
    object()->SetActive(false);
    if (pool_) pool_->Return(object());
}
