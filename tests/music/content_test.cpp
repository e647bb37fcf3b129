// The game's own content as the game's own readers take it: the song
// catalogue, each song's levels and tracks, the stages with their characters
// standing on their marks, the characters' animators, the note skin and every
// sound the game plays by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/services/asset_pack_delivery.h"
#include "foundation/game_constants.h"
#include "foundation/level_data.h"
#include "foundation/session/song_data.h"
#include "music/audio/audio_kind.h"
#include "music/audio/audio_manager2.h"
#include "music/audio/button_sound.h"
#include "music/character.h"
#include "music/character_loader.h"
#include "music/data_event_handler.h"
#include "music/event_handler.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/map_data_unit_test.h"
#include "play/skin/note_sprite_list.h"
#include "play/skin/note_theme_data.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/image_animate.h"
#include "ui/list_song_controller.h"
#include "ui/swap_character_select.h"

namespace {

constexpr const char* kCatalogue = "Songs/catalogue.json";

// One row of the content the tests expect, kept apart from the catalogue so that the two can be
// compared. The pack also chooses where SourceOf reads the song's files.
struct ExpectedSong {
    const char* id;
    int week;
    const char* opponent;
    const char* stage;  // the folder of its pictures and layout
    const char* pack;   // "" in the build
};
// The order counts: the catalogue test compares row by row, and a song added to the catalogue
// needs its row here or the sizes differ. Songs that share a stage name are drawn once, at the
// first of them.
const ExpectedSong kSongs[] = {
    {"tutorial", 0, "maestro", "tutorial", ""},
    {"week1-porch-lights", 1, "otto", "week1", ""},
    {"week1-paper-boats", 1, "otto", "week1", ""},
    {"week1-night-drive", 1, "otto", "week1", ""},
    {"week2-sizzle-street", 2, "pepper", "week2", ""},
    {"week2-hot-plate", 2, "pepper", "week2", ""},
    {"week3-lantern-light", 3, "marina", "week3", ""},
    {"week3-low-tide", 3, "marina", "week3", ""},
    {"week4-spare-parts", 4, "gizmo", "week4", ""},
    {"week4-overclock", 4, "gizmo", "week4", ""},
    {"week5-seedling", 5, "fern", "week5", ""},
    {"week5-sunflower-stomp", 5, "fern", "week5", ""},
    {"week6-snowline", 6, "astra", "week6", ""},
    {"week6-starfall", 6, "astra", "week6", ""},
    {"week7-sleight-of-hand", 7, "vesper", "week7", ""},
    {"week7-vanishing-act", 7, "vesper", "week7", ""},
    {"week8-rust-and-sparks", 8, "sprocket", "week8", ""},
    {"week8-full-throttle", 8, "sprocket", "week8", ""},
    {"week9-curtain-call", 9, "maxim", "week9", ""},
    {"week9-grand-finale", 9, "maxim", "week9", ""},
    {"week10-thin-ice", 10, "frost", "week10", "week10"},
    {"week10-aurora", 10, "frost", "week10", "week10"},
};

struct ExpectedCharacter {
    const char* id;
    const char* pack;
};
// Must hold "nova" and the opponent of every row in kSongs, because the health bar check looks up
// a colour gathered from this list for each of them.
const ExpectedCharacter kCharacters[] = {{"nova", ""},     {"maestro", ""}, {"otto", ""},   {"luma", ""},
                                         {"pepper", ""},   {"marina", ""},  {"gizmo", ""},  {"fern", ""},
                                         {"astra", ""},    {"vesper", ""},  {"sprocket", ""}, {"maxim", ""},
                                         {"frost", "week10"}};

// Compares text, not pointers, and returns a row of the static table, so the pointer stays good
// for the whole run. An id without a row gives null, which the caller has to check.
const ExpectedSong* Expected(const std::string& id) {
    for (const ExpectedSong& e : kSongs)
        if (id == e.id) return &e;
    return nullptr;
}

// Installs a pack from the build's pack folder, as the game does before a pack week; its folder, or "".
template <typename StepFn>
std::string InstallPack(const std::string& name, StepFn step) {
    engine::AssetPackDelivery::Set(nullptr);
    auto request = engine::AssetPackDelivery::Get().Fetch(name);
    // Fetching goes on over frames, so the caller's step has to drive them. After 600 frames the
    // wait ends, and the expectation below reports a pack that is unfinished or failed instead of
    // the test hanging.
    for (int frame = 0; frame < 600 && !request->isDone; ++frame) step();
    EXPECT_TRUE(request->isDone && !request->failed) << name << ": " << request->error;
    return engine::AssetPackDelivery::Get().PackFolder(name);
}

// Where a song's files are read: the build, or its installed pack.
ContentSource SourceOf(const ExpectedSong& song, std::map<std::string, std::string>& installed, const std::function<void()>& step) {
    // An empty pack name means the build, which is the default source. Otherwise the folder is
    // kept in `installed` by reference, so the second song of a pack week reuses the first one's
    // install. A folder that came back empty is asked for again by the next song.
    if (!*song.pack) return {};
    auto& folder = installed[song.pack];
    if (folder.empty()) folder = InstallPack(song.pack, step);
    return ContentSource::Pack(folder);
}

// A song's level at a difficulty: the build's by file name; a pack's from its pack folder.
LevelData ReadLevel(const Song& song, int difficulty, const ContentSource& source) {
    // Both sources use the same file name for a difficulty. The build's level is opened by that
    // name, while a pack's text is loaded first and then parsed. A pack without the file gives a
    // default-built level.
    const std::string file = LevelData::FileNameFor(song.GetFileName(), difficulty);
    if (!source.fromPack()) return LevelData(song.id, file, nullptr);
    const auto text = source.LoadText("Level/" + file + ".json");
    return text ? LevelData::FromText(song.id, *text) : LevelData();
}

// What the sprite tool wrote in a sheet's comment: frame size, feet and facing.
struct SheetReport {
    float frameHeight = 0, feetY = 0, pixelsPerUnit = 0;
    bool facesLeft = false;
};

// Returns zeros when the sheet can't be read or has no such comment, so callers must check that
// pixelsPerUnit is above 0 before they divide by it.
SheetReport ReadSheetReport(const std::string& sheet, const ContentSource& source) {
    SheetReport report;
    const auto text = source.LoadText(sheet);
    if (!text) return report;
    static const std::regex pattern(
        R"(frame is (\d+) x (\d+) pixels with the feet at x \d+, y (\d+) \(y down\); (\d+) pixels a unit; faces the screen's (left|right))");
    std::smatch m;
    if (!std::regex_search(*text, m, pattern)) return report;
    // Group 1, the frame's width, isn't kept. A comment saying "frame is 200 x 240 pixels with the
    // feet at x 100, y 220 (y down); 100 pixels a unit; faces the screen's left" gives height 240,
    // feet 220, 100 pixels a unit and facesLeft true.
    report.frameHeight = std::stof(m[2]);
    report.feetY = std::stof(m[3]);
    report.pixelsPerUnit = std::stof(m[4]);
    report.facesLeft = m[5] == "left";
    return report;
}

// Warnings and errors: content that reads whole logs neither.
int Problems(const engine::LogCapture& log) {
    return log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error);
}

