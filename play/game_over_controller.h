#pragma once
// The game-over screen: the replay of the level (in the free-play modes a
// locked song takes its remaining ads first) and, on the way back in, the
// boost offer that lets the waiting level scene in when it closes.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"
#include "progress/boost/boost_type.h"

namespace engine {
class Text;
}

class GameOverController : public engine::Component {
public:
    static constexpr const char* kHealthOffer = "ItemBoostUseAuto";
    static constexpr const char* kGhostTapOffer = "ItemGhostTappingBoostUseAuto";
    static constexpr float kLeaveDelay = 1;

    std::vector<engine::Handle<engine::Object>> listGameOverObject;  // the default visuals
    engine::Handle<engine::Animator> animator;  // the stage's own when it has one
    // A replay was asked: later presses do nothing, and the way back offers a boost.
    bool isReplayPress = false;
    engine::Handle<engine::Object> btnReplay;
    engine::Handle<engine::Object> btnUnlockAndReplay;
    engine::Handle<engine::Text> txtNumAdsRemain;

    // Bound to the buttons.
    void OnBtnReplayClick();
    void OnClickBtnUnlockAndReplay();
    virtual void ReplayLevel();
    // The offer for this boost; a type without one lets the level in at once.
    void ShowBoostItemAutoUse(BoostType type);
    engine::Task ReplayCor();

    void OnEnable() override;

protected:
    virtual void PlaySfx(const char* name);

private:
    void FirstShow();
    bool setUp_ = false;
};
