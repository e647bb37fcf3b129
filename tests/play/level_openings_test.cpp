// What a stage plays before its song: each kind of opening object and how long
// the level waits for it, the story box of a real week read by the song's (or
// the chosen stage's) name and moved on by autoplay, keys or the skip, and a
// stage's own health and time bars taking the HUD's place.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/services/video_clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "music/character.h"
#include "music/in_game_animation_control.h"
#include "music/map_data_loader.h"
#include "music/story_triggers.h"
#include "music/video_site_video_player.h"
#include "play/game_ui_layout.h"
#include "play/music_time_bar.h"
#include "scenes/level_start.h"
#include "tests/play/play_field_fixture.h"
#include "tests/support_game/game_scene_test.h"
#include "ui/kit/dialog.h"

namespace {

// Drives a level through the opening of its stage and watches for canStartPlay, the point from
// which the countdown may begin. The first fixture puts one opening object of a chosen kind on a
// stage made by hand and counts the frames it holds the level. The fixtures built on it feed
// stages through the loader or read the first song of week 1, and the last one runs the real Game
// scene, where taps and keys meet the HUD. The stage or its source has to be in place before
// frames are stepped, since the level begins its opening during those frames.
enum class Kind { Animator, Dialog, Script, VideoSite, VideoClip, BrokenVideoClip, Unknown };

class LevelOpeningsTest : public PlayFieldTest {
protected:
    // The stage source and the dialog flag are static, and a source left behind would feed its
    // made-up stages to the next test's level.
    void TearDown() override {
        Dialog::advanceByItself = false;
        MapDataLoader::SetSource(nullptr);
        PlayFieldTest::TearDown();
    }

    // A stage of no characters for the level, its opening one object of a kind.
    engine::Object* StageWithOpening(Kind kind) {
        engine::AwakeBatch batch;
        stage = engine::Object::Create("Stage")->AddComponent<MapData>();
        engine::Object* o = MakeOpening(kind, stage->object());
        stage->listStartAnimation = {o};
        // Puts the stage in directly, in place of a load, so this is called after BuildLevel has
        // made the level and before the first step.
        level->mapData = stage;
        return o;
    }

    // Static, so that the stage source in DialogueKeyTest can call it from a lambda that does not
    // hold the fixture.
    static engine::Object* MakeOpening(Kind kind, engine::Object* parent) {
        if (kind == Kind::Dialog) {
            Dialog* box = Dialog::CreateFromTemplate(parent, GameUILayout::kStoryBoxSortingOrder,
                                                     GameUILayout::kStoryBoxLift);
            // The part between the colons names the speaker and is not typed; the 19 characters
            // after it set how long the box stays open.
            box->dialogTextAsset = ":bf:Ready when you are.";
            return box->object();
        }
        engine::Object* o = engine::Object::Create("Opening", parent);
        // Starts hidden, so being seen in the middle of the opening means that the level switched
        // it on.
        o->SetActive(false);
        if (kind == Kind::Animator) {
            std::string error;
            o->AddComponent<engine::SpriteRenderer>();
            o->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Parse(
                *engine::Resources::LoadText("enginetest/spinner_anim.json"), &error));
        }
        if (kind == Kind::Script) {
            auto* script = o->AddComponent<AnimationScript>();
            // Each call is a time in seconds, a name and its argument text. The second is due at
            // 0.5 of the script's 1 second, and its log line shows that calls after the first
            // frame are made too.
            script->calls = {{0, "SetMapZoom", "0.1:0.2"}, {0.5f, "LockFocusCharacter", ""}};
            script->duration = 1;
        }
        if (kind == Kind::VideoSite) o->AddComponent<VideoSiteVideoPlayer>()->videoId = "abc123";
        if (kind == Kind::VideoClip || kind == Kind::BrokenVideoClip)
            o->AddComponent<engine::VideoClipPlayer>()->clip =
                kind == Kind::VideoClip ? "enginetest/still_clip.json" : "enginetest/intro.webm";
        return o;
    }

    // Frames the opening holds the level, from its first frame; -1 when it is still going.
    int OpeningFrames(int midway, const std::function<void()>& atMidway, int maxFrames = 60 * 10) {
        // An opening that is skipped may be over before its task is seen running, so canStartPlay
        // ends this wait too.
        if (!StepUntil([&] { return level->animationTask.IsRunning() || level->canStartPlay; }, 30)) return -1;
        const int64_t began = engine::Time::frameCount();
        int frames = 0;
        while (!level->canStartPlay && frames < maxFrames) {
            Step();
            // Steps are counted from 1, so a midway of 0 never calls back, and a null callback is
            // allowed. An opening of 117 frames is looked at on step 117 / 2 = 58.
            if (++frames == midway && atMidway) atMidway();
        }
        return level->canStartPlay ? static_cast<int>(engine::Time::frameCount() - began) : -1;
    }

