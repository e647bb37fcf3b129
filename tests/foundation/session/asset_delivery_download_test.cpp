// Fetching a song's pack: the progress line, success, failure, the pack held,
// the time-out for a delivery that never answers, and the mobile-data
// question asked for as long as the pack waits for Wi-Fi.
#include "foundation/session/asset_delivery_download.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/log.h"
#include "engine/services/pack_installer.h"
#include "music/song.h"
#include "tests/support/engine_fixture.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Takes every request and never finishes one.
class SilentDelivery : public engine::AssetPackDelivery {
public:
    // Returns a request at once with its progress fixed at a quarter and no outcome set. A loader
    // that polls it sees neither success nor failure, so only its own time-out can end the load.
    // The quarter reappears as 25% in that test's status line.
    engine::AssetPackRequestPtr Fetch(const std::string& name) override {
        auto r = std::make_shared<engine::AssetPackRequest>();
        r->name = name;
        r->progress = 0.25f;
        return r;
    }
    bool IsInstalled(std::string_view) const override { return false; }
    std::vector<std::string> InstalledPacks() const override { return {}; }
    std::string PackFolder(std::string_view) const override { return {}; }
    bool Remove(std::string_view) override { return false; }
};

// Makes a song marked as not included in the build, so its data has to come from a pack. The week
// id is the name of the pack to fetch, which lets the failure cases pass a missing, empty or
// malformed name through it.
Song PackSong(const std::string& id, const std::string& weekId) {
    Song s(id, "", id, "", false, false, true, true);
    s.isIncludeInBuild = false;
    s.weekId = weekId;
    return s;
}

}  // namespace

// Fixture that swaps the global pack delivery for one reading from a temporary folder. A test
// first sets up the delivery, then calls Load, then steps until the shared download instance
// reports that it is done.
class AssetDeliveryDownloadTest : public testing_support::EngineTest {
protected:
    // Writes each pack as a manifest that lists one file, plus that file, and installs a delivery
    // over the folder. The files must match their manifest, since a listed file that is absent
    // makes the pack fail.
    void UsePacks(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            testing_support::WriteFile(packs.File(std::string(name) + "/pack.json"), R"({"files": ["maps/stage.json"]})");
            testing_support::WriteFile(packs.File(std::string(name) + "/maps/stage.json"), "{}");
        }
        engine::PackInstaller::Settings settings;
        settings.packFolder = packs.path();
        engine::AssetPackDelivery::Set(std::make_unique<engine::PackInstaller>(settings));
    }
    // The stand-in on mobile data; its question is answered by the script only.
    engine::PackInstaller& UseMobileData() {
        // Writes no packs and replaces the current delivery, so it has to come after UsePacks,
        // which would otherwise put its own installer back.
        engine::PackInstaller::Settings settings;
        settings.packFolder = packs.path();
        settings.onMobileData = true;
        settings.cellularDialog.answersItself = false;
        auto owned = std::make_unique<engine::PackInstaller>(settings);
        // Taken before the pointer is moved away. The installer stays at the same address but now
        // belongs to the delivery, so the reference must not be used after another one is set.
        engine::PackInstaller& ref = *owned;
        engine::AssetPackDelivery::Set(std::move(owned));
        return ref;
    }
    // The callbacks only count, so a test can tell a callback that never came from one that came
    // twice.
    void Load(const Song& song) {
        AssetDeliveryDownload::Instance()->LoadPack(song, [this] { ++succeeded; }, [this] { ++failed; });
    }
    testing_support::TempDir packs;
    int succeeded = 0, failed = 0;
};