// Joins all captured lines, also those below a warning, so a failed count of problems prints what
// led up to them.
std::string Texts(const engine::LogCapture& log) {
    std::string all;
    for (const auto& e : log.Entries()) all += e.text + "\n";
    return all;
}

// GoogleTest makes a new fixture object for each test, so the installed folders are shared by the
// songs of one test and not between tests. SourceFor may run engine frames, the first time a pack
// is asked for.
class ContentTest : public testing_support::EngineTest {
protected:
    ContentSource SourceFor(const ExpectedSong& song) { return SourceOf(song, installed_, [this] { Step(1); }); }

private:
    std::map<std::string, std::string> installed_;
};

}  // namespace

TEST_F(ContentTest, TheCatalogueHoldsEveryWeekInOrderWithOneSingerAWeek) {
    engine::LogCapture log;
    auto catalogue = SongData::Load(kCatalogue);
    ASSERT_NE(catalogue, nullptr);
    // Has to stop the test when it fails, since the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(catalogue->listSong.size(), std::size(kSongs));
    std::map<int, std::string> singerOfWeek;
    for (size_t i = 0; i < std::size(kSongs); ++i) {
        const Song& song = *catalogue->listSong[i];
        SCOPED_TRACE(song.id);
        EXPECT_EQ(song.id, kSongs[i].id);
        EXPECT_EQ(song.week, kSongs[i].week);
        EXPECT_EQ(song.weekId, "week" + std::to_string(song.week));
        // A pack week is named by its pack and stays out of the build.
        EXPECT_EQ(song.isIncludeInBuild, !*kSongs[i].pack);
        if (*kSongs[i].pack) {
            EXPECT_EQ(song.weekId, kSongs[i].pack);
        }
        EXPECT_TRUE(song.hasVocal);
        EXPECT_FALSE(song.isFreePlayOnly);
        if (i > 0) {
            EXPECT_GE(song.week, catalogue->listSong[i - 1]->week);
        }
        // emplace keeps the entry that is already there. The first song of week 1 stores its
        // singer; for the second nothing is inserted and `it` points at the stored one, so the
        // comparison sets the second song against the first.
        auto [it, first] = singerOfWeek.emplace(song.week, song.singer);
        EXPECT_EQ(song.singer, it->second) << "one opponent a week";
        // Search and the menus read the catalogue's texts; the level's header must agree with them.
        const LevelData level = ReadLevel(song, 1, SourceFor(kSongs[i]));
        EXPECT_TRUE(level.ok()) << level.error;
        EXPECT_EQ(song.songName, level.songName);
        EXPECT_EQ(song.singer, level.singer);
        EXPECT_FALSE(song.songNameUnicode.empty());
        // The menus show the singers' faces from small pictures of their own, never whole sheets.
        const std::pair<const engine::SpritePtr*, std::string> faces[] = {{&song.myCharacterIcon, "nova"},
                                                                          {&song.opCharacterIcon, kSongs[i].opponent}};
        for (const auto& [icon, who] : faces) {
            // Checks the icon and its texture before the lines below read through them. A missing
            // picture might still come as a fallback texture, which is why isFallback is asked as
            // well.
            ASSERT_TRUE(*icon && (*icon)->texture) << who;
            EXPECT_FALSE((*icon)->texture->isFallback()) << who;
            EXPECT_EQ((*icon)->texture->name(), "chars/icons/" + who + ".png");
            EXPECT_LE((*icon)->texture->width(), 256) << who;
        }
    }
    // Each week its own singer.
    std::set<std::string> singers;
    // insert reports false for a name already in the set, so a singer who appears in two weeks
    // fails at the second of them.
    for (const auto& [week, singer] : singerOfWeek) EXPECT_TRUE(singers.insert(singer).second) << singer;
    // The tutorial teaches the falling notes only.
    EXPECT_FALSE(catalogue->listSong[0]->hasNoteUpMode);
    EXPECT_EQ(catalogue->listSong[0]->id, Song::TutorialId);
    EXPECT_EQ(Problems(log), 0) << Texts(log);
}

