// The pictures a note box takes for its lane: single pictures per lane and
// side, or, on an animated skin's template, the lane's frames for every part
// that carries a frame animator; and the frames playing on while the box is
// on the field and leaving with its placement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "play/skin/note_sprite_list.h"
#include "play/skin/note_theme_data.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/image_animate.h"

namespace {

// A sprite with nothing set but its name. The tests tell pictures apart by that name alone, so no
// image has to be loaded.
engine::SpritePtr Named(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

// One picture per lane: prefix + lane.
std::vector<engine::SpritePtr> Pictures(const std::string& prefix, int lanes) {
    // The length of the list decides which lanes have a picture: Pictures("pl", 2) gives pl0 and
    // pl1, so lane 2 lies past its end.
    std::vector<engine::SpritePtr> list;
    for (int i = 0; i < lanes; ++i) list.push_back(Named(prefix + std::to_string(i)));
    return list;
}

// Three frames per lane: prefix + lane + "-" + frame.
NoteSpriteList::Sequences Frames(const std::string& prefix, int lanes) {
    // Frames("pf", 3) gives pf0-0 to pf2-2, and lane 3 has no sequence at all. That differs from a
    // lane whose sequence is there but empty, which a later test makes by hand.
    NoteSpriteList::Sequences lists;
    for (int i = 0; i < lanes; ++i) {
        std::vector<engine::SpritePtr> frames;
        for (int f = 0; f < 3; ++f) frames.push_back(Named(prefix + std::to_string(i) + "-" + std::to_string(f)));
        lists.push_back(frames);
    }
    return lists;
}

// A null renderer and a renderer without a sprite both read as "none", so a missing picture fails
// a comparison with a readable name instead of crashing the test.
std::string NameOf(const engine::SpriteRenderer* r) { return r && r->sprite() ? r->sprite()->name : "none"; }

class NoteSpritesTest : public testing_support::EngineTest {
protected:
    // A long-note box as a skin's template makes it: head, body and cap, the clone body and cap.
    // Bodies have pictures for lanes 0 and 1 only; the frames reach further.
    BoxBase* MakeBox(bool withFrames, bool animated) {
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("Box");
        BoxBase* box = o->AddComponent<BoxBase>();
        auto part = [&](const char* name) {
            engine::Object* p = engine::Object::Create(name, o);
            auto* r = p->AddComponent<engine::SpriteRenderer>();
            // Every part starts out as "template", so a part that still shows that name after
            // placing was left alone.
            r->SetSprite(Named("template"));
            if (animated) p->AddComponent<ImageAnimate>()->timeChange = 0.1f;
            return r;
        };
        box->icon = part("icon");
        box->line = part("line");
        box->lineEnd = part("lineEnd");
        box->lineClone = part("lineClone");
        box->lineCloneEnd = part("lineCloneEnd");
        // Names tell where a picture came from: p or o for the side, then l for a body or e for a
        // cap, then f for a frame. So olf2-0 is the opponent's body in lane 2, first frame.
        box->iconSpriteList = Pictures("p", 4);
        box->iconSpriteListOpponent = Pictures("o", 4);
        box->lineSpriteList = Pictures("pl", 2);
        box->lineSpriteListOpponent = Pictures("ol", 2);
        box->lineEndSpriteList = Pictures("pe", 2);
        box->lineEndSpriteListOpponent = Pictures("oe", 2);
        // Without frames the box carries no NoteSpriteList at all, as on a plain skin's template,
        // rather than one with empty lists.
        if (withFrames) {
            auto* list = o->AddComponent<NoteSpriteList>();
            // The player's heads animate in lanes 0 to 2, the opponent's in 0 and 1.
            list->iconSpriteList = Frames("pf", 3);
            list->iconSpriteListOpponent = Frames("of", 2);
            list->lineSpriteList = Frames("plf", 4);
            list->lineSpriteListOpponent = Frames("olf", 4);
            list->lineEndSpriteList = Frames("pef", 4);
            list->lineEndSpriteListOpponent = Frames("oef", 4);
        }
        return box;
    }
    // Null when the box was made with animated false, and the callers read through the result, so
    // ask only on animated boxes.
    static ImageAnimate* AnimatorOf(const engine::Handle<engine::SpriteRenderer>& r) {
        return r->object()->GetComponent<ImageAnimate>();
    }
};

// Frames are used only when the box has a list, the part has an animator and the lane has a
// sequence; otherwise the lane's picture is used, and with neither the part stays as it was. Head
// and body decide separately: in the player's lane 3 the head falls back to p3, as pf ends at lane
// 2, while the body plays plf3.
TEST_F(NoteSpritesTest, EachPartTakesItsLanesPictureOrFramesBySkinRendererAndSide) {
    struct Case {
        const char* what;
        bool withFrames;
        bool animated;
        bool opponent;
        int lane;
        const char* head;  // the head's picture just after placing
        size_t headFrames;  // frames its animator plays (0: none)
        const char* body;
        // Also expected of the clone's cap, whose frame lists cover the same four lanes as the
        // body's.
        size_t bodyFrames;
    } cases[] = {
        {"a plain skin", false, false, false, 2, "p2", 0, "template", 0},
        {"a plain skin, the opponent's", false, false, true, 1, "o1", 0, "ol1", 0},
        {"a plain skin on animated renderers", false, true, false, 1, "p1", 0, "pl1", 0},
        {"frames on plain renderers", true, false, false, 2, "p2", 0, "template", 0},
        {"frames on animated renderers", true, true, false, 2, "pf2-0", 3, "plf2-0", 3},
        {"the player's last lane has no head frames", true, true, false, 3, "p3", 0, "plf3-0", 3},
        {"the opponent's own frames", true, true, true, 1, "of1-0", 3, "olf1-0", 3},
        {"the opponent's lane 2 has none", true, true, true, 2, "o2", 0, "olf2-0", 3},
        {"a lane outside every list", true, true, false, 5, "template", 0, "template", 0},
        {"a body lane with pictures only, plain", true, false, true, 0, "o0", 0, "ol0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxBase* box = MakeBox(c.withFrames, c.animated);
        // The side has to be set before placing, because ApplyLaneSprites is given only the lane.
        box->isOpponent = c.opponent;
        box->ApplyLaneSprites(c.lane);
        // No step has run yet, so a name such as pf2-0 shows that placing itself puts up the first
        // frame without waiting for the animator.
        EXPECT_EQ(NameOf(box->icon.get()), c.head);
        EXPECT_EQ(NameOf(box->line.get()), c.body);
        EXPECT_EQ(NameOf(box->lineClone.get()), c.body) << "the clone body is dressed like the body";
        if (c.animated) {
            EXPECT_EQ(AnimatorOf(box->icon)->spriteList.size(), c.headFrames);
            EXPECT_EQ(AnimatorOf(box->line)->spriteList.size(), c.bodyFrames);
            EXPECT_EQ(AnimatorOf(box->lineCloneEnd)->spriteList.size(), c.bodyFrames) << "caps have frames too";
        }
        // Each case starts from an empty world and a fresh template; box must not be used past
        // this point.
        engine::World::Clear();
    }
}

TEST_F(NoteSpritesTest, TheFramesPlayWhileTheBoxIsOutAndARecycledBoxDropsTheOldLanes) {
    BoxBase* box = MakeBox(true, true);
    box->ApplyLaneSprites(1);
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        Step();
        const std::string now = NameOf(box->icon.get());
        // Only changes are recorded, so a frame held over several steps counts once. There are
        // just three names, so a fourth entry means that an earlier frame came back.
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    }
    EXPECT_GE(seen.size(), 4u) << "round the three frames at 0.1 s each";
    // Finding the prefix at position 0 means the name starts with it, so no frame of another lane
    // or of the opponent slipped in.
    for (const std::string& name : seen) EXPECT_EQ(name.rfind("pf1-", 0), 0u) << name;

    // Placed again in a lane without head frames: its picture, and the frames of lane 1 gone for good.
    box->ApplyLaneSprites(3);
    // The steps give an animator still holding lane 1's frames time to draw over p3; a check
    // straight after placing would not notice it.
    Step(30);
    EXPECT_EQ(NameOf(box->icon.get()), "p3");
    EXPECT_TRUE(AnimatorOf(box->icon)->spriteList.empty());
    EXPECT_EQ(NameOf(box->line.get()).rfind("plf3-", 0), 0u) << "the body still plays its lane";
}

TEST_F(NoteSpritesTest, SetSpriteOrAnimationWithoutARendererOrOnAnEmptySequence) {
    // The lists are valid and only the renderer is null; the call just has to return.
    BoxBase::SetSpriteOrAnimation(nullptr, Pictures("p", 4), Frames("pf", 4), 0);
    BoxBase* box = MakeBox(false, true);
    NoteSpriteList::Sequences frames = Frames("pf", 4);
    // The part has an animator and the list reaches lane 2, so the empty sequence is the only
    // reason left to fall back to the picture.
    frames[2].clear();
    BoxBase::SetSpriteOrAnimation(box->icon.get(), Pictures("p", 4), frames, 2);
    EXPECT_EQ(NameOf(box->icon.get()), "p2") << "a lane whose sequence is empty shows its picture";
    EXPECT_TRUE(AnimatorOf(box->icon)->spriteList.empty());
}

// A skin record in a pack folder over the engine's test sheet (frames spin0000 to spin0007).
NoteThemeData* SkinFrom(const testing_support::TempDir& pack, const std::string& record) {
    // The file name has to match the id given to Build. A second call on the same pack replaces
    // the record, which lets one test build two skins.
    testing_support::WriteFile(pack.File("notes/test-skin.json"), record);
    return NoteThemeData::Build("test-skin", nullptr, ContentSource::Pack(pack.path()));
}

TEST_F(NoteSpritesTest, AnAnimatedSkinRecordGivesItsTemplatesTheirFramesAndAnimators) {
    testing_support::TempDir pack;
    // Each entry is one lane's frame name prefix: "spin" and "spin000" both match all eight
    // frames, "spin0001" matches one, and an empty entry gives the lane none. A sheet path and #
    // before the prefix names the sheet to search.
    NoteThemeData* skin = SkinFrom(pack, R"({
        "atlas": "enginetest/spinner.xml",
        "shortNote": ["spin0000", "spin0001", "spin0002", "spin0003"],
        "shortNoteFrames": ["spin", "spin000", "", "spin"],
        "longNoteLineFrames": ["spin", "spin", "spin", "spin"],
        "longNoteLineFramesOpponent": ["spin0001", "spin0001", "spin0001", "spin0001"],
        "tapAreaHit": ["enginetest/spinner.xml#spin", "", "spin", "spin"],
        "frameSeconds": 0.05})");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->receptorHit[0].size(), 8u) << "a prefix of another sheet";
    EXPECT_EQ(skin->receptorHit[2].size(), 8u);

    const auto* tapFrames = skin->shortNote->GetComponent<NoteSpriteList>();
    ASSERT_NE(tapFrames, nullptr);
    // Stops here on a wrong size, since the lines below index the lanes directly.
    ASSERT_EQ(tapFrames->iconSpriteList.size(), 4u);
    EXPECT_EQ(tapFrames->iconSpriteList[0].size(), 8u);
    EXPECT_EQ(tapFrames->iconSpriteList[1].size(), 8u);
    EXPECT_TRUE(tapFrames->iconSpriteList[2].empty()) << "a lane left out keeps its picture";
    // Sprite pointers are compared, not names, so the opponent's list must hold the very same
    // sprites.
    EXPECT_EQ(tapFrames->iconSpriteListOpponent, tapFrames->iconSpriteList) << "the player's when left out";
    EXPECT_TRUE(tapFrames->lineSpriteList.empty()) << "a tap note has no body";
    const auto* headAnimator = skin->shortNote->Find("icon")->GetComponent<ImageAnimate>();
    ASSERT_NE(headAnimator, nullptr);
    EXPECT_FLOAT_EQ(headAnimator->timeChange, 0.05f);
    EXPECT_TRUE(headAnimator->isLoop);

    const auto* holdFrames = skin->longNote->GetComponent<NoteSpriteList>();
    ASSERT_NE(holdFrames, nullptr);
    EXPECT_EQ(holdFrames->lineSpriteList[3].size(), 8u);
    EXPECT_EQ(holdFrames->lineSpriteListOpponent[3].size(), 1u) << "the opponent's own";
    // Animators are added part by part: the record has frames for the long note's body but none
    // for its cap.
    EXPECT_NE(skin->longNote->Find("line")->GetComponent<ImageAnimate>(), nullptr);
    EXPECT_EQ(skin->longNote->Find("lineEnd")->GetComponent<ImageAnimate>(), nullptr) << "caps without frames stay still";
}

TEST_F(NoteSpritesTest, APlainSkinHasNoFramesAndAFrameOfNoLengthKeepsTheDefaultPace) {
    testing_support::TempDir pack;
    NoteThemeData* plain = SkinFrom(pack, R"({"atlas": "enginetest/spinner.xml",
        "shortNote": ["spin0000", "spin0001", "spin0002", "spin0003"]})");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->shortNote->GetComponent<NoteSpriteList>(), nullptr);
    EXPECT_EQ(plain->longNote->GetComponent<NoteSpriteList>(), nullptr);
    EXPECT_TRUE(plain->object()->GetComponentsInChildren<ImageAnimate>(true).empty());

    // Capturing starts after the plain skin is built and before the second, so the warning found
    // below belongs to the zero frameSeconds.
    engine::LogCapture log;
    NoteThemeData* stalled = SkinFrom(pack, R"({"atlas": "enginetest/spinner.xml",
        "shortNote": ["spin0000", "spin0001", "spin0002", "spin0003"],
        "shortNoteFrames": ["spin", "spin", "spin", "spin"], "frameSeconds": 0})");
    ASSERT_NE(stalled, nullptr);
    // A frame time of zero does not stop the skin from building: the animator gets the default
    // pace, and the warning names the field at fault.
    EXPECT_FLOAT_EQ(stalled->shortNote->Find("icon")->GetComponent<ImageAnimate>()->timeChange,
                    NoteThemeData::kFrameSeconds);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "frameSeconds"));
}

}  // namespace
