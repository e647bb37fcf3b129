// Stage records: everything a stage record names, read from an installed
// pack, copied for a level, and records that are missing, refused or broken.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/services/asset_pack_delivery.h"
#include "engine/services/video_clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "music/character.h"
#include "music/data_event_handler.h"
#include "music/in_game_animation_control.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/video_site_video_player.h"
#include "play/game_ui_layout.h"
#include "play/skin/note_theme_data.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/dialog.h"

namespace {

// The triggers lead nowhere, since there are no transitions: the animator stays in its looping
// idle state. Sing0 is declared only so that a test can ask for a parameter that came from this
// record.
constexpr const char* kAnimator = R"({
  "parameters": [{"name": "Idle", "type": "trigger"}, {"name": "Sing0", "type": "trigger"}],
  "defaultState": "idle",
  "states": [{"name": "idle", "clip": {"frames": ["enginetest/spinner.xml#spin0000"], "fps": 4, "loop": true}}],
  "transitions": []
})";

// Parts refer to each other by name. "myPlayer" inside myPlayers means the character already
// placed, while the entry after it places a new one; listTick names a layer. The hero's order of
// 20 differs from the 4 in its own record so that the winner can be told. The empty string in
// noteDatas stands for a chart that is not there.
constexpr const char* kStage = R"({
  "myPlayer": {"character": "hero", "position": [-2, -1], "sortingOrder": 20},
  "opPlayer": {"character": "rival", "position": [2, -1], "scale": [-1, 1]},
  "myPlayers": ["myPlayer", {"character": "rival", "position": [-4, -1], "tags": ["duet", "echo"]}],
  "layers": [{"name": "sky", "picture": "maps/stage/sky.png", "sortingOrder": -100},
             {"name": "speakers", "picture": "enginetest/spinner.xml#spin0003"}],
  "listTick": ["speakers"],
  "listStartAnimation": [{"name": "intro", "animator": "chars/hero_anim.json"}],
  "noteSkin": "arrows",
  "noteDatas": ["Level/stage-easy.json", "", "Level/stage-hard.json"],
  "videoPlayer": {"videoId": "abc", "startTime": 10, "endTime": 70},
  "isVideoSiteVideoOnly": true,
  "enemyDamage": 0.5, "hpReduceWhenPressWrong": 2, "maxHealth": 40, "minHPRemainWhenEnemyDamage": 2,
  "isAllowChangeCharacter": false, "isAllowSwapPosition": true
})";

// The key spellings footTranform and focusCameraTranform are the ones the record format uses, so
// they must stay as they are. The foot offset is relative to the character: placed at (-2, -1)
// with the offset (0, -1), its feet are at (-2, -2).
constexpr const char* kHero = R"({
  "animator": "chars/hero_anim.json", "picture": "enginetest/spinner.xml#spin0000", "idleClip": "idle",
  "icon": "enginetest/spinner.xml#spin0001", "iconDie": "enginetest/spinner.xml#spin0002",
  "footTranform": [0, -1], "focusCameraTranform": [0, 2], "characterSelectionScale": 1.5,
  "color": [1, 0.5, 0.5], "tag": "lead", "corruptedCharacter": "hero-dark", "sortingOrder": 4
})";

// Each list holds one entry per lane, left to right. Nothing is given for the opponent, so the
// loaded skin has to fill that in from shortNote. The splash entries are "spin", the common start
// of the frame names, and stand for a run of frames rather than a single one.
constexpr const char* kNoteSkin = R"({
  "atlas": "enginetest/spinner.xml", "lanes": [-3, -1, 1, 3],
  "tapArea": ["spin0000", "spin0001", "spin0002", "spin0003"],
  "shortNote": ["spin0004", "spin0005", "spin0006", "spin0007"],
  "splash": ["spin", "spin", "spin", "spin"]
})";

}  // namespace