TEST_F(ContentTest, TheSongsOpenFromTheStartAreCatalogueSongs) {
    auto catalogue = SongData::Load(kCatalogue);
    ASSERT_NE(catalogue, nullptr);
    std::set<std::string> ids;
    for (const auto& song : catalogue->listSong) ids.insert(song->id);
    // Both lists hold bare ids. A song renamed in the catalogue but not in them would leave an
    // unlock that matches no song, and this loop would name it.
    for (const auto* list : {&ListSongController::listSongIdsDefaultUnlock, &SwapCharacterSelect::defaultUnlockSongIds})
        for (const std::string& id : *list) EXPECT_TRUE(ids.count(id)) << id;
    // The side swap opens for the tutorial and the first song of the first week.
    const auto& swaps = SwapCharacterSelect::defaultUnlockSongIds;
    // Goes by position: entry 0 is the tutorial, so entry 1 is the first song of week 1. The
    // catalogue test holds that order in place.
    EXPECT_NE(std::find(swaps.begin(), swaps.end(), catalogue->listSong[1]->id), swaps.end());
}

TEST_F(ContentTest, EverySongHasItsThreeLevelsAndBothTracks) {
    auto catalogue = SongData::Load(kCatalogue);
    ASSERT_NE(catalogue, nullptr);
    for (const auto& song : catalogue->listSong) {
        SCOPED_TRACE(song->id);
        const ExpectedSong* expected = Expected(song->id);
        ASSERT_NE(expected, nullptr);
        // The source is fetched before the log capture opens, so messages from installing a pack
        // aren't counted among the song's own problems.
        const ContentSource source = SourceFor(*expected);
        engine::LogCapture log;
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            const LevelData level = ReadLevel(*song, difficulty, source);
            EXPECT_TRUE(level.ok()) << difficulty << ": " << level.error;
            EXPECT_GT(level.numNote, 0) << difficulty;
            EXPECT_GT(level.bpm, 0) << difficulty;
            EXPECT_FALSE(level.tracks.empty()) << difficulty;
        }
        auto instrumental = source.LoadClip("MusicData/" + song->GetInstrumentalFileName() + ".mp3");
        auto voices = source.LoadClip("MusicData/" + song->GetVoicesFileName() + ".mp3");
        // Both clips must exist before their lengths are read, so a missing one ends the test
        // here.
        ASSERT_NE(instrumental, nullptr);
        ASSERT_NE(voices, nullptr);
        // The two tracks play in step, so they must be one length.
        EXPECT_NEAR(instrumental->length(), voices->length(), 0.1);
        EXPECT_GT(instrumental->length(), 20);
        // A pack song is nowhere in the build.
        if (source.fromPack()) {
            // If the build held a copy as well, a reader that looked there by mistake would still
            // succeed, and the pack could be broken without anyone noticing.
            EXPECT_FALSE(engine::Resources::AssetExists("MusicData/" + song->GetInstrumentalFileName() + ".mp3"));
            EXPECT_FALSE(engine::Resources::AssetExists("Level/" + song->GetFileName() + ".json"));
        }
        EXPECT_EQ(Problems(log), 0) << Texts(log);
    }
}

