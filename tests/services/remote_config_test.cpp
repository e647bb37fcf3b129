/*
 * Covers how RemoteConfig brings tuning values into the static fields of GameConstants. A first
 * pass applies the texts kept in the preferences as soon as the component is made; once a source
 * answers, a second pass applies the fresh ones and isLoad turns true. The tests serve a JSON file
 * from the data folder, or name another source, and restart the engine on the same folder to see
 * what was kept. The fields outlive an engine restart, so the fixture puts them back to their
 * defaults itself.
 */
#include "services/remote_config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <variant>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/game_constants.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using GC = GameConstants;

namespace {

using Field = std::variant<Color*, int*, float*, std::string*>;

class RemoteConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GC::ResetToDefaults();
    }
    void TearDown() override {
        EngineTest::TearDown();
        GC::ResetToDefaults();
    }

    // What the service would answer, as a JSON object.
    void Serve(const std::string& json) { testing_support::WriteFile(data_.File("remote_config.json"), json); }
    void StopServing() { std::remove(data_.File("remote_config.json").c_str()); }

    // Made inside a batch, so the test hears the first pass too.
    RemoteConfig* Create() {
        engine::AwakeBatch batch;
        RemoteConfig* rc = engine::Object::Create("RemoteConfig")->AddComponent<RemoteConfig>();
        rc->onRemoteConfigLoad.Subscribe([this] {
            // The count and the sampled value together show how many passes ran and whether each
            // had applied its values before raising the event.
            ++passes_;
            seenGapAtPass_.push_back(GC::TIME_BETWEEN_ADS_SHORT);
        });
        return rc;
    }
    // Waits in real time, up to 5 seconds, and returns false if no answer was applied by then.
    bool Loaded(RemoteConfig* rc) {
        return StepUntilReal([&] { return rc->isLoad; }, 5);
    }
    // Another run of the game on the same data folder: the values start from their defaults.
    void Restart() {
        // Taken as a copy before the shutdown, so that Init gets the same settings as the run
        // before.
        engine::AppConfig config = engine::Application::config();
        engine::Application::Shutdown();
        engine::Application::ResetForTests();
        GC::ResetToDefaults();
        ASSERT_TRUE(engine::Application::Init(config));
        // The counters start over with the new run, so passes_ counts only what the next
        // RemoteConfig raises.
        passes_ = 0;
        seenGapAtPass_.clear();
    }

    int passes_ = 0;
    std::vector<int> seenGapAtPass_;
};

