// Note mapping rules and templates, and the small shared helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"
#include "foundation/common_utils.h"
#include "music/note_mapping_data.h"
#include "music/vorn_color.h"
#include "tests/support/engine_fixture.h"

namespace {

// Checks how note mapping rules and note templates are chosen, how both are read from JSON, and
// what the small text, list and animator helpers return. Rules are built with the helper below and
// put into a NoteMappingData, which is then asked by note id, tag and side. The template and
// animator tests run on an engine fixture because they create engine objects; the others need no
// engine. Where two entries fit the same note, the order in the list decides, so the order of the
// test data matters.
NoteMappingItem Rule(int id, std::string tag, int noteType, std::string mappingTag = {}) {
    NoteMappingItem item;
    item.id = id;
    item.tag = std::move(tag);
    item.noteType = noteType;
    item.mappingTag = std::move(mappingTag);
    return item;
}

TEST(NoteMappingTest, RulesMatchOnIdTagAndSide) {
    NoteMappingData data;
    // A rule id of -2 stands for whatever id the note has, as notes 0 and 7 show. The noteType
    // picks the side: 1 takes opponent notes, 2 takes mustHit notes, 0 takes both. Both boss rules
    // fit a mustHit note 3, so the first in the list answers; for an opponent note its noteType 2
    // rules it out and the third rule answers.
    data.list = {Rule(3, "boss", 2, "side-filtered"), Rule(-2, "", 1, "any-opponent"), Rule(3, "boss", 0, "any-side")};
    struct Case {
        int id;
        const char* tag;
        bool mustHit;
        const char* found;  // the rule's mapping tag, or nullptr
    } cases[] = {
        {0, "", false, "any-opponent"},  // every untagged opponent note
        {7, "", false, "any-opponent"},
        {0, "", true, nullptr},  // and none of the player's
        {3, "boss", true, "side-filtered"},
        {3, "boss", false, "any-side"},  // the side does not match: the search goes on
        {3, "Boss", true, nullptr},      // tags match exactly
        {4, "boss", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + c.tag + (c.mustHit ? " player" : " opponent"));
        const NoteMappingItem* item = data.FindMappingItem(c.id, c.tag, c.mustHit);
        // A miss is a null item, so both sides turn null into the same text. A wrong hit then
        // prints which rule answered instead of a pointer.
        EXPECT_EQ(item ? item->mappingTag : std::string("<none>"), c.found ? c.found : "<none>");
    }
    data.listRuntime = {Rule(-2, "", 0, "runtime")};
    EXPECT_EQ(data.FindMappingItem(0, "", false)->mappingTag, "runtime") << "runtime rules are searched first";
    // The runtime rule has an empty tag and does not fit boss, so the search must go on from
    // listRuntime into list.
    EXPECT_EQ(data.FindMappingItem(3, "boss", true)->mappingTag, "side-filtered");

    const NoteMappingItem fresh;
    EXPECT_TRUE(fresh.tag.empty() && fresh.mappingTag.empty());
    // The OR of the four numbers is 0 just when each of them is 0, so no value can cancel another
    // as it could in a sum.
    EXPECT_EQ(fresh.id | fresh.mappingId | fresh.noteType | fresh.mappingNoteType, 0);
}

class NoteTemplateTest : public testing_support::EngineTest {};

TEST_F(NoteTemplateTest, TemplatesByLengthUnlessShortOnly) {
    engine::Object* shortNote = engine::Object::Create("short");
    engine::Object* longNote = engine::Object::Create("long");
    NoteMappingTemplate both;
    both.id = -2;
    both.tag = "star";
    both.template_ = engine::Handle<engine::Object>(shortNote);
    both.templateLong = engine::Handle<engine::Object>(longNote);
    both.noteType = 2;
    // The copy keeps the long template too, so getting the short one for a long note proves that
    // the flag decides, not an empty handle.
    NoteMappingTemplate shortOnly = both;
    shortOnly.tag = "dot";
    shortOnly.isShortNoteOnly = true;
    shortOnly.noteType = 0;
    NoteMappingData data;
    data.listNoteTemplate = {both, shortOnly};

    // The third argument is the note's side (mustHit) and the fourth says whether the note is
    // long. Id 1 fits because the template's id is -2.
    EXPECT_EQ(data.GetNoteTemplate(1, "star", true, false), shortNote);
    EXPECT_EQ(data.GetNoteTemplate(1, "star", true, true), longNote);
    EXPECT_EQ(data.GetNoteTemplate(1, "star", false, true), nullptr) << "player notes only";
    EXPECT_EQ(data.GetNoteTemplate(1, "dot", false, true), shortNote) << "short only, even for a long note";
    // The result points into the data's own vector, hence the comparison by address. Such a
    // pointer does not outlive a change that reallocates the list.
    EXPECT_EQ(data.FindNoteTemplate(9, "dot", true), &data.listNoteTemplate[1]);
    EXPECT_EQ(data.FindNoteTemplate(9, "none", true), nullptr);
}

TEST_F(NoteTemplateTest, ReadFromItsRecord) {
    engine::Object* star = engine::Object::Create("star");
    // Templates are stored as names, and the function passed in turns each name into an object.
    // When it returns null, as for "missing", the handle stays empty and the rest of the entry is
    // still read.
    const auto data = NoteMappingData::FromJson(
        engine::Json::parse(R"({"list": [{"id": -2, "mappingId": 4, "tag": "a", "mappingTag": "b", "noteType": 1,
            "mappingNoteType": -1}, 5, {"id": "bad"}],
          "listNoteTemplate": [{"id": 2, "tag": "s", "template": "star", "templateLong": "missing",
            "isShortNoteOnly": true, "noteType": 2}]})"),
        [star](const std::string& name) { return name == "star" ? star : nullptr; });
    // Three entries go in and two come out: the bare 5 is dropped, while the object with a text id
    // is kept, so it moves up to index 1.
    ASSERT_EQ(data->list.size(), 2u);
    EXPECT_EQ(data->list[0].mappingId, 4);
    EXPECT_EQ(data->list[0].mappingNoteType, -1);
    EXPECT_EQ(data->list[1].id, 0) << "a bad member keeps its default";
    ASSERT_EQ(data->listNoteTemplate.size(), 1u);
    EXPECT_EQ(data->listNoteTemplate[0].template_.get(), star);
    EXPECT_FALSE(data->listNoteTemplate[0].templateLong);
    EXPECT_TRUE(data->listNoteTemplate[0].isShortNoteOnly);
    // A root that is an array still gives a data object, with empty lists. The null lookup does no
    // harm here, as there is no template name to resolve.
    EXPECT_TRUE(NoteMappingData::FromJson(engine::Json::array(), nullptr)->list.empty());
}