// Gives each test an installed pack, week1, holding one complete stage and the records it refers
// to. Tests add further records with Write and then load them by id and pack name; the shared
// records stay untouched, so a test's expectations depend only on what it writes itself and on the
// constants above.
class MapRecordTest : public testing_support::EngineTest {
protected:
    // The order matters: the base fixture comes first, then the pack's files, and the delivery is
    // dropped last so that the next one made finds the pack on disk.
    void SetUp() override {
        EngineTest::SetUp();
        pack = engine::Resources::DataPath("packs/week1");
        Write("pack.json", "{}");
        Write("maps/stage.json", kStage);
        Write("chars/hero.json", kHero);
        // hero and hero-dark name each other as replacement. The loop is deliberate: a loader that
        // followed it blindly would never finish, so the first test checks that the replacement
        // has none of its own.
        Write("chars/hero-dark.json", R"({"picture": "enginetest/spinner.png", "corruptedCharacter": "hero"})");
        Write("chars/rival.json", R"({"picture": "enginetest/spinner.png", "tag": "boss"})");
        Write("chars/hero_anim.json", kAnimator);
        Write("notes/arrows.json", kNoteSkin);
        // Plain words instead of chart JSON: the loader hands a chart's text on as it is, without
        // parsing it.
        Write("Level/stage-easy.json", "easy text");
        Write("Level/stage-hard.json", "hard text");
        Write("maps/stage/sky.png", testing_support::ReadFile(testing_support::AssetsDir() + "/enginetest/spinner.png"));
        // The delivery looks for installed packs when it is made.
        engine::AssetPackDelivery::Set(nullptr);
    }
    // Takes a path relative to the pack's root, so pack has to be set first. A record must be
    // written before the LoadAsync call that reads it.
    void Write(const std::string& rel, const std::string& text) { testing_support::WriteFile(pack + "/" + rel, text); }

    // Root folder of week1, without a closing slash; Write adds it. Tests also use it to read a
    // written file back and compare it with what was loaded.
    std::string pack;
};

