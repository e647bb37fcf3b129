#pragma once
// The challenge road map: challenges as nodes, each with one to a few goals
// (ChallengeAchievement) and the challenges it opens. A challenge is got over
// once any of its goals has been passed for it, by play or by an advertisement;
// whether a node may be played comes from the road map's build. The goal being
// played is one selection for the whole game.
//
// The road map file: {"start": id, "challenges": [{"id", "kind": "general" or
// "empty" (never completed by play), "goals": [goal entries as in the
// achievements file, kind "challenge"], "next": [ids]}]}. A missing or broken
// file, a broken challenge or goal, or a "next" naming no challenge is logged
// and left out.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "progress/challenge_achievement.h"

class GameActivity;
class GamePlayRecord;

class IChallenge {
public:
    virtual ~IChallenge() = default;
    virtual bool IsBroke(const GamePlayRecord& record) const = 0;
    virtual bool Match(const GameActivity& activity) = 0;
};

class BaseChallenge : public IChallenge {
public:
    using GoalPtr = std::shared_ptr<ChallengeAchievement>;

    std::string id;
    std::vector<GoalPtr> challengeAchievements;
    // Successors; an empty slot (a name that named nothing) stays as null.
    std::vector<BaseChallenge*> nextChallenges;
    // Set by the road map's build only; never stored.
    bool CanPlay = false;

    // The goal being played and its challenge: kept across scenes until the next SetPlaying.
    static inline std::shared_ptr<BaseChallenge> PlayingChallenge;
    static inline GoalPtr PlayingChallengeAchievement;

    const std::string& Id() const { return id; }
    const std::vector<GoalPtr>& ChallengeAchievements() const { return challengeAchievements; }
    // The real successors, in order (a new list on every read).
    std::vector<BaseChallenge*> NextChallenges() const;
    bool HasNextChallenge() const { return !NextChallenges().empty(); }
    // Read from the store on every ask.
    bool IsGotOver() const;
    bool Locked() const { return !CanPlay && !IsGotOver(); }

    // Makes this challenge and goal the ones played. self: this challenge's own pointer.
    virtual void SetPlaying(std::shared_ptr<BaseChallenge> self, GoalPtr goal);
    // Whether the running play has already failed the goal being played.
    bool IsBroke(const GamePlayRecord& record) const override;
    // A finished play that passes the goal being played: the goal is got over for the
    // challenge being played, and the analytics hear of it.
    bool Match(const GameActivity& activity) override;
};

class GeneralChallenge : public BaseChallenge {};

// A node no play completes.
class EmptyChallenge : public BaseChallenge {
public:
    bool Match(const GameActivity&) override { return false; }
};

class ChallengeRoadMap {
public:
    static constexpr const char* kFile = "Challenges/roadmap.json";

    std::vector<std::shared_ptr<BaseChallenge>> challenges;  // in file order
    std::shared_ptr<BaseChallenge> start;

    BaseChallenge* StartChallenge() const { return start.get(); }
    std::shared_ptr<BaseChallenge> Find(std::string_view id) const;

    static std::shared_ptr<ChallengeRoadMap> FromJson(const engine::Json& json, std::vector<std::string>& errors);
    // From the assets; errors logged. Empty (no start) when nothing could be read.
    static std::shared_ptr<ChallengeRoadMap> Load(std::string_view path = kFile);
    // The game's road map, read once.
    static const std::shared_ptr<ChallengeRoadMap>& Shared();
};
