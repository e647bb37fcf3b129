// Draws our characters, note skin and stages into the assets folder.
//   sprite_tool <assets-dir> [chars|notes|guns|stages|records|icons|achievements]...   all of them when none is named
//   sprite_tool --preview <character-id> <out.png>     key poses side by side, for a look
//   sprite_tool --stage <stage-id> <out.png> [scale]    a stage with its characters, framed at rest
//   sprite_tool --contact <sheet.xml> <out.png> [columns] [scale] [prefix]
//                                                     the frames of a sheet in a grid
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/sprite_tool/achievement_icons.h"
#include "tools/sprite_tool/character_art.h"
#include "tools/sprite_tool/character_sheet.h"
#include "tools/sprite_tool/contact_sheet.h"
#include "tools/sprite_tool/gun_art.h"
#include "tools/sprite_tool/note_skin.h"
#include "tools/sprite_tool/icons.h"
#include "tools/sprite_tool/records.h"
#include "tools/sprite_tool/stage_art.h"

using namespace sprite_tool;

namespace {

// Draws eight poses of one character in a grid of four columns and two rows. Returns 0 when
// written, 1 when the picture could not be saved and 2 when no character has that id; main passes
// this on as the exit code.
int Preview(const std::string& id, const std::string& out) {
    for (const auto& c : AllCharacters()) {
        if (c->id() != id) continue;
        std::vector<Pose> poses = {c->Rest(), c->Idle(0), c->Sing(Dir::Left), c->Sing(Dir::Down),
                                   c->Sing(Dir::Up), c->Sing(Dir::Right), c->Miss(Dir::Left), c->Losing()};
        // Bystanders dance and cheer instead of singing. The list must stay at eight poses to fill
        // the sheet, which is sized for 4 by 2.
        if (c->isBystander())
            poses = {c->Rest(), c->Dance(false, 0), c->Dance(false, 0.5f), c->Dance(true, 0),
                     c->Dance(true, 0.5f), c->Cheer(0.5f), c->Cheer(1), c->Losing()};
        Canvas sheet(c->width() * 4, c->height() * 2);
        sheet.Flood(Solid(Hex(0x6a7a8a)));
        for (size_t i = 0; i < poses.size(); ++i) {
            // Each pose gets a canvas of its own, so art reaching past its frame is cut off there
            // and does not spill into the neighbour.
            Canvas f(c->width(), c->height());
            c->Draw(f, poses[i]);
            // Index 6 is Miss in the singers' list, shown drained of colour. In the bystanders'
            // list the same slot is a cheer, hence the second test. Reordering the poses means
            // changing this number.
            if (i == 6 && !c->isBystander()) Desaturate(f);
            // Index 6 lands in column 2, row 1: for a frame of 460 by 440 that is x 920, y 440.
            sheet.Draw(f, static_cast<int>(i % 4) * c->width(), static_cast<int>(i / 4) * c->height());
        }
        std::string error;
        if (!sheet.SavePng(out, &error)) {
            std::fprintf(stderr, "could not write %s: %s\n", out.c_str(), error.c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "no character '%s'\n", id.c_str());
    return 2;
}

// Paints a stage from back to front: background, characters, front layer. The result is then
// cropped to the view and, for small scales, shrunk. The return codes match those of Preview.
int StagePreview(const std::string& id, const std::string& out, float scale) {
    for (const auto& stage : AllStages()) {
        if (stage->id() != id) continue;
        Canvas scene = stage->Background();
        const auto characters = AllCharacters();
        // The bystander stands farthest back.
        auto places = stage->Places();
        // True sorts before false here, so the girlfriend is drawn first and the others cover her.
        // The stable sort keeps the rest in the order the stage lists them.
        std::stable_sort(places.begin(), places.end(), [](const StagePlace& a, const StagePlace& b) {
            return (a.role == "girlfriend") > (b.role == "girlfriend");
        });
        for (const StagePlace& place : places)
            for (const auto& c : characters)
                if (c->id() == place.character) {
                    Canvas f(c->width(), c->height());
                    c->Draw(f, c->isBystander() ? c->Dance(false, 0.6f) : c->Rest());
                    // place.feet is where the character stands, so the frame is moved left by half
                    // its width and up by its ground line. With feet.x at 500 and a width of 460
                    // the frame starts at x 270.
                    scene.Draw(f, static_cast<int>(place.feet.x - c->width() / 2.0f), static_cast<int>(place.feet.y - c->groundY()));
                }
        scene.Draw(stage->Front(), 0, 0);
        Canvas view = scene.Cropped(kViewX, kViewY, kViewWidth, kViewHeight);
        // Shrinking works by whole factors, so the scale is rounded to the nearest one: 0.5 gives
        // 2, 0.3 gives 3. Scales of 1 and above give 1, which leaves the view at full size.
        const int k = std::max(1, static_cast<int>(std::lround(1 / scale)));
        std::string error;
        if (!(k > 1 ? view.Shrunk(k) : view).SavePng(out, &error)) {
            std::fprintf(stderr, "could not write %s: %s\n", out.c_str(), error.c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "no stage '%s'\n", id.c_str());
    return 2;
}

// Reports one finished job and hands ok back for the caller to combine. The error must stay a
// reference: callers run the writer inside the same argument list, and a copy could be taken
// before the writer has filled in the message.
bool Run(const std::string& label, bool ok, const std::string& error) {
    if (ok) std::printf("%s\n", label.c_str());
    else std::fprintf(stderr, "%s failed: %s\n", label.c_str(), error.c_str());
    return ok;
}

}  // namespace

// The three flag modes each make one picture and return. Otherwise the first argument is the
// assets folder and the rest name the parts to write. The exit code is 0 on success, 1 when
// something could not be written and 2 for a wrong call or an unknown id.
int main(int argc, char** argv) {
    if (argc >= 4 && std::string(argv[1]) == "--preview") return Preview(argv[2], argv[3]);
    if (argc >= 4 && std::string(argv[1]) == "--stage")
        return StagePreview(argv[2], argv[3], argc > 4 ? static_cast<float>(std::atof(argv[4])) : 0.5f);
    if (argc >= 4 && std::string(argv[1]) == "--contact") {
        std::string error;
        // The optional values go by position, so giving a prefix means giving columns and scale as
        // well.
        const int columns = argc > 4 ? std::atoi(argv[4]) : 8;
        const float scale = argc > 5 ? static_cast<float>(std::atof(argv[5])) : 1.0f;
        const std::string prefix = argc > 6 ? argv[6] : "";
        if (ContactSheet(argv[2], argv[3], columns, scale, prefix, &error)) return 0;
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: sprite_tool <assets-dir> [chars|notes|guns|stages|records|icons|achievements]...\n"
                             "       sprite_tool --preview <character-id> <out.png>\n"
                             "       sprite_tool --stage <stage-id> <out.png> [scale]\n"
                             "       sprite_tool --contact <sheet.xml> <out.png> [columns] [scale] [prefix]\n");
        return 2;
    }
    const std::string assets = argv[1];
    // argc is at least 2 here, so the range is valid and may be empty, which means every part. The
    // set drops repeated names and forgets their order; parts are written in the order of the
    // blocks below.
    std::set<std::string> parts(argv + 2, argv + argc);
    const bool all = parts.empty();
    // Names are checked before anything is written, so a mistyped part stops the run with the
    // assets untouched.
    for (const std::string& p : parts)
        if (p != "chars" && p != "notes" && p != "guns" && p != "stages" && p != "records" && p != "icons" &&
            p != "achievements") {
            std::fprintf(stderr, "unknown part '%s'\n", p.c_str());
            return 2;
        }
    bool ok = true;
    std::error_code ec;
    if (all || parts.count("chars")) {
        // Passing ec keeps a filesystem error from being thrown out of main.
        std::filesystem::create_directories(assets + "/chars", ec);
        for (const auto& c : AllCharacters()) {
            std::string error;
            // Run stands to the left of && ok on purpose: the other way round, the first failure
            // would skip the remaining writers. This way one failure is remembered and the rest
            // still get written. The label gains a packs/ prefix when the character belongs to a
            // pack.
            ok = Run((c->pack().empty() ? "" : "packs/" + c->pack() + "/") + "chars/" + c->id(), WriteCharacter(*c, assets, &error), error) && ok;
        }
    }
    if (all || parts.count("notes")) {
        std::filesystem::create_directories(assets + "/notes", ec);
        std::string error;
        ok = Run("notes/" + std::string(kNoteSkinId), WriteNoteSkin(assets, &error), error) && ok;
        ok = Run("notes/" + std::string(kPulseNoteSkinId), WritePulseNoteSkin(assets, &error), error) && ok;
    }
    if (all || parts.count("guns")) {
        std::string error;
        ok = Run("guns/" + std::string(kGunSheetId), WriteGunSheet(assets, &error), error) && ok;
    }
    if (all || parts.count("stages")) {
        for (const auto& s : AllStages()) {
            std::string error;
            ok = Run((s->pack().empty() ? "" : "packs/" + s->pack() + "/") + "maps/" + s->id(), WriteStage(*s, assets, &error), error) && ok;
        }
    }
    if (all || parts.count("records")) {
        std::string error;
        ok = Run("records", WriteRecords(assets, &error), error) && ok;
    }
    // After the sheets: the faces are cut from them.
    if (all || parts.count("icons")) {
        std::string error;
        ok = Run("chars/icons", WriteIcons(assets, &error), error) && ok;
    }
    if (all || parts.count("achievements")) {
        std::string error;
        ok = Run("achievements", WriteAchievementIcons(assets, &error), error) && ok;
    }
    // A single failed job is enough for exit code 1, even when the others were written.
    return ok ? 0 : 1;
}