TEST_F(MapRecordTest, AStageRecordFromAPackGivesEveryPartItNames) {
    auto op = MapDataLoader::LoadAsync("stage", "week1");
    // No frame is stepped between the call and this check: a stage from an installed pack is
    // complete when LoadAsync returns.
    ASSERT_TRUE(op->isDone);
    ASSERT_TRUE(op->map);
    engine::Object* root = op->map.get();
    EXPECT_FALSE(root->activeSelf());  // a template: nothing of it runs or draws
    // The template has to outlive a scene change, because a level makes its copy from it later.
    EXPECT_TRUE(root->survivesSceneLoad());
    const MapData* map = root->GetComponent<MapData>();
    ASSERT_TRUE(map);

    EXPECT_EQ(map->maxHealth, 40);
    EXPECT_FLOAT_EQ(map->enemyDamage, 0.5f);
    EXPECT_EQ(map->hpReduceWhenPressWrong, 2);
    EXPECT_EQ(map->minHPRemainWhenEnemyDamage, 2);
    EXPECT_FALSE(map->isAllowChangeCharacter);
    EXPECT_TRUE(map->isAllowSwapPosition);
    EXPECT_TRUE(map->isVideoSiteVideoOnly);
    // The empty entry keeps its slot, so that the third chart stays at index 2. Dropping it would
    // shift the charts after it.
    EXPECT_EQ(map->noteDatas, (std::vector<std::string>{"easy text", "", "hard text"}));

    const Character* hero = map->myPlayer.get();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->name(), "hero");
    // Positions are given with two numbers; the missing z becomes 0.
    EXPECT_EQ(hero->transform().localPosition(), (engine::Vec3{-2, -1, 0}));
    EXPECT_EQ(hero->GetSortingOrder(), 20);  // the stage's placement wins over the record
    EXPECT_EQ(hero->tag, "lead");
    EXPECT_FLOAT_EQ(hero->characterSelectionScale, 1.5f);
    // A colour of three numbers gets an alpha of 1, so the character is opaque.
    EXPECT_EQ(hero->color, (engine::Color{1, 0.5f, 0.5f, 1}));
    ASSERT_TRUE(hero->icon && hero->iconDie);
    EXPECT_EQ(hero->icon->name, "spin0001");
    // Placement plus foot offset: (-2, -1) + (0, -1) = (-2, -2).
    EXPECT_EQ(hero->GetFootPosition(), (engine::Vec3{-2, -2, 0}));
    ASSERT_TRUE(hero->GetFocusTransform());
    ASSERT_TRUE(hero->animator && hero->animator->controller());
    EXPECT_TRUE(hero->animator->HasParameter("Sing0"));
    // The replacement waits hidden beside it and knows its way back; it brings no replacement of its own.
    const Character* dark = hero->corruptedCharacter.get();
    ASSERT_TRUE(dark);
    EXPECT_FALSE(dark->object()->activeSelf());
    EXPECT_EQ(dark->normalCharacter.get(), hero);
    EXPECT_FALSE(dark->corruptedCharacter);
    EXPECT_EQ(dark->transform().localPosition(), hero->transform().localPosition());

    ASSERT_TRUE(map->opPlayer);
    // The negative x mirrors the rival to face the other way. The missing z of a scale becomes 1,
    // not 0 as for a position, since a zero would flatten the object.
    EXPECT_EQ(map->opPlayer->transform().localScale(), (engine::Vec3{-1, 1, 1}));
    ASSERT_EQ(map->myPlayers.size(), 2u);
    // The same object as myPlayer, not a second hero built from the same record.
    EXPECT_EQ(map->myPlayers[0].get(), hero);
    // The tags list comes from the stage's entry, whereas the single tag checked next comes from
    // the rival's own record. One does not replace the other.
    EXPECT_EQ(map->myPlayers[1]->tags, (std::vector<std::string>{"duet", "echo"}));
    EXPECT_EQ(map->myPlayers[1]->tag, "boss");

    const engine::Object* sky = root->Find("sky");
    ASSERT_TRUE(sky);
    const auto* skyRenderer = sky->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(skyRenderer && skyRenderer->sprite());
    EXPECT_FALSE(skyRenderer->sprite()->texture->isFallback());  // read from the pack
    EXPECT_EQ(skyRenderer->sortingOrder, -100);
    ASSERT_EQ(map->listTick.size(), 1u);
    // The list holds the layer object itself, found by its name among the stage's layers.
    EXPECT_EQ(map->listTick[0]->name(), "speakers");

    ASSERT_EQ(map->listStartAnimation.size(), 1u);
    const engine::Object* intro = map->listStartAnimation[0].get();
    // Inactive in its own right, not just through the template, so activating a level's copy does
    // not start it.
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_TRUE(intro->GetComponent<engine::Animator>()->controller());

    ASSERT_TRUE(map->tapArea && map->shortNote && map->longNote);
    // The perfect area has no object of its own; both references lead to the same one.
    EXPECT_EQ(map->perfectArea.get(), map->tapArea.get());
    // The theme data sits one level above the areas, on the parent they share.
    const NoteThemeData* skin = map->tapArea->parent()->GetComponent<NoteThemeData>();
    ASSERT_TRUE(skin);
    EXPECT_FLOAT_EQ(skin->lanes[3], 3);
    EXPECT_EQ(skin->iconSpriteList[2]->name, "spin0006");
    // The sprite pointers themselves are compared: without opponent pictures in the record, the
    // opponent's notes use the very same sprites.
    EXPECT_EQ(skin->iconSpriteListOpponent[2], skin->iconSpriteList[2]);
    // The prefix "spin" gathers spin0000 and its followers into one splash of eight frames.
    EXPECT_EQ(skin->splash[0].size(), 8u);
    // Lanes are numbered from zero, so lane1 takes the second of -3, -1, 1, 3.
    EXPECT_EQ(map->tapArea->Find("lane1")->transform().localPosition().x, -1);

    ASSERT_TRUE(map->videoPlayer);
    const auto* video = map->videoPlayer->GetComponent<VideoSiteVideoPlayer>();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->videoId, "abc");
    EXPECT_EQ(video->startTime, 10);
    EXPECT_EQ(video->endTime, 70);
}

