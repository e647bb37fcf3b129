#pragma once
// Painting shared by the stages: scatter that comes out the same every run,
// rectangles, pools of light, plank floors and the darkening toward the
// bottom where the notes fall.
#include <vector>

#include "tools/sprite_tool/canvas.h"
#include "tools/sprite_tool/stage_art.h"

namespace sprite_tool {

// 0..1 from two numbers, the same on every run.
float Hash(int a, int b);
Shape Rect(float x0, float y0, float x1, float y1);
// A soft pool of light on the floor.
void LightPool(Canvas& c, V2 at, float halfWidth, Rgba colour, float strength);
// A pool of light at every mark, wider under the bystander.
void LightMarks(Canvas& c, const std::vector<StagePlace>& places, Rgba colour, float strength);
// The stage darkens from fromY to the bottom, and a little at the sides.
void Vignette(Canvas& c, float fromY, float strength);
// Planks on a floor seen from the front: lines running back to a vanishing point.
void PlankFloor(Canvas& c, float top, Rgba wood, V2 vanish, int planks);

}  // namespace sprite_tool
