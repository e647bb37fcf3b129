/*
 * Pins down the results of the CommonExtensions helpers, edge cases included. The first tests
 * cover text, comparison, JSON and time formatting and run without a scene; those on
 * CommonExtensionsSceneTest build objects and check scaling, colour, parenting, destruction and
 * click listeners. Helpers that destroy at the end of the frame are followed by a Step before the
 * result is read, while the immediate one is checked straight away. The small types in
 * extensions_test give the helpers something to describe, serialise or search for.
 */
#include "foundation/common_extensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/filter_text_colors.h"
#include "tests/support/engine_fixture.h"

using engine::Object;
using engine::Vec3;
using engine::World;

namespace extensions_test {

enum class Mode { FreePlay, Story, Unnamed };
// Has to stay in the same namespace as Mode. The header is included before this declaration, so
// argument-dependent lookup is what lets GetDescription reach it. Unnamed and values outside the
// enumeration share the empty text.
std::string_view DescriptionOf(Mode m) {
    switch (m) {
        case Mode::FreePlay: return "Free Play";
        case Mode::Story: return "Story";
        default: return "";
    }
}
enum class Plain { A };  // its owner gives no descriptions

// A marker with no behaviour; the destroy tests use its type to choose which objects go.
struct Cell : engine::Component {};

// The JSON text expected below follows the order of these fields, and an empty note is written as
// an empty string, not left out.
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
    // The last two digits are looked at before the last one: 112 ends in 12 and takes th, while
    // 1002 ends in 02 and takes nd. Hence 11, 12, 13 and 111 are here beside 21, 22, 23 and 101.
    const Case cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},    {9, "9th"},
                          {10, "10th"},   {11, "11th"},   {12, "12th"},   {13, "13th"},  {21, "21st"},
                          {22, "22nd"},   {23, "23rd"},   {101, "101st"}, {111, "111th"}, {112, "112th"},
                          {1002, "1002nd"}};
    for (const Case& c : cases) EXPECT_EQ(CommonExtensions::ToOrdinal(c.n), c.text) << c.n;
}

TEST(CommonExtensionsTest, ANumberBelowOneIsNoOrderAndSaysSo) {
    for (int n : {0, -3}) {
        // A new capture for each number, so each has to log its own message. The text returned is
        // then the bare number, 0 or -3, with no ending.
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
    // A value that names no mode is compared as EQUALS: 5 against 5 holds, 6 against 5 does not.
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
        // Runs the same table through floats. A quarter is exact in binary, so adding it to both
        // sides keeps equal pairs equal and the order of the others unchanged.
        EXPECT_EQ(CommonExtensions::Compare(c.mode, c.value + 0.25f, c.threshold + 0.25f), c.holds);
    }
    // Floats compare exactly.
    EXPECT_FALSE(CommonExtensions::Compare(CompareMode::EQUALS, 0.1f + 0.2f, 0.3000001f));
    // There is no tolerance, so a lead of 0.01 is enough to count as more.
    EXPECT_TRUE(CommonExtensions::Compare(CompareMode::MORE_THAN, 90.01f, 90.0f));
}

TEST(CommonExtensionsTest, SymbolTextBareOrWrappedInItsColour) {
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::LESS_THAN, ""), "<");
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::MORE_THAN), ">");
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::EQUALS), "=");
    // An unknown mode shows the equals sign, in step with how Compare treats it.
    EXPECT_EQ(CommonExtensions::ToSymbolText(static_cast<CompareMode>(9)), "=");
    // The symbol goes between the tags unescaped, which is why two closing brackets stand side by
    // side in the expected text.
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::MORE_THAN, FilterTextColors::Red),
              "<color=#FF0000>></color>");
    EXPECT_EQ(CommonExtensions::ToSymbolText(CompareMode::LESS_THAN, FilterTextColors::Green),
              "<color=#00FF00><</color>");
}

TEST(CommonExtensionsTest, DescriptionsComeFromTheEnumerationsOwner) {
    EXPECT_EQ(CommonExtensions::GetDescription(Mode::FreePlay), "Free Play");
    EXPECT_EQ(CommonExtensions::GetDescription(Mode::Unnamed), "");
    EXPECT_EQ(CommonExtensions::GetDescription(static_cast<Mode>(40)), "");
    // Plain has no DescriptionOf, yet the call must still compile and give an empty text.
    EXPECT_EQ(CommonExtensions::GetDescription(Plain::A), "");
}

TEST(CommonExtensionsTest, DateTextIsMonthDayYearAndTwentyFourHourTime) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so tm_mon 2 has to come out as 03 and
    // tm_mon 11 as 12.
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
    // A negative value lets mktime work out daylight saving itself. Since mktime and the text both
    // use local time, the result does not depend on the machine's time zone.
    local.tm_isdst = -1;
    EXPECT_EQ(CommonExtensions::ToDateText(std::chrono::system_clock::from_time_t(std::mktime(&local))),
              "07/09/2023 23:59");
}