// Copying must turn every reference between parts into one to the copy's own part. A reference
// left pointing at the template would make a level move or animate the hidden original, which
// nobody sees and later levels would inherit.
TEST_F(MapRecordTest, ALevelsCopyOfTheStageRefersToItsOwnParts) {
    auto op = MapDataLoader::LoadAsync("stage", "week1");
    ASSERT_TRUE(op->map);
    engine::Object* copy = engine::World::Instantiate(op->map.get());
    // The template is inactive, so its copy is switched on by hand; the check on bodyRenderer
    // below depends on this waking.
    copy->SetActive(true);
    MapData* map = copy->GetComponent<MapData>();
    ASSERT_TRUE(map && map->myPlayer && map->videoPlayer && map->tapArea);
    EXPECT_TRUE(map->myPlayer->object()->IsChildOf(copy));
    EXPECT_TRUE(map->myPlayers[1]->object()->IsChildOf(copy));
    EXPECT_TRUE(map->listTick[0]->IsChildOf(copy));
    EXPECT_TRUE(map->tapArea->IsChildOf(copy));
    EXPECT_TRUE(map->videoPlayer->IsChildOf(copy));
    EXPECT_TRUE(map->myPlayer->corruptedCharacter->object()->IsChildOf(copy));
    // The link back has to be carried over too: the copied replacement returns to the copied hero,
    // not to the template's.
    EXPECT_EQ(map->myPlayer->corruptedCharacter->normalCharacter.get(), map->myPlayer.get());
    EXPECT_TRUE(map->myPlayer->animator->object()->IsChildOf(copy));
    // Woken with the copy: it found its picture.
    EXPECT_TRUE(map->myPlayer->bodyRenderer);
    // The other direction: making a copy leaves the template's references on its own parts, ready
    // for the next level.
    EXPECT_TRUE(op->map->GetComponent<MapData>()->myPlayer->object()->IsChildOf(op->map.get()));
}

TEST_F(MapRecordTest, MissingRefusedAndBrokenRecordsGiveNoMapWithOneLineAtMost) {
    // The text stops where a value is due, so it is not JSON at all. The next record is valid JSON
    // but a list, where a stage must be an object. Both are errors, and neither gives a map.
    Write("maps/broken.json", "{ \"maxHealth\": ");
    Write("maps/list.json", "[1, 2]");
    // One load and the exact number of log lines it may cause. The counts separate an absent
    // record, which is silent, from one that is there but unusable or an id that is refused, which
    // are errors, and from an absent pack, which is a warning.
    struct Case {
        const char* id;
        const char* packName;
        int errors;
        int warnings;
    } cases[] = {
        {"missing", "week1", 0, 0},  // callers try other names: no word
        {"broken", "week1", 1, 0},
        {"list", "week1", 1, 0},
        {"../stage", "week1", 1, 0},
        {"stage", "week9", 0, 1},  // a pack that is not installed
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that lines from one do not count towards the next.
        engine::LogCapture log;
        auto op = MapDataLoader::LoadAsync(c.id, c.packName);
        // A failed load is finished as well; a caller waiting on isDone would otherwise wait
        // forever.
        EXPECT_TRUE(op->isDone) << c.id;
        EXPECT_FALSE(op->map) << c.id;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.id;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings) << c.id;
    }
    engine::LogCapture log;
    // Without a pack name the stage is looked for outside week1, and a miss is just as quiet
    // there.
    EXPECT_FALSE(MapDataLoader::LoadAsync("nothing-here")->map);  // nor in the build
    EXPECT_TRUE(log.Entries().empty());
}

// A bad member costs only itself: the stage still loads, and one warning lists the paths of
// everything that was passed over.
TEST_F(MapRecordTest, MembersOfTheWrongKindKeepTheirDefaultsNamedInOneLine) {
    // enemyDamage is the one sound value among the plain members and shows that its neighbours do
    // not spoil it. The sky picture climbs out of the pack with "..", and isAllowSwapPosition is a
    // number where a boolean is due.
    Write("maps/odd.json", R"({
      "maxHealth": "lots", "enemyDamage": 1.5, "isAllowSwapPosition": 1,
      "layers": [{"name": "sky", "picture": "../../secret.png"}],
      "myPlayer": {"character": "nobody-made-this"},
      "opPlayer": {"character": "rival", "position": "left"}
    })");
    engine::LogCapture log;
    auto op = MapDataLoader::LoadAsync("odd", "week1");
    ASSERT_TRUE(op->map);
    const MapData* map = op->map->GetComponent<MapData>();
    EXPECT_EQ(map->maxHealth, 0);
    EXPECT_FLOAT_EQ(map->enemyDamage, 1.5f);
    // The number 1 is not taken for true.
    EXPECT_FALSE(map->isAllowSwapPosition);
    EXPECT_FALSE(map->myPlayer);  // the missing character was said so by its own loader
    ASSERT_TRUE(map->opPlayer);
    // The rival is kept in spite of its unusable position and stands at the origin.
    EXPECT_EQ(map->opPlayer->transform().localPosition(), (engine::Vec3{0, 0, 0}));

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // One line from the character loader and one from the stage loader. The missing character is
    // therefore not repeated in the stage's list.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No character record at chars/nobody-made-this.json"));
    // The names are matched as one run of text, in the order the loader comes to them: layers and
    // characters before the plain members, although maxHealth stands first in the record. Reading
    // members in another order would change this line.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Stage map record maps/odd.json: left at defaults: layers[0].picture, opPlayer.position, "
                             "maxHealth, isAllowSwapPosition"));
}