// Days and hours are written without padding, minutes and seconds with two digits, and a part that
// is zero is skipped unless it is the seconds. So 3605 is 1 h 0 min 5 s and reads "1:05", while 65
// reads "01:05"; 3600 and 86400 both read "1:00".
TEST(CommonUtilsTest, ClockTimeLeavesOutZeroMinutesAndHours) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "00"},       {5, "05"},      {65, "01:05"},     {600, "10:00"}, {3600, "1:00"},
                 {3605, "1:05"},  {3725, "1:02:05"}, {86400, "1:00"}, {90061, "1:1:01:01"}};
    for (const Case& c : cases) EXPECT_EQ(CommonUtils::FormatClockTime(c.seconds), c.text) << c.seconds;
}

// Zero days, hours and minutes are left out but the seconds stay, which is why 0 gives "0sec".
// 90061 is 86400 + 3600 + 60 + 1, one of each part.
TEST(CommonUtilsTest, DurationNamesItsParts) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "0sec"},          {59, "59sec"}, {60, "1m 0sec"}, {3725, "1h 2m 5sec"},
                 {86400, "1d 0sec"}, {90061, "1d 1h 1m 1sec"}};
    for (const Case& c : cases) EXPECT_EQ(CommonUtils::FormatDuration(c.seconds), c.text) << c.seconds;
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. A value that rounds to zero loses
// its sign: -0.4 is "0", not "-0". 1e15 needs more than 32 bits.
TEST(CommonUtilsTest, ThousandsAreGroupedAndRounded) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0, "0"},          {999, "999"},           {1000, "1,000"},     {1234567.6, "1,234,568"},
                 {-1234.4, "-1,234"}, {2.5, "3"},           {-2.5, "-3"},        {-0.4, "0"},
                 {1e15, "1,000,000,000,000,000"}};
    for (const Case& c : cases) EXPECT_EQ(CommonUtils::FormatThousands(c.value), c.text) << c.value;
}

TEST(CommonUtilsTest, ListSearchIgnoresCase) {
    const std::vector<std::string> list = {"Abc", "song-2"};
    EXPECT_TRUE(CommonUtils::ContainsIgnoreCase(list, "aBC"));
    EXPECT_TRUE(CommonUtils::ContainsIgnoreCase(list, "SONG-2"));
    // Whole entries are compared, so a prefix of "Abc" is no match.
    EXPECT_FALSE(CommonUtils::ContainsIgnoreCase(list, "ab"));
    EXPECT_FALSE(CommonUtils::ContainsIgnoreCase({}, ""));
}

TEST_F(NoteTemplateTest, AnimatorParameterTest) {
    auto* animator = engine::Object::Create("a")->AddComponent<engine::Animator>();
    std::string error;
    animator->SetController(engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "Sing0", "type": "trigger"}], "states": [{"name": "idle", "clip": {"frames": []}}]})",
        &error));
    EXPECT_TRUE(CommonUtils::AnimatorHasParameter("Sing0", animator));
    // Unlike the list search above, parameter names are compared with their case. A null animator
    // is answered with false.
    EXPECT_FALSE(CommonUtils::AnimatorHasParameter("sing0", animator));
    EXPECT_FALSE(CommonUtils::AnimatorHasParameter("Sing0", nullptr));

    const VornColor tint;
    EXPECT_EQ(tint.r + tint.g + tint.b + tint.a, 4);
    EXPECT_EQ(tint.time, 0);
}

}  // namespace
