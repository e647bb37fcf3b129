#pragma once
// How the challenge road map is laid out and which nodes may be played.
//
// The start may always be played; any other challenge may once one of the
// challenges that open it is got over. From the start the map is walked as
// rows: a challenge with one successor extends its chain, one with several
// opens a fork row whose branches run side by side. Where branches meet again
// (a challenge every branch leads to), the branches stop short of it and it
// continues the chain under the fork row; a challenge reached twice is drawn
// once, so merges and loops in the file cannot multiply or hang the build.
#include <set>
#include <string>
#include <vector>

class BaseChallenge;
class ChallengeRoadMap;

// A node's place in its row: the only one, or the first, a middle or the last branch of a fork.
class ChallengeLinkKind {
public:
    std::string Value;

    static ChallengeLinkKind Alone() { return {"alone"}; }
    static ChallengeLinkKind Left() { return {"left"}; }
    static ChallengeLinkKind Center() { return {"center"}; }
    static ChallengeLinkKind Right() { return {"right"}; }

    bool operator==(const ChallengeLinkKind& other) const { return Value == other.Value; }
};

// What the build makes: nodes and fork rows, each under a parent (0: the map's root).
class IRoadMapNodes {
public:
    virtual ~IRoadMapNodes() = default;
    // Returns the new node's handle, the parent of what comes under it.
    virtual int CreateNode(int parent, BaseChallenge& challenge, const ChallengeLinkKind& kind) = 0;
    // A row for `branches` nodes side by side.
    virtual int CreateFork(int parent, int branches) = 0;
};

class ChallengeRoadMapBuild {
public:
    static constexpr int kRoot = 0;

    // Sets CanPlay on every challenge the start leads to, then makes the rows.
    static void Build(const ChallengeRoadMap& map, IRoadMapNodes& nodes);
    // CanPlay alone: the start, and every successor of a got-over challenge.
    static void SetCanPlay(const ChallengeRoadMap& map);

private:
    explicit ChallengeRoadMapBuild(IRoadMapNodes& nodes) : nodes_(nodes) {}
    void BuildBranch(int parent, std::vector<BaseChallenge*> list, const std::set<BaseChallenge*>& stopAt);

    IRoadMapNodes& nodes_;
    std::set<BaseChallenge*> built_;
};
