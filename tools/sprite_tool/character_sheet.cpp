/*
 * Draws a character pose by pose, collects the pictures in one sheet and the order they play in as
 * clips, then writes the sheet and an animator controller. Control runs from WriteCharacter, which
 * checks the scale first, through BuildCharacter to the singer or bystander builder and the icons.
 * The frame name ties the halves together: the name a picture is added under is the one its clip
 * lists. Poses are drawn at full size and resized afterwards, so the art works in a single set of
 * coordinates.
 */
#include "tools/sprite_tool/character_sheet.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace sprite_tool {

namespace {

// Pads the number to four digits, so "singLeft" and 3 give "singLeft0003" and names sort in play
// order up to 9999. Sixteen bytes hold any 32-bit int.
std::string FrameName(const std::string& prefix, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", i);
    return prefix + buf;
}

// Size at the sheet's scale (whole, as WriteCharacter checks).
int Kept(float size, const SheetPlan& plan) { return static_cast<int>(std::lround(size * plan.scale)); }

// Drawn at full size, then kept at the sheet's scale.
Canvas AtScale(const Canvas& full, const SheetPlan& plan) {
    if (plan.scale == 1) return full;
    return full.Resized(Kept(static_cast<float>(full.width()), plan), Kept(static_cast<float>(full.height()), plan));
}

// Washing comes before the resize, so the colour change works on the picture as it was drawn.
Canvas Render(const CharacterArt& art, const Pose& pose, bool washed = false) {
    Canvas c(art.width(), art.height());
    art.Draw(c, pose);
    if (washed) Desaturate(c);
    return AtScale(c, art.sheetPlan());
}

// Adds frames named prefix0000.. and returns their names.
std::vector<std::string> AddFrames(CharacterFrames& out, const CharacterArt& art, const std::string& prefix,
                                   const std::vector<Pose>& poses, bool washed = false) {
    std::vector<std::string> names;
    for (size_t i = 0; i < poses.size(); ++i) {
        names.push_back(FrameName(prefix, static_cast<int>(i)));
        out.sheet.Add(names.back(), Render(art, poses[i], washed), Trim::Standing);
    }
    return names;
}

// Plays frames in order, then holds the last one so the clip lasts `total` frames.
std::vector<std::string> HeldTo(std::vector<std::string> frames, size_t total) {
    while (frames.size() < total) frames.push_back(frames.back());
    // Three frames held to 7 play as 0 1 2 2 2 2 2, with no extra picture in the sheet. There must
    // be a frame to repeat, and a list already long enough comes back unchanged.
    return frames;
}

void AddIcons(CharacterFrames& out, const CharacterArt& art) {
    const Box box = art.IconBox();
    int n = 0;
    // The order fixes the numbers: rest becomes icon0000 and losing icon0001.
    for (const Pose& pose : {art.Rest(), art.Losing()}) {
        Canvas full(art.width(), art.height());
        art.Draw(full, pose, true);
        // The crop is taken before scaling, so IconBox is in full-size pixels: a 200 x 200 box at
        // scale 0.5 gives a 100 x 100 icon.
        out.sheet.Add(FrameName("icon", n++),
                      AtScale(full.Cropped(static_cast<int>(box.x0), static_cast<int>(box.y0), static_cast<int>(box.size().x),
                                           static_cast<int>(box.size().y)),
                              art.sheetPlan()),
                      Trim::None);
    }
}

void BuildSinger(CharacterFrames& out, const CharacterArt& art) {
    const SheetPlan plan = art.sheetPlan();
    std::vector<Pose> idle;
    // The phase stops short of 1: four frames sample 0, 0.25, 0.5 and 0.75 of the beat.
    for (int i = 0; i < plan.idleFrames; ++i) idle.push_back(art.Idle(static_cast<float>(i) / static_cast<float>(plan.idleFrames)));
    out.clips.push_back({"idle", AddFrames(out, art, "idle", idle), 24, false, "IdleSpeed"});

    const Pose rest = art.Rest();
    for (Dir d : kDirs) {
        const std::string lane = DirName(d);
        const Pose sing = art.Sing(d);
        // Strike past the pose, then settle into it.
        std::vector<Pose> strike;
        for (float t : plan.strike) strike.push_back(Blend(rest, sing, t));
        // Replaces the blended mouth, so the first frame already sings: a pose open 0.5 starts at
        // 0.4 and settles at 0.45. plan.strike needs at least one entry, and with exactly one the
        // 0.9 wins.
        strike.front().mouthOpen = sing.mouthOpen * 0.8f;
        strike.back().mouthOpen = sing.mouthOpen * 0.9f;
        out.clips.push_back({"sing" + lane, HeldTo(AddFrames(out, art, "sing" + lane, strike), 7), 24, false, ""});

        // A held note: the voice wavers and the body with it.
        std::vector<Pose> hold;
        // Two mirrored frames: the first moves the hips 1.5 right and 1.5 up, the second the
        // opposite way. At 8 frames a second the waver takes a quarter of a second at normal
        // speed.
        for (int k = 0; k < 2; ++k) {
            Pose p = sing;
            const float w = k == 0 ? 1.0f : -1.0f, v = -w;
            p.hipX += 1.5f * w;
            p.hipY += 1.5f * v;
            p.headTilt += 2.5f * w;
            p.mouthOpen = std::min(1.0f, sing.mouthOpen + (k % 2 == 0 ? 0.12f : -0.05f));
            p.hairSwing += 4 * w;
            p.eyeOpen = k % 2 == 0 ? 0.85f : 1.0f;
            hold.push_back(p);
        }
        // The clip goes by the lane's name but its speed parameter by the lane's number, as the
        // controller's parameters do.
        out.clips.push_back({"hold" + lane, AddFrames(out, art, "hold" + lane, hold), 8, true,
                             "SingLongSpeed" + std::to_string(static_cast<int>(d))});

        const Pose miss = art.Miss(d);
        std::vector<Pose> flinch;
        for (float t : plan.flinch) flinch.push_back(Blend(rest, miss, t));
        out.clips.push_back({"miss" + lane, HeldTo(AddFrames(out, art, "miss" + lane, flinch, true), 7), 24, false, ""});
    }
}

void BuildBystander(CharacterFrames& out, const CharacterArt& art) {
    for (bool right : {false, true}) {
        std::vector<Pose> sway;
        // Phases run 0, 1/6 .. 5/6, leaving out 1, while the cheer below divides by 3 and does
        // reach 1.
        for (int i = 0; i < 6; ++i) sway.push_back(art.Dance(right, i / 6.0f));
        const std::string state = right ? "danceRight" : "danceLeft";
        out.clips.push_back({state, AddFrames(out, art, state, sway), 24, false, "IdleSpeed"});
    }
    std::vector<Pose> cheer;
    for (int i = 0; i < 4; ++i) cheer.push_back(art.Cheer(i / 3.0f));
    auto names = AddFrames(out, art, "cheer", cheer);
    // Four pictures make eight steps, two thirds of a second at 12 a second; the last step is
    // frame 1, partway back down.
    out.clips.push_back({"cheer", {names[0], names[1], names[2], names[3], names[2], names[3], names[2], names[1]}, 12, false, ""});
}

}  // namespace

