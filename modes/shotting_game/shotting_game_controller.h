#pragma once
// The shooting level: notes fall as in the ordinary level, but nothing
// touches the lanes. A gun stands under the tap line and its sight slides
// along the line; while the trigger is held (a finger or the mouse button
// down, or Space) every player note under the sight is shot. The tap line
// sits higher (SHOOTING_LINE_POS_Y) and pulses; there are no lane animations.
//
// The trigger: the first finger (the mouse is one) fires while it is down
// and lets go when it lifts; Space does the same. The sight follows the
// drag, or the left and right keys (A and D too), see GunController. The
// lane keys are off in this level and come back when it goes.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/input/lane_keys.h"
#include "modes/shotting_game/gun_controller.h"
#include "modes/shotting_game/guns_config.h"
#include "play/game_controller.h"

namespace engine {
class SpriteRenderer;
}

class ShottingGameController : public GameController {
public:
    static constexpr float kTapLineAlphaLow = 0.2f;
    static constexpr float kTapLinePulseSeconds = 1;
    // The gun stands this far under the tap line.
    static constexpr float kGunBelowLine = 2.0f;
    // The judgement text rises this far above the line, clear of the sight's punch.
    static constexpr float kTextAboveLine = 1.6f;

    engine::Handle<engine::Object> gunContainerTrans;

    // The placed gun (none before loading ends, or with no gun list).
    GunController* gun() const { return gun_.get(); }
    const std::optional<GunsConfig>& guns() const { return guns_; }
    // The sight in the world: on the tap line at the gun's sight x.
    engine::Vec2 SightPoint();
    // The trigger as this frame has it, and an autoplay that holds it instead of the player.
    bool triggerHeld() const { return triggerHeld_; }
    std::function<bool(ShottingGameController&)> steer;

    // The notes the fire step looks at, in its order.
    std::vector<BoxBase*> ShortNotesInPlay();
    std::vector<BoxBase*> LongNotesInPlay();

    void Start() override;
    void OnDestroy() override;
    void PlayTouchAnim(int, bool) override {}
    void StartLoopTouchAnim(int, bool) override {}
    void StopLoopTouchAnime(int, bool) override {}
    TextScoreBonusEffect* GetTextScoreBonusEffect() override;

protected:
    void LoadLineSettings() override;
    engine::Task LoadTapArea() override;
    engine::Task LoadGame(std::shared_ptr<Song> song) override;
    void OnStartAnimationsDone() override;
    void HandleTouch() override;
    engine::Task GoToHomeCor() override;
    const char* ProgressionPrefix() const override;

private:
    void SetUpGun();
    void ShowGun();
    bool ReadTrigger(bool& released);
    void FireStep();
    void ReleaseStep();

    std::optional<GunsConfig> guns_;
    engine::Handle<GunController> gun_;
    engine::Handle<engine::SpriteRenderer> tapSprite_;
    bool triggerHeld_ = false;
    // A finger that began on the screen's buttons fires nothing until it lifts.
    int ignoredFinger_ = -1;
    std::vector<std::vector<SDL_Keycode>> savedLaneKeys_;
};
