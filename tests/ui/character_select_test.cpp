// The look choosers: which cell is in use and open, the buttons a clicked
// cell offers, its live preview (a newer click wins), taking a choice into
// use, opening one for a rewarded ad or through its event, the chooser fed
// from a collection, the stage chooser fed from the session's songs, and the
// small stepper and show/hide group beside them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/analytics_sink.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "music/map_data.h"
#include "tests/support_game/recording_analytics.h"
#include "tests/ui/scene_flow_fixture.h"
#include "ui/character_resource_collection_controller.h"
#include "ui/character_select.h"
#include "ui/character_select_cell.h"
#include "ui/custom_select_option_ui.h"
#include "ui/flow/scene_controller.h"
#include "ui/kit/toast_holder.h"
#include "ui/kit/toast_manager.h"
#include "ui/map_select_list_load.h"
#include "ui/object_display_controller.h"
#include "ui/world_sprite_preview.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

using testing_support::RecordingAnalytics;

// One cell to build. With neither a price nor an event, a locked cell is opened by an ad; a coin
// above 0 gives it a price, and an eventId sends the player to that event.
struct CellRow {
    std::string id;
    int coin = 0;
    std::string eventId = {};
};

}  // namespace

// Builds choosers by hand under one canvas, without a scene file. A fake stage source supplies the
// previews, so the tests can tell by name which one is on show.
class CharacterSelectTest : public SceneFlowTest {
protected:
    void SetUp() override {
        SceneFlowTest::SetUp();
        // The sink writes straight into the fixture's vector. Failed ads end up there too, so a
        // test that wants only the game's own events filters them out.
        engine::AnalyticsSink::Set(std::make_unique<RecordingAnalytics>(&designs));
        // Stages that exist are a picture named after them; "missing" has none,
        // nor has the default stage (each song's own).
        MapDataLoader::SetSource([this](const std::string& path) -> engine::Object* {
            ++loads;
            if (path == "maps/missing" || path == "maps/default-map") return nullptr;
            engine::Object* stage = engine::Object::Create(path);
            // Kept inactive and across scene changes, so the loaded stage is not itself found as
            // one on show.
            stage->SetActive(false);
            stage->DontDestroyOnLoad();
            // The tests count stages on show by looking for this component.
            stage->AddComponent<MapData>();
            auto* art = engine::Object::Create("Art", stage)->AddComponent<engine::SpriteRenderer>();
            // The sprite carries the path as its name, which is how a preview is told apart:
            // "maps/week1" for the cell "week1".
            art->SetSprite(engine::Sprite::FromTexture(engine::Texture::White(), path));
            return stage;
        });
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        canvasRoot = canvas->object();
        // The case without an ad reads its toast from the manager, so the holder has to exist.
        ToastHolder::Create();
    }

