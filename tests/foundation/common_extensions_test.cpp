#include "foundation/common_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "foundation/filter_text_colors.h"
#include "tests/support/engine_fixture.h"

using engine::Object;
using engine::Vec3;
using engine::World;

namespace extensions_test {

enum class Mode { FreePlay, Story, Unnamed };
std::string_view DescriptionOf(Mode m) {
    switch (m) {
        case Mode::FreePlay: return "Free Play";
        case Mode::Story: return "Story";
        default: return "";
    }
}
enum class Plain { A };  // its owner gives no descriptions

struct Cell : engine::Component {};

struct Record : IJsonRecord {
    std::string bannerId = "b-1";
    int count = 2;
    std::string note;
    engine::Json ToJsonObject() const override {
        engine::Json j;
        j["bannerId"] = bannerId;
        j["count"] = count;
        j["note"] = note;
        return j;
    }
};

}  // namespace extensions_test

using namespace extensions_test;

TEST(CommonExtensionsTest, OrdinalsTakeTheirEnglishEndings) {
    struct Case {
        int n;
        const char* text;
    };
    const Case cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},    {9, "9th"},
                          {10, "10th"},   {11, "11th"},   {12, "12th"},   {13, "13th"},  {21, "21st"},
                          {22, "22nd"},   {23, "23rd"},   {101, "101st"}, {111, "111th"}, {112, "112th"},
                          {1002, "1002nd"}};
    for (const Case& c : cases) EXPECT_EQ(CommonExtensions::ToOrdinal(c.n), c.text) << c.n;
}

TEST(CommonExtensionsTest, ANumberBelowOneIsNoOrderAndSaysSo) {
    for (int n : {0, -3}) {
        engine::LogCapture log;
        EXPECT_EQ(CommonExtensions::ToOrdinal(n), std::to_string(n));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "number " + std::to_string(n) + " is invalid order"));
    }
}

TEST(CommonExtensionsTest, CompareByMode) {
    struct Case {
        CompareMode mode;
        int value, threshold;
        bool holds;
    };
    const auto outside = static_cast<CompareMode>(7);
    const Case cases[] = {
        {CompareMode::MORE_THAN, 5, 5, false}, {CompareMode::MORE_THAN, 6, 5, true},
        {CompareMode::LESS_THAN, 5, 5, false}, {CompareMode::LESS_THAN, 4, 5, true},
        {CompareMode::EQUALS, 5, 5, true},     {CompareMode::EQUALS, 4, 5, false},
        {outside, 5, 5, true},                 {outside, 6, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonExtensions::Compare(c.mode, c.value, c.threshold), c.holds)
            << static_cast<int>(c.mode) << " " << c.value << " " << c.threshold;
        EXPECT_EQ(CommonExtensions::Compare(c.mode, c.value + 0.25f, c.threshold + 0.25f), c.holds);
    }
    // Floats compare exactly.
    EXPECT_FALSE(CommonExtensions::Compare(CompareMode::EQUALS, 0.1f + 0.2f, 0.3000001f));
    EXPECT_TRUE(CommonExtensions::Compare(CompareMode::MORE_THAN, 90.01f, 90.0f));
}

TEST(CommonExtensionsTest, SymbolTextBareOrWrappedInItsColour) {
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::LESS_THAN, ""), "<");
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::MORE_THAN), ">");
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::EQUALS), "=");
    EXPECT_EQ(CommonExtensions::ToSymbolText(static_cast<CompareMode>(9)), "=");
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::MORE_THAN, FilterTextColors::Red),
              "<color=#FF0000>></color>");
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::LESS_THAN, FilterTextColors::Green),
              "<color=#00FF00><</color>");
}

TEST(CommonExtensionsTest, DescriptionsComeFromTheEnumerationsOwner) {
    EXPECT_EQ(CommonExtensions::GetDescription(Mode::FreePlay), "Free Play");
    EXPECT_EQ(CommonExtensions::GetDescription(Mode::Unnamed), "");
    EXPECT_EQ(CommonExtensions::GetDescription(static_cast<Mode>(40)), "");
    EXPECT_EQ(CommonExtensions::GetDescription(Plain::A), "");
}

TEST(CommonExtensionsTest, DateTextIsMonthDayYearAndTwentyFourHourTime) {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    EXPECT_EQ(CommonExtensions::ToDateText(t), "03/05/2024 14:07");
    t.tm_hour = 0;
    t.tm_min = 0;
    t.tm_mon = 11;
    t.tm_mday = 31;
    EXPECT_EQ(CommonExtensions::ToDateText(t), "12/31/2024 00:00");

    // A moment reads in local time.
    std::tm local{};
    local.tm_year = 2023 - 1900;
    local.tm_mon = 6;
    local.tm_mday = 9;
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_isdst = -1;
    EXPECT_EQ(CommonExtensions::ToDateText(std::chrono::system_clock::from_time_t(std::mktime(&local))),
              "07/09/2023 23:59");
}

