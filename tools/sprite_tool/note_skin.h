#pragma once
// Our note skin, one sheet at 256 pixels a unit (a note is one unit before
// the note box scales it):
//   note<Lane>0000            tap-note heads, <Lane> one of Left Down Up Right
//   hold<Lane>0000            a slice of a long note's body; it stretches along y
//   holdEnd<Lane>0000         the end of a long note, rounded end at the bottom
//   static<Lane>0000          a receptor at rest
//   press<Lane>0000..         a receptor pressed on nothing (plays once, or loops while held)
//   confirm<Lane>0000..       a receptor hit on a note
//   splash<Lane>0000..        the burst when a note is hit dead on
#include <string>

#include "tools/sprite_tool/canvas.h"
#include "tools/sprite_tool/sprite_sheet.h"

namespace sprite_tool {

inline constexpr const char* kNoteSkinId = "default-note";
inline constexpr float kNotePixelsPerUnit = 256;

// The pulsing skin: the same names, drawn as above and halved (128 pixels a unit); note, hold and
// holdEnd have kPulseFrames frames that swell and glow and settle again, and its receptors are ringed;
// its record borrows the default sheet's hit flashes and splashes.
inline constexpr const char* kPulseNoteSkinId = "pulse-note";
inline constexpr float kPulseNotePixelsPerUnit = 128;
inline constexpr int kPulseFrames = 6;

// The colour of lane 0..3.
Rgba LaneColour(int lane);
SpriteSheet BuildNoteSkin();
SpriteSheet BuildPulseNoteSkin();
// Writes <assets>/notes/<id>.png and .xml.
bool WriteNoteSkin(const std::string& assetsDir, std::string* error);
bool WritePulseNoteSkin(const std::string& assetsDir, std::string* error);

}  // namespace sprite_tool