    // A chooser of stages with these cells, built as a scene wires one, not yet shown.
    template <class Chooser = CharacterSelect>
    Chooser* MakeChooser(const std::string& selectId, std::initializer_list<CellRow> rows,
                         std::vector<std::string> defaults) {
        // Components wake when the batch ends, not as they are added, so they find all the fields
        // below already set, as they would in a loaded scene.
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("Chooser", canvasRoot);
        auto* chooser = o->AddComponent<Chooser>();
        chooser->selectId = selectId;
        chooser->templateFolder = "maps";
        chooser->listSpriteDefault = std::move(defaults);
        // Cells are searched for under this object, so everything meant to be a choice goes in
        // here.
        chooser->tParentIcon = engine::Object::Create("Grid", o);
        chooser->tCharacterShow = engine::Object::Create("Show", o);
        // The word template is needed because the chooser's type is itself a template parameter;
        // the compiler could not otherwise read the angle bracket as one.
        chooser->previewView = chooser->tCharacterShow->template AddComponent<WorldSpritePreview>();
        chooser->gButtonUse = engine::Object::Create("Use", o);
        // The label and the badge of this button are reached by their child names, so "Text" and
        // "InUse" must stay as they are.
        engine::Object* ads = engine::Object::Create("Ads", o);
        engine::Object::Create("Text", ads)->AddComponent<engine::Text>();
        engine::Object::Create("InUse", ads);
        chooser->gButtonUnlockAds = ads;
        chooser->gButtonUnlockCoin = engine::Object::Create("Coin", o);
        chooser->tCoinNumber = engine::Object::Create("Price", o)->AddComponent<engine::Text>();
        chooser->tName = engine::Object::Create("Name", o)->AddComponent<engine::Text>();
        chooser->tDescription = engine::Object::Create("Description", o)->AddComponent<engine::Text>();
        for (const CellRow& r : rows) {
            engine::Object* c = engine::Object::Create("Cell-" + r.id, chooser->tParentIcon.get());
            auto* cell = c->AddComponent<CharacterSelectCell>();
            cell->characterModel = r.id;
            cell->coin = r.coin;
            cell->eventId = r.eventId;
            // Name and description are made from the id, so a test can tell whose words are on
            // show: "nova" gives "nova name" and "nova words".
            cell->characterName = r.id + " name";
            cell->characterDescription = r.id + " words";
            cell->gLock = engine::Object::Create("Lock", c);
            cell->gSelect = engine::Object::Create("Select", c);
            cell->gInUse = engine::Object::Create("InUse", c);
        }
        // Switched off while the batch is still open, so nothing has run when the chooser is
        // returned. A test can still change the prefs or add parts before Open.
        o->SetActive(false);
        return chooser;
    }
    // Looks at inactive cells as well, so it also works while the chooser is closed. Null when no
    // cell has the id.
    static CharacterSelectCell* Cell(CharacterSelect* chooser, const std::string& id) {
        for (auto* c : chooser->tParentIcon->GetComponentsInChildren<CharacterSelectCell>(true))
            if (c->characterModel == id) return c;
        return nullptr;
    }
    // False for a handle whose object is gone. It reads the object's own switch, so a button
    // inside a closed parent can still count as shown.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }
    static std::string AdsText(CharacterSelect* chooser) {
        return chooser->gButtonUnlockAds->Find("Text")->GetComponent<engine::Text>()->text;
    }

    engine::Object* canvasRoot = nullptr;
    std::vector<std::string> designs;
    int loads = 0;
};

// With nothing stored, the default is in use and opened for free. A stored choice takes its place,
// and Reset drops that choice again.
TEST_F(CharacterSelectTest, TheFirstCellIsInUseUntilAnotherIsStoredAndResetBringsItBack) {
    auto* chooser = MakeChooser("GF-", {{"luma"}, {"nova"}, {"otto"}}, {"luma"});
    // The keys are the selectId, a fixed word and the cell id joined together. This one is removed
    // so that the value read after Open can only have been written by Open.
    engine::Prefs::DeleteKey("GF-UnlockCharacterluma");
    chooser->Open();
    Step(2);
    EXPECT_EQ(engine::Prefs::GetInt("GF-UnlockCharacterluma", 0), 1);
    EXPECT_TRUE(Cell(chooser, "luma")->isInUse);
    EXPECT_FALSE(Cell(chooser, "luma")->isLock);
    EXPECT_TRUE(Cell(chooser, "nova")->isLock);
    EXPECT_TRUE(Shown(Cell(chooser, "luma")->gInUse));
    EXPECT_FALSE(Shown(Cell(chooser, "nova")->gInUse));
    EXPECT_EQ(chooser->selectedCell(), Cell(chooser, "luma"));

    // Unlocked in the store after the chooser has read its cells, so what follows must go by the
    // store and not by the lock state from opening.
    engine::Prefs::SetInt("GF-UnlockCharacternova", 1);
    chooser->OnCellClick(Cell(chooser, "nova"));
    Step();
    chooser->OnPreviewUse();
    EXPECT_EQ(engine::Prefs::GetString("GF-InUseCharacter"), "nova");
    EXPECT_TRUE(Cell(chooser, "nova")->isInUse);
    EXPECT_FALSE(Cell(chooser, "luma")->isInUse);
    // The list is compared whole: opening and clicking send no event, and taking the cell into use
    // sends exactly one.
    EXPECT_EQ(designs, (std::vector<std::string>{"Game:GF-CharacterSelect:nova"}));

    chooser->Reset();
    // The key is removed, not set to the default's id; "luma" is in use again because nothing is
    // stored.
    EXPECT_FALSE(engine::Prefs::HasKey("GF-InUseCharacter"));
    EXPECT_TRUE(Cell(chooser, "luma")->isInUse);
    EXPECT_FALSE(Cell(chooser, "nova")->isInUse);
}