TEST_F(ContentTest, EveryStageLoadsWithItsThreeCharactersSkinAndTracks) {
    engine::Object* holder = engine::Object::Create("checks");
    // One checker serves all the stages. It sits on an object of its own, so destroying a stage at
    // the end of a round leaves it in place.
    auto* clipCheck = holder->AddComponent<MapDataUnitTest>();
    for (const ExpectedSong& expected : kSongs) {
        SCOPED_TRACE(expected.id);
        engine::LogCapture log;
        // Needed for pack songs too, although their branch below doesn't use the value: this call
        // installs the pack that LoadAsync then reads.
        const ContentSource source = SourceFor(expected);
        MapData* map = nullptr;
        if (*expected.pack) {
            // As the level reads a pack week's stage: from the installed pack, by the pack's name.
            auto op = MapDataLoader::LoadAsync(expected.id, expected.pack);
            // No frame is run after LoadAsync, so with the pack already installed the load has to
            // be finished on return.
            ASSERT_TRUE(op->isDone && op->map);
            map = op->map->GetComponent<MapData>();
        } else {
            map = MapDataLoader::Build(expected.id, source);
        }
        ASSERT_NE(map, nullptr);
        // The names below are read through these three, so a stage that lacks one stops the test
        // here.
        ASSERT_TRUE(map->myPlayer && map->opPlayer && map->girlFriendPlayer);
        EXPECT_EQ(map->myPlayer->object()->name(), "nova");
        EXPECT_EQ(map->opPlayer->object()->name(), expected.opponent);
        EXPECT_EQ(map->girlFriendPlayer->object()->name(), "luma");
        EXPECT_TRUE(map->tapArea && map->perfectArea && map->shortNote && map->longNote);
        ASSERT_TRUE(map->musicInst && map->musicVoice);
        EXPECT_NEAR(map->musicInst->length(), map->musicVoice->length(), 0.1);
        // The build's levels come from the level files; a pack's come with its stage, one a difficulty.
        if (*expected.pack) {
            // The count is fixed at three, one for each difficulty, and each text must parse by
            // itself and hold at least one note.
            ASSERT_EQ(map->noteDatas.size(), 3u);
            for (const std::string& text : map->noteDatas) {
                const LevelData level = LevelData::FromText(expected.id, text);
                EXPECT_TRUE(level.ok()) << level.error;
                EXPECT_GT(level.numNote, 0);
            }
        } else {
            EXPECT_TRUE(map->noteDatas.empty());
        }
        // The battle keeps the default rules.
        EXPECT_EQ(map->maxHealth, 0);
        EXPECT_EQ(map->enemyDamage, 0);
        EXPECT_EQ(map->hpReduceWhenPressWrong, 1);
        EXPECT_TRUE(map->isAllowChangeCharacter);
        for (const char* layer : {"background", "front"}) {
            // The layers are found by object name, so renaming "background" or "front" in the
            // loader breaks this check, and the camera test below looks up "background" the same
            // way.
            engine::Object* o = map->object()->Find(layer);
            ASSERT_NE(o, nullptr) << layer;
            auto* renderer = o->GetComponent<engine::SpriteRenderer>();
            ASSERT_TRUE(renderer && renderer->sprite()) << layer;
            EXPECT_FALSE(renderer->sprite()->texture->isFallback()) << layer;
        }
        // The list is replaced for each stage, so stages destroyed in earlier rounds aren't
        // checked again. The check runs before the problems are counted, so that a warning or
        // error it logs fails the song.
        clipCheck->listMap = {map};
        clipCheck->TestAllMusicFileInMapData();
        EXPECT_EQ(Problems(log), 0) << Texts(log);
        engine::World::Destroy(map->object());
    }
}

// Every event chart a stage names reads whole, falls inside its song, and each of its
// events has a reaction on the stage that performs a stage action: an event without one
// would pass in silence.
TEST_F(ContentTest, EveryEventChartReadsAndEachEventHasAReactionThatActs) {
    int songsWithEvents = 0;
    for (const ExpectedSong& expected : kSongs) {
        SCOPED_TRACE(expected.id);
        engine::LogCapture log;
        MapData* map = MapDataLoader::Build(expected.id, SourceFor(expected));
        ASSERT_NE(map, nullptr);
        const DataEventHandler* reader = map->object()->GetComponent<DataEventHandler>();
        // A stage without this component names no event chart, so there is nothing to check. It is
        // still destroyed before the loop moves on.
        if (!reader) {
            engine::World::Destroy(map->object());
            continue;
        }
        // Counted here, past the early exit, so that the check after the loop can tell whether
        // enough charts were looked at. Without it the test would pass if no stage had a reader at
        // all.
        ++songsWithEvents;
        std::vector<ChartEventData> events;
        // The two chart formats are checked separately, because a stage may name either one.
        // Whichever is present must read without being refused, and together they must leave at
        // least one event.
        if (reader->asset) {
            EXPECT_TRUE(DataEventHandler::ReadFirstVersion(*reader->asset, reader->isConvertEventV1ToV2, events));
        }
        if (reader->eventJsonV2) {
            EXPECT_TRUE(DataEventHandler::ReadSecondVersion(*reader->eventJsonV2, events));
        }
        EXPECT_FALSE(events.empty());

        // A dispatcher of the test's own gets the stage's reactions, so each event can be looked
        // up without playing the song.
        engine::Object* dispatcherObject = engine::Object::Create("dispatcher");
        auto* dispatcher = dispatcherObject->AddComponent<Vorn::EventHandler>();
        dispatcher->AppendNoteEventListener(reader->listNoteEvents);
        for (const Vorn::NoteEventItem& reaction : reader->listNoteEvents)
            EXPECT_NE(reaction.triggerType, Vorn::NoteEventTriggerType::None) << reaction.eventName;
        ASSERT_TRUE(map->musicInst);
        for (const ChartEventData& e : events) {
            SCOPED_TRACE(e.noteTag + " at " + std::to_string(e.time));
            // Both ends are left out: an event at exactly 0, or at the very end of the track,
            // fails.
            EXPECT_GT(e.time, 0);
            EXPECT_LT(e.time, map->musicInst->length());
            // The lookup uses the id, tag and section flag that the chart gives the event. A
            // reaction that exists but doesn't match these comes back as null and fails, with the
            // tag and time in the trace.
            EXPECT_NE(dispatcher->GetEvent(Vorn::NoteEventType::DATA_MUSIC_TRIGGER,
                                           Vorn::EventHandler::EventData(e.noteId, e.noteTag, e.mustHitSection)),
                      nullptr);
        }
        EXPECT_EQ(Problems(log), 0) << Texts(log);
        engine::World::Destroy(dispatcherObject);
        engine::World::Destroy(map->object());
    }
    EXPECT_GE(songsWithEvents, 2);
}

