/*
 * Sends triggerName to the listed animators that have such a parameter, after checking the
 * flashing-light setting.
 */
#include "ui/kit/animation_trigger.h"

#include "foundation/common_utils.h"
#include "ui/kit/setting_controller.h"

void AnimationTrigger::OnCloned(const engine::CloneMap& map) {
    for (auto& a : animators) a = map.Map(a);
}

void AnimationTrigger::Trigger() {
    // The match is on any part of the name, so "flashRed" counts too.
    if (triggerName.find("flash") != std::string::npos && !SettingController::isFlashLightEnable()) return;
    for (auto& a : animators)
        if (engine::Animator* animator = a.get(); CommonUtils::AnimatorHasParameter(triggerName, animator))
            animator->SetTrigger(triggerName);
}