    MapData* stage = nullptr;
};

TEST_F(LevelOpeningsTest, EachKindOfOpeningHoldsTheLevelForItsOwnTimeAndIsHiddenAfter) {
    struct Case {
        const char* what;
        Kind kind;
        // At 60 frames a second, 8 / 12 s makes 40 frames for the animator, and 19 x 0.05 + 1 =
        // 1.95 s makes 117 for the dialog.
        int frames;  // the level waits this long, within a frame or two
        bool shownMidway;
        engine::LogLevel level;
        const char* logged;
    } cases[] = {
        // Eight frames at 12 a second.
        {"an animator plays its first clip", Kind::Animator, 40, true, engine::LogLevel::Info, ""},
        // 19 letters typed at 0.05 s, then a second before autoplay moves on.
        {"a dialog until its box closes", Kind::Dialog, 117, true, engine::LogLevel::Info,
         "Dialogue from the box's own text: 1 lines"},
        // Its length, its calls made on the way (the last one half-way).
        {"a script of animation tool calls", Kind::Script, 60, true, engine::LogLevel::Info,
         "Animation tool: LockFocusCharacter()"},
        {"a video site's video that cannot play is skipped", Kind::VideoSite, 0, false, engine::LogLevel::Info,
         "cannot play here: it is skipped"},
        {"an engine video for its clip's length", Kind::VideoClip, 90, true, engine::LogLevel::Info, ""},
        {"an engine video that fails to load is skipped", Kind::BrokenVideoClip, 0, false,
         engine::LogLevel::Warning, "Video clip enginetest/intro.webm cannot play"},
        {"an object of no known kind is logged and skipped", Kind::Unknown, 0, false, engine::LogLevel::Error,
         "Co animation null hoac khong hop le"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dialog::advanceByItself = true;  // as autoplay does
        engine::LogCapture log;
        BuildLevel(ChartText({{9, 0}}), 20);
        engine::Object* opening = StageWithOpening(c.kind);
        bool shown = false;
        // Skipped kinds expect 0 frames, so the callback does not run for them and shown stays
        // false, as their shownMidway says.
        const int frames = OpeningFrames(c.frames / 2, [&] {
            shown = opening->activeInHierarchy();
            if (c.kind != Kind::VideoClip) return;
            // The clip's picture stands over the camera's view while it plays.
            auto* surface = opening->GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(surface && surface->enabled() && surface->sprite());
            EXPECT_FLOAT_EQ(opening->transform().position().x, camera->transform().position().x);
            EXPECT_FLOAT_EQ(opening->transform().position().y, camera->transform().position().y);
        });
        EXPECT_NEAR(frames, c.frames, 2);
        EXPECT_EQ(shown, c.shownMidway);
        EXPECT_FALSE(opening->activeSelf()) << "hidden once played";
        // MakeOpening does not add this component to the objects it builds itself; it gets there,
        // and is marked, as the level goes through the opening.
        EXPECT_TRUE(opening->GetComponent<InGameAnimationControl>()->isPlayed);
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.level, c.logged));
        }
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Co animation null"), c.kind == Kind::Unknown);
        EXPECT_TRUE(StartPlay()) << "then the countdown and play";
        engine::World::Clear();
    }
}

// Stages made here, read by the level as if from their records: the song's, and one the player chose.
class DialogueKeyTest : public LevelOpeningsTest {
protected:
    void UseStages(bool songStageAllowsChange) {
        // Captured by value, because the source is called for the load, after UseStages has
        // returned.
        MapDataLoader::SetSource([songStageAllowsChange](const std::string& path) -> engine::Object* {
            const std::string id = path.substr(std::string(MapDataLoader::kFolder).size());
            if (id != kSongId && id != "chosen") return nullptr;
            engine::AwakeBatch batch;
            engine::Object* root = engine::Object::Create(id);
            root->SetActive(false);
            auto* map = root->AddComponent<MapData>();
            // The chosen stage allows the change in every case. The parameter varies the song's
            // stage alone, whose flag decides whether a choice counts.
            map->isAllowChangeCharacter = id != kSongId || songStageAllowsChange;
            map->listStartAnimation = {MakeOpening(Kind::Dialog, root)};
            // No text for either by name: the box says which it looked for.
            map->listStartAnimation[0]->GetComponent<Dialog>()->dialogTextAsset.reset();
            return root;
        });
    }
};