TEST_F(AssetDeliveryDownloadTest, TheStatusLineShowsTheWholePercent) {
    // The percent is cut, not rounded: 0.999 shows 99%, and 100% appears only when the fetch is
    // complete. Values outside 0 to 1 are clamped.
    struct Case {
        float progress;
        const char* text;
    } cases[] = {{0, "Downloading data...0%"},
                 {0.4567f, "Downloading data...45%"},
                 {0.999f, "Downloading data...99%"},
                 {1, "Downloading data...100%"},
                 {1.5f, "Downloading data...100%"},
                 {-0.2f, "Downloading data...0%"}};
    for (const Case& c : cases) EXPECT_EQ(AssetDeliveryDownload::StatusText(c.progress), c.text) << c.progress;
}

TEST_F(AssetDeliveryDownloadTest, APackThatInstallsIsHeldUnderItsWeekId) {
    UsePacks({"week2"});
    LogCapture log;
    Load(PackSong("s", "week2"));
    AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
    // Even a pack on the local disk is not finished inside LoadPack; the engine has to step before
    // the result arrives.
    EXPECT_FALSE(download->isDone);
    ASSERT_TRUE(StepUntil([&] { return download->isDone; }, 120));
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(download->HasLoadedMap());
    EXPECT_EQ(download->weekId, "week2");
    EXPECT_TRUE(std::filesystem::exists(download->LoadedPackFolder() + "/maps/stage.json"));
    EXPECT_TRUE(log.Contains("All asset packs loaded"));
}

TEST_F(AssetDeliveryDownloadTest, APackThatFailsIsLoggedAndHoldsNothing) {
    struct Case {
        const char* weekId;
        const char* why;
    } cases[] = {{"week9", "is missing"}, {"", "has no pack name"}, {"../up", "is not a plain name"}};
    UsePacks({"week2"});
    for (const Case& c : cases) {
        // All cases share one fixture and its counters, so without the reset the second failure
        // would count as 2.
        succeeded = failed = 0;
        LogCapture log;
        Load(PackSong("s", c.weekId));
        AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
        ASSERT_TRUE(StepUntil([&] { return download->isDone; }, 120)) << c.why;
        EXPECT_EQ(failed, 1) << c.why;
        EXPECT_EQ(succeeded, 0) << c.why;
        EXPECT_FALSE(download->HasLoadedMap()) << c.why;
        EXPECT_TRUE(download->weekId.empty()) << c.why;
        // The name goes into the message as given, so the empty one leaves two blanks in a row
        // before the colon.
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Couldn't load pack ") + c.weekId + " : ")) << c.why;
    }
}

TEST_F(AssetDeliveryDownloadTest, LoadingAnotherWeekDropsTheHeldPackAtOnce) {
    UsePacks({"week2", "week3"});
    AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
    Load(PackSong("a", "week2"));
    ASSERT_TRUE(StepUntil([&] { return download->isDone; }, 120));
    ASSERT_TRUE(download->HasLoadedMap());
    Load(PackSong("b", "week3"));
    // Checked before any step, so the old pack must be let go inside LoadPack itself. Otherwise a
    // caller could read week2's files while week3 is still on its way.
    EXPECT_FALSE(download->HasLoadedMap());
    EXPECT_TRUE(download->weekId.empty());
    EXPECT_FALSE(download->isDone);
    ASSERT_TRUE(StepUntil([&] { return download->isDone; }, 120));
    EXPECT_EQ(download->weekId, "week3");
    EXPECT_EQ(succeeded, 2);
}

TEST_F(AssetDeliveryDownloadTest, ADeliveryThatNeverAnswersFailsAfterTheTimeOut) {
    engine::AssetPackDelivery::Set(std::make_unique<SilentDelivery>());
    LogCapture log;
    Load(PackSong("s", "week2"));
    AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
    // The time-out is counted in steps, 60 to the second: 120 seconds make 7200. The load must
    // still run after 7140 steps and end within the 120 that follow, so by step 7260.
    const int limit = static_cast<int>(AssetDeliveryDownload::kTimeoutSeconds * 60);
    Step(limit - 60);
    EXPECT_FALSE(download->isDone);
    EXPECT_EQ(download->statusText, "Downloading data...25%");
    ASSERT_TRUE(StepUntil([&] { return download->isDone; }, 120));
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(download->HasLoadedMap());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't load pack week2 : no answer after 120 seconds"));
}