TEST(CommonExtensionsTest, RecordsBecomeCompactJsonInFieldOrder) {
    Record r;
    EXPECT_EQ(CommonExtensions::ToJson(r), R"({"bannerId":"b-1","count":2,"note":""})");
    // Letters outside ASCII stay as they are, while the quotes and the line break are escaped. In
    // the raw string below, the break is a backslash and an n.
    r.note = "Người \"Ấy\"\n";
    EXPECT_EQ(CommonExtensions::ToJson(r), R"({"bannerId":"b-1","count":2,"note":"Người \"Ấy\"\n"})");
    r.note = "cut \xE1\xBA";  // not UTF-8: replaced, not a failure
    // The two bytes left of a three-byte character become a single replacement character.
    EXPECT_EQ(CommonExtensions::ToJson(r), "{\"bannerId\":\"b-1\",\"count\":2,\"note\":\"cut \xEF\xBF\xBD\"}");
}

TEST(CommonExtensionsTest, TimeTextIsHoursMinutesSecondsWithTheDaysInFront) {
    using std::chrono::seconds;
    struct Case {
        long long span;
        const char* text;
    };
    // The day part appears from 86400 seconds on, is padded to two digits and grows when needed,
    // as in 123d. Negative spans are clamped to zero. The largest span checks that days are
    // counted in 64 bits: 106751991167300 days leave 55807 seconds, which is 15:30:07.
    const Case cases[] = {
        {0, "00:00:00"},
        {5, "00:00:05"},
        {65, "00:01:05"},
        {3600 * 23 + 60 * 59 + 59, "23:59:59"},
        {86400, "01d - 00:00:00"},
        {86400 * 3 + 4, "03d - 00:00:04"},
        {86400 * 123 + 3600 * 5 + 60 * 6 + 7, "123d - 05:06:07"},
        {-5, "00:00:00"},  // already over
        {-86400 * 4, "00:00:00"},
        {std::numeric_limits<long long>::max(), "106751991167300d - 15:30:07"},
        {std::numeric_limits<long long>::min(), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonExtensions::ToTimeText(seconds(c.span)), c.text) << c.span;
    // The cast cuts 61999 milliseconds down to 61 seconds before the helper sees them, so nothing
    // rounds up to 62.
    EXPECT_EQ(CommonExtensions::ToTimeText(std::chrono::duration_cast<seconds>(std::chrono::milliseconds(61999))),
              "00:01:01");
}

// Adds nothing to the fixture but a name: gtest does not allow TEST and TEST_F to share one suite
// name.
class CommonExtensionsSceneTest : public testing_support::EngineTest {};

TEST_F(CommonExtensionsSceneTest, FitSpriteScaleFitsTheSpriteEvenlyInsideTheBox) {
    // Sprites at 100 pixels a unit: 64 x 32 pixels is 0.64 x 0.32 units.
    struct Case {
        engine::Vec2 pixels;
        float width, height, factor;
        float scale;
    };
    // The scale is the smaller of the two ratios. In the first case 1.28 / 0.64 is 2 and 1.28 /
    // 0.32 is 4, so 2 is used and the sprite stays inside the box on both sides.
    const Case cases[] = {
        {{64, 32}, 1.28f, 1.28f, 1, 2},     // the width decides
        {{32, 64}, 1.28f, 1.28f, 1, 2},     // the height decides
        {{64, 32}, 6.4f, 0.32f, 1, 1},
        {{64, 32}, 1.28f, 1.28f, 7, 2},     // the factor changes nothing
        {{64, 32}, 1.28f, 1.28f, 0, 2},
        {{0, 32}, 100, 0.64f, 1, 2},        // a side of zero: the other decides
    };
    for (const Case& c : cases) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->rect = {0, 0, c.pixels.x, c.pixels.y};
        auto* r = Object::Create("sprite")->AddComponent<engine::SpriteRenderer>(sprite);
        // Starting from 5 shows that the helper replaces the old scale instead of multiplying it,
        // and that z goes back to 1.
        r->transform().SetLocalScale({5, 5, 5});
        EXPECT_FLOAT_EQ(CommonExtensions::FitSpriteScale(r, c.width, c.height, c.factor), c.scale);
        EXPECT_EQ(r->transform().localScale(), (Vec3{c.scale, c.scale, 1}));
    }

    // Nothing to fit: the scale stays.
    auto* bare = Object::Create("bare")->AddComponent<engine::SpriteRenderer>();
    // The 3 is there to be recognised afterwards: each refusal below returns 0 and must leave this
    // scale alone.
    bare->transform().SetLocalScale({3, 3, 3});
    EXPECT_EQ(CommonExtensions::FitSpriteScale(bare, 1, 1, 1), 0);
    // With both sides zero there is no ratio to take, so the helper must stop before dividing.
    bare->SetSprite(std::make_shared<engine::Sprite>());  // 0 x 0
    EXPECT_EQ(CommonExtensions::FitSpriteScale(bare, 1, 1, 1), 0);
    EXPECT_EQ(bare->transform().localScale(), (Vec3{3, 3, 3}));
    EXPECT_EQ(CommonExtensions::FitSpriteScale(nullptr, 1, 1, 1), 0);
}

