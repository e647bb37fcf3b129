// The gun chooser's paging and its advertisement, and the weapon grid's keys and buttons.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "foundation/player_counters.h"
#include "modes/shotting_game/gun_controller.h"
#include "modes/shotting_game/select_gun_controller.h"
#include "modes/shotting_game/weapon_select.h"
#include "tests/support/engine_fixture.h"
#include "tests/support_game/ads_helper.h"

namespace {

// Builds two weapon screens in code, a paged gun chooser and a weapon grid, and drives them by
// calling their methods directly. Each fixture wires a controller to bare objects for its buttons,
// texts and cells; a test then opens the screen, pages or clicks, and reads back what is visible.
// The choice itself lives outside the controllers, in PlayerCounters or in Prefs, so the tests
// check there too. Where a choice must survive a quit, the test calls Restart() before reading it,
// which tells a saved value from one held in memory.
class GunChoiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The run values are reached through static calls and outlive the fixture object, so a gun
        // picked in one test could otherwise be current in the next.
        PlayerCounters::ResetRunValues();
    }
    void TearDown() override {
        // Mirrors SetUp: the run values go first, while the engine is still up.
        PlayerCounters::ResetRunValues();
        EngineTest::TearDown();
    }

    // The chooser over our own guns, shown.
    SelectGunController* Chooser(std::optional<GunsConfig> guns = std::nullopt) {
        // The batch lasts until the function returns, so its scope covers the wiring below as well
        // as the creation of the component.
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("SelectGun");
        auto* c = o->AddComponent<SelectGunController>();
        // The optional tells "not given" from "given but empty": with nullopt the chooser shows
        // three guns, with GunsConfig{} it shows none.
        c->gunsConfig = std::move(guns);
        c->btnSelectGun = engine::Object::Create("Take", o);
        c->guideText = engine::Object::Create("Guide", o)->AddComponent<engine::Text>();
        c->nameText = engine::Object::Create("Name", o)->AddComponent<engine::Text>();
        return c;
    }
    static std::string Guide(const SelectGunController* c) { return c->guideText->text; }
    static bool TakeShown(const SelectGunController* c) { return c->btnSelectGun->activeSelf(); }
};

TEST_F(GunChoiceTest, TheChooserPagesRoundBothWays) {
    SelectGunController* c = Chooser();
    c->Show();
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->ShownGunId(), "gun-1") << "a fresh game is on the default gun";
    EXPECT_EQ(Guide(c), SelectGunController::kSelectedText);
    EXPECT_FALSE(TakeShown(c));
    // Three guns, starting at index 0: back wraps to 2, forward wraps to 0, and one more forward
    // gives 1, which is gun-2.
    c->PrevGun();
    EXPECT_EQ(c->currentIndex(), 2) << "before the first comes the last";
    EXPECT_EQ(Guide(c), SelectGunController::kWatchText);
    EXPECT_TRUE(TakeShown(c));
    EXPECT_EQ(c->nameText->text, "Long Beat Rifle");
    c->NextGun();
    EXPECT_EQ(c->currentIndex(), 0) << "after the last comes the first";
    c->NextGun();
    EXPECT_EQ(c->ShownGunId(), "gun-2");
    // Counting the active models catches both a previous model left on and a page with no model at
    // all.
    int shown = 0;
    for (const auto& model : c->listGuns) shown += model->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "one model on show at a time";
}

TEST_F(GunChoiceTest, OneGunStaysOnShowAndNoGunsShowNothing) {
    std::optional<GunsConfig> all = GunsConfig::Load(nullptr);
    ASSERT_TRUE(all);
    GunsConfig one;
    // Index 1 of the loaded list is gun-2, so the current gun of a fresh game, gun-1, is missing
    // from this list and the chooser has to fall back to index 0.
    one.listGuns = {all->listGuns[1]};
    SelectGunController* c = Chooser(one);
    c->Show();
    EXPECT_EQ(c->ShownGunId(), "gun-2") << "the stored gun is not among them: the first is shown";
    // With a single gun, both directions wrap onto the same index. The model must still be active
    // afterwards: hiding the old one after showing the new one would blank the screen here.
    c->NextGun();
    c->PrevGun();
    EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_TRUE(c->listGuns[0]->activeSelf());

    // A count of zero is the edge case for wrapping, as there is no last index to go to; paging
    // must do nothing and the shown id stays empty.
    SelectGunController* none = Chooser(GunsConfig{});
    none->Show();
    none->NextGun();
    none->PrevGun();
    EXPECT_EQ(none->count(), 0);
    EXPECT_EQ(none->ShownGunId(), "");
}