TEST(CommonExtensionsTest, RecordsBecomeCompactJsonInFieldOrder) {
    Record r;
    EXPECT_EQ(CommonExtensions::ToJson(r), R"({"bannerId":"b-1","count":2,"note":""})");
    r.note = "Người \"Ấy\"\n";
    EXPECT_EQ(CommonExtensions::ToJson(r), R"({"bannerId":"b-1","count":2,"note":"Người \"Ấy\"\n"})");
    r.note = "cut \xE1\xBA";  // not UTF-8: replaced, not a failure
    EXPECT_EQ(CommonExtensions::ToJson(r), "{\"bannerId\":\"b-1\",\"count\":2,\"note\":\"cut \xEF\xBF\xBD\"}");
}

class CommonExtensionsSceneTest : public testing_support::EngineTest {};

TEST_F(CommonExtensionsSceneTest, SetParentUnitScaleKeepsTheWorldPlaceAndResetsTheScale) {
    Object* parent = Object::Create("list");
    parent->transform().SetLocalPosition({5, 5, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    Object* child = Object::Create("cell");
    child->transform().SetLocalPosition({7, 1, 0});
    child->transform().SetLocalScale({0.3f, 0.3f, 0.3f});

    CommonExtensions::SetParentUnitScale(child, parent);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->transform().localScale(), Vec3::One());
    EXPECT_NEAR(child->transform().localPosition().x, 1, 1e-5);  // (7 - 5) / 2
    EXPECT_NEAR(child->transform().localPosition().y, -2, 1e-5);
}

TEST_F(CommonExtensionsSceneTest, DestroyChildrenTakesEveryDirectChildAtTheEndOfTheFrame) {
    Object* list = Object::Create("list");
    for (int i = 0; i < 3; ++i) Object::Create("cell", list);
    Object::Create("inner", list->GetChild(0));
    CommonExtensions::DestroyChildren(list);
    EXPECT_EQ(list->childCount(), 3);  // still there this frame
    Step();
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_NE(World::FindObject("list"), nullptr);
}

TEST_F(CommonExtensionsSceneTest, DestroyObjectsWithTakesTheCarriersAndKeepsTheRest) {
    Object* list = Object::Create("list");
    Object* a = Object::Create("a", list);
    a->AddComponent<Cell>();
    Object* label = Object::Create("label", list);  // no Cell: stays
    Object* group = Object::Create("group", list);
    Object::Create("deep", group)->AddComponent<Cell>();
    Object* hidden = Object::Create("hidden", list);
    hidden->AddComponent<Cell>();
    hidden->SetActive(false);  // not active: stays

    CommonExtensions::DestroyObjectsWith<Cell>(list);
    Step();
    EXPECT_EQ(World::FindObject("a"), nullptr);
    EXPECT_EQ(World::FindObject("deep"), nullptr);
    EXPECT_NE(World::FindObject("label"), nullptr);
    EXPECT_NE(World::FindObject("group"), nullptr);
    EXPECT_NE(World::FindObject("list"), nullptr);
    EXPECT_EQ(list->childCount(), 3);
    (void)label;

    // The object itself goes too when it carries one.
    list->AddComponent<Cell>();
    CommonExtensions::DestroyObjectsWith<Cell>(list);
    Step();
    EXPECT_EQ(World::FindObject("list"), nullptr);
}

TEST_F(CommonExtensionsSceneTest, ClearClickListenersSilencesSceneWiringAndDropsRunTimeListeners) {
    Object* o = Object::Create("btnTwoPlayer");
    auto* button = o->AddComponent<engine::Button>();
    std::vector<std::string> calls;
    button->onClick.AddSceneListener([&] { calls.push_back("scene 1"); });
    button->onClick.AddSceneListener([&] { calls.push_back("scene 2"); });
    button->onClick.AddListener([&] { calls.push_back("run-time"); });

    CommonExtensions::ClearClickListeners(button);
    button->Press();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button->onClick.sceneListenerCount(), 2);  // switched off, not removed
    EXPECT_EQ(button->onClick.runtimeListenerCount(), 0);

    // The lock's own click is the only one left.
    button->onClick.AddListener([&] { calls.push_back("locked"); });
    button->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"locked"});
}