TEST_F(AssetDeliveryDownloadTest, APackWaitingForWifiAsksAgainUntilItMayCome) {
    struct Case {
        const char* what;
        bool onMobileData;
        std::vector<bool> answers;  // the player's, in order
        bool packBroken;
        int asked;
        bool loads;
    };
    // Each answer uses up one question, so asked equals the number of answers. For waiting twice,
    // the no brings the question up again, the yes lets the pack come, and the dialog has been
    // shown 2 times. The first row runs without mobile data and never asks.
    const Case cases[] = {
        {"ready at once", false, {}, false, 0, true},
        {"waiting once, then ready", true, {true}, false, 1, true},
        {"waiting twice", true, {false, true}, false, 2, true},
        {"waiting three times", true, {false, false, true}, false, 3, true},
        {"failing after waiting", true, {true}, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UsePacks({"week2"});
        // The manifest stays and still names the removed file, so the pack can be asked for but
        // not installed. UsePacks writes the file again for the next case.
        if (c.packBroken) std::filesystem::remove(packs.File("week2/maps/stage.json"));
        engine::PackInstaller* installer = nullptr;
        if (c.onMobileData) {
            installer = &UseMobileData();
            // The answers are queued before the load starts, because this dialog does not answer
            // by itself.
            for (bool yes : c.answers) installer->cellularDialog().ScriptNext(yes);
        }
        succeeded = failed = 0;
        LogCapture log;
        Load(PackSong("s", "week2"));
        AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
        ASSERT_TRUE(StepUntil([&] { return download->isDone; }, 240));
        EXPECT_EQ(installer ? installer->cellularDialog().shownCount() : 0, c.asked);
        EXPECT_EQ(succeeded, c.loads ? 1 : 0);
        EXPECT_EQ(failed, c.loads ? 0 : 1);
        EXPECT_EQ(download->HasLoadedMap(), c.loads);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Couldn't load pack week2 : "), !c.loads);
        if (installer) {
            EXPECT_FALSE(installer->cellularDialog().isOpen());
        }
        // An installed pack would be there at once for the next case, which has to go through
        // fetching and asking again.
        engine::AssetPackDelivery::Get().Remove("week2");
    }
}

TEST_F(AssetDeliveryDownloadTest, APlayerWhoNeverSaysYesIsLetGoAtTheTimeOut) {
    UsePacks({"week2"});
    // The dialog is part of the installer that the delivery owns, so the reference holds as long
    // as that delivery stays set.
    engine::CellularDataDialog& dialog = UseMobileData().cellularDialog();
    LogCapture log;
    Load(PackSong("s", "week2"));
    AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
    // Three noes, then the question stays open with nobody to answer it.
    for (int no = 0; no < 3; ++no) {
        // After each no the question must be back within 10 steps.
        ASSERT_TRUE(StepUntil([&] { return dialog.isOpen(); }, 10));
        EXPECT_EQ(download->statusText, "Downloading data...0%");
        dialog.Answer(false);
    }
    ASSERT_TRUE(StepUntil([&] { return dialog.isOpen(); }, 10));
    const int limit = static_cast<int>(AssetDeliveryDownload::kTimeoutSeconds * 60);
    // Counts a full time-out from here although the load began some steps earlier, so the end
    // falls inside the limit.
    ASSERT_TRUE(StepUntil([&] { return download->isDone; }, limit));
    // The three answered with no, and the one left open.
    EXPECT_EQ(dialog.shownCount(), 4);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(download->HasLoadedMap());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't load pack week2 : no answer after 120 seconds"));
    // Gives the dialog a moment to close once the load has given up.
    Step(2);
    EXPECT_FALSE(dialog.isOpen()) << "the question goes with the load";
}