TEST_F(RemoteConfigTest, EveryKeySetsItsOwnValue) {
    // A value of its own for every key, so a key that reached another field shows.
    auto valueFor = [](const GC::Tuning& row, int n) -> std::string {
        if (std::holds_alternative<Color*>(row.field)) {
            char hex[16];
            // The row number goes into the blue byte: row 5 gives "#010205", read back below as
            // red 1, green 2, blue 5. The mask keeps it to two hex digits, and the check applies
            // the same mask.
            std::snprintf(hex, sizeof hex, "#0102%02x", n & 0xff);
            return hex;
        }
        // DGDMODE has its own value because it only accepts 0 to 2; 1000 + n would be refused and
        // the field would keep its default.
        if (std::holds_alternative<int*>(row.field)) return std::string(row.key) == "DGDMODE" ? "2" : std::to_string(1000 + n);
        // Row 3 gives "3.5". A half is exact in a float, and even row 0 gives 0.5, which passes
        // the checks that refuse zero and negative numbers.
        if (std::holds_alternative<float*>(row.field)) return std::to_string(n) + ".5";
        return "KR,JP";
    };
    std::string json = "{";
    int n = 0;
    for (const GC::Tuning& row : GC::RemoteTunings()) {
        EXPECT_LE(std::string(row.key).size(), RemoteConfig::kMaxKeyLength) << row.key;
        json += std::string(n ? "," : "") + "\"" + row.key + "\":\"" + valueFor(row, n) + "\"";
        ++n;
    }
    Serve(json + "}");
    RemoteConfig* rc = Create();
    // Starts after Create, so the warnings counted at the end come from the pass that applies the
    // served values.
    LogCapture log;
    ASSERT_TRUE(Loaded(rc));

    // The expected values are worked out again from the row number, so this loop has to walk the
    // same table in the same order as the one that built the JSON.
    n = 0;
    for (const GC::Tuning& row : GC::RemoteTunings()) {
        SCOPED_TRACE(row.key);
        if (auto* c = std::get_if<Color*>(&row.field)) {
            EXPECT_EQ(**c, Color::FromRGBA8(1, 2, static_cast<uint8_t>(n & 0xff)));
        } else if (auto* i = std::get_if<int*>(&row.field)) {
            EXPECT_EQ(**i, std::string(row.key) == "DGDMODE" ? 2 : 1000 + n);
        } else if (auto* f = std::get_if<float*>(&row.field)) {
            EXPECT_FLOAT_EQ(**f, n + 0.5f);
        } else if (auto* s = std::get_if<std::string*>(&row.field)) {
            EXPECT_EQ(**s, "KR,JP");
        }
        ++n;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "nothing refused";
}

TEST_F(RemoteConfigTest, ValuesAreReadByTheirTypeWithTheCurrentValueAsFallback) {
    struct Case {
        const char* key;
        const char* json;  // the value as the service sends it
        Field field;
        std::variant<int, float, Color, std::string> want;
    };
    // Text that is no whole number ("abc", "", "1.5") leaves 3, 3 and 60 standing, and 99999999999
    // is too big for an int, so 100000 stays. Spaces and a plus sign are accepted: " +4 " gives 4.
    // Numbers may also come without quotes, as 2 and 4.75 do. For floats, "nan" and "1e60", which
    // is beyond the float range, are not taken. The daColor row wants the colour the field holds
    // when this table is built, before anything is loaded.
    const Case cases[] = {
        {"TBTAVIDEO", R"("12")", &GC::TIME_BETWEEN_ADS_SHORT, 12},
        {"NATUSONG", R"("abc")", &GC::NUMBER_ADS_TO_UNLOCK_SONG, 3},
        {"NSTUSONG", R"("")", &GC::NUMBER_STARS_TO_UNLOCK_SONG, 3},
        {"TBTAVIDEO2", R"("1.5")", &GC::TIME_BETWEEN_ADS_LONG, 60},
        {"MAXWSIGAME", R"("99999999999")", &GC::MAX_WEEK_IN_GAME, 100000},
        {"NTPGCSADS", R"(" +4 ")", &GC::MIN_SONGS_PLAYED_FOR_ADS, 4},
        {"HINSAM", "2", &GC::HEALTH_INCREASE_AMOUNT, 2},
        {"ISBINGAME", "true", &GC::IS_BANNER_IN_GAME, 0},
        {"LINEPOSY", R"("-3.25")", &GC::LINE_POS_Y, -3.25f},
        {"DTPMUSIC", R"("1e-2")", &GC::DELAY_TIME_PLAY_MUSIC, 0.01f},
        {"PLINEPOSY", R"("nan")", &GC::P_LINE_POS_Y, 3.8f},
        {"MINTSOAMN", R"("0.5s")", &GC::MIN_TIME_SHOW_OPPONENT_NOTE, 0.5f},
        {"TIMEMRBAR", R"("1e60")", &GC::TIME_MUSIC_REWIND_ON_REVIVAL, 2.0f},
        {"TDLINEPY", "4.75", &GC::TWO_DRAVIK_LINE_POS_Y, 4.75f},
        {"maColor", R"("#FF0000")", &GC::MAIN_COLOR, Color(1, 0, 0, 1)},
        {"disColor", R"("#0F0")", &GC::DISABLED_COLOR, Color(0, 1, 0, 1)},
        {"buColor", R"("#0000FF80")", &GC::BUTTON_COLOR, Color::FromRGBA8(0, 0, 255, 128)},
        {"brColor", R"("Yellow")", &GC::BRIGHT_COLOR, Color(1, 1, 0, 1)},
        {"daColor", R"("#GG0000")", &GC::DARK_COLOR, GC::DARK_COLOR},
        {"COUNTRYNCA", R"("VN,CN")", &GC::COUNTRY_NOTICE_CONTACT_ADMIN, std::string("VN,CN")},
    };
    std::string json = "{";
    // The size is 1 while the text is just the opening brace, so the first entry gets no comma.
    for (const Case& c : cases) json += std::string(json.size() > 1 ? "," : "") + "\"" + c.key + "\":" + c.json;
    Serve(json + ",\"ISUSEBSER\":\"7\"}");
    // Before the answer the kept values (none yet) apply.
    RemoteConfig* rc = Create();
    EXPECT_EQ(GC::TIME_BETWEEN_ADS_SHORT, 5);
    LogCapture log;
    ASSERT_TRUE(Loaded(rc));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Picks the comparison by the field's type: floats with a tolerance, the rest exactly. The
        // wanted value must be stored as that same type, since std::get throws on an int given for
        // a float field.
        std::visit(
            [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                if constexpr (std::is_same_v<T, float>) {
                    EXPECT_FLOAT_EQ(*field, std::get<float>(c.want));
                } else {
                    EXPECT_EQ(*field, std::get<T>(c.want));
                }
            },
            c.field);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "LINEPOSY = -3.25"));
    // Values that are taken are logged as "KEY = value", so the missing line shows that "nan" was
    // never applied.
    EXPECT_FALSE(log.Contains("PLINEPOSY = "));
    EXPECT_EQ(GC::IS_USE_BACKUP_SERVER, 7);
    // Values that can't be read fall back without an error in the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RemoteConfigTest, ValuesThatWouldBreakADivisionOrARangeAreRefused) {
    struct Case {
        const char* key;
        const char* text;
        Field field;
        float want;  // as a float, for both kinds
        bool refused;
    };
    // Box speed and size must be above zero: 0 is refused, 0.01 is taken. The two health limits
    // start at 1, the touch offset and the touch area multiplier at 0, and the mode runs from 0 to
    // 2. A refused value leaves the default in place, such as 6.25 for DBSPEED.
    const Case cases[] = {
        {"DBSPEED", "0", &GC::DEFAULT_BOX_SPEED, 6.25f, true},
        {"TDDBSPEED", "-5", &GC::TWO_DRAVIK_DEFAULT_BOX_SPEED, 5, true},
        {"DBSIZE", "0", &GC::DEFAULT_BOX_SIZE, 1.6f, true},
        {"MAXHLNC", "0", &GC::MAX_HP_LOSS_LONG_NOTE, 3, true},
        {"MAXHEL", "-1", &GC::DEFAULT_MAX_HEALTH, 30, true},
        {"OBOXT", "-0.5", &GC::BOX_TOUCH_OFFSET, 1.5f, true},
        {"MAXMTTAREA", "-2", &GC::MAX_MULTIPLIER_TOUCH_AREA, 2, true},
        {"DGDMODE", "3", &GC::DEFAULT_DIFFICULT_MODE, 1, true},
        {"DGDMODE", "-1", &GC::DEFAULT_DIFFICULT_MODE, 1, true},
        // The edges that are still fine.
        {"MAXHLNC", "1", &GC::MAX_HP_LOSS_LONG_NOTE, 1, false},
        {"MAXHEL", "1", &GC::DEFAULT_MAX_HEALTH, 1, false},
        {"OBOXT", "0", &GC::BOX_TOUCH_OFFSET, 0, false},
        {"MAXMTTAREA", "0", &GC::MAX_MULTIPLIER_TOUCH_AREA, 0, false},
        {"DGDMODE", "0", &GC::DEFAULT_DIFFICULT_MODE, 0, false},
        {"DBSPEED", "0.01", &GC::DEFAULT_BOX_SPEED, 0.01f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        GC::ResetToDefaults();
        engine::Prefs::SetString(c.key, c.text);  // kept from an earlier run
        LogCapture log;
        // Applies the kept texts directly, without a component or a service, so every case is a
        // single pass.
        RemoteConfig::LoadNewConfig();
        const float got = std::visit(
            [](auto* field) -> float {
                // Ints and floats are compared as floats. The 0 for other types is only there so
                // that the visitor compiles for every kind of Field; the table has numbers alone.
                if constexpr (std::is_arithmetic_v<std::remove_pointer_t<decltype(field)>>) return float(*field);
                return 0;
            },
            c.field);
        EXPECT_FLOAT_EQ(got, c.want);
        // Compares both ways: a refused value must give the warning with its key, and an accepted
        // one must not.
        EXPECT_EQ(log.Contains(LogLevel::Warning, std::string("Remote config: ") + c.key + " = "), c.refused);
        if (c.refused) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused"));
        }
        // Otherwise the text would be applied again in every later case, and each case is meant to
        // load its own key alone.
        engine::Prefs::DeleteKey(c.key);
    }
}

TEST_F(RemoteConfigTest, FreshValuesAreKeptAndApplyAtOnceOnTheNextStart) {
    Serve(R"({"TBTAVIDEO":"12","maColor":"#FF0000","COUNTRYNCA":"VN"})");
    ASSERT_TRUE(Loaded(Create()));
    EXPECT_EQ(GC::TIME_BETWEEN_ADS_SHORT, 12);

    // No network this time: the kept values hold from the first frame.
    Restart();
    StopServing();
    RemoteConfig* rc = Create();
    EXPECT_EQ(GC::TIME_BETWEEN_ADS_SHORT, 12);
    EXPECT_EQ(GC::MAIN_COLOR, Color(1, 0, 0, 1));
    EXPECT_EQ(GC::COUNTRY_NOTICE_CONTACT_ADMIN, "VN");
    Step(10);
    EXPECT_FALSE(rc->isLoad);
    // Only the pass over the kept values ran; with nothing served there is no second one.
    EXPECT_EQ(passes_, 1);

    // The service answers without the key: its kept text empties, the value in play stays.
    Restart();
    Serve(R"({"maColor":"#00FF00"})");
    rc = Create();
    EXPECT_EQ(GC::TIME_BETWEEN_ADS_SHORT, 12);
    ASSERT_TRUE(Loaded(rc));
    EXPECT_EQ(GC::TIME_BETWEEN_ADS_SHORT, 12);
    EXPECT_EQ(GC::MAIN_COLOR, Color(0, 1, 0, 1));
    // The fallback "unset" tells the two cases apart: the key is still stored, with an empty text,
    // and was not deleted.
    EXPECT_EQ(engine::Prefs::GetString("TBTAVIDEO", "unset"), "");

    Restart();
    StopServing();
    Create();
    // The emptied text can't be read as a number, so the restarted game is back at the built-in 5,
    // while the colour from the last answer holds.
    EXPECT_EQ(GC::TIME_BETWEEN_ADS_SHORT, 5);
    EXPECT_EQ(GC::MAIN_COLOR, Color(0, 1, 0, 1));
}

TEST_F(RemoteConfigTest, AValueThatIsNotTakenLeavesTheLastGoodOneKeptForTheNextStart) {
    struct Case {
        const char* key;
        const char* good;
        const char* bad;  // refused as breaking play, or not readable as its type
        Field field;
        float want;       // numbers as floats; colours by their red
    };
    // Each bad text fails in its own way: 0 and -1 are numbers out of range, while "soon", "inf"
    // and "#GG0000" can't be used as their type. The colour is followed by its red part, which is
    // 1 for "#FF0000".
    const Case cases[] = {
        {"DBSPEED", "7.5", "0", &GC::DEFAULT_BOX_SPEED, 7.5f},
        {"MAXHEL", "40", "-1", &GC::DEFAULT_MAX_HEALTH, 40},
        {"TBTAVIDEO", "12", "soon", &GC::TIME_BETWEEN_ADS_SHORT, 12},
        {"LINEPOSY", "-3.5", "inf", &GC::LINE_POS_Y, -3.5f},
        {"maColor", "#FF0000", "#GG0000", &GC::MAIN_COLOR, 1},
    };
    auto value = [](const Field& field) {
        return std::visit(
            [](auto* f) -> float {
                using T = std::remove_pointer_t<decltype(f)>;
                if constexpr (std::is_same_v<T, Color>) return f->r;
                else if constexpr (std::is_arithmetic_v<T>) return static_cast<float>(*f);
                return 0;
            },
            field);
    };
    auto serve = [&](bool good) {
        std::string json = "{";
        for (const Case& c : cases) json += std::string(json.size() > 1 ? "," : "") + "\"" + c.key + "\":\"" + (good ? c.good : c.bad) + "\"";
        Serve(json + "}");
    };
    serve(true);
    ASSERT_TRUE(Loaded(Create()));

    // Restarting puts the fields back to their defaults, so a 7.5 seen after the bad answer can
    // only come from the text kept in the first run.
    Restart();
    serve(false);
    ASSERT_TRUE(Loaded(Create()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(value(c.field), c.want) << "the value in play stays";
        // A bad value differs from a missing key: it leaves the stored text as it was, where a key
        // absent from the answer has its text emptied.
        EXPECT_EQ(engine::Prefs::GetString(c.key), c.good) << "and so does the kept one";
    }

    // No answer this time: the last good values, not the built-in ones.
    Restart();
    StopServing();
    Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FLOAT_EQ(value(c.field), c.want);
    }
}

TEST_F(RemoteConfigTest, TheEventIsRaisedAfterEachPass) {
    // Kept and served values differ on purpose, 8 and 9, so the list of samples shows which pass
    // applied which.
    engine::Prefs::SetString("TBTAVIDEO", "8");
    Serve(R"({"TBTAVIDEO":"9"})");
    RemoteConfig* rc = Create();
    EXPECT_EQ(passes_, 1);
    EXPECT_FALSE(rc->isLoad);
    ASSERT_TRUE(Loaded(rc));
    // Extra frames, so that an unwanted third pass would show up in the count.
    Step(5);
    EXPECT_EQ(passes_, 2);
    EXPECT_EQ(seenGapAtPass_, (std::vector<int>{8, 9})) << "each pass applies its values before raising";

    // A handler that leaves hears nothing more.
    int heard = 0;
    const int id = rc->onRemoteConfigLoad.Subscribe([&] { ++heard; });
    // Raised by hand, this also reaches the fixture's own handler, so passes_ has to be checked
    // before this point.
    rc->onRemoteConfigLoad.Invoke();
    rc->onRemoteConfigLoad.Unsubscribe(id);
    rc->onRemoteConfigLoad.Invoke();
    EXPECT_EQ(heard, 1);
}

TEST_F(RemoteConfigTest, WithoutAnAnswerTheKeptValuesStayAndNothingLoads) {
    struct Case {
        const char* name;
        const char* served;  // null: no file at all
    };
    // The last two sources do exist: one breaks off in the middle of the JSON, the other is valid
    // JSON but an array. All three must end like no answer at all.
    for (const Case& c : {Case{"no source", nullptr}, Case{"broken source", "{\"TBTAVIDEO\": "},
                          Case{"not an object", "[1]"}}) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::Prefs::SetString("NUMREVIVAL", "4");
        if (c.served) {
            Serve(c.served);
        } else {
            StopServing();
        }
        RemoteConfig* rc = Create();
        Step(10);
        EXPECT_FALSE(rc->isLoad);
        EXPECT_FALSE(RemoteConfig::IsRemoteReady());
        EXPECT_EQ(passes_, 1);
        // The kept 4 was applied by the first pass, while the gap between ads, which has no kept
        // text, stays at its default of 5.
        EXPECT_EQ(GC::MAX_REVIVAL, 4);
        EXPECT_EQ(GC::TIME_BETWEEN_ADS_SHORT, 5);
    }
}

TEST_F(RemoteConfigTest, ASourceNamedByTheSettingIsUsed) {
    // With no file in the data folder, a value can only come from the source named in the setting.
    StopServing();
    testing_support::TempDir elsewhere;
    testing_support::WriteFile(elsewhere.File("tuning.json"), R"({"NUMREVIVAL":"5"})");
    testing_support::LoopbackServer web;
    web.server().Get("/config", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"NUMREVIVAL":"6"})", "application/json");
    });
    web.server().Get("/gone", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    web.Start();
    struct Case {
        std::string source;
        bool loads;
        int revivals;
    };
    // The setting takes a file path or a web address. The sources give different numbers, 5 and 6,
    // and a source that fails leaves the default 2.
    for (const Case& c : {Case{elsewhere.File("tuning.json"), true, 5}, Case{web.Url("/config"), true, 6},
                          Case{web.Url("/gone"), false, 2}, Case{elsewhere.File("missing.json"), false, 2}}) {
        SCOPED_TRACE(c.source);
        Restart();
        // The rounds share one data folder, so the 6 kept from the web source would otherwise be
        // applied in the failing rounds and hide the default.
        engine::Prefs::DeleteKey("NUMREVIVAL");
        engine::Prefs::SetString(RemoteConfig::kSourcePref, c.source);
        LogCapture log;
        RemoteConfig* rc = Create();
        if (c.loads) {
            ASSERT_TRUE(Loaded(rc));
        } else {
            // A failed fetch leaves isLoad false, the same as one still under way, so the log
            // message is what marks its end.
            EXPECT_TRUE(StepUntilReal(
                [&] { return log.Contains("Remote config fetch failed") || log.Contains("Remote config: no "); }, 5));
            Step(2);
            EXPECT_FALSE(rc->isLoad);
        }
        EXPECT_EQ(GC::MAX_REVIVAL, c.revivals);
    }
}

TEST_F(RemoteConfigTest, OneInstanceAtATime) {
    StopServing();
    RemoteConfig* first = RemoteConfig::CreateInstance();
    EXPECT_EQ(RemoteConfig::CreateInstance(), first);
    EXPECT_EQ(RemoteConfig::ins.get(), first);
    EXPECT_TRUE(first->object()->survivesSceneLoad());

    // Adding the component by hand goes around CreateInstance, which would have returned the first
    // one.
    engine::Object* another = engine::Object::Create("Another");
    another->AddComponent<RemoteConfig>();
    Step(1);
    EXPECT_EQ(engine::World::FindObject("Another"), nullptr) << "a second one removes itself";
    EXPECT_EQ(RemoteConfig::ins.get(), first);

    engine::World::Destroy(first->object());
    Step(1);
    // ins must not keep pointing at the destroyed component.
    EXPECT_FALSE(RemoteConfig::ins);
}

// The first key has 13 letters, one over the limit: it is reported as an error but its text is
// returned all the same. The second has exactly 12 and gives no error; nothing is stored under it,
// so the fallback "d" comes back.
TEST_F(RemoteConfigTest, LongKeysAreReportedAndStillRead) {
    engine::Prefs::SetString("ABCDEFGHIJKLM", "kept");
    LogCapture log;
    EXPECT_EQ(RemoteConfig::GetRemoteString("ABCDEFGHIJKLM"), "kept");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR : KEY IS NOT ALLOW THAN 12"));
    log.Clear();
    EXPECT_EQ(RemoteConfig::GetRemoteString("ABCDEFGHIJKL", "d"), "d");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
