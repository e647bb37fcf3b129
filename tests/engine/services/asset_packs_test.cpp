/*
 * Drives a pack installer from request to finished install, taking packs from a local folder or a
 * loopback web server. A fetch returns a shared request, and stepping the engine's frames moves it
 * along until it is done or failed. Files gather under packs-incoming and appear under packs when
 * the install is complete, so the tests look at both places to prove that a failed or stopped
 * install leaves nothing. The installer is reached through the global delivery slot, and a test
 * that needs another one replaces it there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/app/application.h"
#include "engine/log/log.h"
#include "engine/services/pack_installer.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/loopback_server.h"

using namespace engine;
using testing_support::ReadFile;
using testing_support::WriteFile;
namespace fs = std::filesystem;

namespace {

// Packs are read from source_, a temporary folder apart from the data folder they are installed
// into, so a test can spoil or delete the source without touching what is installed.
class AssetPacksTest : public testing_support::EngineTest {
protected:
    // Hands the installer to the global slot and returns a plain reference to it. That reference
    // dangles once another call to Set or Use replaces the installer.
    PackInstaller& Use(PackInstaller::Settings s) {
        auto owned = std::make_unique<PackInstaller>(std::move(s));
        PackInstaller& ref = *owned;
        AssetPackDelivery::Set(std::move(owned));
        return ref;
    }
    // The byte budget decides how many frames an install takes: a small one lets a test stop
    // halfway, a large one finishes quickly.
    PackInstaller::Settings FromFolder(size_t bytesPerFrame = 4096) {
        PackInstaller::Settings s;
        s.packFolder = source_.path();
        s.bytesPerFrame = bytesPerFrame;
        return s;
    }
    // A pack of three files, 18 KiB in all.
    void MakeSongsPack() {
        WriteFile(source_.File("songs/pack.json"), R"({"name":"songs","files":["a.bin","deep/er/b.bin","c.txt"]})");
        WriteFile(source_.File("songs/a.bin"), std::string(12 * 1024, 'a'));
        WriteFile(source_.File("songs/deep/er/b.bin"), std::string(6 * 1024, 'b'));
        WriteFile(source_.File("songs/c.txt"), "hi");
    }
    bool Exists(const std::string& rel) { return fs::exists(data_.File(rel)); }
    // Steps the engine until the request ends. Running out of time is a non-fatal failure, so the
    // request comes back even when it is unfinished and the caller's own checks still run.
    AssetPackRequestPtr FetchAndWait(const std::string& name) {
        auto r = AssetPackDelivery::Get().Fetch(name);
        EXPECT_TRUE(StepUntilReal([&] { return r->isDone; }));
        return r;
    }

    testing_support::TempDir source_;
};

TEST_F(AssetPacksTest, InstallsFromAFolderWithProgressOverFrames) {
    MakeSongsPack();
    Use(FromFolder(4096));
    auto r = AssetPackDelivery::Get().Fetch("songs");
    EXPECT_EQ(AssetPackDelivery::Get().Fetch("songs"), r) << "asking again gives the same install";
    int completed = 0;
    // The callback counts its calls, because it has to come exactly once, even when more frames
    // pass after the end.
    r->completed = [&](const AssetPackRequest& done) {
        EXPECT_FALSE(done.failed);
        ++completed;
    };
    std::vector<float> seen;
    // The limit of 100 frames keeps a stuck install from hanging the test; the assertion after the
    // loop then reports it.
    while (!r->isDone && seen.size() < 100) {
        Step();
        seen.push_back(r->progress);
        if (!r->isDone) {
            EXPECT_FALSE(Exists("packs/songs")) << "nothing is in place before the end";
        }
    }
    ASSERT_TRUE(r->isDone);
    EXPECT_FALSE(r->failed) << r->error;
    EXPECT_GE(seen.size(), 4u) << "18 KiB at 4 KiB a frame takes several frames";
    // Progress may stand still between frames but must not go back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen[1], 0.0f);
    EXPECT_LT(seen[1], 1.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(r->status, "Installed");
    // Two more frames give a repeated completion callback the chance to show itself.
    Step(2);
    EXPECT_EQ(completed, 1);

    AssetPackDelivery& packs = AssetPackDelivery::Get();
    EXPECT_TRUE(packs.IsInstalled("songs"));
    EXPECT_EQ(packs.InstalledPacks(), std::vector<std::string>{"songs"});
    const std::string folder = packs.PackFolder("songs");
    EXPECT_EQ(folder, data_.File("packs/songs"));
    EXPECT_EQ(ReadFile(folder + "/a.bin"), ReadFile(source_.File("songs/a.bin")));
    EXPECT_EQ(ReadFile(folder + "/deep/er/b.bin"), ReadFile(source_.File("songs/deep/er/b.bin")));
    EXPECT_EQ(ReadFile(folder + "/c.txt"), "hi");
    EXPECT_TRUE(fs::exists(folder + "/pack.json"));
    // The staging folder must be gone too, not just copied from.
    EXPECT_FALSE(Exists("packs-incoming/songs"));
}

TEST_F(AssetPacksTest, InstalledPacksAreKnownOnTheNextStart) {
    MakeSongsPack();
    // A budget of 1 MiB is far above the pack's 18 KiB, so the size of the pack does not stretch
    // this install over many frames.
    Use(FromFolder(1 << 20));
    ASSERT_FALSE(FetchAndWait("songs")->failed);

    // The leftovers are planted after the restart and before the new installer is made, so that
    // installer meets them as its starting state.
    Restart();
    // A folder without a manifest is not a pack; a half-copied one from an interrupted run goes.
    WriteFile(data_.File("packs/stray/file.txt"), "x");
    WriteFile(data_.File("packs-incoming/other/a.bin"), "half");
    fs::remove_all(source_.File("songs"));  // already installed: the source is not needed
    PackInstaller& packs = Use(FromFolder());
    EXPECT_TRUE(packs.IsInstalled("songs"));
    EXPECT_FALSE(packs.IsInstalled("stray"));
    EXPECT_FALSE(Exists("packs-incoming/other"));
    EXPECT_EQ(packs.InstalledPacks(), std::vector<std::string>{"songs"});
    // Fetching an installed pack succeeds at full progress although its source has been deleted,
    // which shows that nothing is copied again.
    auto again = FetchAndWait("songs");
    EXPECT_FALSE(again->failed) << again->error;
    EXPECT_EQ(again->progress, 1.0f);

    EXPECT_TRUE(packs.Remove("songs"));
    EXPECT_FALSE(packs.IsInstalled("songs"));
    EXPECT_FALSE(Exists("packs/songs"));
    // A second removal reports false, and the folder of a pack that is not installed is an empty
    // string rather than a path that does not exist.
    EXPECT_FALSE(packs.Remove("songs"));
    EXPECT_EQ(packs.PackFolder("songs"), "");
}

// One row of the table of bad packs. The name becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores.
struct BrokenCase {
    const char* name;
    const char* manifest;  // null: no pack.json at all
    // A part of the expected message, looked for anywhere in the request's error.
    const char* error;
    // Makes more of the pack's folder (links, FIFOs); outside is a folder beside it.
    void (*prepare)(const fs::path& pack, const fs::path& outside) = nullptr;
};

// What a link would bring in: secrets that are not the pack's.
void Outside(const fs::path& outside) {
    WriteFile((outside / "secret.txt").string(), "not the pack's");
    WriteFile((outside / "pack.json").string(), R"({"files":["present.bin"]})");
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenPackTest : public AssetPacksTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPackTest, FailsWithAClearErrorAndLeavesNothingBehind) {
    const BrokenCase& c = GetParam();
    // This file also creates the pack's folder, which the prepare step needs before it can put
    // links or FIFOs in it. At 1024 bytes a frame its 10000 bytes need ten frames, so a fault
    // noticed late would come after part of it was copied.
    WriteFile(source_.File("bad/present.bin"), std::string(10000, 'p'));
    if (c.manifest) WriteFile(source_.File("bad/pack.json"), c.manifest);
    if (c.prepare) c.prepare(source_.File("bad"), source_.File("outside"));
    Use(FromFolder(1024));
    LogCapture cap;
    auto r = FetchAndWait("bad");
    EXPECT_TRUE(r->failed);
    EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
    EXPECT_EQ(r->status, "Failed: " + r->error);
    // The failure is logged once, with the same text the request carries, and not again by each
    // layer it passes through.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, r->error));
    EXPECT_FALSE(AssetPackDelivery::Get().IsInstalled("bad"));
    EXPECT_FALSE(Exists("packs/bad"));
    EXPECT_FALSE(Exists("packs-incoming/bad"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenPackTest,
    testing::Values(
        BrokenCase{"MissingManifest", nullptr, "Pack 'bad' has no pack.json"},
        BrokenCase{"NotJson", "{\"files\": [", "broken pack.json: it is not valid JSON"},
        BrokenCase{"NotAnObject", "[\"present.bin\"]", "it is not a JSON object"},
        BrokenCase{"NoFilesList", R"({"name":"bad"})", "it has no \"files\" list"},
        BrokenCase{"FileEntryNotAPath", R"({"files":["present.bin", 7]})", "a file entry is not a path"},
        BrokenCase{"EscapingPath", R"({"files":["present.bin","../../outside"]})", "'../../outside' is refused"},
        BrokenCase{"AbsolutePath", R"({"files":["/etc/passwd"]})", "'/etc/passwd' is refused"},
        BrokenCase{"ListedTwice", R"({"files":["present.bin","present.bin"]})", "listed twice"},
        BrokenCase{"ListsItself", R"({"files":["pack.json"]})", "lists itself"},
        BrokenCase{"NamesAnotherPack", R"({"name":"good","files":[]})", "it names another pack"},
        // The present file is listed first, so a check file by file would have copied it already.
        BrokenCase{"MissingFile", R"({"files":["present.bin","absent.bin"]})",
                   "Pack 'bad' is missing its file 'absent.bin'"},
        // Only regular files are copied: a link would bring its target's contents into the data folder.
        BrokenCase{"LinkedFile", R"({"files":["present.bin","linked.txt"]})",
                   "Pack 'bad' refuses its file 'linked.txt': it is a link",
                   [](const fs::path& pack, const fs::path& outside) {
                       Outside(outside);
                       fs::create_symlink(outside / "secret.txt", pack / "linked.txt");
                   }},
        BrokenCase{"LinkedFolder", R"({"files":["present.bin","in/secret.txt"]})",
                   "Pack 'bad' refuses its file 'in/secret.txt': it is a link",
                   [](const fs::path& pack, const fs::path& outside) {
                       // Here the listed file is itself a regular one and the link is a folder on
                       // the way to it, so looking at the last part of the path alone would miss
                       // it.
                       Outside(outside);
                       fs::create_directory_symlink(outside, pack / "in");
                   }},
        BrokenCase{"LinkedManifest", nullptr, "Pack 'bad' refuses its pack.json: it is a link",
                   [](const fs::path& pack, const fs::path& outside) {
                       // The row has no manifest text, so no pack.json is written first and the
                       // name is free for the link.
                       Outside(outside);
                       fs::create_symlink(outside / "pack.json", pack / "pack.json");
                   }},
        // A FIFO with no writer would hold the copy (and the frame) for ever.
        BrokenCase{"FifoManifest", nullptr, "Pack 'bad' refuses its pack.json: it is not a regular file",
                   [](const fs::path& pack, const fs::path&) { ASSERT_EQ(mkfifo((pack / "pack.json").c_str(), 0600), 0); }},
        BrokenCase{"FifoFile", R"({"files":["present.bin","pipe"]})",
                   "Pack 'bad' refuses its file 'pipe': it is not a regular file",
                   [](const fs::path& pack, const fs::path&) { ASSERT_EQ(mkfifo((pack / "pipe").c_str(), 0600), 0); }}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(AssetPacksTest, AFileVanishingMidCopyLeavesNothingBehind) {
    MakeSongsPack();
    Use(FromFolder(4096));
    auto r = AssetPackDelivery::Get().Fetch("songs");
    // Two frames at 4 KiB move at most 8 KiB of the 12 KiB in a.bin, the first file listed. The
    // copy is under way, yet c.txt, the last one, has not been reached and can still be removed
    // from under it.
    Step(2);
    ASSERT_FALSE(r->isDone);
    ASSERT_TRUE(Exists("packs-incoming/songs")) << "copying has begun";
    fs::remove(source_.File("songs/c.txt"));
    // The install passed its opening checks while the file was there, so this failure has to come
    // from the copying itself, and it must clear away the files already staged.
    ASSERT_TRUE(StepUntil([&] { return r->isDone; }, 50));
    EXPECT_TRUE(r->failed);
    EXPECT_NE(r->error.find("could not copy its file 'c.txt'"), std::string::npos) << r->error;
    EXPECT_FALSE(Exists("packs/songs"));
    EXPECT_FALSE(Exists("packs-incoming/songs"));
}

TEST_F(AssetPacksTest, StoppingMidInstallLeavesNothingBehind) {
    MakeSongsPack();
    Use(FromFolder(4096));
    auto r = AssetPackDelivery::Get().Fetch("songs");
    Step(2);
    ASSERT_TRUE(Exists("packs-incoming/songs"));
    // Emptying the slot gives up the installer in the middle of its work. No frame is stepped
    // afterwards, so the staging folder must be gone by the time this call returns.
    AssetPackDelivery::Set(nullptr);
    EXPECT_FALSE(Exists("packs-incoming/songs"));
    EXPECT_FALSE(Exists("packs/songs"));
}

TEST_F(AssetPacksTest, BadNamesAreRefusedBeforeTouchingAnything) {
    WriteFile(source_.File("pack.json"), R"({"files":[]})");  // what "." or "" would reach
    Use(FromFolder());
    // The list covers the empty name, names that mean a folder itself or its parent, a separator,
    // and characters outside the permitted set.
    for (const char* name : {"", ".", "..", "../songs", "a/b", "with space", "semi;colon"}) {
        SCOPED_TRACE(name);
        LogCapture cap;
        auto r = FetchAndWait(name);
        EXPECT_TRUE(r->failed);
        EXPECT_NE(r->error.find("Refused pack name"), std::string::npos) << r->error;
        EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    }
    // Not even the two parent folders may exist, which shows that the refusal comes before any
    // folder is created.
    EXPECT_FALSE(Exists("packs"));
    EXPECT_FALSE(Exists("packs-incoming"));
}

TEST_F(AssetPacksTest, InstallsFromAUrlWithItsManifestAndFiles) {
    testing_support::LoopbackServer web;
    // Paths on the server follow the pattern base URL, pack name, then the file's path as the
    // manifest lists it, including subfolders.
    web.server().Get("/songs/pack.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"name":"songs","files":["a.bin","deep/b.txt"]})", "application/json");
    });
    web.server().Get("/songs/a.bin", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(3000, 'a'), "application/octet-stream");
    });
    web.server().Get("/songs/deep/b.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("bee", "text/plain");
    });
    // The handlers are registered before the server starts, so no request can arrive ahead of its
    // route.
    web.Start();
    PackInstaller::Settings s;
    s.baseUrl = web.Url("/");
    Use(s);
    auto r = FetchAndWait("songs");
    EXPECT_FALSE(r->failed) << r->error;
    EXPECT_EQ(ReadFile(data_.File("packs/songs/a.bin")), std::string(3000, 'a'));
    EXPECT_EQ(ReadFile(data_.File("packs/songs/deep/b.txt")), "bee");
    EXPECT_TRUE(AssetPackDelivery::Get().IsInstalled("songs"));
}

TEST_F(AssetPacksTest, UrlAndMissingSourcesFailCleanly) {
    testing_support::LoopbackServer web;
    // The manifest is there but one of its files is not (404).
    web.server().Get("/half/pack.json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"files":["here.bin","gone.bin"]})", "application/json");
    });
    web.server().Get("/half/here.bin", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("x", "application/octet-stream");
    });
    web.Start();
    struct Case {
        std::string baseUrl;
        const char* pack;
        const char* error;
    };
    // The three rows fail at different stages: fetching the manifest, fetching a listed file after
    // another one was available, and having no source at all. The second expects just the file's
    // name in the error.
    const Case cases[] = {
        {web.Url("/"), "nothere", "pack.json could not be fetched"},
        {web.Url("/"), "half", "gone.bin"},
        {"", "songs", "no pack folder or URL is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        PackInstaller::Settings s;
        s.baseUrl = c.baseUrl;
        // Each row replaces the installer of the row before, so no request or setting carries
        // over.
        Use(s);
        auto r = FetchAndWait(c.pack);
        EXPECT_TRUE(r->failed);
        EXPECT_NE(r->error.find(c.error), std::string::npos) << r->error;
        EXPECT_FALSE(Exists(std::string("packs/") + c.pack));
        EXPECT_FALSE(Exists(std::string("packs-incoming/") + c.pack));
    }
}

// With no files there are no bytes to measure progress against, yet it must end at exactly 1 and
// the pack must count as installed.
TEST_F(AssetPacksTest, AnEmptyPackInstalls) {
    WriteFile(source_.File("empty/pack.json"), R"({"files":[]})");
    Use(FromFolder());
    auto r = FetchAndWait("empty");
    EXPECT_FALSE(r->failed) << r->error;
    EXPECT_EQ(r->progress, 1.0f);
    EXPECT_TRUE(AssetPackDelivery::Get().IsInstalled("empty"));
}

}  // namespace