// The stage in use, the key and the text looked for have to agree in each case. A choice that is
// refused or leads nowhere is used up just the same, though the song's stage stays.
TEST_F(DialogueKeyTest, TheStoryIsTheChosenStagesOnlyWhenThatStageIsTheOneInUse) {
    struct Case {
        const char* chosen;  // the preference; null for none
        bool songStageAllowsChange;
        const char* stageInUse;
        const char* key;
    } cases[] = {
        {nullptr, true, kSongId, kSongId},
        {"default-map", true, kSongId, kSongId},
        {"chosen", true, "chosen", "chosen"},
        {"chosen", false, kSongId, kSongId},
        // A chosen stage that is nowhere leaves the song's stage, and its story, in use.
        {"nowhere", true, kSongId, kSongId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen ? c.chosen : "none");
        // The order of the cases matters: the default-map case leaves its preference behind and
        // the next case writes over it. A case with no choice placed right after it would find the
        // old value.
        if (c.chosen) engine::Prefs::SetString("MAP-InUseCharacter", c.chosen);
        UseStages(c.songStageAllowsChange);
        engine::LogCapture log;
        BuildLevel(ChartText({{9, 0}}), 20, Options{kSongId, true, 6.5f});
        ASSERT_GE(OpeningFrames(0, nullptr), 0) << "a missing text closes the box at once";
        ASSERT_TRUE(level->mapData);
        EXPECT_EQ(level->mapData->object()->name(), c.stageInUse);
        EXPECT_EQ(level->DialogueKey(), c.key);
        // The box names the text it looked for, as in maps/chosenDialogue, so the log shows the
        // key that was really used and not just what DialogueKey returns.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("Error load text assets maps/") + c.key + "Dialogue"));
        // A choice is used once; the default is no choice.
        EXPECT_EQ(engine::Prefs::HasKey("MAP-InUseCharacter"), c.chosen && std::string(c.chosen) == "default-map");
        engine::World::Clear();
    }
}

// The first song of week 1 on its own stage, as the game reads them.
class WeekOpeningTest : public LevelOpeningsTest {
protected:
    void BuildWeekOne() {
        BuildLevel("", 60, Options{"week1-porch-lights", true, 6.5f});
        // A plain object stands for the skip button. It starts hidden and is handed over before
        // the first step, so the tests can see the level show it and hide it again.
        engine::Object* skip = engine::Object::Create("SkipButton");
        skip->SetActive(false);
        level->gameUI->gButtonSkip = skip;
        ASSERT_TRUE(StepUntil([&] { return level->animationTask.IsRunning(); }, 30));
        ASSERT_TRUE(level->mapData);
        ASSERT_EQ(level->mapData->listStartAnimation.size(), 1u);
        box = level->mapData->listStartAnimation[0]->GetComponent<Dialog>();
        ASSERT_TRUE(box);
    }
    Dialog* box = nullptr;
};

TEST_F(WeekOpeningTest, TheSingersTalkInTheirOwnFacesAndAutoplayTakesTheLevelOnIntoPlay) {
    Dialog::advanceByItself = true;
    BuildWeekOne();
    ASSERT_TRUE(box->isOpen());
    ASSERT_FALSE(box->lines.empty());
    EXPECT_EQ(box->lines[0].speaker, "otto");
    const MapData* map = level->mapData.get();
    EXPECT_EQ(box->opPlayer->GetComponent<engine::Image>()->GetSprite(), map->opPlayer->icon);
    EXPECT_EQ(box->myPlayer->GetComponent<engine::Image>()->GetSprite(), map->myPlayer->icon);
    EXPECT_TRUE(level->gameUI->gButtonSkip->activeSelf());
    EXPECT_FALSE(level->canStartPlay) << "the countdown waits for the talk";
    std::vector<std::string> speakers;
    ASSERT_TRUE(StepUntil(
        [&] {
            const DialogLine* line = box->isOpen() ? box->currentLine() : nullptr;
            // A speaker is added when it changes, so the expected list holds turns and not lines:
            // two lines in a row by otto give one entry.
            if (line && (speakers.empty() || speakers.back() != line->speaker)) speakers.push_back(line->speaker);
            return level->canStartPlay;
        },
        60 * 60));
    EXPECT_EQ(speakers, (std::vector<std::string>{"otto", "bf", "otto", "bf", "otto"}));
    EXPECT_FALSE(box->object()->activeInHierarchy());
    EXPECT_FALSE(level->gameUI->gButtonSkip->activeSelf());
    EXPECT_TRUE(StartPlay());
}

