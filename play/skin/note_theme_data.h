#pragma once
// A note skin: the tap area the notes are judged at, and the tap-note and
// long-note templates, with the pictures each lane uses. The level swaps a
// stage's own tap area and templates for the skin the player chose.
//
// Content record "notes/<id>.json" (every member optional, lists by lane
// 0 to 3; names are frames of "atlas", or full sprite references, and frame
// prefixes may name another sheet's frames as "sheet.xml#prefix"):
//
//   {
//     "atlas": "notes/arrows.xml",
//     "lanes": [-2.1, -0.7, 0.7, 2.1],               x of each lane in the tap area, world units
//     "tapArea": ["receptorLeft0000", "receptorDown0000", "receptorUp0000", "receptorRight0000"],
//     "tapAreaPressed": ["pressedLeft", ...],         frame prefixes of the pressed receptor
//     "tapAreaHit": ["hitLeft", ...],                 frame prefixes of the hit receptor
//     "shortNote": ["noteLeft0000", ...],             tap-note heads (the player's)
//     "shortNoteOpponent": [...],                     the opponent's (the player's when left out)
//     "longNoteLine": [...], "longNoteLineOpponent": [...],        long-note bodies
//     "longNoteLineEnd": [...], "longNoteLineEndOpponent": [...],  long-note end caps
//     "splash": ["splashLeft", ...],                  frame prefixes of the hit splash
//     "shortNoteFrames": ["pulseLeft", ...],          an animated skin: frame prefixes the heads play
//     "shortNoteFramesOpponent": [...],               (the player's when left out), and the same
//     "longNoteLineFrames": [...], "longNoteLineEndFrames": [...],   for bodies and end caps,
//     "longNoteLineFramesOpponent": [...], "longNoteLineEndFramesOpponent": [...],
//     "frameSeconds": 0.08                            how long each frame shows (default 0.1)
//   }
//
// The skin object holds three inactive children: "tapArea" (one "laneN"
// child with a sprite renderer per lane), "shortNote" (an "icon" renderer)
// and "longNote" ("icon", "line" and "lineEnd" renderers); the level gives
// the note templates their behaviour. An animated skin's templates also carry
// their frames (NoteSpriteList) and a frame animator on each part that plays.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "foundation/content_source.h"

struct NoteThemeLoadOperation {
    bool isDone = false;
    // The skin (inactive); absent when there is no such skin. Whoever takes it destroys it.
    engine::Handle<engine::Object> skin;
};

class NoteThemeData : public engine::Cloneable<NoteThemeData> {
public:
    static constexpr int kLanes = 4;
    static constexpr const char* kFolder = "notes/";
    static constexpr float kFrameSeconds = 0.1f;
    using LaneSprites = std::array<engine::SpritePtr, kLanes>;
    using LaneSequences = std::array<std::vector<engine::SpritePtr>, kLanes>;

    engine::Handle<engine::Object> tapArea;
    engine::Handle<engine::Object> shortNote;
    engine::Handle<engine::Object> longNote;

    std::array<float, kLanes> lanes{-2.1f, -0.7f, 0.7f, 2.1f};
    LaneSprites receptorSprites;
    LaneSequences receptorPressed;
    LaneSequences receptorHit;
    LaneSprites iconSpriteList;
    LaneSprites iconSpriteListOpponent;
    LaneSprites lineSpriteList;
    LaneSprites lineSpriteListOpponent;
    LaneSprites lineEndSpriteList;
    LaneSprites lineEndSpriteListOpponent;
    LaneSequences splash;

    void OnCloned(const engine::CloneMap& map) override;

    // "notes/" + id: refused ids and missing or broken records end with no skin.
    static std::shared_ptr<NoteThemeLoadOperation> LoadAsync(std::string_view id);
    // Builds the skin under parent (no parent: a root), inactive; null after a log line.
    static NoteThemeData* Build(std::string_view id, engine::Object* parent, const ContentSource& source = {});
};