// One chooser is clicked through all kinds of cell in turn, so a button left over from the cell
// before would show up as a failure.
TEST_F(CharacterSelectTest, AClickedCellOffersTheButtonsItsStateAllows) {
    // From ads on, the columns are what is expected after the click. An open cell offers Use, the
    // one in use offers nothing, and a locked one offers either the ad button or the coin button.
    // An event cell shares the ad button, with its own word and without the badge.
    struct Case {
        const char* id;
        bool unlocked;
        bool inUse;
        bool ads;
        const char* adsText;
        bool adsBadge;
        bool coinButton;
        bool use;
    } cases[] = {
        {"open", true, false, false, "", false, false, true},
        {"worn", true, true, false, "", false, false, false},
        {"free", false, false, true, "FREE", true, false, false},
        {"won", false, false, true, "EVENT", false, false, false},
        {"priced", false, false, false, "", false, true, false},
    };
    auto* chooser = MakeChooser("", {{"worn"}, {"open"}, {"free"}, {"won", 0, "Halloween"}, {"priced", 5}}, {"worn"});
    engine::Prefs::SetInt("UnlockCharacteropen", 1);
    chooser->Open();
    Step();
    for (const Case& c : cases) {
        // Emptied before every click, so "FREE" or "EVENT" must have been written for this cell
        // and is not left from an earlier one.
        chooser->gButtonUnlockAds->Find("Text")->GetComponent<engine::Text>()->text.clear();
        chooser->OnCellClick(Cell(chooser, c.id));
        Step();
        EXPECT_EQ(chooser->selectedCell(), Cell(chooser, c.id)) << c.id;
        EXPECT_EQ(Shown(chooser->gButtonUnlockAds), c.ads) << c.id;
        if (c.ads) {
            EXPECT_EQ(AdsText(chooser), c.adsText) << c.id;
            EXPECT_EQ(chooser->gButtonUnlockAds->Find("InUse")->activeSelf(), c.adsBadge) << c.id;
        }
        EXPECT_EQ(Shown(chooser->gButtonUnlockCoin), c.coinButton) << c.id;
        EXPECT_EQ(Shown(chooser->gButtonUse), c.use) << c.id;
        EXPECT_EQ(chooser->tName->text, std::string(c.id) + " name") << c.id;
        EXPECT_EQ(chooser->tDescription->text, std::string(c.id) + " words") << c.id;
    }
    // "priced" was the last cell clicked and costs 5, so the price shown is its own.
    EXPECT_EQ(chooser->tCoinNumber->text, "5");
}

// Previews appear over the following frames, so a newer click must do away with an older one that
// is still on its way.
TEST_F(CharacterSelectTest, OnlyTheLastClickedPreviewRemainsAndAMissingOneLeavesItEmpty) {
    auto* chooser = MakeChooser("MAP-", {{"week1"}, {"week2"}, {"missing"}}, {"week1"});
    chooser->Open();
    Step();
    // No frame passes between the two clicks, so the first preview is still pending at the second.
    // If the older one were not dropped, both stages would be there after the two frames.
    chooser->OnCellClick(Cell(chooser, "week2"));
    chooser->OnCellClick(Cell(chooser, "week1"));
    Step(2);
    ASSERT_NE(chooser->preview(), nullptr);
    const auto previews = engine::World::FindObjectsOfType<MapData>();
    ASSERT_EQ(previews.size(), 1u);
    // The stage hangs directly under the preview object, so removing that takes the stage with it.
    EXPECT_EQ(previews.front()->object()->parent(), chooser->preview());
    EXPECT_EQ(chooser->previewView->shownCount(), 1);
    auto renderers = chooser->preview()->GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers.front()->sprite()->name, "maps/week1");
    // The fake stage sets no order of its own, so the value comes from the preview, which has to
    // draw the stage over the chooser.
    EXPECT_EQ(renderers.front()->sortingOrder, 150);

    LogCapture log;
    chooser->OnCellClick(Cell(chooser, "missing"));
    Step(2);
    // The message names the folder from templateFolder, here "maps", so the text depends on how
    // MakeChooser sets it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Character selection khong ton tai trong Resources/maps. Kiem tra lai id "
                                                "cua nhan vat trong CharacterSelectCell->characterModel"));
    // The preview of "week1" was on show until this click; it is removed even though nothing takes
    // its place.
    EXPECT_EQ(chooser->preview(), nullptr);
    EXPECT_TRUE(engine::World::FindObjectsOfType<MapData>().empty());
    EXPECT_EQ(chooser->previewView->shownCount(), 0);
    // Nothing to show, yet it is the choice the buttons now act on.
    EXPECT_EQ(chooser->selectedCell(), Cell(chooser, "missing"));
    EXPECT_EQ(chooser->tName->text, "missing name");
    EXPECT_TRUE(Shown(chooser->gButtonUnlockAds));
    EXPECT_FALSE(Shown(chooser->gButtonUse));
}