TEST_F(WeekOpeningTest, WithNobodyAutoplayingItWaitsForKeysAndEscapeSkipsTheRest) {
    BuildWeekOne();
    Step(60 * 8);
    EXPECT_EQ(box->lineIndex, 0) << "the first line waits for the player";
    EXPECT_FALSE(level->canStartPlay);
    engine::SimulatedInput::KeyPress(SDLK_SPACE);
    Step(2);
    EXPECT_EQ(box->lineIndex, 1);
    engine::SimulatedInput::KeyPress(SDLK_RETURN);
    Step(2);
    EXPECT_FALSE(box->isTyping()) << "a key while a line types finishes it";
    EXPECT_EQ(box->lineIndex, 1);
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    ASSERT_TRUE(StepUntil([&] { return level->canStartPlay; }, 10));
    EXPECT_FALSE(box->object()->activeInHierarchy()) << "the skip closes the box";
    EXPECT_TRUE(StartPlay());
}

// The real Game scene: the story box sits under the HUD, so a tap on it moves it on while the
// skip button above it stays in reach.
class SceneOpeningTest : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        Dialog::advanceByItself = false;
        GameSceneTest::TearDown();
    }
    // Clicks the middle of the object's rectangle on screen: an x of 100 and a width of 60 give
    // 130. The click goes in as input and not as a call to the object, so what lies on top at that
    // point matters.
    static void ClickOn(const engine::Object* o) {
        const engine::Rect r = engine::RectTransform::Of(const_cast<engine::Object*>(o))->screenRect();
        engine::SimulatedInput::Click({r.x + r.w / 2, r.y + r.h / 2});
    }
};

TEST_F(SceneOpeningTest, ATapOnTheBoxMovesItOnAndTheSkipButtonOverItEndsIt) {
    std::string error;
    ASSERT_TRUE(scenes::StartStoryWeek(1, DifficultMode::normal, error)) << error;
    GameController* level = nullptr;
    // THIS may be empty until the Game scene has loaded, so the predicate fetches it anew on each
    // step, and the last value is the one the test keeps.
    ASSERT_TRUE(StepUntil([&] { return (level = GameController::THIS.get()) && level->animationTask.IsRunning(); }, 120));
    Dialog* box = level->mapData->listStartAnimation[0]->GetComponent<Dialog>();
    ASSERT_TRUE(box && box->isOpen());
    engine::Object* skip = level->gameUI->gButtonSkip.get();
    ASSERT_TRUE(skip->activeInHierarchy());
    for (const auto& o : level->gameUI->listStartGame) EXPECT_FALSE(o->activeInHierarchy()) << "no HUD over the talk";
    // A tap during the typing would finish the line, as a key does, so the typing has to end
    // before a tap can be expected to bring the next line.
    ASSERT_TRUE(StepUntil([&] { return !box->isTyping(); }, 60 * 5));
    ClickOn(box->dialogText->object());
    Step(2);
    EXPECT_EQ(box->lineIndex, 1);
    ClickOn(skip);
    ASSERT_TRUE(StepUntil([&] { return level->canStartPlay; }, 10));
    EXPECT_FALSE(box->object()->activeInHierarchy());
    EXPECT_TRUE(StepUntil([&] { return level->isPlaying(); }, 60 * 10));
}

// In the real scene the HUD's own keys sit under the talk: Enter moves the box on and Escape
// skips it, without pausing a level that has not begun.
TEST_F(SceneOpeningTest, KeysReachTheBoxOverTheHudsOwnKeys) {
    std::string error;
    ASSERT_TRUE(scenes::StartStoryWeek(1, DifficultMode::normal, error)) << error;
    GameController* level = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (level = GameController::THIS.get()) && level->animationTask.IsRunning(); }, 120));
    Dialog* box = level->mapData->listStartAnimation[0]->GetComponent<Dialog>();
    ASSERT_TRUE(box && box->isOpen());
    // The Enter below has to find a fully typed line, or it would complete that line and leave the
    // index at 0.
    ASSERT_TRUE(StepUntil([&] { return !box->isTyping(); }, 60 * 5));
    engine::SimulatedInput::KeyPress(SDLK_RETURN);
    Step(2);
    EXPECT_EQ(box->lineIndex, 1);
    engine::SimulatedInput::KeyPress(SDLK_ESCAPE);
    ASSERT_TRUE(StepUntil([&] { return level->canStartPlay; }, 10)) << "Escape skips the talk";
    EXPECT_FALSE(box->object()->activeInHierarchy());
    // An Escape that also got through to the HUD would leave the level paused here, before it has
    // begun.
    EXPECT_NE(level->gameState, GameState::PAUSE);
    EXPECT_TRUE(StepUntil([&] { return level->isPlaying(); }, 60 * 10));
}