TEST_F(GunChoiceTest, AWatchedAdMakesTheShownGunCurrentAndKeepsIt) {
    engine::HouseAdNetwork::Settings s;
    // The ad loads without delay, runs for 0.1 s and closes by itself, so the test needs no input
    // to finish it. The network has to be started before SelectGun asks for an ad.
    s.loadDelaySeconds = 0;
    s.adSeconds = 0.1f;
    s.closesItself = true;
    testing_support::StartHouseAds(s);
    SelectGunController* c = Chooser();
    c->Show();
    c->NextGun();
    c->NextGun();
    c->SelectGun();
    // The gun changes only after the ad has run, some frames after SelectGun returns, hence the
    // polling. The limit turns an ad that never reports back into a failure instead of a hang.
    ASSERT_TRUE(StepUntil([] { return PlayerCounters::currentGunId() == "gun-3"; }, 300));
    EXPECT_EQ(Guide(c), SelectGunController::kSelectedText);
    EXPECT_FALSE(TakeShown(c));
    Restart();
    // Dropping the run values after the restart forces the next read to come from storage.
    PlayerCounters::ResetRunValues();
    EXPECT_EQ(PlayerCounters::GetCurrentGunId(), "gun-3") << "saved at once, so a quit right after keeps it";
}

TEST_F(GunChoiceTest, WithoutAnAdTheChooserStaysAsItWas) {
    engine::HouseAdNetwork::Settings s;
    s.loadDelaySeconds = 0;
    // A fill rate of zero means that no request gets an ad.
    s.fillRate = 0;
    testing_support::StartHouseAds(s);
    SelectGunController* c = Chooser();
    c->Show();
    c->NextGun();
    c->SelectGun();
    // Waits well past the call, so that a late answer which wrongly granted the gun would show up
    // in the checks below.
    Step(120);
    EXPECT_EQ(PlayerCounters::currentGunId(), "gun-1");
    EXPECT_EQ(Guide(c), SelectGunController::kWatchText);
    EXPECT_TRUE(TakeShown(c));
}

// A grid of three cells, chosen so that each unlock state occurs once: w-1 is locked with no coin
// price, w-2 is unlocked by default, and laser-gun-x is locked at 5 coins.
class WeaponGridTest : public testing_support::EngineTest {
protected:
    WeaponSelect* grid = nullptr;
    std::vector<WeaponSelectCell*> cells;

    void SetUp() override {
        EngineTest::SetUp();
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("Weapons");
        grid = o->AddComponent<WeaponSelect>();
        // The default weapon is deliberately not the first cell, so "unlocked by default" and
        // "first in the grid" can be told apart.
        grid->listDefault = {"w-2"};
        grid->gButtonUse = engine::Object::Create("Use", o);
        grid->gButtonUnlockAds = engine::Object::Create("Ads", o);
        grid->gButtonUnlockCoin = engine::Object::Create("Coin", o);
        grid->tName = engine::Object::Create("Name", o)->AddComponent<engine::Text>();
        for (const auto& [id, coin] : std::vector<std::pair<std::string, int>>{{"w-1", 0}, {"w-2", 0}, {"laser-gun-x", 5}}) {
            engine::Object* c = engine::Object::Create("Cell", o);
            auto* cell = c->AddComponent<WeaponSelectCell>();
            // The model object's name serves as the weapon's id: it reappears in keys such as
            // "UnlockWeaponw-1" and in InUseId().
            cell->Init(grid, engine::Object::Create(id, o));
            cell->coin = coin;
            cell->gLock = engine::Object::Create("Lock", c);
            cell->gSelect = engine::Object::Create("Select", c);
            cell->gInUse = engine::Object::Create("InUse", c);
            grid->cells.emplace_back(cell);
            cells.push_back(cell);
        }
    }
    // Folds the three buttons into one string, so a single comparison also catches a button that
    // should be hidden: use and ads together give "use ads". The last character cut off is the
    // trailing space.
    std::string Buttons() const {
        std::string s;
        if (grid->gButtonUse->activeSelf()) s += "use ";
        if (grid->gButtonUnlockAds->activeSelf()) s += "ads ";
        if (grid->gButtonUnlockCoin->activeSelf()) s += "coin ";
        return s.empty() ? "none" : s.substr(0, s.size() - 1);
    }
};