// The objects a stage plays before, after and on losing its song, each of the kind its entry names.
TEST_F(MapRecordTest, EachEntryOfTheAnimationListsIsTheKindItsRecordNames) {
    // The start list has one entry for each kind and one of no kind. The lose list holds entries
    // with the right kind but bad values, and a bare number that is no entry at all.
    Write("maps/openings.json", R"({
      "listStartAnimation": [
        {"name": "intro", "animator": "chars/hero_anim.json", "canIgnore": true},
        {"name": "talk", "dialog": {"dialogTextId": "talkDialogue", "autoRun": true}},
        {"name": "trailer", "videoSitePlayer": {"videoId": "abc"}},
        {"name": "film", "videoClip": "maps/stage/film.json", "canIgnore": false},
        {"name": "odd"}
      ],
      "listEndAnimation": [{"name": "bye", "dialog": {}}],
      "listLoseAnimation": [{"name": "bad", "dialog": {"dialogTextId": "../x", "autoRun": "yes"}},
                            {"name": "bad2", "videoClip": 3, "canIgnore": "no"}, 7]
    })");
    engine::LogCapture log;
    auto op = MapDataLoader::LoadAsync("openings", "week1");
    ASSERT_TRUE(op->map);
    engine::Object* root = op->map.get();
    const MapData* map = root->GetComponent<MapData>();
    // The entry of no kind still takes its place, so the order and number of the stage's openings
    // follow the record.
    ASSERT_EQ(map->listStartAnimation.size(), 5u);
    for (const auto& o : map->listStartAnimation) EXPECT_FALSE(o->activeSelf()) << o->name();

    const engine::Object* intro = map->listStartAnimation[0].get();
    EXPECT_TRUE(intro->GetComponent<engine::Animator>()->controller());
    ASSERT_TRUE(intro->GetComponent<InGameAnimationControl>());
    EXPECT_TRUE(intro->GetComponent<InGameAnimationControl>()->canIgnore);

    // The story box: its canvas on the stage, under the level's HUD.
    const Dialog* talk = map->listStartAnimation[1]->GetComponent<Dialog>();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->dialogTextId, "talkDialogue");
    EXPECT_TRUE(talk->autoRun);
    EXPECT_FALSE(talk->isRandomText);
    // The dialog is not the listed entry's top object: a canvas carrying the entry's name stands
    // between it and the stage root.
    const engine::Object* canvas = talk->object()->parent();
    EXPECT_EQ(canvas->name(), "talk");
    EXPECT_EQ(canvas->parent(), root);
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->sortingOrder, GameUILayout::kStoryBoxSortingOrder);

    const engine::Object* trailer = map->listStartAnimation[2].get();
    ASSERT_TRUE(trailer->GetComponent<VideoSiteVideoPlayer>());
    EXPECT_EQ(trailer->GetComponent<VideoSiteVideoPlayer>()->videoId, "abc");
    EXPECT_FALSE(trailer->GetComponent<engine::Animator>());
    const engine::Object* film = map->listStartAnimation[3].get();
    ASSERT_TRUE(film->GetComponent<engine::VideoClipPlayer>());
    EXPECT_EQ(film->GetComponent<engine::VideoClipPlayer>()->clip, "maps/stage/film.json");
    // A canIgnore of false still creates the control component and sets it to false. That differs
    // from a canIgnore that cannot be read, which creates none, as the lose list shows below.
    EXPECT_FALSE(film->GetComponent<InGameAnimationControl>()->canIgnore);
    // Of no kind: the level says so when its turn comes.
    const engine::Object* odd = map->listStartAnimation[4].get();
    EXPECT_EQ(odd->name(), "odd");
    EXPECT_FALSE(odd->GetComponent<engine::Animator>() || odd->GetComponent<Dialog>() ||
                 odd->GetComponent<VideoSiteVideoPlayer>() || odd->GetComponent<engine::VideoClipPlayer>());

    ASSERT_EQ(map->listEndAnimation.size(), 1u);
    // An empty dialog object is enough to make an entry a dialog; the kind is chosen by the key
    // being there, not by its content.
    ASSERT_TRUE(map->listEndAnimation[0]->GetComponent<Dialog>());
    EXPECT_EQ(map->listEndAnimation[0]->GetComponent<Dialog>()->dialogTextId, "");
    // A bad text id is dropped (the box reads the song's own text); the rest of the entry stands.
    ASSERT_EQ(map->listLoseAnimation.size(), 2u);
    EXPECT_EQ(map->listLoseAnimation[0]->GetComponent<Dialog>()->dialogTextId, "");
    // The string "yes" is not a boolean, so autoRun stays false.
    EXPECT_FALSE(map->listLoseAnimation[0]->GetComponent<Dialog>()->autoRun);
    // The number 3 is no path, yet the key still decides the kind: the player is there with an
    // empty clip.
    EXPECT_EQ(map->listLoseAnimation[1]->GetComponent<engine::VideoClipPlayer>()->clip, "");
    EXPECT_FALSE(map->listLoseAnimation[1]->GetComponent<InGameAnimationControl>());
    // Five members were passed over, two in each of the first two entries and the bare 7, yet they
    // share a single warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "left at defaults: listLoseAnimation[0].dialog.dialogTextId, listLoseAnimation[0].dialog.autoRun, "
                             "listLoseAnimation[1].videoClip, listLoseAnimation[1].canIgnore, listLoseAnimation[2]"));

    // A level's copy has a box of its own.
    engine::Object* copy = engine::World::Instantiate(root);
    const Dialog* copied = copy->GetComponent<MapData>()->listStartAnimation[1]->GetComponent<Dialog>();
    ASSERT_TRUE(copied);
    // The dialog hangs below a canvas, two levels under the root, and its inner references must
    // follow the copy just as the stage's own do.
    EXPECT_TRUE(copied->object()->IsChildOf(copy));
    EXPECT_TRUE(copied->dialogText->object()->IsChildOf(copy));
    EXPECT_TRUE(copied->opPlayer->IsChildOf(copy));
}

