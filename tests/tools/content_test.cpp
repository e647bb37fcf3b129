// The drawn content in assets/ as the game reads it: every sheet, controller
// and stage the sprite tool writes is whole and agrees with itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <utility>

#include "engine/anim/animator_controller.h"
#include "engine/log/log.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "tests/support/engine_fixture.h"

namespace {

// Used as the last part of sprite and state names, as in "noteLeft" or "singLeft", so the spelling
// and capitals must match the sheets and controllers.
const char* const kLanes[] = {"Left", "Down", "Up", "Right"};

// Adds nothing to EngineTest; it only gives these tests a group name of their own.
class ContentTest : public testing_support::EngineTest {};

// Every frame lies inside its picture and starts at a pixel of its own.
void ExpectFramesInsideAndApart(const engine::Atlas& atlas, const std::string& path) {
    // These two checks come first because the size of a fallback picture would say nothing about
    // the frames cut from the real one.
    ASSERT_FALSE(atlas.empty()) << path;
    ASSERT_FALSE(atlas.texture()->isFallback()) << path;
    std::set<std::pair<float, float>> starts;
    for (const engine::SpritePtr& s : atlas.sprites()) {
        EXPECT_GE(s->rect.x, 0) << path << " " << s->name;
        EXPECT_GE(s->rect.y, 0) << path << " " << s->name;
        EXPECT_LE(s->rect.x + s->rect.w, atlas.texture()->width()) << path << " " << s->name;
        EXPECT_LE(s->rect.y + s->rect.h, atlas.texture()->height()) << path << " " << s->name;
        // insert reports false for a corner already in the set, so a second frame cut from the
        // same x and y fails here.
        EXPECT_TRUE(starts.insert({s->rect.x, s->rect.y}).second) << path << " " << s->name;
    }
}

}  // namespace

TEST_F(ContentTest, CharactersHaveWholeSheetsAndControllersWhoseFramesExist) {
    // A bystander needs a sheet, icons and idle parameters like the others, but no sing, hold or
    // miss states.
    struct Character {
        const char* id;
        bool bystander;
    };
    const Character characters[] = {{"nova", false}, {"maestro", false}, {"otto", false}, {"luma", true}};
    for (const Character& c : characters) {
        SCOPED_TRACE(c.id);
        // Starts before the sheet and controller are loaded, so that whatever their loading logs
        // is still there for the last check of the loop.
        engine::LogCapture log;
        const std::string sheet = std::string("chars/") + c.id + ".xml";
        auto atlas = engine::Atlas::Load(sheet);
        ExpectFramesInsideAndApart(*atlas, sheet);
        auto controller = engine::AnimatorController::Load(std::string("chars/") + c.id + "_anim.json");
        ASSERT_TRUE(controller);
        for (const engine::AnimatorState& state : controller->states()) {
            EXPECT_FALSE(state.clip.frames.empty()) << state.name;
            for (const std::string& ref : state.clip.frames) {
                // rfind with position 0 can only match at the start, so this asks whether the
                // reference begins with this character's own sheet. A frame taken from another
                // sheet fails.
                ASSERT_EQ(ref.rfind(sheet + "#", 0), 0u) << ref;
                // Skips the sheet path and the # to get the bare frame name: for
                // "chars/nova.xml#icon0000" the path has 14 characters, and substr(15) leaves
                // "icon0000".
                EXPECT_NE(atlas->Get(ref.substr(sheet.size() + 1)), nullptr) << ref;
            }
        }
        EXPECT_NE(atlas->Get("icon0000"), nullptr);
        EXPECT_NE(atlas->Get("icon0001"), nullptr);
        // Every frame of a character is cut from one untrimmed size, so it holds still as it animates,
        // and keeps that frame's bottom centre, where the feet are, for readers that ignore the trim.
        const engine::Vec2 frame = atlas->sprites()[0]->frameSize;
        for (const engine::SpritePtr& s : atlas->sprites()) {
            // Icons share the sheet but are not held to the body's frame size.
            if (s->name.rfind("icon", 0) == 0) continue;
            EXPECT_EQ(s->frameSize, frame) << s->name;
            // Equal clear margins left and right: a picture 60 wide in a frame of 100 must start
            // at 20, since 20 * 2 + 60 = 100. Any other offset would shift the body sideways from
            // one frame to the next.
            EXPECT_EQ(s->frameOffset.x * 2 + s->rect.w, frame.x) << s->name;
            // No clear rows may be trimmed below the picture, so its lower edge is the frame's
            // lower edge.
            EXPECT_EQ(s->frameOffset.y + s->rect.h, frame.y) << s->name;
        }
        // Both lookups answer -1 for a name they do not find, and FindState below is read the same
        // way, with 0 as a valid index.
        EXPECT_NE(controller->FindParameter("Idle"), -1);
        EXPECT_NE(controller->FindParameter("IdleSpeed"), -1);
        if (!c.bystander) {
            // Three kinds in four lanes make twelve states, from singLeft to missRight.
            for (int d = 0; d < 4; ++d)
                for (const char* kind : {"sing", "hold", "miss"})
                    EXPECT_GE(controller->FindState(kind + std::string(kLanes[d])), 0) << kind << kLanes[d];
        }
        // Entries()[0] is read only when the check fails, which means there is at least one entry.
        EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].text;
    }
}

