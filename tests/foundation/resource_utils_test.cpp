/*
 * Checks four groups of helpers: reading dates, building and caching templates by path, resetting
 * and searching objects, and running actions that may be empty or delayed. The date tests need no
 * engine; the others run in a fixture that steps the world and empties the template cache
 * afterwards. GetTemplate reads the cache but does not fill it, PreloadTemplate fills it, and
 * InstantiateTemplate makes an active copy of what GetTemplate would return.
 */
#include "foundation/resource_utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "play/skin/note_theme_data.h"
#include "tests/support/engine_fixture.h"

using namespace std::chrono;
using engine::Object;
using engine::Vec3;

namespace {

// Starts from midnight of a local day and adds the time as plain durations, so no time zone or
// clock change enters the result.
ResourceUtils::Date At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return ResourceUtils::Date{local_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s};
}

// An empty component, used as something to search for and as the owner that tasks are started on.
struct Host : engine::Component {};

class ResourceUtilsTest : public testing_support::EngineTest {
protected:
    // The cache is static, so without this one test's templates would be found by the next.
    void TearDown() override {
        ResourceUtils::templateCache.clear();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST(ResourceUtilsDateTest, DatesReadInTheGamesOwnAndInIsoForm) {
    struct Case {
        const char* text;
        std::optional<ResourceUtils::Date> date;
    };
    // Slashes mean month/day/year and dashes year-month-day. The time is optional, as are its
    // seconds, and blanks around the text are dropped. A T before the time goes only with dashes.
    // The whole text must be used up and the day must exist: February 29 passes in 2024 but not in
    // 2023.
    const Case cases[] = {
        {"03/05/2024 14:07", At(2024, 3, 5, 14, 7)},
        {"3/5/2024 4:07:09", At(2024, 3, 5, 4, 7, 9)},
        {"12/31/1999", At(1999, 12, 31)},
        {"2024-03-05", At(2024, 3, 5)},
        {"2024-03-05T23:59:59", At(2024, 3, 5, 23, 59, 59)},
        {"  2024-03-05 08:00  ", At(2024, 3, 5, 8)},
        {"02/29/2024 00:00", At(2024, 2, 29)},
        {"01/01/0001", ResourceUtils::minDate},
        // Not dates.
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"13/45/2024 99:99", std::nullopt},
        {"02/29/2023", std::nullopt},
        {"04/31/2024", std::nullopt},
        {"03/05/2024 24:00", std::nullopt},
        {"03/05/2024 14:60", std::nullopt},
        {"03/05/2024 14:07 and more", std::nullopt},
        {"03/05/24", std::nullopt},
        {"2024/03/05", std::nullopt},
        {"2024-03-05T14:07:00Z", std::nullopt},  // a time zone
        {"03/05/2024T14:07", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"99999999999999999999/1/2024", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceUtils::TryParseDate(c.text), c.date) << c.text;
        // Opened after TryParseDate, so the log check below covers ParseDate alone.
        engine::LogCapture log;
        // ParseDate returns minDate on failure, the same value that 01/01/0001 gives; only the
        // logged error tells the two apart.
        EXPECT_EQ(ResourceUtils::ParseDate(c.text), c.date.value_or(ResourceUtils::minDate)) << c.text;
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, std::string("Can't convert to DateTime from string: ") + c.text),
                  !c.date.has_value())
            << c.text;
    }
}

TEST(ResourceUtilsDateTest, DaySecondsCountToTheMidnightThatStartsTheDay) {
    struct Case {
        ResourceUtils::Date date;
        int64_t seconds;
    };
    // The time of day is rounded down, not towards zero. Noon on 1969-12-31 is -43200 seconds,
    // which truncation would turn into day 0 instead of -86400. For 2024-03-05 the result is 19787
    // days * 86400 = 1709596800.
    const Case cases[] = {
        {ResourceUtils::epoch, 0},
        {At(1970, 1, 1, 23, 59, 59), 0},
        {At(1970, 1, 2, 0, 0, 1), 86400},
        {At(2024, 3, 5, 14, 7), 1709596800},
        {At(1969, 12, 31, 12), -86400},  // before the epoch: the day's own midnight, earlier still
        {ResourceUtils::minDate, -62135596800},
    };
    for (const Case& c : cases) EXPECT_EQ(ResourceUtils::DaySeconds(c.date), c.seconds);
}