// A stage's event charts come from where its record does, and its reader wakes only with the
// level's copy: a template kept for later never claims the level's events.
TEST_F(MapRecordTest, EventChartsAndReactionsComeWithTheStageFromItsPack) {
    // In this layout an entry is a time followed by a list of events at that time. The 1000 here
    // comes out as 1.0 once the reader has parsed it.
    Write("Level/stage-events.json", R"({"song": {"events": [[1000, [["Add Camera Zoom", "", ""]]]]}})");
    // The older layout hides events among the notes of a section: a string in third place, here
    // "Lyric", marks the entry as an event, followed by its two data values.
    Write("Level/stage-events-v1.json", R"({"song": {"notes": [{"sectionNotes": [[500, 1, "Lyric", "", "hi"]]}]}})");
    // The first reaction gives only name and data and so shows the defaults. The second overrides
    // the note id, section and delay. The third brings its own tag and another event type.
    Write("maps/events.json", R"({
      "eventChart": "Level/stage-events-v1.json", "eventJsonV2": "Level/stage-events.json", "isConvertEventV1ToV2": true,
      "noteEvents": [{"eventName": "Add Camera Zoom", "eventData1": "", "eventData2": ""},
                     {"eventName": "Lyric", "eventData1": "", "eventData2": "hi", "noteID": -2, "mustHitSection": false,
                      "delayTime": 0.5},
                     {"eventName": "Screen Shake", "noteTag": "boom", "eventType": 1, "ignoreGenerateNote": true}]
    })");
    auto op = MapDataLoader::LoadAsync("events", "week1");
    ASSERT_TRUE(op->map);
    const DataEventHandler* reader = op->map->GetComponent<DataEventHandler>();
    ASSERT_NE(reader, nullptr);
    // Loading alone does not set the shared instance, because the template is inactive and its
    // reader has not woken.
    EXPECT_FALSE(DataEventHandler::ins);
    // The charts are kept as raw text at this point and compared with the files whole. Parsing
    // happens in the level's copy.
    EXPECT_EQ(reader->asset, testing_support::ReadFile(pack + "/Level/stage-events-v1.json"));
    EXPECT_EQ(reader->eventJsonV2, testing_support::ReadFile(pack + "/Level/stage-events.json"));
    EXPECT_TRUE(reader->isConvertEventV1ToV2);
    ASSERT_EQ(reader->listNoteEvents.size(), 3u);
    const Vorn::NoteEventItem& zoom = reader->listNoteEvents[0];
    // Without a noteTag, the tag is name, first and second data joined by hyphens. Two empty
    // values leave "Add Camera Zoom" with two hyphens; the lyric below, with only its second value
    // set, becomes "Lyric--hi".
    EXPECT_EQ(zoom.noteTag, "Add Camera Zoom--");
    EXPECT_EQ(zoom.noteID, -1);
    EXPECT_TRUE(zoom.mustHitSection);
    EXPECT_EQ(zoom.eventType, Vorn::NoteEventType::DATA_MUSIC_TRIGGER);
    // The trigger type is worked out from the event name; the record does not state it.
    EXPECT_EQ(zoom.triggerType, Vorn::NoteEventTriggerType::Add_Camera_Zoom);
    const Vorn::NoteEventItem& lyric = reader->listNoteEvents[1];
    EXPECT_EQ(lyric.noteTag, "Lyric--hi");
    EXPECT_EQ(lyric.noteID, -2);
    EXPECT_FALSE(lyric.mustHitSection);
    EXPECT_FLOAT_EQ(lyric.delayTime, 0.5f);
    EXPECT_EQ(lyric.mappingEventData2, "hi");
    const Vorn::NoteEventItem& touch = reader->listNoteEvents[2];
    // A tag given in the record is used as it is, and no tag is built from the name.
    EXPECT_EQ(touch.noteTag, "boom");
    EXPECT_EQ(touch.eventType, Vorn::NoteEventType::TOUCHED_NOTE);
    EXPECT_TRUE(touch.ignoreGenerateNote);

    engine::Object* copy = engine::World::Instantiate(op->map.get());
    copy->SetActive(true);
    // The copy's reader needs to run before its lists are filled, so a frame passes between
    // activation and the checks.
    Step();
    DataEventHandler* live = DataEventHandler::ins.get();
    ASSERT_EQ(live, copy->GetComponent<DataEventHandler>());
    ASSERT_EQ(live->listNoteEventsData.size(), 1u);
    EXPECT_EQ(live->listNoteEventsData[0].noteTag, "Lyric--hi");
    ASSERT_EQ(live->listNoteEventsDataV2.size(), 1u);
    // 1000 in the chart is 1.0 here: milliseconds become seconds.
    EXPECT_FLOAT_EQ(live->listNoteEventsDataV2[0].time, 1.0f);

    // A stage without events has no reader.
    EXPECT_FALSE(MapDataLoader::LoadAsync("stage", "week1")->map->GetComponent<DataEventHandler>());
}