TEST_F(ContentTest, TheNoteSkinHasEveryPieceForEveryLane) {
    engine::LogCapture log;
    auto atlas = engine::Atlas::Load("notes/default-note.xml");
    ExpectFramesInsideAndApart(*atlas, "notes/default-note.xml");
    struct Piece {
        const char* prefix;
        size_t frames;
    };
    // The counts are exact, so an extra frame fails as well as a missing one. The lane ends each
    // prefix, which keeps the hold pieces apart: "holdEndLeft" does not begin with "holdLeft".
    const Piece pieces[] = {{"note", 1}, {"hold", 1}, {"holdEnd", 1}, {"static", 1}, {"press", 3}, {"confirm", 4}, {"splash", 6}};
    for (const char* lane : kLanes)
        for (const Piece& p : pieces) EXPECT_EQ(atlas->Sequence(p.prefix + std::string(lane)).size(), p.frames) << p.prefix << lane;
    // A note is one unit wide before the note box scales it.
    const engine::SpritePtr note = atlas->Get("noteLeft0000");
    ASSERT_NE(note, nullptr);
    // The untrimmed width is used, so clear margins count towards the unit: a frame of 160 pixels
    // at 160 pixels per unit would give 1.
    EXPECT_FLOAT_EQ(note->frameSize.x / note->pixelsPerUnit, 1.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ContentTest, ThePulsingNoteSkinHasItsFramesForEveryLaneAndRestsAtTheDefaultsSize) {
    engine::LogCapture log;
    auto atlas = engine::Atlas::Load("notes/pulse-note.xml");
    ExpectFramesInsideAndApart(*atlas, "notes/pulse-note.xml");
    auto classic = engine::Atlas::Load("notes/default-note.xml");
    for (const char* lane : kLanes) {
        SCOPED_TRACE(lane);
        for (const char* part : {"note", "hold", "holdEnd"}) {
            const auto frames = atlas->Sequence(part + std::string(lane));
            ASSERT_EQ(frames.size(), 6u) << part;
            // One untrimmed size through the pulse, so a part swells where it stands.
            auto whole = [](const engine::SpritePtr& f) {
                // An untrimmed sprite's whole size is its rectangle; a trimmed one has to be
                // measured by the frame it was cut from.
                return f->trimmed() ? f->frameSize : engine::Vec2{f->rect.w, f->rect.h};
            };
            for (const engine::SpritePtr& f : frames) EXPECT_EQ(whole(f), whole(frames[0])) << f->name;
        }
        EXPECT_EQ(atlas->Sequence("static" + std::string(lane)).size(), 1u);
        // At rest a pulsing note covers what a classic one covers, so the two skins judge alike to the eye.
        const engine::SpritePtr rest = atlas->Get("note" + std::string(lane) + "0000");
        const engine::SpritePtr plain = classic->Get("note" + std::string(lane) + "0000");
        ASSERT_NE(rest, nullptr);
        ASSERT_NE(plain, nullptr);
        // The default note is one unit wide, so 0.02 allows about two per cent of difference.
        EXPECT_NEAR(rest->worldSize().x, plain->worldSize().x, 0.02f);
        EXPECT_NEAR(rest->worldSize().y, plain->worldSize().y, 0.02f);
        // Frame 0003 is the fourth of the six, and frame 0000 is the rest position it is compared
        // with.
        const engine::SpritePtr peak = atlas->Get("note" + std::string(lane) + "0003");
        EXPECT_GT(peak->worldSize().x, rest->worldSize().x) << "it swells";
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ContentTest, StagesHaveTheirPicturesAndPlacesInView) {
    for (const char* id : {"tutorial", "week1"}) {
        SCOPED_TRACE(id);
        engine::LogCapture log;
        auto layout = engine::Resources::LoadJson(std::string("maps/") + id + "/layout.json");
        ASSERT_TRUE(layout);
        // Width and height in pixels; both pictures must have exactly this size, so the front lies
        // over the background without scaling.
        const auto& size = (*layout)["size"];
        for (const char* picture : {"background", "front"}) {
            auto texture = engine::Texture::Load((*layout)[picture].get<std::string>());
            ASSERT_NE(texture, nullptr);
            EXPECT_FALSE(texture->isFallback()) << picture;
            EXPECT_EQ(texture->width(), size[0].get<int>()) << picture;
            EXPECT_EQ(texture->height(), size[1].get<int>()) << picture;
        }
        // Stored as x, y, width and height, and turned into two corners for the test of the feet.
        // The comparisons are strict, so feet exactly on an edge count as out of view.
        const auto& view = (*layout)["view"];
        const float x0 = view[0].get<float>(), y0 = view[1].get<float>();
        const float x1 = x0 + view[2].get<float>(), y1 = y0 + view[3].get<float>();
        std::set<std::string> roles;
        for (const auto& place : (*layout)["places"]) {
            roles.insert(place["role"].get<std::string>());
            const float fx = place["feet"][0].get<float>(), fy = place["feet"][1].get<float>();
            EXPECT_TRUE(fx > x0 && fx < x1 && fy > y0 && fy < y1) << place.dump();
            EXPECT_TRUE(engine::Resources::AssetExists("chars/" + place["character"].get<std::string>() + ".xml")) << place.dump();
        }
        // Compared as a whole set: a missing role fails, and so does an unknown one, while the
        // order of the places does not matter.
        EXPECT_EQ(roles, (std::set<std::string>{"player", "opponent", "girlfriend"}));
        EXPECT_TRUE(log.Entries().empty());
    }
}