TEST_F(ResourceUtilsTest, TemplatesAreBuiltByPathAndKeptOnlyWhenPreloaded) {
    const std::string path = std::string(NoteThemeData::kFolder) + "default-note";
    Object* first = ResourceUtils::GetTemplate(path);
    ASSERT_NE(first, nullptr);
    // Templates are kept inactive, so one that sits in the world does not act there itself.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NE(first->GetComponent<NoteThemeData>(), nullptr);
    Object* second = ResourceUtils::GetTemplate(path);
    EXPECT_NE(second, first);  // not cached: built again
    EXPECT_TRUE(ResourceUtils::templateCache.empty());

    ResourceUtils::PreloadTemplate(path);
    Object* cached = ResourceUtils::GetTemplate(path);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(ResourceUtils::GetTemplate(path), cached);
    // A cached template has to outlive scene changes, or the cache would point to an object that
    // went with its scene.
    EXPECT_TRUE(cached->survivesSceneLoad());
    ResourceUtils::PreloadTemplate(path);  // already a key: nothing new
    EXPECT_EQ(ResourceUtils::GetTemplate(path), cached);

    // One destroyed since is built again.
    engine::World::DestroyImmediate(cached);
    Object* rebuilt = ResourceUtils::GetTemplate(path);
    ASSERT_NE(rebuilt, nullptr);
    // The dead entry must be removed here: PreloadTemplate leaves an existing key alone, so a
    // stale key would stop the next preload from storing a new template.
    EXPECT_FALSE(ResourceUtils::templateCache.contains(path));
    ResourceUtils::PreloadTemplate(path);
    EXPECT_NE(ResourceUtils::GetTemplate(path), nullptr);
    EXPECT_EQ(ResourceUtils::GetTemplate(path), ResourceUtils::GetTemplate(path));
}

TEST_F(ResourceUtilsTest, APathThatHoldsNoTemplateGivesNoneAndPreloadingKeepsThatToo) {
    // Covers an unknown name, a path with a parent step, a wrong folder, a bare name and an empty
    // path. Each gives null, from the lookup and from the instantiation.
    for (const char* path : {"notes/no-such-skin", "notes/../secret", "sprites/default-note", "default-note", ""}) {
        EXPECT_EQ(ResourceUtils::GetTemplate(path), nullptr) << path;
        EXPECT_EQ(ResourceUtils::InstantiateTemplate(path, {1, 2, 3}), nullptr) << path;
    }
    ResourceUtils::PreloadTemplate("notes/no-such-skin");
    // A failed preload still stores its key, with no template behind it.
    ASSERT_TRUE(ResourceUtils::templateCache.contains("notes/no-such-skin"));
    // Capturing starts after the preload, so whatever that logged does not count.
    engine::LogCapture log;
    EXPECT_EQ(ResourceUtils::GetTemplate("notes/no-such-skin"), nullptr);
    EXPECT_TRUE(log.Entries().empty());  // the cached absence: no new attempt
}

TEST_F(ResourceUtilsTest, AnInstantiatedTemplateIsAnActiveCopyAtTheGivenPlace) {
    const std::string path = "notes/default-note";
    ResourceUtils::PreloadTemplate(path);
    Object* copy = ResourceUtils::InstantiateTemplate(path, {1, 2, 3}, {0, 0, 90});
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, ResourceUtils::GetTemplate(path));
    // The template is inactive, so the copy has to be switched on separately; the last check makes
    // sure that the template was not switched on with it.
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(copy->transform().localEulerAngles(), (Vec3{0, 0, 90}));
    EXPECT_FALSE(ResourceUtils::GetTemplate(path)->activeSelf());
}