TEST_F(WeaponGridTest, TheFirstOpeningUnlocksTheDefaultsAndTheFirstCellIsInUse) {
    // Clears the key first, so the 1 read below can only come from Open().
    engine::Prefs::DeleteKey("UnlockWeaponw-2");
    grid->Open();
    EXPECT_EQ(engine::Prefs::GetInt("UnlockWeaponw-2", 0), 1);
    EXPECT_EQ(grid->InUseId(), "w-1") << "nothing stored: the first cell's weapon";
    EXPECT_TRUE(cells[0]->isInUse);
    EXPECT_EQ(grid->GetWeapon(), cells[0]->weaponModel.get());
    EXPECT_FALSE(engine::Prefs::HasKey("InUseWeapon")) << "a locked first weapon is not written as the one in use";
    EXPECT_TRUE(cells[0]->isLock);
    EXPECT_FALSE(cells[1]->isLock);
}

TEST_F(WeaponGridTest, AClickPicksTheCellAndItsButton) {
    grid->Open();
    struct Case {
        int cell;
        // A locked cell offers ads when its coin price is 0 and coins when it is 5; an unlocked
        // cell not in use offers use. Cell 1 comes last because OnPreviewUse below acts on the
        // cell still selected.
        const char* buttons;
    } cases[] = {{0, "ads"}, {2, "coin"}, {1, "use"}};
    for (const Case& c : cases) {
        grid->OnCellClick(cells[static_cast<size_t>(c.cell)]);
        EXPECT_EQ(grid->selected.get(), cells[static_cast<size_t>(c.cell)]);
        EXPECT_EQ(Buttons(), c.buttons) << c.cell;
    }
    grid->OnPreviewUse();
    EXPECT_EQ(engine::Prefs::GetString("InUseWeapon", ""), "w-2");
    EXPECT_TRUE(cells[1]->isInUse);
    EXPECT_EQ(Buttons(), "none") << "open and in use: nothing to press";
    grid->OnCellClick(cells[2]);
    EXPECT_EQ(grid->tName->text, "laser gun x");
}

TEST_F(WeaponGridTest, AnUnlockKeepsTheWeaponAndTakesItIntoUse) {
    grid->Open();
    grid->OnCellClick(cells[0]);
    // The unlock lands on w-1, the cell picked by the click above. It writes two keys: the unlock
    // flag and the weapon in use.
    grid->OnCellUnlock(nullptr, true);
    EXPECT_EQ(engine::Prefs::GetInt("UnlockWeaponw-1", 0), 1);
    EXPECT_EQ(engine::Prefs::GetString("InUseWeapon", ""), "w-1");
    Restart();
    EXPECT_EQ(engine::Prefs::GetInt("UnlockWeaponw-1", 0), 1) << "saved at once";
}

TEST_F(WeaponGridTest, DefaultsAreWrittenAgainAtTheFirstOpeningOfEachScreen) {
    grid->Open();
    // Deleting the key between two openings shows which of them writes it: the second leaves it
    // missing, so the read falls back to 0.
    engine::Prefs::DeleteKey("UnlockWeaponw-2");
    grid->Open();
    EXPECT_EQ(engine::Prefs::GetInt("UnlockWeaponw-2", 0), 0) << "only the first opening of a screen";
    EXPECT_EQ(WeaponSelect::DisplayName("laser-gun-x"), "laser gun x");
}

}  // namespace