TEST_F(MapRecordTest, BadEventMembersAreNamedAndTheRestOfTheStageStands) {
    // Of the five reactions only the first can be used, since a name alone is enough. The others
    // have no name, an event type of 7, a note id that is text, and a number instead of an object.
    Write("maps/odd-events.json", R"({
      "maxHealth": 30, "eventJsonV2": "Level/not-there.json", "eventChart": "../../etc/passwd",
      "noteEvents": [{"eventName": "Lyric"}, {"eventData1": "no name"}, {"eventName": "Lyric", "eventType": 7},
                     {"eventName": "Lyric", "noteID": "one"}, 5]
    })");
    Write("maps/odd-list.json", R"({"noteEvents": {"eventName": "Lyric"}})");
    // The names expected in the warning, and how many reactions are left after the bad ones are
    // dropped.
    struct Case {
        const char* id;
        const char* named;
        size_t reactions;
    } cases[] = {
        {"odd-events", "left at defaults: eventChart, eventJsonV2, noteEvents[1], noteEvents[2], noteEvents[3], noteEvents[4]", 1},
        {"odd-list", "left at defaults: noteEvents", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::LogCapture log;
        auto op = MapDataLoader::LoadAsync(c.id, "week1");
        ASSERT_TRUE(op->map);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.named));
        const DataEventHandler* reader = op->map->GetComponent<DataEventHandler>();
        // A stage left with no events may have no reader or an empty one; both count as zero here.
        EXPECT_EQ(reader ? reader->listNoteEvents.size() : 0u, c.reactions);
        if (reader) {
            // A refused path and a missing file end the same way: the chart is absent, not an
            // empty text.
            EXPECT_FALSE(reader->asset);
            EXPECT_FALSE(reader->eventJsonV2);
        }
    }
}