// A watched ad unlocks the cell and puts it to use in one go. Without an ad the store stays as it
// was and the player gets a toast.
TEST_F(CharacterSelectTest, ARewardedAdOpensALockedChoiceAndTakesItIntoUse) {
    struct Case {
        const char* what;
        float fillRate;
        bool unlocked;
        const char* toast;
    } cases[] = {{"watched", 1, true, ""}, {"no ad", 0, false, "No ads or internet avaiable now! Please try later!"}};
    for (const Case& c : cases) {
        StartAds(0.1f, c.fillRate, 1);
        designs.clear();
        // Both cases use the same keys. Without this, "otto" would still be open and in use from
        // the watched ad when the case without one begins.
        engine::Prefs::DeleteKey("OP-UnlockCharacterotto");
        engine::Prefs::DeleteKey("OP-InUseCharacter");
        auto* chooser = MakeChooser("OP-", {{"maestro"}, {"otto"}}, {"maestro"});
        int changes = 0;
        // The listener holds a reference to a local of this round, which is one reason why the
        // chooser is destroyed before the round ends.
        chooser->onCharacterChange.AddListener([&] { ++changes; });
        chooser->Open();
        Step();
        EXPECT_EQ(changes, 0) << c.what;  // opening changes nothing
        chooser->OnCellClick(Cell(chooser, "otto"));
        Step();
        // The choice must wait for the end of the ad, so nothing is read until enough frames have
        // passed for it to load, run and close.
        chooser->OnPreviewUnlockWithAds();
        // The ad runs its second and closes itself.
        Step(150);
        EXPECT_FALSE(engine::AdNetwork::Get().isShowing()) << c.what;
        EXPECT_EQ(engine::Prefs::GetInt("OP-UnlockCharacterotto", 0) == 1, c.unlocked) << c.what;
        EXPECT_EQ(Cell(chooser, "otto")->isInUse, c.unlocked) << c.what;
        // Unlocking and taking into use count as a single change; a listener is not called twice
        // for one ad.
        EXPECT_EQ(changes, c.unlocked ? 1 : 0) << c.what;
        if (c.unlocked) {
            EXPECT_EQ(engine::Prefs::GetString("OP-InUseCharacter"), "otto");
            // One unlock event and no select event: taking the cell into use this way is not
            // reported as a choice of its own, unlike a press on Use.
            EXPECT_EQ(designs, (std::vector<std::string>{"Game:OP-CharacterUnlock:otto"}));
        } else {
            EXPECT_EQ(ToastManager::Instance()->lastToast(), c.toast);
            // A failed ad may leave events about ads, but none that claims an unlock.
            EXPECT_TRUE(testing_support::WithoutAdEvents(designs).empty());
            // The chooser asked, and the manager had nothing to show.
            EXPECT_EQ(std::count(designs.begin(), designs.end(), "Ads:FailedShow:RewardedVideo"), 1);
        }
        // Destroyed at once and not at the end of the frame, so the next round builds its chooser
        // with no other beside it.
        engine::World::DestroyImmediate(chooser->object());
    }
}

