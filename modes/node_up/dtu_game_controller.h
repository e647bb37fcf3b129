#pragma once
// The upward-notes level: notes rise from below the screen to a line near the
// top and are judged there; everything else is the ordinary level. The scene
// sets isNoteDownToUp, so the base already makes every box rising, places new
// boxes on the spawn row below and puts the upper tap area tTapArea2 at its
// line; this class turns the line tests and the movement around. Fingers still
// press the lower half of the screen (the base's press rule), on the lower tap
// area, and the press is tested at the upper line.
#include <vector>

#include "play/game_controller.h"

class DTUGameController : public GameController {
public:
    bool IsBoxInTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) override;
    bool IsBoxNearTouchRange(engine::Vec2 point, BoxBase* box, bool isLongPool, bool includeHeld) override;
    bool IsBoxOverLine(BoxBase* box, float margin) override;
    bool IsBoxPassTouchArea(BoxBase* box) override;
    bool isTriggerExitBottom1(BoxBase* box) override;
    bool isTriggerPerfect(BoxBase* box) override;
    void addTouchEffect(BoxBase* box, engine::Vec3 position, int index, engine::Object* effectTemplate) override;
    std::vector<BoxBase*> getBoxTouched(engine::Vec2 point, bool holdOnly, bool includeHeld) override;
    float PressLineY(bool isDownToUp) override;

protected:
    void MoveBoxes() override;
    void SetPerfectArea() override;
    void ScaleLinesToCamera(float oldSize, float newSize) override;
    engine::Object* GetPerfectArea(bool isNoteDownToUp) override;
    const char* ProgressionPrefix() const override;

private:
    // The lower tap area's resting y, where the fingers press.
    float pressLineY_ = 0;
};