// A pack may bring a character drawn on a sheet of its own: its picture, icons and every frame its
// animator plays come from the pack, and a level's copy plays them too.
TEST_F(MapRecordTest, APacksCharacterOnItsOwnSheetIsDrawnFromThePack) {
    const std::string sheet = testing_support::ReadFile(testing_support::AssetsDir() + "/enginetest/spinner.xml");
    Write("chars/own.xml", sheet);
    // The sheet is renamed to own.xml but its picture keeps the name spinner.png and lies beside
    // it in chars. The texture checks below depend on the picture being found there.
    Write("chars/spinner.png", testing_support::ReadFile(testing_support::AssetsDir() + "/enginetest/spinner.png"));
    // The animation uses frames 4 and 5 while the still picture is frame 0, so the names seen
    // later tell whether the animator or the still picture is showing.
    Write("chars/own_anim.json", R"({"parameters": [{"name": "Idle", "type": "trigger"}], "defaultState": "idle",
        "states": [{"name": "idle", "clip": {"frames": ["chars/own.xml#spin0004", "chars/own.xml#spin0005"], "fps": 4, "loop": true}}],
        "transitions": []})");
    Write("chars/own.json", R"({"animator": "chars/own_anim.json", "picture": "chars/own.xml#spin0000", "idleClip": "idle",
        "icon": "chars/own.xml#spin0001", "iconDie": "chars/own.xml#spin0002"})");
    Write("maps/own.json", R"({"opPlayer": {"character": "own"}})");
    // A precondition: if the build had this sheet as well, the test could pass without the pack
    // being read.
    ASSERT_FALSE(engine::Resources::AssetExists("chars/own.xml"));  // nothing of it is in the build

    // Captures from before the load to the end, so a frame that fails to load only during play is
    // noticed too.
    engine::LogCapture log;
    auto op = MapDataLoader::LoadAsync("own", "week1");
    ASSERT_TRUE(op->map);
    const Character* own = op->map->GetComponent<MapData>()->opPlayer.get();
    ASSERT_TRUE(own && own->bodyRenderer && own->bodyRenderer->sprite());
    EXPECT_FALSE(own->bodyRenderer->sprite()->texture->isFallback());
    ASSERT_TRUE(own->icon && own->iconDie);
    EXPECT_EQ(own->iconDie->name, "spin0002");

    engine::Object* copy = engine::World::Instantiate(op->map.get());
    copy->SetActive(true);
    const Character* playing = copy->GetComponent<MapData>()->opPlayer.get();
    ASSERT_TRUE(playing);
    std::set<std::string> shown;
    // At 4 frames a second each picture lasts 0.25 s, or 15 steps at sixty steps a second. Forty
    // steps therefore show both frames and pass the point where the loop starts again.
    for (int i = 0; i < 40; ++i) {
        Step(1);
        shown.insert(playing->bodyRenderer->sprite()->name);
        EXPECT_FALSE(playing->bodyRenderer->sprite()->texture->isFallback());
    }
    // An exact set: a missing frame fails it, and so does the still picture spin0000 showing up
    // even once.
    EXPECT_EQ(shown, (std::set<std::string>{"spin0004", "spin0005"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}
