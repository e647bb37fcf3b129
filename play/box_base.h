#pragma once
// One note on the play field: a tap note or a long (held) note, the player's
// or the opponent's. Boxes never move by themselves: they sit in the lane
// container, which slides toward the line. Each frame a box checks itself
// against the lines: past the touch area untouched is a miss, below the
// bottom line it goes back to its pool, at the perfect line an opponent box
// is hit by itself, and a held long note closes once its tail has crossed.
// Its touch only moves forward: untouched, touched (held, for a long note),
// ended. The level judges the hit (HitNote) and gives the points once, when
// the touch ends (CloseTouch); the box keeps only its own look and hold.
//
// Drawn as a head ("icon") and, for long notes, a body ("line") with an end
// cap ("lineEnd") under "lineObj"; a second body ("cloneLineObj") stands in
// while the note is held and shrinks as the hold goes on.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/task/task.h"
#include "play/skin/note_sprite_list.h"
#include "play/touched_state.h"

class GameController;
class ObjectPool;

class BoxBase : public engine::Cloneable<BoxBase> {
public:
    // Half width of a lane column in the strict touch test, and the wide test's extra.
    static constexpr float SIZE_X = 0.79f;
    static constexpr float EXTRA_X = 0.3f;
    // Hold distance between two hold splashes.
    static constexpr float SIZE_Y_SHOW_EFFECT = 3.0f;
    static constexpr float EXTRA_Y = 0.5f;
    static constexpr float OFFSET_Y_SHOW_TOUCH = 0.5f;
    static constexpr float OFFSET_Y_END_LONG_NOTE = 0.0f;
    static constexpr float TOP_Y_OFFSET = 0.0f;

    // From the note template: pictures per lane, the player's and the opponent's.
    std::vector<engine::SpritePtr> iconSpriteList;
    std::vector<engine::SpritePtr> iconSpriteListOpponent;
    std::vector<engine::SpritePtr> lineSpriteList;
    std::vector<engine::SpritePtr> lineSpriteListOpponent;
    std::vector<engine::SpritePtr> lineEndSpriteList;
    std::vector<engine::SpritePtr> lineEndSpriteListOpponent;
    engine::Handle<engine::SpriteRenderer> icon;
    engine::Handle<engine::SpriteRenderer> line;
    engine::Handle<engine::SpriteRenderer> lineEnd;
    engine::Handle<engine::Object> lineObj;
    engine::Handle<engine::Object> cloneLineObj;
    engine::Handle<engine::SpriteRenderer> lineClone;
    engine::Handle<engine::SpriteRenderer> lineCloneEnd;
    // Splash of this note; none takes the level's.
    engine::Handle<engine::Object> touchEffTemplate;
    // Lower is found first when one touch covers several boxes.
    int priorityCheckTouch = 10;
    bool isMustTouchExactly = false;
    bool isBoxTouchFail = false;
    bool isMustTouch = true;

    // Set when the box is placed.
    int boxID = 0;
    int num = 0;
    float speed = 0;
    int lane = 0;
    int animIndex = 0;
    int noteId = -1;
    std::string noteTag;
    float noteStartTime = 0;
    bool isOpponent = false;
    bool isShowNote = true;
    bool isNoteDownToUp = false;
    bool ignoreTouch = false;
    bool isLastBox = false;
    engine::Handle<BoxBase> relationshipBox;
    engine::Handle<BoxBase> previousBox;
    engine::Handle<BoxBase> nextBox;
    float sizeY = 1.6f;

    // While it plays.
    engine::Handle<GameController> gameController;
    bool isTouched = false;
    bool touchEnded = false;
    bool canTouchLong = false;
    float heldLength = 0;
    float startTouchPositionY = 0;
    TouchedState touchedState = TouchedState::BAD;
    bool isJudged = false;
    float lastHoldEffectLength = 0;
    bool isTriggerPerfect = false;
    bool isTriggerMissed = false;
    bool hasExitedBottom = false;

    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;

    void initBox(int boxID, int num, float speed, float chartValue, engine::Vec3 localPosition, int lane,
                 int animIndex, bool isOpponent, bool isShowNote, const std::string& noteTag, float noteStartTime,
                 int noteId);
    void setInfo(GameController* controller, ObjectPool* pool);
    void setScaleBox(float size, int num);
    void SetScaleBoxForLongNote(float size);
    // The hit; distance is the perfect line's y minus the box's at the touch. False when already touched.
    bool touchedBox(float distance, float containerY);
    // One hold step with the hold distance now.
    void longTouchedBox(float length);
    // Closes the touch and gives the score, once.
    void touchEnd();
    // Leaves the field: hidden and back in its pool.
    void endMoving();
    void HandleMissNote();
    void HandleUpdateForTwoDravikMode();
    void reset();

    // A long note's length in health units, 1 to MAX_HP_LOSS_LONG_NOTE.
    static int calculateLength(float length);
    bool IsLongNote() const { return IsLongNote(num, sizeY); }
    static bool IsLongNote(int num, float size);
    bool IsMustTouch() const { return isMustTouch && !ignoreTouch; }
    bool IsTouchEnd() const { return touchEnded; }
    TouchedState GetBoxState() const { return touchedState; }
    bool isBonus() const { return false; }
    int TotalTouchedNotes() const;
    // The units of the whole note: 1, or a long note's segments.
    int TotalNoteUnits() const;
    float getTopAnchor() const { return WorldY() + sizeY; }
    float getTopAnchorLocal() const;

    float WorldY() const;
    float WorldX() const;
    engine::Vec2 WorldXY() const;
    // The far end has crossed the perfect line.
    bool IsTailPastPerfectLine() const;
    void ApplyLaneSprites(int lane);
    // A renderer with a frame animator plays frames[lane] when the lane has frames; any other
    // renderer (or lane) shows sprites[lane]. A lane outside both keeps the renderer's picture.
    static void SetSpriteOrAnimation(engine::SpriteRenderer* renderer, const std::vector<engine::SpritePtr>& sprites,
                                     const NoteSpriteList::Sequences& frames, int lane);
    // The pool it goes back to (none once its level is gone).
    ObjectPool* pool() const { return gameController ? pool_ : nullptr; }

private:
    // Past the bottom line: the box goes back to its pool (true once, when it does).
    bool LeftAtTheBottom(GameController* level);
    void MissIfUntouched();
    void ShowHead(bool shown);
    void ShowBody(bool shown);
    void ShowClone(bool shown);
    // Lays a body out from the box's head along the note: stretched part, then the cap.
    void LayoutBody(engine::SpriteRenderer* body, engine::SpriteRenderer* cap, float length) const;
    float PerfectLineY() const;
    engine::Task ResetAfterPhysicsStep();

    ObjectPool* pool_ = nullptr;
    engine::TaskHandle resetTask_;
};
