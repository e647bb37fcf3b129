/*
 * Turns the graph of challenges into rows of nodes and marks which ones may be played. Build does
 * the marking first, then hands the start to BuildBranch, which follows a chain in a loop and
 * calls itself for the branches of a fork. built_ is shared by the whole recursion, so a challenge
 * gets at most one node, while the stop set is passed down as a copy that gains the join of each
 * fork.
 */
#include "ui/challenge_road_map_build.h"

#include <algorithm>
#include <vector>

#include "progress/challenge.h"

namespace {

// Every challenge reachable from `from`, itself included, in the order met (breadth first).
std::vector<BaseChallenge*> Reachable(BaseChallenge* from) {
    std::vector<BaseChallenge*> order{from};
    std::set<BaseChallenge*> seen{from};
    // order is also the queue and grows while it is walked, so it is read by index: push_back may
    // reallocate, which would break an iterator.
    for (size_t i = 0; i < order.size(); ++i)
        for (BaseChallenge* n : order[i]->NextChallenges())
            if (seen.insert(n).second) order.push_back(n);
    return order;
}

// The first challenge, in the first branch's order, that every branch leads to; null when they never meet.
BaseChallenge* Join(const std::vector<BaseChallenge*>& branches) {
    std::vector<std::set<BaseChallenge*>> reach;
    for (BaseChallenge* b : branches) {
        const std::vector<BaseChallenge*> r = Reachable(b);
        reach.emplace_back(r.begin(), r.end());
    }
    // A branch counts as reaching itself. If B and C both lead to D, the join is D; if C leads to
    // B, the join is B.
    for (BaseChallenge* c : Reachable(branches.front()))
        if (std::all_of(reach.begin(), reach.end(), [c](const auto& r) { return r.count(c) > 0; })) return c;
    return nullptr;
}

}  // namespace

void ChallengeRoadMapBuild::SetCanPlay(const ChallengeRoadMap& map) {
    BaseChallenge* start = map.StartChallenge();
    if (!start) return;
    const std::vector<BaseChallenge*> all = Reachable(start);
    // All are closed before any is opened; in a single loop a later challenge could be closed
    // again after its predecessor had opened it.
    for (BaseChallenge* c : all) c->CanPlay = false;
    start->CanPlay = true;
    for (BaseChallenge* c : all)
        if (c->IsGotOver())
            for (BaseChallenge* n : c->NextChallenges()) n->CanPlay = true;
}

void ChallengeRoadMapBuild::Build(const ChallengeRoadMap& map, IRoadMapNodes& nodes) {
    SetCanPlay(map);
    if (!map.StartChallenge()) return;
    ChallengeRoadMapBuild build(nodes);
    build.BuildBranch(kRoot, {map.StartChallenge()}, {});
}

void ChallengeRoadMapBuild::BuildBranch(int parent, std::vector<BaseChallenge*> list,
                                        const std::set<BaseChallenge*>& stopAt) {
    for (;;) {
        // This is what ends loops. It can also shrink a fork to one challenge, which then goes on
        // as a plain chain.
        std::erase_if(list, [&](BaseChallenge* c) { return built_.count(c) || stopAt.count(c); });
        if (list.empty()) return;
        if (list.size() == 1) {
            built_.insert(list.front());
            parent = nodes_.CreateNode(parent, *list.front(), ChallengeLinkKind::Alone());
            list = list.front()->NextChallenges();
            continue;
        }
        BaseChallenge* join = Join(list);
        std::set<BaseChallenge*> branchStops = stopAt;
        if (join) branchStops.insert(join);
        // Each branch is drawn once, even when another branch also leads to it.
        for (BaseChallenge* c : list) built_.insert(c);
        const int fork = nodes_.CreateFork(parent, static_cast<int>(list.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            const ChallengeLinkKind kind = i == 0                 ? ChallengeLinkKind::Left()
                                           : i + 1 == list.size() ? ChallengeLinkKind::Right()
                                                                  : ChallengeLinkKind::Center();
            const int node = nodes_.CreateNode(fork, *list[i], kind);
            BuildBranch(node, list[i]->NextChallenges(), branchStops);
        }
        if (!join) return;
        parent = fork;
        // A join that was itself a branch of this fork is already in built_, so the next pass
        // erases it and returns.
        list = {join};
    }
}