TEST_F(ContentTest, CharactersMatchTheirSheetsAndDriveEveryParameterOfTheirAnimators) {
    // Filled while the characters are loaded and compared after the loop, since nova's colour has
    // to be set against each opponent's.
    std::map<std::string, engine::Color> barColours;
    for (const auto& [id, pack] : kCharacters) {
        SCOPED_TRACE(id);
        // A character that ships in a pack is read as its pack week's stage reads it.
        const ContentSource source = SourceFor({id, 0, id, "", pack});
        engine::LogCapture log;
        Character* c = CharacterLoader::Build(id, nullptr, true, source);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->animator && c->animator->controller());
        const engine::AnimatorController& controller = *c->animator->controller();
        ASSERT_TRUE(c->bodyRenderer && c->bodyRenderer->sprite());
        EXPECT_TRUE(c->icon && c->iconDie);

        // Feet and facing as the sprite tool reported them.
        const SheetReport sheet = ReadSheetReport(std::string("chars/") + id + ".xml", source);
        ASSERT_GT(sheet.pixelsPerUnit, 0) << "no report in the sheet";
        // The sheet measures down from the frame's top, the world upwards from its middle. With a
        // height of 240, feet at 220 and 100 pixels a unit, the feet are (220 - 120) / 100 = 1
        // unit below the middle, so the foot position must lie at -1 from the character's own.
        const float below = (sheet.feetY - sheet.frameHeight / 2) / sheet.pixelsPerUnit;
        EXPECT_NEAR(c->GetFootPosition().y - c->transform().position().y, -below, 1e-4);
        // The flag must agree with the way the art faces: set for a sheet that faces left, clear
        // for one that faces right.
        EXPECT_EQ(c->isBoyfriendTemplate, sheet.facesLeft);

        // The beat sets the idle speed; a state without it would bob at its own pace.
        std::vector<std::string> triggers = {"Idle"}, floats = {"IdleSpeed"};
        // Maps a state's name to the parameter that must set its speed. Keys are unique, so a clip
        // used for two directions would keep the later parameter.
        std::map<std::string, std::string> speedOf = {{c->idleClip, "IdleSpeed"}};
        const bool singer = std::string(id) != "luma";
        if (singer) {
            ASSERT_EQ(c->singLongClip.size(), 4u);
            for (int d = 0; d < 4; ++d) {
                // Parameter names end in the direction's number. Direction 2 asks for Sing2,
                // SingLongStart2, SingLongEnd2 and MissNote2 as triggers and SingLongSpeed2 as a
                // float.
                const std::string n = std::to_string(d);
                for (const char* t : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"}) triggers.push_back(t + n);
                floats.push_back("SingLongSpeed" + n);
                speedOf[c->singLongClip[static_cast<size_t>(d)]] = "SingLongSpeed" + n;
            }
        }
        for (const std::string& t : triggers)
            EXPECT_TRUE(c->animator->HasParameter(t, engine::AnimatorParameterType::Trigger)) << t;
        for (const std::string& f : floats)
            EXPECT_TRUE(c->animator->HasParameter(f, engine::AnimatorParameterType::Float)) << f;
        for (const auto& [state, parameter] : speedOf) {
            const int index = controller.FindState(state);
            // Both this index and speedParameter below are used to index vectors, and a negative
            // one would reach outside them, so each is asserted before use.
            ASSERT_GE(index, 0) << state;
            const engine::AnimatorState& s = controller.states()[static_cast<size_t>(index)];
            ASSERT_GE(s.speedParameter, 0) << state;
            EXPECT_EQ(controller.parameters()[static_cast<size_t>(s.speedParameter)].name, parameter) << state;
            EXPECT_EQ(controller.parameters()[static_cast<size_t>(s.speedParameter)].defaultValue, 1) << state;
        }

        // At 120 bpm every loop the beat drives lasts one beat (0.5 s).
        c->Idle(120);
        for (const auto& [state, parameter] : speedOf) {
            const float length = controller.states()[static_cast<size_t>(controller.FindState(state))].clip.length();
            EXPECT_GT(c->animator->GetFloat(parameter), 0) << parameter;
            EXPECT_NEAR(length / c->animator->GetFloat(parameter), 0.5f, 1e-4) << parameter;
        }

        EXPECT_TRUE(c->isCustomHealthBarColor);
        barColours[id] = c->healthBarColor;
        EXPECT_EQ(Problems(log), 0) << Texts(log);
    }
    // Each side of the health bar must read apart from the other.
    for (const ExpectedSong& song : kSongs) {
        const std::string opponent = song.opponent;
        // Asking first matters: operator[] would quietly add a default colour for an opponent
        // missing from kCharacters, and the comparison would run on that.
        ASSERT_TRUE(barColours.count(opponent)) << opponent;
        const engine::Color a = barColours["nova"], b = barColours[opponent];
        // Adds up the differences in red, green and blue, so the sum runs from 0 to 3 for channels
        // between 0 and 1. Colours (0.9, 0.2, 0.3) and (0.8, 0.3, 0.3) are 0.2 apart and would
        // fail.
        EXPECT_GT(std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b), 0.3f) << opponent;
    }
}