// The same unlock button serves both kinds of cell. For one with an eventId it opens the scene of
// that name.
TEST_F(CharacterSelectTest, AnEventChoiceOpensItsEventSceneInsteadOfAnAd) {
    // An empty scene is enough, since the test only waits for its name to become the active one.
    engine::SceneManager::Register("Halloween", [] {});
    auto* chooser = MakeChooser("", {{"nova"}, {"ghost", 0, "Halloween"}}, {"nova"});
    chooser->Open();
    Step();
    chooser->OnCellClick(Cell(chooser, "ghost"));
    Step();
    LogCapture log;
    // With no SceneController around, the press logs an error and stops there; it does not fall
    // back to an ad.
    chooser->OnPreviewUnlockWithAds();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NOT FOUND SceneController in scene"));
    EXPECT_FALSE(engine::AdNetwork::Get().isShowing());

    // The same press on the same selected cell now gets through, so the failed one left the choice
    // intact.
    engine::Object::Create("Scene")->AddComponent<SceneController>();
    chooser->OnPreviewUnlockWithAds();
    EXPECT_TRUE(UntilScene("Halloween"));
}

// Here the cells come from data: each Initialize clears the grid and makes one copy of the
// template for each entry.
TEST_F(CharacterSelectTest, TheChooserFedFromACollectionReplacesItsCellsEachTime) {
    CharacterResourceCollectionController* chooser = nullptr;
    // "stale" stands for a cell left in the grid by the scene; it is not in the collection and has
    // to be gone after Open.
    chooser = MakeChooser<CharacterResourceCollectionController>("", {{"stale"}}, {"a"});
    {
        engine::AwakeBatch batch;
        engine::Object* t = engine::Object::Create("CellTemplate", canvasRoot);
        auto* cell = t->AddComponent<CharacterSelectCell>();
        // The template has a lock but neither a select frame nor an in-use mark, so the cells must
        // get along with those fields empty.
        cell->gLock = engine::Object::Create("Lock", t);
        // The template stays hidden and outside the grid, so it is not taken for a choice. Its
        // copies have to be switched on.
        t->SetActive(false);
        chooser->characterResourceTemplate = cell;
    }
    chooser->collection = std::make_shared<CharacterResourceCollection>();
    for (const char* id : {"a", "b", "c"})
        chooser->collection->characterResources.push_back(CharacterResource::CreateWithSprite(id, nullptr));
    LogCapture log;
    chooser->Open();
    Step();
    EXPECT_TRUE(log.Contains("INIT: CharacterResourceCollection"));
    EXPECT_TRUE(log.Contains("INIT: b"));
    // Looks at active cells alone, so a copy that was left hidden like its template would be
    // missing. The order is that of the grid.
    auto ids = [&] {
        std::vector<std::string> out;
        for (auto* c : chooser->tParentIcon->GetComponentsInChildren<CharacterSelectCell>()) out.push_back(c->characterModel);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(Cell(chooser, "a")->isInUse);
    EXPECT_TRUE(Cell(chooser, "b")->isLock);
    // Each copy is tied back to the chooser that made it, so that a click on it has somewhere to
    // go.
    EXPECT_EQ(Cell(chooser, "b")->BGSelect.get(), chooser);
    // A second run must replace the cells; adding to them would give six.
    chooser->Initialize();
    Step();
    EXPECT_EQ(ids(), (std::vector<std::string>{"a", "b", "c"}));
}

// The list grows by one song per physics step, so the chooser can be closed in the middle. Songs
// that share another's stage, or that are outside the build, get no cell.
TEST_F(CharacterSelectTest, TheStageListHoldsTheDefaultThenEveryChoosableStageOfTheBuildAndCanBeLeftHalfWay) {
    // Five songs for three expected cells beside the default: "w1-b" is dropped by the flag set
    // below and "pack-a" as not part of the build.
    auto songs = Catalogue({{"tutorial", 0, "Maestro"},
                            {"w1-a", 1, "Otto"},
                            {"w1-b", 1, "Otto"},
                            {"w2-a", 2, "Luma"},
                            {"pack-a", 3, "Frost", true, false, "week3", false}});
    // Only "w1-a" gets a face, so the other cells show what happens to the picture when there is
    // none.
    songs->listSong[1]->opCharacterIcon = engine::Sprite::FromTexture(engine::Texture::White(), "otto");
    songs->listSong[2]->isSelectBackground = false;  // the same stage as w1-a
    LevelController* session = MakeSession(songs);
    session->listSong = songs->listSong;

    // Starts with an empty grid; the loader added below makes all the cells, the default included.
    auto* chooser = MakeChooser("MAP-", {}, {"default-map"});
    MapSelectListLoad* stages = nullptr;
    {
        engine::AwakeBatch batch;
        engine::Object* t = engine::Object::Create("StageCell", canvasRoot);
        auto* cell = t->AddComponent<CharacterSelectCell>();
        cell->gLock = engine::Object::Create("Lock", t);
        cell->gInUse = engine::Object::Create("InUse", t);
        engine::RectTransform* icon = engine::RectTransform::Create("Icon", t);
        // Deliberately not square, so the fitting can be seen: a square face at width 50 must
        // bring the height from 20 to 50.
        icon->sizeDelta = {50, 20};
        cell->image = icon->object()->AddComponent<engine::Image>();
        engine::RectTransform::Create(MapSelectListLoad::kWordsChild, t)->object()->AddComponent<engine::Text>();
        t->SetActive(false);
        // The loader sits on the grid, so it stops and goes on as the chooser closes and opens.
        stages = chooser->tParentIcon->AddComponent<MapSelectListLoad>();
        stages->BGSelect = chooser;
        stages->cellTemplate = cell;
    }
    // Inactive cells are counted too, since the list is also read while the chooser is closed.
    auto ids = [&] {
        std::vector<std::string> out;
        for (auto* c : chooser->tParentIcon->GetComponentsInChildren<CharacterSelectCell>(true))
            out.push_back(c->characterModel);
        return out;
    };
    chooser->Open();
    // Read before any frame has passed: the default and the first song are made within Open
    // itself.
    EXPECT_EQ(ids(), (std::vector<std::string>{"default-map", "tutorial"})) << "then a physics step between songs";
    // Closed while it fills, it goes on where it was the next time it shows.
    ASSERT_TRUE(StepUntil([&] { return ids().size() == 3; }, 10));
    // Closed with three of the four cells made. Ten frames must add nothing, and the loader must
    // not call itself done.
    chooser->Close();
    Step(10);
    EXPECT_EQ(ids().size(), 3u);
    EXPECT_FALSE(stages->isDone());
    chooser->Open();
    ASSERT_TRUE(StepUntil([&] { return stages->isDone(); }, 20));
    // The second Open made only the missing cell: no id is there twice and the order is kept.
    EXPECT_EQ(ids(), (std::vector<std::string>{"default-map", "tutorial", "w1-a", "w2-a"}));

    CharacterSelectCell* byDefault = Cell(chooser, "default-map");
    CharacterSelectCell* w1 = Cell(chooser, "w1-a");
    auto words = [](CharacterSelectCell* c) {
        return c->object()->Find(MapSelectListLoad::kWordsChild)->GetComponent<engine::Text>()->text;
    };
    // The parts are the opponent, a line of dashes and the song title. The default has no song, so
    // its text ends after the dashes.
    EXPECT_EQ(words(byDefault), "Default Map\n-----------\n");
    EXPECT_EQ(words(w1), "Otto\n-----------\nw1-a title");
    EXPECT_FALSE(byDefault->image->object()->activeSelf()) << "no face for the default";
    EXPECT_FALSE(Cell(chooser, "tutorial")->image->object()->activeSelf());
    EXPECT_TRUE(w1->image->object()->activeSelf());
    EXPECT_EQ(w1->image->GetSprite()->name, "otto");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(w1->image->object())->sizeDelta.y, 50) << "fitted to its square face";
    EXPECT_TRUE(byDefault->isInUse);
    EXPECT_FALSE(byDefault->isLock);
    EXPECT_TRUE(w1->isLock);
    EXPECT_EQ(chooser->selectedCell(), byDefault);

    // The player may come back to the default, which has no stage to preview.
    engine::Prefs::SetInt("MAP-UnlockCharacterw1-a", 1);
    // Moves to another stage first, so that going back to the default is a real change in the
    // store.
    chooser->OnCellClick(w1);
    Step(2);
    chooser->OnPreviewUse();
    EXPECT_EQ(engine::Prefs::GetString("MAP-InUseCharacter"), "w1-a");
    chooser->OnCellClick(byDefault);
    Step(2);
    EXPECT_EQ(chooser->selectedCell(), byDefault);
    // Its preview cannot be loaded, yet the cell is selected and may be used: a missing stage must
    // not block the choice.
    EXPECT_TRUE(Shown(chooser->gButtonUse));
    chooser->OnPreviewUse();
    // Going back stores the default's id; unlike Reset, it does not remove the key.
    EXPECT_EQ(engine::Prefs::GetString("MAP-InUseCharacter"), "default-map");
    EXPECT_TRUE(byDefault->isInUse);
}

