// The road map's build without drawing: which rows it makes (chains, forks of
// two and three, uneven branches, merges, loops), the kind of each node, and
// which nodes may be played once goals are passed by play or by an ad.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "progress/challenge.h"
#include "tests/foundation/session_fixture.h"
#include "ui/challenge_road_map_build.h"

namespace {

// Records what the build makes, a line each: "<parent> > <id>:<kind>", the parent
// being "root", a node's id, or "<id>/fork" for the fork row under that node.
class RecordedNodes : public IRoadMapNodes {
public:
    std::vector<std::string> lines;

    int CreateNode(int parent, BaseChallenge& c, const ChallengeLinkKind& kind) override {
        lines.push_back(names_[parent] + " > " + c.Id() + ":" + kind.Value);
        return Add(c.Id());
    }
    int CreateFork(int parent, int branches) override {
        forkSizes.push_back(branches);
        return Add(names_[parent] + "/fork");
    }
    std::vector<int> forkSizes;

private:
    int Add(const std::string& name) {
        names_[next_] = name;
        return next_++;
    }
    std::map<int, std::string> names_{{0, "root"}};
    int next_ = 1;
};

struct Node {
    std::string id;
    std::vector<std::string> next;
};

// A map of challenges with one goal each, starting at the first.
std::shared_ptr<ChallengeRoadMap> MapOf(const std::vector<Node>& nodes) {
    engine::Json list = engine::Json::array();
    for (const Node& n : nodes)
        list.push_back({{"id", n.id},
                        {"goals", {{{"kind", "challenge"}, {"id", "g"}, {"title", "Goal"}, {"song", {{"songId", "porch"}}}}}},
                        {"next", n.next}});
    std::vector<std::string> errors;
    auto map = ChallengeRoadMap::FromJson({{"start", nodes.front().id}, {"challenges", list}}, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return map;
}

class RoadMapBuildTest : public SessionTest {};

TEST_F(RoadMapBuildTest, RowsKindsAndPlayableNodesFollowTheMapAndThePassedGoals) {
    struct Case {
        const char* name;
        std::vector<Node> map;
        std::vector<std::string> passed, passedByAds;
        std::vector<std::string> lines;
        std::set<std::string> canPlay;  // CanPlay after the build
        std::set<std::string> locked;
    } cases[] = {
        {"a lone start", {{"a", {}}}, {}, {}, {"root > a:alone"}, {"a"}, {}},
        {"a chain opened one step",
         {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}},
         {"a"}, {},
         {"root > a:alone", "a > b:alone", "b > c:alone"},
         {"a", "b"}, {"c"}},
        {"a fork of two, nothing passed",
         {{"a", {"b", "c"}}, {"b", {}}, {"c", {}}},
         {}, {},
         {"root > a:alone", "a/fork > b:left", "a/fork > c:right"},
         {"a"}, {"b", "c"}},
        {"a fork of three with one long branch, opened by an ad",
         {{"a", {"b", "c", "d"}}, {"b", {}}, {"c", {"e"}}, {"d", {}}, {"e", {"f"}}, {"f", {}}},
         {}, {"a"},
         {"root > a:alone", "a/fork > b:left", "a/fork > c:center", "c > e:alone", "e > f:alone", "a/fork > d:right"},
         {"a", "b", "c", "d"}, {"e", "f"}},
        {"a passed successor shows passed behind an unpassed one",
         {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}},
         {"b"}, {},
         {"root > a:alone", "a > b:alone", "b > c:alone"},
         {"a", "c"}, {}},
        {"a fork inside a branch",
         {{"a", {"b", "c"}}, {"b", {"d", "e"}}, {"c", {}}, {"d", {}}, {"e", {}}},
         {"a", "b"}, {},
         {"root > a:alone", "a/fork > b:left", "b/fork > d:left", "b/fork > e:right", "a/fork > c:right"},
         {"a", "b", "c", "d", "e"}, {}},
        // Branches that meet go on once, under the fork row; either branch opens the meeting point.
        {"branches that meet",
         {{"a", {"b", "c"}}, {"b", {"d"}}, {"c", {"d"}}, {"d", {"e"}}, {"e", {}}},
         {"a", "b"}, {},
         {"root > a:alone", "a/fork > b:left", "a/fork > c:right", "a/fork > d:alone", "d > e:alone"},
         {"a", "b", "c", "d"}, {"e"}},
        {"a loop back to the start",
         {{"a", {"b"}}, {"b", {"a"}}},
         {"a", "b"}, {},
         {"root > a:alone", "a > b:alone"},
         {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        auto map = MapOf(c.map);
        for (const auto& id : c.passed) map->Find(id)->ChallengeAchievements().front()->GetOver(id);
        for (const auto& id : c.passedByAds) map->Find(id)->ChallengeAchievements().front()->GetOverByAds(id);
        // Flags left from an earlier build must not count.
        for (const auto& ch : map->challenges) ch->CanPlay = true;
        RecordedNodes nodes;
        ChallengeRoadMapBuild::Build(*map, nodes);
        EXPECT_EQ(nodes.lines, c.lines);
        std::set<std::string> canPlay, locked;
        for (const auto& ch : map->challenges) {
            if (ch->CanPlay) canPlay.insert(ch->Id());
            if (ch->Locked()) locked.insert(ch->Id());
        }
        EXPECT_EQ(canPlay, c.canPlay);
        EXPECT_EQ(locked, c.locked);
    }
}

TEST_F(RoadMapBuildTest, ForkRowsAreSizedToTheirBranchesAndAMapWithoutAStartMakesNothing) {
    RecordedNodes nodes;
    ChallengeRoadMapBuild::Build(*MapOf({{"a", {"b", "c", "d"}}, {"b", {}}, {"c", {}}, {"d", {}}}), nodes);
    EXPECT_EQ(nodes.forkSizes, std::vector<int>{3});

    RecordedNodes none;
    ChallengeRoadMapBuild::Build(ChallengeRoadMap{}, none);
    EXPECT_TRUE(none.lines.empty());
}

TEST(ChallengeLinkKindTest, KindsCompareByTheirText) {
    EXPECT_EQ(ChallengeLinkKind::Left(), ChallengeLinkKind{"left"});
    EXPECT_FALSE(ChallengeLinkKind::Left() == ChallengeLinkKind::Right());
    EXPECT_EQ(ChallengeLinkKind::Center().Value, "center");
    EXPECT_EQ(ChallengeLinkKind::Alone().Value, "alone");
}

}  // namespace
