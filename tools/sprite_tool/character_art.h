#pragma once
// A character we draw: its frame, how it draws a pose, and the key poses of
// its animations. Standing singers share the default poses, tuned by a few
// numbers; a character overrides what it does its own way.
#include <memory>
#include <string>
#include <vector>

#include "tools/sprite_tool/canvas.h"
#include "tools/sprite_tool/pose.h"

namespace sprite_tool {

// How a character's sheet is cut: frames of each clip and the size it is kept at.
struct SheetPlan {
    int idleFrames = 8;  // one beat of the bob
    // A sing pose is struck by blending rest into it at these amounts (past 1 overshoots), a miss likewise.
    std::vector<float> strike = {1.22f, 1.08f, 0.98f, 1.0f};
    std::vector<float> flinch = {1.15f, 1.0f, 0.93f};
    // Frames are drawn at full size and kept at this share of it, at as many fewer pixels a unit, so
    // the character stands as tall in the game. The frame, its feet and icon box must come out whole.
    float scale = 1;

    // Fewer frames at 60%: reads the same on a phone, at about a third of the bytes.
    static SheetPlan Compact() { return {6, {1.2f, 1.04f, 1.0f}, {1.12f, 0.95f}, 0.6f}; }
};

// Lanes in order: 0 left, 1 down, 2 up, 3 right.
enum class Dir { Left = 0, Down = 1, Up = 2, Right = 3 };
constexpr Dir kDirs[] = {Dir::Left, Dir::Down, Dir::Up, Dir::Right};
// "Left", "Down", "Up", "Right".
const char* DirName(Dir d);

class CharacterArt {
public:
    virtual ~CharacterArt() = default;

    virtual std::string id() const = 0;
    // The untrimmed frame; the feet stand on the line groundY() at centre x.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual float groundY() const { return height() - 6.0f; }
    // headOnly leaves out everything below the neck (for icons).
    virtual void Draw(Canvas& canvas, const Pose& pose, bool headOnly = false) const = 0;
    // A square around the head at rest, for the health-bar icons.
    virtual Box IconBox() const = 0;

    // A bystander bobs from side to side instead of singing.
    virtual bool isBystander() const { return false; }
    // Its side of the health bar.
    virtual Rgba healthBarColour() const = 0;
    virtual SheetPlan sheetPlan() const { return {}; }
    // The asset pack it ships in ("" for the build); its files go to assets/packs/<pack>/.
    virtual std::string pack() const { return {}; }
    // -1 the artwork faces the screen's left, +1 its right.
    float facing() const { return facing_; }

    virtual Pose Rest() const;
    // One beat of the idle bob: t from 0 (the beat lands) to 1.
    virtual Pose Idle(float t) const;
    virtual Pose Sing(Dir d) const;
    virtual Pose Miss(Dir d) const;
    // The icon face when its side is losing.
    virtual Pose Losing() const;
    // Bystanders: a sway to one side over one beat.
    virtual Pose Dance(bool right, float t) const;
    virtual Pose Cheer(float t) const;

protected:
    // How far the default poses throw the body (1 normal).
    float energy_ = 1;
    // Which hand holds the microphone: 0 the screen-left one, 1 the right, -1 none.
    int micHand_ = 1;
    // -1 the character faces the screen's left, +1 its right.
    float facing_ = 1;
};

// Every character we ship, in a fixed order.
std::vector<std::unique_ptr<CharacterArt>> AllCharacters();

std::unique_ptr<CharacterArt> MakeNova();
std::unique_ptr<CharacterArt> MakeMaestro();
std::unique_ptr<CharacterArt> MakeOtto();
std::unique_ptr<CharacterArt> MakeLuma();
std::unique_ptr<CharacterArt> MakePepper();
std::unique_ptr<CharacterArt> MakeMarina();
std::unique_ptr<CharacterArt> MakeGizmo();
std::unique_ptr<CharacterArt> MakeSprocket();
std::unique_ptr<CharacterArt> MakeFern();
std::unique_ptr<CharacterArt> MakeAstra();
std::unique_ptr<CharacterArt> MakeFrost();
std::unique_ptr<CharacterArt> MakeVesper();
std::unique_ptr<CharacterArt> MakeMaxim();

}  // namespace sprite_tool