void Desaturate(Canvas& canvas) {
    canvas.Map([](Rgba c, int, int) {
        const float l = Luma(c);
        // First 72% of the way to the pixel's own brightness, then 35% toward a bluish tint of it:
        // a grey of 0.5 ends near 0.47, 0.48, 0.54. Both targets carry the pixel's alpha, so the
        // silhouette stays as it was.
        Rgba grey = Mix(c, Rgba{l, l, l, c.a}, 0.72f);
        return Mix(grey, Rgba{l * 0.85f, l * 0.88f, std::min(1.0f, l * 1.12f + 0.04f), c.a}, 0.35f);
    });
}

CharacterFrames BuildCharacter(const CharacterArt& art) {
    CharacterFrames out;
    if (art.isBystander()) BuildBystander(out, art);
    else BuildSinger(out, art);
    // Icons go into the sheet but into no clip, so the controller isn't told of them.
    AddIcons(out, art);
    return out;
}

std::string ContentFolder(const std::string& assetsDir, const std::string& pack) {
    return pack.empty() ? assetsDir : assetsDir + "/packs/" + pack;
}

bool WriteCharacter(const CharacterArt& art, const std::string& assetsDir, std::string* error) {
    const std::string id = art.id();
    const SheetPlan plan = art.sheetPlan();
    // The report below and the character's record give whole pixels; a scale must keep them whole.
    const Box icon = art.IconBox();
    for (float size : {static_cast<float>(art.width()), static_cast<float>(art.height()), art.width() / 2.0f, art.groundY(),
                       icon.x0, icon.y0, icon.size().x, icon.size().y}) {
        // Width 441 at scale 0.5 would be 220.5 and is refused before anything is written. The
        // small tolerance absorbs float rounding.
        if (std::fabs(size * plan.scale - std::round(size * plan.scale)) > 1e-3f) {
            if (error) *error = id + ": at the sheet's scale a frame measure comes out between pixels";
            return false;
        }
    }
    const CharacterFrames frames = BuildCharacter(art);
    // Pixels per unit shrink with the sheet, 50 at scale 0.5, so the character keeps its size in
    // the world.
    const float pixelsPerUnit = 100 * plan.scale;
    char note[240];
    std::snprintf(note, sizeof note,
                  "%s: every untrimmed frame is %d x %d pixels with the feet at x %d, y %d (y down); %d pixels a "
                  "unit; faces the screen's %s",
                  id.c_str(), Kept(static_cast<float>(art.width()), plan), Kept(static_cast<float>(art.height()), plan),
                  Kept(art.width() / 2.0f, plan), Kept(art.groundY(), plan), static_cast<int>(std::lround(pixelsPerUnit)),
                  art.facing() < 0 ? "left" : "right");
    const std::string folder = ContentFolder(assetsDir, art.pack());
    std::error_code ec;
    std::filesystem::create_directories(folder + "/chars", ec);
    if (!frames.sheet.Write(folder + "/chars", id, pixelsPerUnit, note, error)) return false;
    // Relative to the content folder, so a pack's controller names its atlas without the packs/
    // part.
    const std::string atlas = "chars/" + id + ".xml";
    const auto controller = art.isBystander() ? BystanderController(atlas, frames.clips, error)
                                              : SingerController(atlas, frames.clips, error);
    // The sheet is already on disk here; a missing state stops the controller alone, with error
    // set by the builder.
    if (controller.empty()) return false;
    std::ofstream out(folder + "/chars/" + id + "_anim.json", std::ios::binary);
    out << controller.dump(2) << "\n";
    if (!out) {
        if (error) *error = "could not write the animator controller of " + id;
        return false;
    }
    return true;
}

}  // namespace sprite_tool
