// The fire step frame by frame, against plain boxes and a record of what it did.
#include "modes/shotting_game/shooting_fire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "play/box_base.h"
#include "play/game_controller.h"
#include "tests/support/engine_fixture.h"

namespace {

// Runs the fire step one frame at a time on boxes placed by hand and records the callbacks it
// makes. Fire receives a field of short and long notes around a sight and answers through touch,
// hold, release and the shot calls; Release handles the lifted finger. The step's memory between
// frames is in the boxes' own flags, which the recording callbacks set, so repeated calls on the
// same box act as successive frames.
class ShootingFireTest : public testing_support::EngineTest {
protected:
    // A box with its head at (x, y); a long one's body reaches sizeY above.
    BoxBase* Box(float x, float y, float sizeY = 1.6f) {
        // Open until the return, so the box gets its size while the batch still lasts.
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("Box");
        o->transform().SetPosition({x, y, 0});
        BoxBase* box = o->AddComponent<BoxBase>();
        box->sizeY = sizeY;
        return box;
    }
    // Changes the height only; the lane position x is kept.
    static void MoveTo(BoxBase* box, float y) {
        const engine::Vec3 p = box->transform().position();
        box->transform().SetPosition({p.x, y, 0});
    }

    // What the step did, in order: "touch", "hold", "release", "shot", "loop", "stop".
    std::vector<std::string> log;
    std::vector<BoxBase*> touched, held, released;

    shooting_fire::Actions Actions() {
        shooting_fire::Actions a;
        a.touch = [this](BoxBase* b) {
            // The callback has to set this flag, as the step reads it in the next frame: without
            // it a note still inside would be hit again instead of held or left alone.
            b->isTouched = true;
            touched.push_back(b);
            log.push_back("touch");
        };
        a.hold = [this](BoxBase* b) {
            held.push_back(b);
            log.push_back("hold");
        };
        a.release = [this](BoxBase* b) {
            // Marks the hold as finished; otherwise a note outside the area would be released in
            // each later frame too.
            b->touchEnded = true;
            released.push_back(b);
            log.push_back("release");
        };
        a.shot = [this] { log.push_back("shot"); };
        a.shotLoop = [this] { log.push_back("loop"); };
        a.stopLoop = [this] { log.push_back("stop"); };
        return a;
    }

    shooting_fire::Field Field(std::vector<BoxBase*> shortNotes, std::vector<BoxBase*> longNotes) {
        shooting_fire::Field f;
        f.shortNotes = std::move(shortNotes);
        f.longNotes = std::move(longNotes);
        // The sight and the 0.3 margin match the numbers of the aiming tests, so the strict half
        // width is 0.8 and the wide one about 1.1.
        f.sight = {0, -2.2f};
        f.noteHeight = 1.6f;
        f.wideMargin = 0.3f;
        return f;
    }

    // Empties the record but leaves the boxes' flags alone, so the next call still sees notes as
    // touched or ended.
    void Clear() {
        log.clear();
        touched.clear();
        held.clear();
        released.clear();
    }

    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
};

TEST_F(ShootingFireTest, AShortNotePassingUnderAStillSightIsHitOnce) {
    BoxBase* note = Box(0, 1);
    // The totals are kept outside the log because Clear() wipes it after each frame.
    int touches = 0, shots = 0, releases = 0;
    // It falls a tenth of a unit a frame from above the sight to below it.
    for (float y = 1; y > -4.5f; y -= 0.1f) {
        // The strict area first covers the sight with the head near -1.4 and loses it near -3.8,
        // where the head plus 1.6 drops below -2.2. The fall has to go on past that point for the
        // release to happen.
        MoveTo(note, y);
        shooting_fire::Fire(Field({note}, {}), Actions());
        touches += Count("touch");
        shots += Count("shot");
        releases += Count("release");
        Clear();
    }
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(releases, 1) << "let go once, in the frame it left the strict area";
}

TEST_F(ShootingFireTest, AHitShortNoteInsideIsLeftAloneAndReleasedOnLeaving) {
    BoxBase* note = Box(0, -1.5f);
    shooting_fire::Fire(Field({note}, {}), Actions());
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "shot"}));
    Clear();
    shooting_fire::Fire(Field({note}, {}), Actions());
    EXPECT_TRUE(log.empty()) << "touched and still inside: nothing";
    // A tap note reaches sizeY (1.6) above its head: it has left once the head is 1.6 below the sight.
    MoveTo(note, -3.7f);
    shooting_fire::Fire(Field({note}, {}), Actions());
    EXPECT_TRUE(log.empty());
    // At -3.7 the note's top is at -2.1, still over the sight at -2.2; at -3.9 it is at -2.3, so
    // the note has left.
    MoveTo(note, -3.9f);
    shooting_fire::Fire(Field({note}, {}), Actions());
    EXPECT_EQ(log, (std::vector<std::string>{"release"})) << "released in the frame it left, and only once";
}