TEST_F(ResourceUtilsTest, ResetToFillMakesAStretchedRectFillItsParent) {
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    canvas->scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    auto* parent = engine::RectTransform::Create("Panel", canvas->object());
    parent->Place({0.5f, 0.5f}, {0, 0}, {300, 200});
    auto* rect = engine::RectTransform::Create("Fill", parent->object());
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // Size, offset, scale and local position all start off their neutral values, so a reset that
    // misses one of them shows below.
    rect->sizeDelta = {-40, 25};
    rect->anchoredPosition = {12, -7};
    rect->transform().SetLocalScale({2, 2, 2});
    rect->transform().SetLocalPosition({5, 5, 5});
    ResourceUtils::ResetToFill(rect->object());
    Step();
    EXPECT_EQ(rect->rect(), parent->rect());
    EXPECT_EQ(rect->transform().localScale(), Vec3::One());
    EXPECT_EQ(rect->transform().localPosition(), Vec3{});

    Object* plain = Object::Create("Plain");  // no rect: scale and place only
    plain->transform().SetLocalScale({3, 3, 3});
    ResourceUtils::ResetToFill(plain);
    EXPECT_EQ(plain->transform().localScale(), Vec3::One());
    ResourceUtils::ResetToFill(nullptr);
}

TEST_F(ResourceUtilsTest, FindComponentInChildrenLooksIntoInactiveObjects) {
    Object* root = Object::Create("Root");
    Object* hidden = Object::Create("Hidden", root);
    Object* deep = Object::Create("Deep", hidden);
    // Deep stays active itself but sits under an inactive parent, so a search limited to objects
    // active in the hierarchy would miss it.
    hidden->SetActive(false);
    EXPECT_EQ(ResourceUtils::FindComponentInChildren<Host>(root), nullptr);
    Host* host = deep->AddComponent<Host>();
    EXPECT_EQ(ResourceUtils::FindComponentInChildren<Host>(root), host);
    Host* own = root->AddComponent<Host>();
    EXPECT_EQ(ResourceUtils::FindComponentInChildren<Host>(root), own);  // the object itself first
    EXPECT_EQ(ResourceUtils::FindComponentInChildren<Host>(nullptr), nullptr);
}

TEST_F(ResourceUtilsTest, ActionsRunWhenSetAfterAFrameOrAfterScaledSeconds) {
    std::string heard;
    ResourceUtils::InvokeIfSet([&] { heard += "a"; });
    // Calling an empty std::function throws, so the helper has to test it first; the same goes for
    // the empty action given to InvokeAfterFrame below.
    ResourceUtils::InvokeIfSet(std::function<void()>());
    ResourceUtils::InvokeIfSet([&](const std::string& v) { heard += v; }, "b");
    ResourceUtils::InvokeIfSet(std::function<void(const std::string&)>(), "c");
    EXPECT_EQ(heard, "ab");

    Host* host = Object::Create("Host")->AddComponent<Host>();
    int frames = 0, seconds = 0;
    host->StartTask(ResourceUtils::InvokeAfterFrame([&] { ++frames; }));
    host->StartTask(ResourceUtils::InvokeAfterSeconds(0.5f, [&] { ++seconds; }));
    host->StartTask(ResourceUtils::InvokeAfterFrame({}));
    EXPECT_EQ(frames, 0);
    Step();
    EXPECT_EQ(frames, 1);
    engine::Time::SetTimeScale(0);  // a paused game holds the wait
    Step(60);
    EXPECT_EQ(seconds, 0);
    engine::Time::SetTimeScale(1);
    // At 60 steps a second the half second takes 30 steps. One ran before the pause and 27 run
    // now, about 0.47 s; the five after that make 33, or 0.55 s. The 60 paused steps add nothing.
    Step(27);
    EXPECT_EQ(seconds, 0);
    Step(5);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(frames, 1);
}