// Covers the three kinds of stepper: one that stops at its ends, one that goes round, and one
// without options.
TEST_F(CharacterSelectTest, TheOptionStepperStepsWithinItsOptions) {
    // The options and buttons are added after the component, and it wakes as the batch ends on
    // return, so its first state already takes them into account.
    auto make = [this](bool loop, int count) {
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("Stepper", canvasRoot);
        auto* ui = o->AddComponent<CustomSelectOptionUI>();
        ui->isCircleLoop = loop;
        for (int i = 0; i < count; ++i) ui->optionObjs.emplace_back(engine::Object::Create("Option" + std::to_string(i), o));
        ui->btnNext = engine::Object::Create("Next", o)->AddComponent<engine::Button>();
        ui->btnPrevious = engine::Object::Create("Previous", o)->AddComponent<engine::Button>();
        return ui;
    };
    CustomSelectOptionUI* clamped = make(false, 3);
    EXPECT_EQ(clamped->GetCurrentSelection(), 0);
    // Without the loop a button that leads nowhere is hidden: Previous at the first option, Next
    // at the last.
    EXPECT_FALSE(clamped->btnPrevious->object()->activeSelf());
    // For three options the range is 0 to 2, so -1 and 3 are ignored and not clamped to an end; 0
    // is valid and changes nothing.
    for (int bad : {-1, 3, 0}) {
        clamped->SetCurrentSelection(bad);
        EXPECT_EQ(clamped->GetCurrentSelection(), 0) << bad;
    }
    std::vector<int> heard;
    clamped->onNextAction = [&](int i) { heard.push_back(i); };
    clamped->btnNext->Press();
    clamped->btnNext->Press();
    // The presses went from 0 to 1 and then to 2. This step has nowhere to go, and the listener is
    // not told, so two entries are heard and not three.
    clamped->Next();  // at the end: nothing
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_FALSE(clamped->btnNext->object()->activeSelf());
    // The option chosen is on and the one left behind is off.
    EXPECT_TRUE(clamped->optionObjs[2]->activeSelf());
    EXPECT_FALSE(clamped->optionObjs[0]->activeSelf());

    CustomSelectOptionUI* loop = make(true, 3);
    std::vector<int> back;
    loop->onPreviousAction = [&](int i) { back.push_back(i); };
    loop->Previous();
    loop->Previous();
    // From 0 the first step back wraps round to 2, and the second goes to 1. The listener gets the
    // index after the step.
    EXPECT_EQ(back, (std::vector<int>{2, 1}));
    loop->SetCurrentSelection(2);
    // Forward from the last of three, 2 goes round to 0.
    loop->Next();
    EXPECT_EQ(loop->GetCurrentSelection(), 0);

    // With no options there is no index to stand on, so the selection is -1. The steps must stop
    // before any wrapping, as a remainder by a count of 0 is undefined.
    CustomSelectOptionUI* empty = make(true, 0);
    empty->Next();
    empty->Previous();
    EXPECT_EQ(empty->GetCurrentSelection(), -1);
}

// Hide and Show act on the group's own object and its first list together, and on the second list
// the other way round.
TEST_F(CharacterSelectTest, TheShowHideGroupTurnsItsTwoListsOppositeWays) {
    engine::AwakeBatch batch;
    engine::Object* o = engine::Object::Create("Group", canvasRoot);
    auto* group = o->AddComponent<ObjectDisplayController>();
    // Neither object is a child of the group, so their state can come only from the lists.
    engine::Object* with = engine::Object::Create("With");
    engine::Object* against = engine::Object::Create("Against");
    group->listObjectsEnable.emplace_back(with);
    group->listObjectsDisable.emplace_back(against);
    // Hide comes first because new objects start active: the group and "With" must really be
    // switched off, and Show then has to reverse all three.
    group->Hide();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FALSE(with->activeSelf());
    EXPECT_TRUE(against->activeSelf());
    group->Show();
    EXPECT_TRUE(o->activeSelf());
    EXPECT_TRUE(with->activeSelf());
    EXPECT_FALSE(against->activeSelf());
}