TEST_F(ContentTest, TheNoteSkinGivesEveryLaneItsPieces) {
    engine::LogCapture log;
    NoteThemeData* skin = NoteThemeData::Build("default-note", nullptr);
    ASSERT_NE(skin, nullptr);
    for (size_t lane = 0; lane < NoteThemeData::kLanes; ++lane) {
        SCOPED_TRACE(lane);
        EXPECT_NE(skin->receptorSprites[lane], nullptr);
        EXPECT_NE(skin->iconSpriteList[lane], nullptr);
        EXPECT_NE(skin->iconSpriteListOpponent[lane], nullptr);
        EXPECT_NE(skin->lineSpriteList[lane], nullptr);
        EXPECT_NE(skin->lineEndSpriteList[lane], nullptr);
        EXPECT_FALSE(skin->receptorPressed[lane].empty());
        EXPECT_FALSE(skin->receptorHit[lane].empty());
        EXPECT_FALSE(skin->splash[lane].empty());
        // Lane positions must rise strictly from left to right. That also makes the first and last
        // lanes the outermost, so the width check after the loop needs no others.
        if (lane > 0) {
            EXPECT_LT(skin->lanes[lane - 1], skin->lanes[lane]);
        }
    }
    // The lanes fit inside the narrowest view a level shows (3.2 units either side).
    EXPECT_LT(std::fabs(skin->lanes[0]) + 0.5f, 3.2f);
    // The 0.5 leaves room for half a note beside the lane's middle. A last lane at 2.5 reaches 3.0
    // and fits; one at 2.8 reaches 3.3 and would be cut off.
    EXPECT_LT(std::fabs(skin->lanes[3]) + 0.5f, 3.2f);
    EXPECT_EQ(Problems(log), 0) << Texts(log);
}

TEST_F(ContentTest, ThePulsingSkinGivesEveryLaneItsPiecesAndItsFrames) {
    engine::LogCapture log;
    NoteThemeData* skin = NoteThemeData::Build("pulse-note", nullptr);
    ASSERT_NE(skin, nullptr);
    // The frames hang on the skin's two note objects as components, while the skin's own lists
    // hold one still sprite for each lane. Both have to be filled.
    const auto* tapFrames = skin->shortNote->GetComponent<NoteSpriteList>();
    const auto* holdFrames = skin->longNote->GetComponent<NoteSpriteList>();
    ASSERT_NE(tapFrames, nullptr);
    ASSERT_NE(holdFrames, nullptr);
    for (size_t lane = 0; lane < NoteThemeData::kLanes; ++lane) {
        SCOPED_TRACE(lane);
        for (const engine::SpritePtr& s : {skin->receptorSprites[lane], skin->iconSpriteList[lane],
                                           skin->lineSpriteList[lane], skin->lineEndSpriteList[lane]}) {
            ASSERT_NE(s, nullptr);
            EXPECT_FALSE(s->texture->isFallback());
        }
        // The hit flashes and splashes are the default skin's.
        EXPECT_EQ(skin->receptorHit[lane].size(), 4u);
        EXPECT_EQ(skin->splash[lane].size(), 6u);
        for (const auto* frames : {&tapFrames->iconSpriteList, &tapFrames->iconSpriteListOpponent,
                                   &holdFrames->iconSpriteList, &holdFrames->lineSpriteList,
                                   &holdFrames->lineEndSpriteList, &holdFrames->lineEndSpriteListOpponent}) {
            // The size is asserted before the lane indexes the list, so a short list stops the
            // test instead of being read past its end.
            ASSERT_EQ(frames->size(), NoteThemeData::kLanes);
            EXPECT_EQ((*frames)[lane].size(), 6u);
        }
        // A held note's parts swell in step, frame for frame.
        EXPECT_EQ(holdFrames->lineSpriteList[lane].front(), skin->lineSpriteList[lane]);
    }
    // A held note is built from three child objects, each with its own animator component. If one
    // lacked it, that part would stand still while the others pulsed.
    for (const char* part : {"icon", "line", "lineEnd"})
        EXPECT_NE(skin->longNote->Find(part)->GetComponent<ImageAnimate>(), nullptr) << part;
    EXPECT_EQ(Problems(log), 0) << Texts(log);
}