TEST_F(LevelOpeningsTest, AStagesOwnBarsTakeTheHudsPlaceInItsPlayList) {
    BuildLevel(ChartText({{9, 0}}), 20);
    // The HUD: a time bar, the health bar and the info line, in that order under one parent.
    engine::Object* hud = engine::Object::Create("HUD");
    engine::Object* oldTime = engine::Object::Create("MusicTimeBar", hud);
    oldTime->AddComponent<MusicTimeBar>();
    health->object()->SetParent(hud);
    // The position and scale differ from the defaults, so a copy that did not take over the old
    // bar's place would be noticed.
    health->object()->transform().SetLocalPosition({0, 76, 0});
    health->object()->transform().SetLocalScale({1.5f, 1.5f, 1});
    engine::Object* info = engine::Object::Create("InfoLine", hud);
    level->gameUI->listStartGame = {oldTime, health->object(), info};

    // The stage's templates, hidden on it, each with a part of its own.
    engine::Object* timeTemplate = nullptr;
    engine::Object* healthTemplate = nullptr;
    {
        engine::AwakeBatch batch;
        stage = engine::Object::Create("Stage")->AddComponent<MapData>();
        timeTemplate = engine::Object::Create("StageTimeBar", stage->object());
        auto* timeBar = timeTemplate->AddComponent<MusicTimeBar>();
        timeBar->txtTimeLeft = engine::Object::Create("TimeLeft", timeTemplate)->AddComponent<engine::Text>();
        healthTemplate = engine::Object::Create("StageHealthBar", stage->object());
        healthTemplate->AddComponent<HealthBar>();
        for (engine::Object* t : {timeTemplate, healthTemplate}) t->SetActive(false);
        stage->timeBarCustom = timeTemplate;
        stage->healthBarCustom = healthTemplate;
        level->mapData = stage;
    }
    // One frame is enough for the level to find the custom bars and swap them in, well before play
    // starts.
    Step();

    auto& list = level->gameUI->listStartGame;
    ASSERT_EQ(list.size(), 3u);
    engine::Object* newTime = list[0].get();
    engine::Object* newHealth = list[1].get();
    ASSERT_TRUE(newTime && newHealth);
    EXPECT_EQ(list[2].get(), info);
    EXPECT_NE(newTime, oldTime);
    // Neither the old bar nor the template: the list gets a copy, and the template stays hidden on
    // the stage.
    EXPECT_NE(newTime, timeTemplate);
    ASSERT_TRUE(newTime->GetComponent<MusicTimeBar>());
    // The reference inside the bar has to follow the copy; one still pointing to the template's
    // text would change an object nobody sees.
    EXPECT_EQ(newTime->GetComponent<MusicTimeBar>()->txtTimeLeft->object()->parent(), newTime) << "its own parts";
    EXPECT_EQ(level->healthBar.get(), newHealth->GetComponent<HealthBar>());
    EXPECT_NE(newHealth, healthTemplate);
    for (engine::Object* copy : {newTime, newHealth}) EXPECT_EQ(copy->parent(), hud);
    EXPECT_EQ(newHealth->transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(newHealth->transform().localPosition(), (engine::Vec3{0, 76, 0}));
    // In the old bars' places among their siblings.
    EXPECT_LT(newTime->GetSiblingIndex(), newHealth->GetSiblingIndex());
    // The order among siblings is separate from the order in the list: a copy simply added at the
    // end of the HUD would come after the info line.
    EXPECT_LT(newHealth->GetSiblingIndex(), info->GetSiblingIndex());
    EXPECT_TRUE(newTime->activeSelf()) << "the time bar is not hidden";
    EXPECT_FALSE(oldTime->activeSelf());
    EXPECT_FALSE(health->object()->activeSelf());
    EXPECT_FALSE(timeTemplate->activeSelf());
    EXPECT_FALSE(healthTemplate->activeSelf());

    // Starting shows what listStartGame holds, so the old bars stay hidden because the copies have
    // taken their entries.
    ASSERT_TRUE(StartPlay());
    EXPECT_TRUE(newHealth->activeSelf()) << "the HUD shows the stage's bar";
    EXPECT_FALSE(health->object()->activeSelf()) << "and never the old one again";
    EXPECT_FALSE(oldTime->activeSelf());
}

}  // namespace
