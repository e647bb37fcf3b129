/*
 * Checks an analytics sink that appends each event as a line of JSON to a file in the test's data
 * folder and also keeps recent events in memory. The tests send events through the sink, then read
 * the file back and compare the parsed lines with the in-memory list. Two of them install the sink
 * as the global one, while the others use local objects. Each test starts its own sinks, and
 * numbering, dropping, trimming and a failing file are looked at separately.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/log/log.h"
#include "engine/services/json_lines_analytics.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class AnalyticsTest : public testing_support::EngineTest {
protected:
    // Reads the whole log back, one JSON value per line. Parsing is told not to throw, so a bad
    // line fails the expectation with its text and is still pushed, which keeps the indexes and
    // the count in step with the file.
    std::vector<Json> FileLines() {
        std::vector<Json> out;
        std::istringstream in(testing_support::ReadFile(data_.File("analytics.jsonl")));
        std::string line;
        while (std::getline(in, line)) {
            Json j = Json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << "not JSON: " << line;
            out.push_back(j);
        }
        return out;
    }
};

TEST_F(AnalyticsTest, EventsAreWrittenAsParseableLinesAndKeptInMemory) {
    auto owned = std::make_unique<JsonLinesAnalytics>();
    // The reference is taken before the pointer is moved into the global slot. Moving a unique_ptr
    // does not move the object, so it stays usable until the global sink is replaced.
    JsonLinesAnalytics& sink = *owned;
    AnalyticsSink::Set(std::move(owned));

    AnalyticsSink& a = AnalyticsSink::Get();
    a.Design("shop:open");
    a.Design("song:speed", 1.5);
    a.Progression(ProgressionStatus::Start, "week1");
    a.Progression(ProgressionStatus::Complete, "week1", "song3", "hard", 98500);
    a.Progression(ProgressionStatus::Fail, "week2", "song1");
    a.Ad(AdAction::Rewarded, AdFormat::Rewarded, "revive");
    a.Ad(AdAction::Failed, AdFormat::Interstitial);
    a.Flush();

    const std::vector<Json> lines = FileLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["type"], "design");
    EXPECT_EQ(lines[0]["id"], "shop:open");
    EXPECT_FALSE(lines[0].contains("value"));
    EXPECT_EQ(lines[1]["value"], 1.5);
    EXPECT_EQ(lines[2]["type"], "progression");
    EXPECT_EQ(lines[2]["status"], "start");
    EXPECT_EQ(lines[2]["ids"], Json::array({"week1"}));
    EXPECT_EQ(lines[3]["status"], "complete");
    EXPECT_EQ(lines[3]["ids"], Json::array({"week1", "song3", "hard"}));
    EXPECT_EQ(lines[3]["score"], 98500);
    EXPECT_EQ(lines[4]["status"], "fail");
    EXPECT_EQ(lines[4]["ids"].size(), 2u);
    EXPECT_EQ(lines[5]["type"], "ad");
    EXPECT_EQ(lines[5]["action"], "rewarded");
    EXPECT_EQ(lines[5]["format"], "rewarded");
    EXPECT_EQ(lines[5]["placement"], "revive");
    EXPECT_EQ(lines[6]["format"], "interstitial");
    EXPECT_FALSE(lines[6].contains("placement"));
    for (size_t i = 0; i < lines.size(); ++i) {
        // Sequence numbers start at 1, so the seventh line, index 6, carries 7.
        EXPECT_EQ(lines[i]["seq"], static_cast<int64_t>(i + 1));
        EXPECT_TRUE(lines[i]["unixMs"].is_number_integer());
    }

    ASSERT_EQ(sink.recent().size(), 7u);
    EXPECT_EQ(sink.recent().front()["id"], "shop:open");
    EXPECT_EQ(sink.recent().back(), lines.back());
}

TEST_F(AnalyticsTest, MalformedEventsAreDroppedWithAWarning) {
    auto owned = std::make_unique<JsonLinesAnalytics>();
    JsonLinesAnalytics& sink = *owned;
    AnalyticsSink::Set(std::move(owned));
    LogCapture cap;
    sink.Design("");
    sink.Progression(ProgressionStatus::Start, "");
    // A filled third level over an empty second one is refused rather than closed up.
    sink.Progression(ProgressionStatus::Start, "week1", "", "hard");  // a gap
    EXPECT_EQ(cap.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(sink.recent().empty());
    EXPECT_TRUE(FileLines().empty());

    // Broken UTF-8 in an id still makes a line of JSON rather than a throw.
    sink.Design(std::string("bad\xff\xfe", 5));
    ASSERT_EQ(FileLines().size(), 1u);
}

TEST_F(AnalyticsTest, AppendsAcrossRunsAndKeepsOnlyTheRecentInMemory) {
    {
        // The inner scope destroys the first sink before the second one opens the same file, as
        // two runs in turn would.
        JsonLinesAnalytics first;
        first.Design("run:one");
    }
    JsonLinesAnalytics::Settings s;
    s.keepRecent = 3;
    JsonLinesAnalytics second(s);
    // The values run from 0 to 4. Keeping three leaves 2, 3 and 4, so the front is 2, while the
    // file holds the earlier line plus these five, 6 in total.
    for (int i = 0; i < 5; ++i) second.Design("run:two", i);
    ASSERT_EQ(second.recent().size(), 3u);
    EXPECT_EQ(second.recent().front()["value"], 2);
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["id"], "run:one");
}

TEST_F(AnalyticsTest, AnUnwritableFileLogsOnceAndKeepsEventsInMemory) {
    JsonLinesAnalytics::Settings s;
    s.fileName = "no-such-folder/analytics.jsonl";
    JsonLinesAnalytics sink(s);
    LogCapture cap;
    sink.Design("a");
    sink.Design("b");
    // Two events fail to reach the file but one error is logged, so a lasting fault does not flood
    // the log.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
    EXPECT_EQ(sink.recent().size(), 2u);
}

}  // namespace