TEST_F(ContentTest, EverySoundTheGamePlaysIsThereAndSmall) {
    // A hand-kept list: a sound that the game starts to play by a new name has to be added here to
    // be checked. The button sounds take their names from ButtonSound, so renaming those needs no
    // change.
    std::vector<std::string> names = {"confirmMenu", "clickText", "gameOverEnd", "corrupted", "cheeringppl", "pixelText"};
    for (int n = 1; n <= 5; ++n) names.push_back("intro" + std::to_string(n));
    for (ButtonSoundType type : {ButtonSoundType::se_bt, ButtonSoundType::se_bt_ok, ButtonSoundType::se_bt_cancel})
        names.push_back(ButtonSound::SoundName(type));
    // The clip and the file on disk are both found through this prefix, so the size measured below
    // belongs to the sound just loaded.
    const std::string prefix = AudioManager2::PathPrefix(AudioKind::SFX);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        auto clip = AudioManager2::LoadClip(prefix, name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.02);
        EXPECT_LT(clip->length(), 3.0);
        float peak = 0;
        // Scans every sample of the first channel and keeps the largest swing either way. The
        // bounds below then refuse a sound that is almost silent, at 0.1 or less, and one that
        // goes beyond full scale.
        for (int64_t i = 0; i < clip->samples(); ++i) peak = std::max(peak, std::fabs(clip->Sample(i, 0)));
        EXPECT_GT(peak, 0.1f) << "too quiet to hear";
        EXPECT_LE(peak, 1.0f);
        const auto path = engine::Resources::AssetPath(prefix + name + ".mp3");
        // The limit is 30 x 1024 = 30720 bytes. file_size throws for a missing file, but the clip
        // has already been loaded under this name.
        EXPECT_LE(std::filesystem::file_size(path), 30u * 1024u);
        EXPECT_EQ(Problems(log), 0) << Texts(log);
    }
}

// ---- stages at rest, through the level's camera ----

namespace {

// A headless run that draws into an offscreen picture of the desktop window's size.
class StageShotTest : public ::testing::Test {
protected:
    // An upright 9:16 picture. The expected screen positions in the test below are worked out from
    // these two numbers, so they must match the size given to the engine.
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        engine::AppConfig config;
        config.headless = true;
        config.dataDir = data_.path();
        config.assetsDir = testing_support::AssetsDir();
        // Without pixels to read, the checks in Pixel and Shot would mean nothing, so the backend
        // is asserted right after Init. No picture is asked for under this name by the tests.
        config.screenshot = data_.File("unused.png");  // asks for pixels
        config.width = kWidth;
        config.height = kHeight;
        engine::Application::ResetForTests();
        ASSERT_TRUE(engine::Application::Init(config));
        ASSERT_EQ(engine::Graphics::backend(), engine::Graphics::Backend::Surface);
        engine::Object* o = engine::Object::Create("Main Camera");
        o->tag = "MainCamera";
        // The camera stands back along z, in front of the plane at z = 0 where the test measures
        // the stage's corners.
        o->transform().SetLocalPosition({0, 0, -10});
        camera = o->AddComponent<engine::Camera>();
        // The level's framing at rest.
        const float aspect = static_cast<float>(kWidth) / kHeight;
        // The size is half the view's height, so the width comes from the aspect: 540 / 960 =
        // 0.5625, and 3.2 / 0.5625 is about 5.69 units up and down, which shows 3.2 units to
        // either side. An aspect above the cap is treated as the cap.
        camera->orthographicSize = 3.2f / std::min(aspect, GameConstants::MAX_CAMERA_ASPECT);
    }
    void TearDown() override {
        engine::Application::Shutdown();
        engine::Application::ResetForTests();
    }

    // Draws one frame into a PNG in the test's folder (also into BEATDUEL_KEEP_SHOTS, when set, for a look).
    void Shot(const std::string& name) {
        const std::string path = data_.File(name);
        // The capture has to be asked for before the frame runs, because it is taken as that frame
        // ends; only then does lastCaptureOk speak of this picture. The assertion below leaves
        // this helper alone, so the calling test goes on after a failed shot.
        engine::Graphics::CaptureAtEndOfFrame(path);
        engine::Application::RunFrame();
        ASSERT_TRUE(engine::Graphics::lastCaptureOk());
        if (const char* keep = std::getenv("BEATDUEL_KEEP_SHOTS")) {
            // Errors from the copy go into `ec` and are dropped: the kept pictures are for people,
            // and a folder that can't be written must not fail the test.
            std::error_code ec;
            std::filesystem::create_directories(keep, ec);
            std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }

    // Reads the picture as last drawn, so a Shot must come first and the colour must be taken
    // before the next one. The screen position is cut down to whole pixels. A failed read is
    // recorded as a failure and gives a zero colour.
    engine::Color Pixel(engine::Vec3 world) const {
        const engine::Vec3 s = camera->WorldToScreenPoint(world);
        engine::Color c{};
        EXPECT_TRUE(engine::Graphics::ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y), c));
        return c;
    }

    testing_support::TempDir data_;
    engine::Camera* camera = nullptr;
};

