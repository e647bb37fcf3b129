// The gun list: our own record, the pick by id, and a list that cannot be read.
#include "modes/shotting_game/guns_config.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_emitter.h"
#include "modes/shotting_game/gun_controller.h"
#include "tests/support/engine_fixture.h"

namespace {

// Checks the path from the gun record on disk to a gun in the scene. Load turns the record into
// hidden template guns, GetGunByID picks one of them, and Place makes a working copy that becomes
// the current gun. A record that is absent or has no list yields no config at all, while a single
// bad entry is just left out.
class GunsConfigTest : public testing_support::EngineTest {
protected:
    GunController* Gun(const char* id) {
        engine::Object* o = engine::Object::Create(id);
        // Switched off before the component is added, so the gun begins hidden, as the loaded
        // templates are.
        o->SetActive(false);
        auto* g = o->AddComponent<GunController>();
        g->gunID = id;
        return g;
    }
};

TEST_F(GunsConfigTest, GetGunByIdTakesTheMatchElseTheFirstElseNone) {
    GunsConfig config;
    GunController* one = Gun("gun-1");
    GunController* two = Gun("gun-2");
    config.listGuns = {one, two};
    // The results are compared as pointers, so a match must be the listed gun itself. An empty id
    // counts as no match and gives the first gun; only an empty list gives null.
    EXPECT_EQ(config.GetGunByID("gun-2"), two);
    EXPECT_EQ(config.GetGunByID("gun-9"), one) << "an id that matches no gun places the first";
    EXPECT_EQ(config.GetGunByID(""), one);
    EXPECT_EQ(GunsConfig{}.GetGunByID("gun-1"), nullptr);
}

TEST_F(GunsConfigTest, OurRecordHoldsThreeDrawnGuns) {
    std::optional<GunsConfig> config = GunsConfig::Load(nullptr);
    ASSERT_TRUE(config);
    // A lower bound, so the record may grow here; the chooser's paging test, however, counts
    // exactly three.
    ASSERT_GE(config->listGuns.size(), 3u);
    for (const auto& handle : config->listGuns) {
        const GunController* gun = handle.get();
        ASSERT_TRUE(gun);
        EXPECT_FALSE(gun->object()->activeInHierarchy()) << gun->gunID << ": a template stays hidden";
        EXPECT_FALSE(gun->displayName.empty()) << gun->gunID;
        for (const auto& part : {gun->gunTrans, gun->gunSightTrans}) {
            // Stops the test before the part is dereferenced below.
            ASSERT_TRUE(part) << gun->gunID;
            const auto* r = part->GetComponent<engine::SpriteRenderer>();
            EXPECT_TRUE(r && r->sprite()) << gun->gunID << " " << part->name() << " has its drawing";
        }
        EXPECT_TRUE(gun->gunShotEff) << gun->gunID;
        EXPECT_TRUE(gun->audioSource) << gun->gunID;
    }
    // The order matters beyond display: GetGunByID falls back to the first entry.
    EXPECT_EQ(config->listGuns.front()->gunID, "gun-1") << "the default gun comes first";
}

TEST_F(GunsConfigTest, APlacedCopyIsWiredToItsOwnParts) {
    std::optional<GunsConfig> config = GunsConfig::Load(nullptr);
    ASSERT_TRUE(config && !config->listGuns.empty());
    const GunController* templ = config->listGuns.front().get();
    GunController* placed = GunsConfig::Place(*templ, nullptr);
    ASSERT_TRUE(placed);
    EXPECT_EQ(GunController::ins.get(), placed) << "the gun shown is the one in use";
    EXPECT_TRUE(placed->gunSightTrans->IsChildOf(placed->object()));
    EXPECT_TRUE(placed->gunTrans->IsChildOf(placed->object()));
    // The copy must point at its own sight. If it kept the template's, aiming the placed gun would
    // move the hidden template and leave the visible sight still.
    EXPECT_NE(placed->gunSightTrans.get(), templ->gunSightTrans.get());
}

TEST_F(GunsConfigTest, AMissingOrBrokenRecordGivesNoGuns) {
    testing_support::TempDir dir;
    const std::string assets = dir.File("assets");
    // An unrelated file makes the assets folder exist without a gun record in it.
    testing_support::WriteFile(assets + "/guns/x.txt", "");
    // The configuration is copied before the shutdown, then the engine is started again with only
    // the assets folder changed, so Load reads from the temporary one.
    engine::AppConfig config = engine::Application::config();
    config.assetsDir = assets;
    engine::Application::Shutdown();
    engine::Application::ResetForTests();
    ASSERT_TRUE(engine::Application::Init(config));
    EXPECT_FALSE(GunsConfig::Load(nullptr)) << "no record";
    // Valid JSON, but "guns" is a number: the result is an empty optional, not a config with zero
    // guns.
    testing_support::WriteFile(assets + "/" + GunsConfig::kResourcePath, "{\"guns\": 3}");
    EXPECT_FALSE(GunsConfig::Load(nullptr)) << "no list";
    // The first entry has a name but no id and is dropped without spoiling the list. The second
    // has an id but no name, so its id doubles as the display name.
    testing_support::WriteFile(assets + "/" + GunsConfig::kResourcePath,
                               "{\"guns\": [{\"name\": \"no id\"}, {\"id\": \"plain\"}]}");
    std::optional<GunsConfig> guns = GunsConfig::Load(nullptr);
    ASSERT_TRUE(guns);
    ASSERT_EQ(guns->listGuns.size(), 1u) << "a gun without an id is left out";
    EXPECT_EQ(guns->listGuns[0]->gunID, "plain");
    EXPECT_EQ(guns->listGuns[0]->displayName, "plain");
}

}  // namespace
