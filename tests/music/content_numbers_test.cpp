// Numbers out of range in every reader of outside text: too big for a double
// ("1e400"), or for the value they set (1e39 is no float, 1e20 no int). Each
// reader turns them into its own clear error, or leaves the value at its
// default and says so; none throws or casts them (undefined behaviour).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/atlas.h"
#include "foundation/content_source.h"
#include "foundation/game_constants.h"
#include "foundation/level_data.h"
#include "foundation/session/song_data.h"
#include "music/character_loader.h"
#include "music/data_event_handler.h"
#include "music/map_data_loader.h"
#include "play/skin/note_theme_data.h"
#include "services/remote_config.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::LogCapture;

// Holds the pack folder that the record cases are read from. The stage, character and note skin
// readers give no error text back here, so FromPack returns what they log, and the test searches
// that as it searches the other readers' errors.
class ContentNumbersTest : public testing_support::EngineTest {
protected:
    // The outcome of a record read from an installed pack's folder: what the log says of it.
    std::string FromPack(const std::string& rel, const std::string& text, const std::function<void(const ContentSource&)>& build) {
        // The two stage cases share one path, so each case writes its own text there before its
        // reader runs.
        testing_support::WriteFile(pack_.File(rel), text);
        // The capture opens after the file is written and before the reader runs, so what it holds
        // comes from the build and from the clearing that follows.
        LogCapture log;
        build(ContentSource::Pack(pack_.path()));
        // What the reader built is cleared away before the next case, which builds a record under
        // the same name.
        engine::World::Clear();
        std::string said;
        for (const auto& e : log.Entries()) said += e.text + "\n";
        return said;
    }
    testing_support::TempDir pack_;
};

TEST_F(ContentNumbersTest, EveryReaderMeetsANumberOutOfRangeWithItsOwnErrorOrItsDefault) {
    // Every reader is brought down to one shape, text in and text out, so that refusals, partial
    // reads and defaults can share a table. `reader` serves the failure trace alone. `said` need
    // only occur somewhere in the result.
    struct Case {
        const char* reader;
        std::string text;
        std::function<std::string(const std::string&)> read;  // what the reader made of the text
        const char* said;
    };
    auto level = [](const std::string& text) { return LevelData::FromText("song", text).error; };
    // Joins the yes or no of the return value to the last line logged, so a case can demand both
    // at once: refused, and for the stated reason.
    auto events = [](const std::string& text) {
        LogCapture log;
        std::vector<ChartEventData> out;
        const bool ok = DataEventHandler::ReadSecondVersion(text, out);
        return std::string(ok ? "read " : "refused ") + (log.Entries().empty() ? "" : log.Entries().back().text);
    };
    auto animator = [](const std::string& text) {
        std::string error;
        return engine::AnimatorController::Parse(text, &error) ? std::string("read") : error;
    };
    auto atlas = [](const std::string& text) {
        // An atlas can come back together with an error, when some of its frames were dropped. The
        // text therefore carries the frame count and the error side by side.
        std::string error;
        auto a = engine::Atlas::Parse(text, "chars/", &error);
        return (a ? std::to_string(a->size()) + " frames; " : std::string("refused; ")) + error;
    };
    auto stage = [this](const std::string& text) {
        return FromPack("maps/odd.json", text, [](const ContentSource& s) { MapDataLoader::Build("odd", s); });
    };
    auto character = [this](const std::string& text) {
        return FromPack("chars/odd.json", text, [](const ContentSource& s) { CharacterLoader::Build("odd", nullptr, true, s); });
    };
    auto skin = [this](const std::string& text) {
        return FromPack("notes/odd.json", text, [](const ContentSource& s) { NoteThemeData::Build("odd", nullptr, s); });
    };
    // Parsing runs with exceptions off, so broken JSON would give a discarded value instead of a
    // throw. The case's 1e39 fits a double and parses; what is tested is the step to a float,
    // which must leave the speed at 1.
    auto catalogue = [](const std::string& text) {
        auto data = SongData::FromJson(engine::Json::parse(text, nullptr, false));
        return data && !data->listSong.empty() ? "speed " + std::to_string(data->listSong[0]->speedMultiple) : "none";
    };
    auto remote = [](const std::string& text) {
        // The defaults come back first, so a speed left by an earlier case can't pass for this
        // one's. The stored key is deleted after loading, so the odd text doesn't stay in the
        // preferences.
        GameConstants::ResetToDefaults();
        engine::Prefs::SetString("DBSPEED", text);  // as kept from the service
        RemoteConfig::LoadNewConfig();
        engine::Prefs::DeleteKey("DBSPEED");
        return "speed " + std::to_string(GameConstants::DEFAULT_BOX_SPEED);
    };
    // The sizes choose the step that must object. 1e400 is past a double's limit of about 1.8e308,
    // so the JSON cases fail as text. 1e39 is a good double but past a float's 3.4e38, and 1e20 is
    // past even a 64-bit integer's 9.2e18, so those parse and fail at their field. In the atlas,
    // "a" has an x too big, "b" has no usable width and "c" is whole, which gives one frame kept
    // and one counted under each complaint.
    const Case cases[] = {
        {"level file", R"({"bpm": 1e400})", level, "the text is not a JSON table"},
        {"level file", R"({"bpm": 1e20})", level, "\"bpm\" is not a whole number"},
        {"level file", R"({"speed_offset": "1e39"})", level, "\"speed_offset\" is not a number"},
        {"chart events", R"({"song": {"events": [[1e400, [["zoom", "1", "2"]]]]}})", events,
         "refused Event chart (second version): the text is not JSON"},
        {"chart events", R"({"song": {"events": [[1e300, [["zoom", "1", "2"]]]]}})", events,
         "refused Event chart (second version): an event time is out of range"},
        {"animator", R"({"a": 1e400})", animator, "broken JSON"},
        {"animator", R"({"states": [{"name": "idle", "speed": 1e39}]})", animator, "\"speed\" is out of range"},
        {"atlas", R"(<TextureAtlas imagePath="nova.png"><SubTexture name="a" x="1e39" y="0" width="8" height="8"/><SubTexture name="b" x="0" y="0" width="nan" height="8"/><SubTexture name="c" x="0" y="0" width="8" height="8"/></TextureAtlas>)",
         atlas, "1 frames; 1 frame(s) without a name or size were left out; 1 frame(s) with a number out of range"},
        {"stage record", R"({"layers": [{"name": "sky", "position": [1e39, 0]}]})", stage,
         "left at defaults: layers[0].position"},
        {"stage record", R"({"layers": [{"name": "sky", "position": [1e400, 0]}]})", stage, "is not a JSON object"},
        {"character record", R"({"idleSpeedScale": 1e39})", character, "left at defaults: idleSpeedScale"},
        {"note skin record", R"({"lanes": [1e39, 0, 0, 0]})", skin, "left at defaults: lanes"},
        {"catalogue", R"({"listSong": [{"id": "odd", "speedMultiple": 1e39}]})", catalogue, "speed 1.0"},
        {"remote config value", "1e39", remote, "speed 6.25"},
        {"remote config value", "-1e400", remote, "speed 6.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reader) + ": " + c.text);
        std::string said;
        // A throw is recorded as a failure of this case and the loop goes on. `said` is then still
        // empty, so the search below fails as well.
        EXPECT_NO_THROW(said = c.read(c.text));
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

}  // namespace
