// Delivered content around the pack download: stages handed out from the
// held pack, the registry of bundles and sprites, pack status rows (and the
// sprites a row loads from a bundle) and the progress bar's words.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/services/pack_installer.h"
#include "engine/ui/text.h"
#include "foundation/asset_pack_info_controller.h"
#include "foundation/asset_pack_list_controller.h"
#include "foundation/game_asset_manager.h"
#include "foundation/game_asset_pack.h"
#include "foundation/progress_bar.h"
#include "foundation/session/asset_delivery_download.h"
#include "music/map_data.h"
#include "music/song.h"
#include "tests/support/engine_fixture.h"

using engine::LogCapture;
using engine::LogLevel;

// Pack files live in a temporary folder owned by the fixture, and gtest builds a new fixture for
// each test. A test that needs a held pack calls UsePack first, to write the files and install the
// delivery, then LoadPackOf to fetch the pack through the shared AssetDeliveryDownload.
class AssetPacksTest : public testing_support::EngineTest {
protected:
    // Writes a pack of one map with enemyDamage 2.5, then replaces the global delivery with one
    // that reads the temporary folder. The path listed in pack.json and the path of the written
    // map must agree: mapId w5-song-hard gives maps/w5-song-hard.json in both.
    void UsePack(const std::string& name, const std::string& mapId) {
        testing_support::WriteFile(packs.File(name + "/pack.json"), R"({"files": ["maps/)" + mapId + R"(.json"]})");
        testing_support::WriteFile(packs.File(name + "/maps/" + mapId + ".json"), R"({"enemyDamage": 2.5})");
        engine::PackInstaller::Settings settings;
        settings.packFolder = packs.path();
        engine::AssetPackDelivery::Set(std::make_unique<engine::PackInstaller>(settings));
    }
    // Asks for the pack through a song marked as outside the build, whose weekId is the pack's
    // folder name, then steps until the download reports done. A failed ASSERT returns from this
    // helper, not from the test that called it.
    void LoadPackOf(const std::string& weekId) {
        Song s("s", "", "s", "", false, false, true, true);
        s.isIncludeInBuild = false;
        s.weekId = weekId;
        AssetDeliveryDownload::Instance()->LoadPack(s, nullptr, nullptr);
        ASSERT_TRUE(StepUntil([] { return AssetDeliveryDownload::Instance()->isDone; }, 120));
    }
    testing_support::TempDir packs;
};

TEST_F(AssetPacksTest, TheHeldPackHandsOutItsOwnStagesOnlyAndDropsThemWithThePack) {
    UsePack("week5", "w5-song-hard");
    AssetDeliveryDownload* download = AssetDeliveryDownload::Instance();
    EXPECT_EQ(download->LoadMap("w5-song-hard"), nullptr);  // nothing held yet
    LoadPackOf("week5");
    engine::Object* stage = download->LoadMap("w5-song-hard");
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->GetComponent<MapData>(), nullptr);
    EXPECT_FLOAT_EQ(stage->GetComponent<MapData>()->enemyDamage, 2.5f);
    // The stage is handed out inactive, so whoever asks for it has to switch it on.
    EXPECT_FALSE(stage->activeSelf());
    // A second request returns the same object, not a fresh copy, so changes made to the stage are
    // seen by later callers.
    EXPECT_EQ(download->LoadMap("w5-song-hard"), stage);
    // Names must match a map of the held pack exactly. The shortened w5-song, a map the pack does
    // not list, a path that climbs out of the pack and back in, and an empty name all give null.
    for (const char* missing : {"w5-song", "tutorial", "../week5/maps/w5-song-hard", ""})
        EXPECT_EQ(download->LoadMap(missing), nullptr) << missing;

    // The handle turns false once its object is destroyed, which the raw stage pointer cannot
    // show. After the next pack loads, stage must not be dereferenced.
    engine::Handle<engine::Object> held(stage);
    UsePack("week6", "w6-song");
    LoadPackOf("week6");
    // Destruction can wait for the end of a frame, so one more frame runs before the handle is
    // read.
    Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(download->LoadMap("w5-song-hard"), nullptr);
    EXPECT_NE(download->LoadMap("w6-song"), nullptr);
}

