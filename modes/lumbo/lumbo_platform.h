#pragma once
// One platform of the ball-hop track, or the plate under it: the lane's note
// picture, the hit and perfect feedback, the fail flash of the plate and, on a
// moving platform, its swing from side to side.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "foundation/lumbo_level_data.h"

namespace engine {
class Animator;
class QuadRenderer3D;
}  // namespace engine

namespace Lumbo {

class Platform : public engine::Cloneable<Platform> {
public:
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr int kFlashTimes = 3;
    static constexpr float kSwingReach = 1.5f;   // units either side of the lane
    static constexpr float kSwingPeriod = 2.0f;  // seconds for a whole swing

    engine::Handle<engine::Animator> anim;  // optional
    std::vector<engine::SpritePtr> noteSprites;
    std::vector<engine::Color> noteColours;  // tints of noteSprites by lane (none: white)
    engine::Handle<engine::Object> body;                  // what dips under a landing
    engine::Handle<engine::QuadRenderer3D> sprite;        // the lane picture
    engine::Handle<engine::QuadRenderer3D> meshRenderer;  // the body; its alpha carries the fail flash
    float timePlay = 0;
    int currentLane = 0;
    int star = 0;
    int noteID = 0;
    LumboNoteRecord* noteData = nullptr;
    // A moving platform swings about swingCentre while swinging is on.
    bool swinging = false;
    float swingCentre = 0;
    float swingPhase = 0;  // seconds into the swing

    void Hit(bool perfect);
    // Back to the pool: the flash stops and the body is clear again.
    void Reset();
    void PlayFailEff();
    void SetSprite(int lane, engine::SpritePtr picture);
    void SetSprite(int lane);
    // No picture (a platform without a note).
    void HideSprite();

    // Where the swing has the platform at phase seconds.
    static float SwingOffset(float phase);

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Lumbo