TEST_F(ShootingFireTest, TheWideAreaCatchesANoteBesideTheSight) {
    // An offset of 0.9 is outside the strict half width of 0.8, so only the wide area can give
    // this hit.
    BoxBase* beside = Box(0.9f, -2.2f);
    shooting_fire::Fire(Field({beside}, {}), Actions());
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "shot"}));
}

TEST_F(ShootingFireTest, TwoLongNotesMetAtOnceStartOneContinuousFire) {
    BoxBase* a = Box(-0.5f, -2.2f, 4);
    BoxBase* b = Box(0.5f, -2.2f, 4);
    shooting_fire::Fire(Field({}, {a, b}), Actions());
    EXPECT_EQ(touched, (std::vector<BoxBase*>{a, b}));
    // Both notes are touched, in list order, but the continuous fire is started per step and not
    // per note.
    EXPECT_EQ(Count("loop"), 1);
    Clear();
    shooting_fire::Fire(Field({}, {a, b}), Actions());
    EXPECT_EQ(held, (std::vector<BoxBase*>{a, b})) << "held while inside";
    EXPECT_EQ(Count("loop"), 0);
}

TEST_F(ShootingFireTest, ALongNoteIsHeldWhileInsideAndReleasedOnLeavingTheWideArea) {
    BoxBase* hold = Box(0, -2.2f, 4);
    shooting_fire::Fire(Field({}, {hold}), Actions());
    ASSERT_TRUE(hold->isTouched);
    Clear();
    // The sight slides off sideways: out of the strict area, still in the wide one.
    auto field = Field({}, {hold});
    field.sight.x = 0.9f;
    shooting_fire::Fire(field, Actions());
    EXPECT_EQ(log, (std::vector<std::string>{"hold"}));
    Clear();
    // At 1.5 the sight is outside both areas, so the note ends and the fire stops with it, in that
    // order.
    field.sight.x = 1.5f;
    shooting_fire::Fire(field, Actions());
    EXPECT_EQ(log, (std::vector<std::string>{"release", "stop"}));
    Clear();
    shooting_fire::Fire(field, Actions());
    EXPECT_TRUE(log.empty()) << "a finished hold is not released again";
}

TEST_F(ShootingFireTest, LiftingReleasesEveryHeldLongNoteOfThePlayer) {
    BoxBase* a = Box(0, -2.2f, 4);
    BoxBase* b = Box(0.5f, -2.2f, 4);
    BoxBase* done = Box(1, -2.2f, 4);
    BoxBase* untouched = Box(-1, -2.2f, 4);
    // The flags set up one box for each case: a and b are held, done is touched but already ended,
    // and the last was never touched. Only the first two may be released.
    a->isTouched = b->isTouched = done->isTouched = true;
    done->touchEnded = true;
    shooting_fire::Release({a, b, done, untouched}, Actions());
    EXPECT_EQ(released, (std::vector<BoxBase*>{a, b}));
    // The stop is sent once per released note, unlike the single start, so whatever handles it
    // must bear being called repeatedly.
    EXPECT_EQ(Count("stop"), 2);
}

TEST_F(ShootingFireTest, OpponentAndHiddenNotesAreNeverShot) {
    // All three boxes sit right on the sight, so only their flags can keep them from being shot.
    BoxBase* opponent = Box(0, -2.2f);
    opponent->isOpponent = true;
    BoxBase* hidden = Box(0, -2.2f);
    hidden->isShowNote = false;
    BoxBase* opponentHold = Box(0, -2.2f, 4);
    opponentHold->isOpponent = true;
    // Already touched, so Release would take it if it were the player's: being an opponent's note
    // is the only thing that excludes it.
    opponentHold->isTouched = true;
    shooting_fire::Fire(Field({opponent, hidden}, {opponentHold}), Actions());
    shooting_fire::Release({opponentHold}, Actions());
    EXPECT_TRUE(log.empty());
}

}  // namespace