TEST_F(CommonExtensionsSceneTest, ImagesAndSpritesTakeTheirAlphaAndMaskChoice) {
    auto* image = Object::Create("image")->AddComponent<engine::Image>();
    // Each channel has its own value, so a change to anything but alpha would show.
    image->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    CommonExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color, engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    CommonExtensions::SetAlpha(nullptr, 0.5f);

    auto* sprite = Object::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->maskInteraction, engine::SpriteMaskInteraction::None);
    CommonExtensions::ShowInsideMask(sprite);
    EXPECT_EQ(sprite->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    CommonExtensions::ShowInsideMask(nullptr);
}

TEST_F(CommonExtensionsSceneTest, DestroyComponentImmediateTakesTheFirstOneAtOnce) {
    struct Counted : engine::Component {
        int* destroyed;
        explicit Counted(int* d) : destroyed(d) {}
        void OnDestroy() override { ++*destroyed; }
    };
    int destroyed = 0;
    Object* o = Object::Create("holder");
    Counted* first = o->AddComponent<Counted>(&destroyed);
    Counted* second = o->AddComponent<Counted>(&destroyed);
    Step();  // awake, so it hears its end
    CommonExtensions::DestroyComponentImmediate<Counted>(o);
    EXPECT_EQ(destroyed, 1);  // this frame, not at its end
    ASSERT_EQ(o->GetComponents<Counted>().size(), 1u);
    // Of two components of one type, the one added first is taken and the later one stays.
    EXPECT_EQ(o->GetComponent<Counted>(), second);
    (void)first;
    CommonExtensions::DestroyComponentImmediate<Cell>(o);  // none there: nothing happens
    CommonExtensions::DestroyComponentImmediate<Counted>(nullptr);
    EXPECT_EQ(o->GetComponents<Counted>().size(), 1u);
}

TEST_F(CommonExtensionsSceneTest, SetParentUnitScaleKeepsTheWorldPlaceAndResetsTheScale) {
    Object* parent = Object::Create("list");
    parent->transform().SetLocalPosition({5, 5, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    Object* child = Object::Create("cell");
    child->transform().SetLocalPosition({7, 1, 0});
    child->transform().SetLocalScale({0.3f, 0.3f, 0.3f});

    // The local position has to be worked out from the parent's offset and scale. The local scale
    // is then set to one, so under this parent the child is drawn at twice its unit size.
    CommonExtensions::SetParentUnitScale(child, parent);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->transform().localScale(), Vec3::One());
    EXPECT_NEAR(child->transform().localPosition().x, 1, 1e-5);  // (7 - 5) / 2
    // The same sum for y: (1 - 5) / 2.
    EXPECT_NEAR(child->transform().localPosition().y, -2, 1e-5);
}

TEST_F(CommonExtensionsSceneTest, DestroyChildrenTakesEveryDirectChildAtTheEndOfTheFrame) {
    Object* list = Object::Create("list");
    for (int i = 0; i < 3; ++i) Object::Create("cell", list);
    // A grandchild, which goes with its parent; childCount covers direct children, so it still
    // reads 3 below.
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
    // The search goes below the direct children: deep is destroyed, while group, which carries no
    // Cell itself, stays.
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
    // The three left are label, group and hidden.
    EXPECT_EQ(list->childCount(), 3);
    (void)label;

    // The object itself goes too when it carries one.
    list->AddComponent<Cell>();
    CommonExtensions::DestroyObjectsWith<Cell>(list);
    Step();
    // Looked up by name because the list pointer is no longer valid once the object is destroyed.
    EXPECT_EQ(World::FindObject("list"), nullptr);
}

TEST_F(CommonExtensionsSceneTest, ClearClickListenersSilencesSceneWiringAndDropsRunTimeListeners) {
    Object* o = Object::Create("btnTwoPlayer");
    auto* button = o->AddComponent<engine::Button>();
    std::vector<std::string> calls;
    // The two kinds of listener are treated differently: those wired in the scene are switched off
    // but still counted, those added at run time are removed.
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
    // Clearing does not close the button for good: a listener added afterwards fires, while the
    // scene ones stay silent.
    button->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"locked"});
}