// Leaves out alpha and ranges from 0 for equal colours to 3 for black against white.
float Difference(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

}  // namespace

TEST_F(StageShotTest, CharactersStandOnTheirMarksInFrontOfTheStage) {
    // The layout file and MapData name the three places differently. This table leads from the
    // file's role to the key used in `byRole`, and a role it doesn't know throws at the lookup.
    const std::map<std::string, std::string> roles = {{"player", "myPlayer"}, {"opponent", "opPlayer"}, {"girlfriend", "girlFriendPlayer"}};
    std::map<std::string, std::string> installed;
    std::set<std::string> stages;
    for (const ExpectedSong& expected : kSongs) {
        // Every stage once, at its first song.
        if (!stages.insert(expected.stage).second) continue;
        const std::string song = expected.id;
        SCOPED_TRACE(song);
        // This fixture has no Step, so whole application frames drive the pack install.
        const ContentSource source = SourceOf(expected, installed, [] { engine::Application::RunFrame(); });
        engine::LogCapture log;
        MapData* map = MapDataLoader::Build(song, source);
        ASSERT_NE(map, nullptr);
        // The stage must be active before the shots, or the frames would be drawn without it.
        map->object()->SetActive(true);
        const auto layoutText = source.LoadText("maps/" + std::string(expected.stage) + "/layout.json");
        ASSERT_TRUE(layoutText);
        const auto layout = std::optional<engine::Json>(engine::Json::parse(*layoutText));
        const auto& view = (*layout)["view"];
        // `view` gives the part of the stage picture seen at rest, in the picture's own pixels:
        // left edge, top edge and width, in that order.
        const float vx = view[0].get<float>(), vy = view[1].get<float>(), vw = view[2].get<float>();
        const float pixels = kWidth / vw;  // screen pixels per picture pixel at rest

        std::map<std::string, Character*> byRole = {
            {"myPlayer", map->myPlayer.get()}, {"opPlayer", map->opPlayer.get()}, {"girlFriendPlayer", map->girlFriendPlayer.get()}};
        for (const auto& place : (*layout)["places"]) {
            // Each place in the file must lead to a loaded character. A null here would mean that
            // the stage left one out.
            Character* c = byRole[roles.at(place["role"].get<std::string>())];
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->object()->name(), place["character"].get<std::string>());
            // The feet land on the floor where the picture was drawn for them.
            const engine::Vec3 feet = camera->WorldToScreenPoint(c->GetFootPosition());
            // Screen and picture both count y downwards, so moving and scaling is enough. With a
            // view 1080 wide starting at (100, 0), a scale of 540 / 1080 = 0.5 puts feet drawn at
            // (640, 1500) on the screen at (270, 750). One pixel of error is allowed.
            EXPECT_NEAR(feet.x, (place["feet"][0].get<float>() - vx) * pixels, 1.0f) << place.dump();
            EXPECT_NEAR(feet.y, (place["feet"][1].get<float>() - vy) * pixels, 1.0f) << place.dump();
        }
        // The stage's picture fills the whole view at rest.
        const engine::Bounds back = map->object()->Find("background")->GetComponent<engine::SpriteRenderer>()->bounds();
        // World y points up, so the top left corner takes the smallest x with the largest y. Both
        // corners must lie on or outside the screen's edges; otherwise a strip without a picture
        // would show.
        const engine::Vec3 topLeft = camera->WorldToScreenPoint({back.min.x, back.max.y, 0});
        const engine::Vec3 bottomRight = camera->WorldToScreenPoint({back.max.x, back.min.y, 0});
        EXPECT_LE(topLeft.x, 0);
        EXPECT_LE(topLeft.y, 0);
        EXPECT_GE(bottomRight.x, kWidth);
        EXPECT_GE(bottomRight.y, kHeight);

        // Each character is drawn over the stage: its middle changes when it steps away.
        Shot(song + ".png");
        std::map<std::string, engine::Color> with;
        // The colours are taken now, while the picture with the characters is the last one drawn.
        // After the next shot these pixels show the empty stage.
        for (const auto& [role, c] : byRole) with[role] = Pixel(c->GetCenterPosition());
        // All three are hidden before the second shot, so one standing behind another can't fill
        // its place and hide the change.
        for (const auto& [role, c] : byRole) c->object()->SetActive(false);
        Shot(song + "-empty.png");
        for (const auto& [role, c] : byRole) {
            // Compares the same spot with and without the character. Nearly equal colours would
            // mean that it was drawn behind the stage, was clear at its middle or wasn't drawn at
            // all.
            EXPECT_GT(Difference(with[role], Pixel(c->GetCenterPosition())), 0.1f) << role;
            c->object()->SetActive(true);
        }
        EXPECT_EQ(Problems(log), 0) << Texts(log);
        engine::World::Destroy(map->object());
        engine::Application::RunFrame();
    }
}