TEST_F(AssetPacksTest, TheRegistryListsPacksByDeliveryAndKeepsTheFirstBundleOfAName) {
    engine::AwakeBatch batch;
    auto* manager = engine::Object::Create("GameAssetManager")->AddComponent<GameAssetManager>();
    manager->installtimeAssetPackNameList = {"base"};
    manager->fastfollowAssetPackNameList = {"week1", "week2"};
    manager->ondemandAssetPackNameList = {"week9"};
    manager->discreteAssetPackName = "loose";
    // The list joins the three delivery kinds in a fixed order: install-time, fast-follow,
    // on-demand. The discrete pack is left out, so loose appears in neither list and does not
    // count as a single-bundle pack.
    EXPECT_EQ(manager->GetAssetPackNameList(), (std::vector<std::string>{"base", "week1", "week2", "week9"}));
    EXPECT_EQ(manager->GetAssetBundleNameList(), manager->GetAssetPackNameList());
    EXPECT_TRUE(manager->IsSingleAssetBundleAssetPack("week1"));
    EXPECT_FALSE(manager->IsSingleAssetBundleAssetPack("loose"));

    LogCapture log;
    // Both bundles are named week1 but point at different folders, /a and /b. Comparing the shared
    // pointers shows that the first registration stays and the second is dropped with a warning.
    auto first = std::make_shared<AssetBundle>(AssetBundle{"week1", "/a"});
    manager->AddAssetBundle("week1", first);
    manager->AddAssetBundle("week1", std::make_shared<AssetBundle>(AssetBundle{"week1", "/b"}));
    EXPECT_EQ(manager->GetAssetBundleForName("week1"), first);
    // Listing a pack and registering its bundle are separate steps: week2 is in the fast-follow
    // list, yet its lookup is null because no bundle was added.
    EXPECT_EQ(manager->GetAssetBundleForName("week2"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Asset bundle week1 is already registered"));

    int raised = 0;
    manager->NewSpriteEvent.AddListener([&] { ++raised; });
    auto bytes = engine::Resources::LoadBytes("maps/week1/front.png");
    ASSERT_TRUE(bytes);
    // The sprite covers the whole decoded texture, with its pivot in the centre and 100 pixels to
    // a unit.
    engine::SpritePtr sprite = GameAssetManager::GenerateSpriteFromRawImage(*bytes);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pivot, engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_FLOAT_EQ(sprite->rect.w, static_cast<float>(sprite->texture->width()));
    manager->AddSpriteAsset("front", sprite);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager->SpriteAssets.at("front"), sprite);
    // Bytes that do not decode, and no bytes at all, give a null sprite instead of an exception,
    // so callers have to check the result.
    EXPECT_EQ(GameAssetManager::GenerateSpriteFromRawImage({1, 2, 3, 4}), nullptr);
    EXPECT_EQ(GameAssetManager::GenerateSpriteFromRawImage({}), nullptr);
}

TEST_F(AssetPacksTest, TheProgressBarAndTheDownloadButtonSayPercentAndSize) {
    struct Bar {
        // Despite its name this is a fraction from 0 to 1: 0.25 reads 25.0%. A size of 0 megabytes
        // drops the size part of the label altogether.
        float percent;
        int megabytes;
        const char* text;
    } bars[] = {{0.25f, 0, "25.0%"}, {0.25f, 12, "25.0% - 12MB"}, {0, 0, "0.0%"}, {1, 300, "100.0% - 300MB"}};
    for (const Bar& b : bars) EXPECT_EQ(ProgressBar::LabelText(b.percent, b.megabytes), b.text);
    struct Size {
        // A megabyte is 1048576 bytes here. 13000000 bytes come to 12.398 and read 12.4, 1572864
        // come to 1.5, and a whole number such as 12 is written without a decimal.
        int64_t bytes;
        const char* text;
    } sizes[] = {{13000000, "Download 12.4 MB"}, {12 * 1048576LL, "Download 12 MB"}, {0, "Download 0 MB"},
                 {1572864, "Download 1.5 MB"}};
    for (const Size& s : sizes) EXPECT_EQ(AssetPackInfoController::DownloadText(s.bytes), s.text) << s.bytes;

    engine::AwakeBatch batch;
    engine::Object* o = engine::Object::Create("Bar");
    auto* bar = o->AddComponent<ProgressBar>();
    bar->percentLabel = engine::Object::Create("Label", o)->AddComponent<engine::Text>();
    bar->SetPercentComplete(0.5f);
    // The size arrives after the percentage, and the label must then show both, so each value has
    // to be remembered between the two calls.
    bar->SetTotalDownloadSizeInMB(7);
    EXPECT_EQ(bar->percentLabel->text, "50.0% - 7MB");
}

TEST_F(AssetPacksTest, APackRowIsReadyOnItsFirstRefreshAndAsksForMobileDataOnce) {
    // Capture starts before the row exists because the missing registry is reported while the row
    // is being set up.
    LogCapture log;
    AssetPackInfoController* row = nullptr;
    {
        // The labels, button and bar are attached inside the batch, so they are in place by the
        // time it closes and the row wakes.
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("Row");
        row = o->AddComponent<AssetPackInfoController>();
        row->assetPackNameLabel = engine::Object::Create("Name", o)->AddComponent<engine::Text>();
        row->assetPackStatusLabel = engine::Object::Create("Status", o)->AddComponent<engine::Text>();
        row->assetPackDownloadLabel = engine::Object::Create("Download", o)->AddComponent<engine::Text>();
        row->assetPackDownloadButton = engine::Object::Create("Button", o);
        row->assetPackProgressBar = engine::Object::Create("Progress", o)->AddComponent<ProgressBar>();
    }
    // No registry in the scene: said once, and the row still works on its own pack.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to find GameAssetManager"));
    row->SetAssetPack("week3", true);
    EXPECT_EQ(row->assetPackNameLabel->text, "week3");
    EXPECT_EQ(row->status, PackStatus::PACKSTATUS_READY);
    EXPECT_EQ(row->assetPackStatusLabel->text, "Ready");
    EXPECT_FALSE(row->assetPackDownloadButton->activeSelf());
    EXPECT_FALSE(row->assetPackProgressBar->object()->activeSelf());

    // Refused mobile data: the download look comes back and the row waits for permission.
    GameAssetPack* pack = row->gameAssetPack.get();
    pack->IsAssetPackSizeValid = true;
    // The size is set by hand to give the texts known numbers: 13000000 bytes read 12.4 MB on the
    // button, while the bar holds the whole number 12.
    pack->AssetPackSize = 13000000;
    row->PermissionResult(false);
    EXPECT_EQ(row->status, PackStatus::PACKSTATUS_NEEDS_PERMISSION);
    EXPECT_EQ(row->assetPackDownloadLabel->text, "Download 12.4 MB");
    EXPECT_EQ(row->assetPackProgressBar->TotalDownloadSizeInMB(), 12);
    EXPECT_TRUE(row->assetPackDownloadButton->activeSelf());
    row->StartDownload();
    // The second press comes while the first request is still pending and must not ask again.
    row->StartDownload();
    int retries = 0;
    // Entries are counted because Contains could not tell one request from two.
    for (const auto& e : log.Entries()) retries += e.text == "Cellular data request retry";
    EXPECT_EQ(retries, 1);
    // The confirmation closes with a yes: the row downloads.
    pack->DidApproveCellularData = true;
    // Approval is just a flag on the pack. The row picks it up on its next refresh, where it
    // clears the pending request and moves to downloading.
    row->RefreshStatus();
    EXPECT_FALSE(row->cellularRequestPending);
    EXPECT_EQ(row->status, PackStatus::PACKSTATUS_DOWNLOADING);
    EXPECT_EQ(row->assetPackStatusLabel->text, "Downloading");
    EXPECT_TRUE(row->assetPackProgressBar->object()->activeSelf());
    Step();
    EXPECT_EQ(row->status, PackStatus::PACKSTATUS_READY);
}

TEST_F(AssetPacksTest, ThePackListFindsTheRegistryByName) {
    {
        // The registry gets a batch of its own, closed before the list is created, so it is
        // already awake when the list looks for it.
        engine::AwakeBatch batch;
        engine::Object::Create("GameAssetManager")->AddComponent<GameAssetManager>();
    }
    LogCapture log;
    AssetPackListController* list = nullptr;
    {
        engine::AwakeBatch batch;
        list = engine::Object::Create("PackList")->AddComponent<AssetPackListController>();
    }
    // The test never assigns this field; it can be set only by the list's own search.
    EXPECT_TRUE(list->gameAssetManager);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Failed to find GameAssetManager"));
}

TEST_F(AssetPacksTest, ARowLoadsTheBundlesPicturesAsSpritesOneAFrameThenIsReady) {
    // A bundle of two pictures, a level, a sound and a picture that does not decode.
    testing_support::TempDir folder;
    auto png = engine::Resources::LoadBytes("maps/week1/front.png");
    ASSERT_TRUE(png);
    const std::string picture(png->begin(), png->end());
    // The order of this list matters: pictures load in it, and the finished messages below are
    // compared in the same order.
    testing_support::WriteFile(folder.File("pack.json"),
                               R"({"name": "week7", "files": ["maps/week7/front.png", "Level/song.json",)"
                               R"( "chars/face.png", "MusicData/song_Inst.mp3", "broken.png"]})");
    testing_support::WriteFile(folder.File("maps/week7/front.png"), picture);
    testing_support::WriteFile(folder.File("chars/face.png"), picture);
    testing_support::WriteFile(folder.File("Level/song.json"), "{}");
    testing_support::WriteFile(folder.File("MusicData/song_Inst.mp3"), "not a picture");
    testing_support::WriteFile(folder.File("broken.png"), "not a picture either");

    GameAssetManager* manager = nullptr;
    AssetPackInfoController* row = nullptr;
    {
        engine::AwakeBatch batch;
        manager = engine::Object::Create("GameAssetManager")->AddComponent<GameAssetManager>();
        engine::Object* o = engine::Object::Create("Row");
        row = o->AddComponent<AssetPackInfoController>();
        row->assetPackStatusLabel = engine::Object::Create("Status", o)->AddComponent<engine::Text>();
    }
    int raised = 0;
    manager->NewSpriteEvent.AddListener([&] { ++raised; });
    LogCapture log;
    // The task runs up to its first wait as soon as it starts, so one sprite is registered before
    // any frame has passed.
    row->StartTask(row->LoadPackSprites(std::make_shared<AssetBundle>(AssetBundle{"week7", folder.path()})));
    EXPECT_EQ(manager->SpriteAssets.size(), 1u) << "one a frame";
    EXPECT_NE(row->status, PackStatus::PACKSTATUS_READY);
    // Five frames leave room for the two remaining pictures, which take one frame each.
    Step(5);
    EXPECT_EQ(row->status, PackStatus::PACKSTATUS_READY);
    EXPECT_EQ(row->assetPackStatusLabel->text, "Ready");
    // Of three png files two decode, so there are two sprites and two events; the broken one adds
    // neither.
    ASSERT_EQ(manager->SpriteAssets.size(), 2u);
    EXPECT_EQ(raised, 2);
    // Sprites are keyed by the full path given in pack.json, not by the bare file name.
    for (const char* name : {"maps/week7/front.png", "chars/face.png"}) {
        ASSERT_TRUE(manager->SpriteAssets.count(name)) << name;
        EXPECT_EQ(manager->SpriteAssets.at(name)->pivot, engine::Vec2(0.5f, 0.5f)) << name;
    }
    std::vector<std::string> finished;
    for (const auto& e : log.Entries())
        if (e.text.rfind("Finished load of ", 0) == 0) finished.push_back(e.text);
    // The broken picture still gets its finished message, so that line does not prove a sprite was
    // added. The json and mp3 files get none, because they are passed over as not being pictures.
    EXPECT_EQ(finished, (std::vector<std::string>{"Finished load of maps/week7/front.png",
                                                  "Finished load of chars/face.png", "Finished load of broken.png"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken.png is not a picture that decodes"));

    // A bundle without a readable list of assets still leaves the row ready.
    AssetPackInfoController* other = nullptr;
    {
        engine::AwakeBatch batch;
        other = engine::Object::Create("Other")->AddComponent<AssetPackInfoController>();
    }
    // This folder has no pack.json, so the task warns and goes straight to ready. The row also has
    // no labels attached, and it must manage without them.
    testing_support::TempDir empty;
    other->StartTask(other->LoadPackSprites(std::make_shared<AssetBundle>(AssetBundle{"week8", empty.path()})));
    Step();
    EXPECT_EQ(other->status, PackStatus::PACKSTATUS_READY);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bundle week8 lists no assets"));
    EXPECT_EQ(manager->SpriteAssets.size(), 2u);
}
