// Tabs of a group: one active at a time, its objects and its label colour.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "tests/support/engine_fixture.h"
#include "ui/kit/tab_controller.h"
#include "ui/kit/tab_header.h"

class TabHeaderTest : public testing_support::EngineTest {
protected:
    // Raw pointers to one tab's parts, kept so a test can check what setActive did to them.
    struct Tab {
        TabHeader* header;
        engine::Object* activeLook;
        engine::Object* inactiveLook;
        engine::Text* label;
    };
    // Three tabs under one controller, set up as a scene would.
    void MakeGroup() {
        // Covers the whole group, so the three tabs have their looks and labels assigned before
        // the batch closes.
        engine::AwakeBatch batch;
        engine::Object* bar = engine::Object::Create("TabBar");
        bar->AddComponent<TabController>();
        for (int i = 0; i < 3; ++i) {
            engine::Object* o = engine::Object::Create("Tab" + std::to_string(i), bar);
            // Braced initialisers run left to right, so the header is added first, then the
            // children "On", "Off" and "Label" are made under the same object.
            Tab t{o->AddComponent<TabHeader>(), engine::Object::Create("On", o), engine::Object::Create("Off", o),
                  engine::Object::Create("Label", o)->AddComponent<engine::Text>()};
            t.header->listObjActive.emplace_back(t.activeLook);
            t.header->objInActive = t.inactiveLook;
            t.header->text = t.label;
            tabs.push_back(t);
        }
    }
    std::vector<Tab> tabs;
};

TEST_F(TabHeaderTest, ActivatingATabTurnsTheOthersOff) {
    MakeGroup();
    Step();  // the controller finds its tabs, each tab its controller
    // The picks move forward, then back, and end with 0 twice: activating the tab that is already
    // active must leave it on and the others off.
    for (int pick : {1, 2, 0, 0}) {
        tabs[pick].header->setActive(true);
        for (int i = 0; i < 3; ++i) {
            const bool on = i == pick;
            EXPECT_EQ(tabs[i].header->active, on) << pick << " " << i;
            EXPECT_EQ(tabs[i].activeLook->activeSelf(), on);
            EXPECT_EQ(tabs[i].inactiveLook->activeSelf(), !on);
            EXPECT_EQ(tabs[i].label->color, on ? GameConstants::MAIN_COLOR : engine::Color::White());
        }
    }
    // Turning off the active tab leaves the group with none active; no neighbour takes over.
    tabs[0].header->setActive(false);
    for (const Tab& t : tabs) EXPECT_FALSE(t.header->active);
}

// There is no controller above this tab, and objInActive and text stay unset, so setActive has to
// work with only the active list filled.
TEST_F(TabHeaderTest, ATabWithoutAGroupOnlyChangesItself) {
    engine::Object* o = engine::Object::Create("Favourite");
    auto* header = o->AddComponent<TabHeader>();
    engine::Object* star = engine::Object::Create("Star", o);
    header->listObjActive.emplace_back(star);
    // Gives the header the same first step as in a group, this time with no controller to find.
    Step();
    header->setActive(true);
    EXPECT_TRUE(star->activeSelf());
    header->setActive(false);
    EXPECT_FALSE(star->activeSelf());
}
