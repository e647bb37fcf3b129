// The story dialogue box: its two text forms, typing line by line, a tap that
// finishes a line before it moves on, portraits and their expressions, the
// voice blips, and closing, which always calls back once and falls silent.
#include "ui/kit/dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/input/simulated_input.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/random_util.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/image_animate.h"
#include "ui/kit/popup_style.h"
#include "ui/kit/shape_sprites.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// One line as a reader should get it. A null expression means that the line carries none, which
// differs from an empty one: ":dad:Hi there" gives null, while a JSON entry without the field
// gives "" and still counts as having an expression.
struct Expect {
    const char* speaker;
    const char* text;
    const char* expression;  // null: none
};

}  // namespace

TEST(DialogTextTest, EachFormReadsIntoSpeakerTextAndExpression) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Expect> playable;  // the lines long enough to show
    };
    // Several rows guard one step of the reading. If the CR of a CRLF ending stayed on, the first
    // expression would be "happy\r"; if the byte order mark stayed on, the text would not start
    // with its brace. Broken JSON gives no lines at all and is not read again as the plain form.
    const Case cases[] = {
        {"speaker, text and expression", ":bf:Hello:happy", {{"bf", "Hello", "happy"}}},
        {"no expression", ":dad:Hi there", {{"dad", "Hi there", nullptr}}},
        {"blank and short lines", "\nab\n:a:\n:bf:Last one\n", {{"bf", "Last one", nullptr}}},
        {"lines saved with CRLF", ":bf:Hi:happy\r\n:dad:Yo\r\n", {{"bf", "Hi", "happy"}, {"dad", "Yo", nullptr}}},
        {"the JSON form", R"({"dialogue":[{"portrait":"bf","text":"Yo","expression":"idle"}]})", {{"bf", "Yo", "idle"}}},
        {"JSON keeps colons in its text",
         R"({"dialogue":[{"portrait":"dad","text":"Wait: what?","expression":"shock"},{"portrait":"bf","text":"Beep"}]})",
         {{"dad", "Wait: what?", "shock"}, {"bf", "Beep", ""}}},
        {"JSON entries that are not objects are left out", R"({"dialogue":[3,{"portrait":"bf","text":"Ok"}]})",
         {{"bf", "Ok", ""}}},
        {"broken JSON reads as nothing", "{\"dialogue\":[", {}},
        {"JSON without a dialogue array", R"({"lines":[]})", {}},
        {"a byte order mark before the JSON", "\xEF\xBB\xBF{\"dialogue\":[{\"portrait\":\"gf\",\"text\":\"Hey\"}]}",
         {{"gf", "Hey", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DialogLine> playable;
        // The parser may hand back lines too short to show, such as "ab" or ":a:", so the test
        // drops them by the same minimum length before comparing.
        for (const DialogLine& line : Dialog::ParseText(c.text))
            if (line.length >= Dialog::kMinLineLength) playable.push_back(line);
        // Must stop the test on a mismatch, as the loop below indexes the expected lines by the
        // same i.
        ASSERT_EQ(playable.size(), c.playable.size());
        for (size_t i = 0; i < playable.size(); ++i) {
            EXPECT_EQ(playable[i].speaker, c.playable[i].speaker);
            EXPECT_EQ(playable[i].text, c.playable[i].text);
            EXPECT_EQ(playable[i].hasExpression, c.playable[i].expression != nullptr);
            // The null check also protects the comparison, since a string cannot be compared with
            // a null pointer.
            if (c.playable[i].expression) {
                EXPECT_EQ(playable[i].expression, c.playable[i].expression);
            }
        }
    }
}

// Runs the dialogue box on a private assets folder, so each test writes the texts it loads. Open
// stores a text and loads it, Skip stands for a tap, and closed counts the callbacks, which is how
// the tests see that a load ends exactly once. Frames are a sixtieth of a second, so a letter at
// 0.05 s takes three.
class DialogTest : public testing_support::EngineTest {
protected:
    testing_support::TempDir assets;
    Dialog* dialog = nullptr;
    int closed = 0;

    // Starts the engine itself instead of calling the base SetUp, because the assets folder has to
    // be filled first and then named in the configuration. The data folder is still the one of the
    // base.
    void SetUp() override {
        // Our own resources: the game's blip and tap sounds and texts written here.
        for (const char* sound : {"Audio/pixelText.mp3", "Audio/clickText.mp3"}) {
            std::filesystem::create_directories(std::filesystem::path(assets.File(sound)).parent_path());
            std::filesystem::copy_file(testing_support::AssetsDir() + "/" + sound, assets.File(sound));
        }
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = data_.path();
        config.assetsDir = assets.path();
        engine::Application::ResetForTests();
        ASSERT_TRUE(engine::Application::Init(config));
        // This switch is static and would carry over from one test to the next, so it is put down
        // both here and in TearDown.
        Dialog::advanceByItself = false;
        dialog = Dialog::CreateFromTemplate();
    }
    void TearDown() override {
        Dialog::advanceByItself = false;
        EngineTest::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) { testing_support::WriteFile(assets.File(rel), text); }
    // The name is given to Load without its extension. Each call overwrites the same file, so a
    // second Open in a test plays its own text.
    void Open(const std::string& text) {
        Write("maps/testDialogue.txt", text);
        dialog->Load("maps/testDialogue", [this] { ++closed; });
    }
    std::string Shown() const { return dialog->dialogText->text; }
    bool BoxUp() const { return dialog->object()->activeSelf(); }
    // Frames until the line is typed in whole.
    int FramesToType() {
        // Returns the frames stepped. The limit of 2000 ends the loop if the typing does not, and
        // the caller's check on the text then fails.
        int frames = 0;
        while (dialog->isTyping() && frames < 2000) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(DialogTest, ALineTypesInAtItsPaceAndATapFinishesItBeforeMovingOn) {
    Open(":dad:Hello\n:bf:Second line:happy");
    EXPECT_TRUE(BoxUp());
    EXPECT_EQ(Shown(), "");
    // Six frames are 0.1 s, which is two letters.
    Step(6);
    EXPECT_EQ(Shown(), "He") << "0.05 s a letter";
    // The six frames stepped above belong to the same line: 5 letters x 3 frames = 15 in all.
    const int frames = FramesToType() + 6;
    EXPECT_NEAR(frames, 15, 1) << "five letters in 0.25 s";
    EXPECT_EQ(Shown(), "Hello");

    dialog->Skip();
    EXPECT_EQ(dialog->lineIndex, 1);
    // Three frames type about one letter of the second line, so the next tap falls in the middle
    // of it.
    Step(3);
    EXPECT_TRUE(dialog->isTyping());
    dialog->Skip();  // a tap while typing only finishes the line
    EXPECT_FALSE(dialog->isTyping());
    EXPECT_EQ(Shown(), "Second line");
    EXPECT_TRUE(BoxUp());
    EXPECT_EQ(closed, 0);

    dialog->Skip();
    EXPECT_FALSE(BoxUp());
    EXPECT_EQ(closed, 1);
    // Nothing is loaded any more, so neither a tap nor a second Close may call back again.
    dialog->Skip();
    dialog->Close();
    Step(5);
    EXPECT_EQ(closed, 1) << "once per load";
}

// The box must ask whether it is typing before it asks whether this is the last line; the other
// way round, the first tap would close it with the text unread.
TEST_F(DialogTest, AOneLineTextClosesOnTheTapAfterItIsTyped) {
    Open(":bf:Only line");
    Step(2);
    dialog->Skip();
    EXPECT_TRUE(BoxUp()) << "a tap during the last line finishes it";
    EXPECT_EQ(Shown(), "Only line");
    dialog->Skip();
    EXPECT_FALSE(BoxUp());
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, ShortAndBlankLinesAreSkippedAndATextOfNothingClosesAtOnce) {
    Open("\n:bf:First\nab\n:a:\n\n:dad:Second\n");
    FramesToType();
    EXPECT_EQ(Shown(), "First");
    // One tap has to pass "ab", ":a:" and the blank line together and land on the next line long
    // enough to show.
    dialog->Skip();
    FramesToType();
    EXPECT_EQ(Shown(), "Second");
    dialog->Skip();
    EXPECT_EQ(closed, 1) << "the empty line after the last one is no line";

    // The box closes inside Load itself: no frame is stepped before the checks, and the callback
    // has already run.
    Open("ab\n\n:a:\n");
    EXPECT_FALSE(BoxUp()) << "nothing to show: the box does not stay up empty";
    EXPECT_EQ(closed, 2);
}

// Three ways to end a line that is still being typed. Disabling or destroying the object must do
// the same clean-up as Close, or whoever waits for the callback would wait forever.
TEST_F(DialogTest, ClosingStopsTheTypingAndTheBlipsAndCallsBackOnce) {
    enum class How { Close, Disable, Destroy };
    for (How how : {How::Close, How::Disable, How::Destroy}) {
        SCOPED_TRACE(static_cast<int>(how));
        closed = 0;
        // Close and Disable leave a box that can be loaded again, so it is reused; destroying it
        // clears the pointer, and a way added after that one needs a new box.
        if (!dialog) dialog = Dialog::CreateFromTemplate();
        Open(":dad:A long line that takes a while to type in");
        // Half a second types about 10 of the 41 letters, so the line is well short of its end
        // when the box goes.
        Step(30);
        ASSERT_TRUE(dialog->isVoicePlaying());
        const int blips = dialog->voiceBlipCount();
        EXPECT_GE(blips, 5) << "a blip every clip length while typing";
        const std::string partial = Shown();
        switch (how) {
            case How::Close: dialog->Close(); break;
            case How::Disable: dialog->object()->SetActive(false); break;
            case How::Destroy:
                // The parent goes, and the box with it. The frame stepped afterwards lets the
                // destruction take effect before the callbacks are counted.
                engine::World::Destroy(dialog->object()->parent());
                Step();
                break;
        }
        EXPECT_EQ(closed, 1);
        // After the destruction the pointer no longer leads to a box, so the checks that read from
        // it are kept to the other two ways.
        if (how != How::Destroy) {
            EXPECT_FALSE(dialog->isVoicePlaying());
            EXPECT_FALSE(dialog->isTyping());
            EXPECT_EQ(Shown(), partial) << "closing does not finish the line";
            Step(60);
            EXPECT_EQ(dialog->voiceBlipCount(), blips) << "silent once closed";
            EXPECT_EQ(closed, 1);
        } else {
            dialog = nullptr;
            Step(60);
            EXPECT_EQ(closed, 1);
        }
    }
}

TEST_F(DialogTest, TheBlipsFollowTheSpeakersVoiceAndStopWhenTheLineIsTyped) {
    // A voice clip of 0.1 s for the player: a blip every 6 frames.
    std::vector<float> pcm(4410, 0.1f);
    dialog->myPlayerSound = engine::AudioClip::FromPcm(pcm.data(), 4410, 1, 44100, "voice");
    Open(":bf:Twenty letters here!");
    // Twenty letters at three frames each take 60 frames, and a blip every 6 frames makes 10. One
    // more or less depends on how the ends of the line fall.
    Step(61);
    EXPECT_NEAR(dialog->voiceBlipCount(), 10, 1);
    FramesToType();
    const int blips = dialog->voiceBlipCount();
    EXPECT_FALSE(dialog->isVoicePlaying());
    Step(30);
    EXPECT_EQ(dialog->voiceBlipCount(), blips);
}

// Goes through the sources in turn: a name without a file, an id that is refused, and last a text
// held by the box itself, which is used when the named file is missing.
TEST_F(DialogTest, AMissingTextLogsAndClosesAtOnceUnlessTheBoxHasItsOwn) {
    {
        LogCapture log;
        dialog->Load("maps/nowhereDialogue", [this] { ++closed; });
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error load text assets maps/nowhereDialogue"));
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(BoxUp());
    }
    {
        // Needs a capture of its own: the message looked for here is the beginning of the one
        // above, so a shared log would match without a second error.
        LogCapture log;
        dialog->dialogTextId = "../secrets";
        dialog->Load("", [this] { ++closed; });
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Error load text assets"));
        EXPECT_EQ(closed, 2) << "an id that is no id reads as missing";
        // An id left in place would win over the name in the next load.
        dialog->dialogTextId.clear();
    }
    dialog->dialogTextAsset = ":dad:From the box itself";
    dialog->Load("maps/nowhereDialogue", [this] { ++closed; });
    EXPECT_TRUE(BoxUp());
    FramesToType();
    EXPECT_EQ(Shown(), "From the box itself");
}

// Both files exist, so the result shows a choice and not a fallback. The bare id is found as a
// .json file under maps, and its text keeps the colon.
TEST_F(DialogTest, TheBoxsOwnTextIdWinsOverTheName) {
    Write("maps/tutorial-long-note.json", R"({"dialogue":[{"portrait":"bf","text":"Hold it: all the way"}]})");
    Write("maps/levelDialogue.txt", ":dad:Not this one");
    dialog->dialogTextId = "tutorial-long-note";
    dialog->Load("maps/levelDialogue", nullptr);
    FramesToType();
    EXPECT_EQ(Shown(), "Hold it: all the way");
}

TEST_F(DialogTest, PortraitsFollowTheSpeaker) {
    Open(":bf:Mine\n:dad:Theirs");
    EXPECT_TRUE(dialog->myPlayer->activeSelf());
    EXPECT_FALSE(dialog->opPlayer->activeSelf());
    // The first tap finishes the line and the second moves on; the portraits change with the line.
    dialog->Skip();
    dialog->Skip();
    EXPECT_FALSE(dialog->myPlayer->activeSelf());
    EXPECT_TRUE(dialog->opPlayer->activeSelf());
}

// Object names and speakers differ in case in both directions: "Nova" is called by "nova" and
// "Otto" by "OTTO". The chosen object takes the place of myPlayer, so the rest of the box works
// with it as with the standard portrait.
TEST_F(DialogTest, ACustomPortraitIsChosenByNameWhateverItsCase) {
    engine::Object* nova = engine::Object::Create("Nova", dialog->object());
    engine::Object* otto = engine::Object::Create("Otto", dialog->object());
    // Set before Open, because the portrait of the first line is chosen during the load.
    dialog->isUseCustomCharacter = true;
    dialog->listCustomPlayer = {nova, otto};
    Open(":nova:Hi\n:OTTO:Hey");
    EXPECT_TRUE(nova->activeSelf());
    EXPECT_FALSE(otto->activeSelf());
    EXPECT_EQ(dialog->myPlayer.get(), nova);
    dialog->Skip();
    dialog->Skip();
    EXPECT_FALSE(nova->activeSelf());
    EXPECT_TRUE(otto->activeSelf());
    EXPECT_EQ(dialog->myPlayer.get(), otto);
}

TEST_F(DialogTest, TheSpeakingPortraitPlaysItsExpressionAndFramesWhileTheLineTypes) {
    engine::Object* face = dialog->myPlayer.get();
    std::string error;
    // The clips have no frames: the test reads the name of the current state, not a picture.
    auto controller = engine::AnimatorController::Parse(
        R"({"states":[{"name":"idle","clip":{"frames":[]}},{"name":"happy","clip":{"frames":[]}}]})", &error);
    ASSERT_TRUE(controller) << error;
    auto* animator = face->AddComponent<engine::Animator>();
    animator->SetController(controller);
    ImageAnimate* frames = face->GetComponent<ImageAnimate>();
    // Three different sprites, so that resting on the last one can be told from resting on the
    // first.
    frames->spriteList = {ShapeSprites::Disc(8), ShapeSprites::Disc(16), ShapeSprites::Disc(24)};

    Open(":bf:Yay:happy\n:bf:Hmm:unknown");
    EXPECT_EQ(animator->currentState(), "happy");
    EXPECT_TRUE(frames->isPlaying());
    FramesToType();
    EXPECT_FALSE(frames->isPlaying()) << "the frames stop with the typing";
    EXPECT_EQ(face->GetComponent<engine::Image>()->GetSprite(), frames->spriteList.back());
    // A single tap moves on here, since the line has already been typed in full.
    dialog->Skip();
    EXPECT_EQ(animator->currentState(), "happy") << "no clip of that name: nothing plays";
}

// Twelve seeds give the choice many chances to hit the empty piece after the last line break. One
// tap then closes the box, although two lines of the text were not shown.
TEST_F(DialogTest, ARandomTextShowsExactlyOneLineThenCloses) {
    const std::string text = ":bf:One\n:bf:Two\n:bf:Three\n";
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        RandomUtil::Seed(seed);
        closed = 0;
        dialog->isRandomText = true;
        Open(text);
        ASSERT_TRUE(BoxUp()) << "never the empty line at the end";
        FramesToType();
        EXPECT_NE(Shown(), "");
        dialog->Skip();
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(DialogTest, WithAutoRunItRunsThroughByItselfAndClosesASecondAfterTheLastLine) {
    dialog->autoRun = true;
    Open(":bf:0123456789\n:dad:abcdefghij");
    // 0.5 s typing, 1 s wait, 0.5 s typing, 1 s wait.
    Step(177);
    EXPECT_TRUE(BoxUp());
    EXPECT_EQ(dialog->lineIndex, 1);
    Step(6);
    EXPECT_FALSE(BoxUp());
    EXPECT_EQ(closed, 1);

    // Autoplay does the same for a box that does not run by itself.
    dialog->autoRun = false;
    Dialog::advanceByItself = true;
    Open(":bf:0123456789");
    // 30 frames of typing and 60 of waiting make 90, with 5 to spare. The count is 2 because the
    // load above already called back once.
    Step(95);
    EXPECT_EQ(closed, 2);
}

TEST_F(DialogTest, ATapOnTheScreenOrSpaceMovesItOn) {
    Open(":dad:Tap me\n:bf:Or press space");
    // One frame is less than a letter, so the whole text after the tap comes from the tap and not
    // from the typing.
    Step();
    engine::SimulatedInput::Tap(1, {270, 300});
    Step(3);
    EXPECT_EQ(Shown(), "Tap me") << "the tap finished the line";
    // Another place on the screen, much lower, to show that the tap need not hit one spot.
    engine::SimulatedInput::Tap(1, {270, 860});
    Step(3);
    EXPECT_EQ(dialog->lineIndex, 1);
    engine::SimulatedInput::KeyPress(SDLK_SPACE);
    Step(3);
    EXPECT_EQ(Shown(), "Or press space");
    engine::SimulatedInput::KeyPress(SDLK_SPACE);
    Step(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, TheBoxSitsAtTheBottomWithThePortraitAboveIt) {
    // The application runs headless, so pixels can be read only after a surface of this size is
    // made. Its middle is at x = 270, which the portrait check uses.
    ASSERT_TRUE(engine::Graphics::InitSurface(540, 960));
    engine::RenderSystem::SetClearColor(engine::Color::FromRGBA8(70, 120, 170));
    Open(":dad:Welcome to the <color=#FFD24A>rooftop</color>. Think you can keep up with my beat?\n:bf:Beep!");
    // 66 frames are 22 letters: 15 for "Welcome to the " and 7 more. Typed character by character,
    // the tag would have got no further than "<color=", which the check for the whole tag would
    // catch.
    Step(66);
    const engine::Rect panel =
        engine::RectTransform::Of(dialog->dialogText->object()->parent())->screenRect();
    EXPECT_NEAR(panel.y + panel.h, 930, 2) << "30 above the bottom edge";
    EXPECT_NEAR(panel.x, 20, 1);
    const engine::Rect portrait = engine::RectTransform::Of(dialog->opPlayer.get())->screenRect();
    EXPECT_LT(portrait.y + portrait.h, panel.y) << "above the panel";
    EXPECT_LT(portrait.x + portrait.w * 0.5f, 270) << "the opponent on the left";
    engine::Color c;
    // A point inside the panel, 60 from its left edge and 20 above its bottom, compared with the
    // panel colour in its blue part.
    ASSERT_TRUE(engine::Graphics::ReadPixel(static_cast<int>(panel.x + 60), static_cast<int>(panel.y + panel.h - 20), c));
    EXPECT_NEAR(c.b, PopupStyle::kPanel.b, 0.06f);
    EXPECT_TRUE(Shown().find("<color=#FFD24A>") != std::string::npos) << "the colour opens whole";
    if (const char* dir = std::getenv("BEATDUEL_SHOTS")) {
        // Types the line to its end first, so that the kept picture shows all of it.
        FramesToType();
        engine::Graphics::CaptureAtEndOfFrame(std::string(dir) + "/dialog.png");
        // The picture is taken at the end of a frame, so one has to pass before the result can be
        // asked for.
        Step();
        EXPECT_TRUE(engine::Graphics::lastCaptureOk());
    }
    // This test opened the surface, so it closes it before the shared TearDown runs.
    engine::Graphics::Shutdown();
}
