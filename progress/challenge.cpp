/*
 * Answers whether a challenge is got over, holds the goal being played and builds the road map
 * from JSON. SetPlaying fills two statics, the challenge and its goal, and IsBroke and Match here
 * read the goal from there, not from the object they are called on. The map is built in two
 * passes, the challenges first and then the links by id, so a challenge may open one that stands
 * later in the file. The map owns the challenges; the links between them are bare pointers.
 */
#include "progress/challenge.h"

#include <set>

#include "engine/log/log.h"
#include "progress/achievement_collection.h"
#include "services/game_event_tracker.h"

std::vector<BaseChallenge*> BaseChallenge::NextChallenges() const {
    std::vector<BaseChallenge*> out;
    for (BaseChallenge* c : nextChallenges)
        if (c) out.push_back(c);
    return out;
}

bool BaseChallenge::IsGotOver() const {
    // One passed goal is enough, and a challenge with no goals is not got over.
    for (const GoalPtr& g : challengeAchievements)
        if (g && g->IsGotOverFor(id)) return true;
    return false;
}

void BaseChallenge::SetPlaying(std::shared_ptr<BaseChallenge> self, GoalPtr goal) {
    // self must own this very object: null or a pointer to another challenge clears the challenge
    // being played, while the goal is set either way.
    PlayingChallenge = self && self.get() == this ? std::move(self) : nullptr;
    PlayingChallengeAchievement = std::move(goal);
}

bool BaseChallenge::IsBroke(const GamePlayRecord& record) const {
    return PlayingChallengeAchievement && PlayingChallengeAchievement->IsBroke(record);
}

bool BaseChallenge::Match(const GameActivity& activity) {
    const GoalPtr goal = PlayingChallengeAchievement;
    if (!goal || !goal->Match(activity)) return false;
    // Stored under this object's id, while the event takes the id of the challenge being played;
    // the two agree when Match is called on that challenge.
    goal->GetOver(id);
    if (const auto& events = GameEventTracker::Instance().challengeEvent)
        events->OnChallengeCollected(PlayingChallenge ? PlayingChallenge->Id() : id, goal->id);
    return true;
}

std::shared_ptr<BaseChallenge> ChallengeRoadMap::Find(std::string_view wanted) const {
    for (const auto& c : challenges)
        if (c->id == wanted) return c;
    return nullptr;
}

std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::FromJson(const engine::Json& json, std::vector<std::string>& errors) {
    auto map = std::make_shared<ChallengeRoadMap>();
    if (!json.is_object() || !json.contains("challenges") || !json["challenges"].is_array()) {
        errors.push_back("the file has no \"challenges\" list");
        return map;
    }
    const engine::Json& list = json["challenges"];
    // Kept in step with map->challenges: entry i holds the next ids of challenge i. A skipped
    // entry adds to neither, so when the second of three entries is broken, index 1 in both is the
    // third.
    std::vector<std::vector<std::string>> nextIds;
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        const engine::Json& e = list[i];
        const std::string where = "challenges[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || e["id"].get<std::string>().empty()) {
            errors.push_back(where + " has no id");
            continue;
        }
        const std::string kind = e.value("kind", std::string("general"));
        std::shared_ptr<BaseChallenge> c;
        if (kind == "general") c = std::make_shared<GeneralChallenge>();
        else if (kind == "empty") c = std::make_shared<EmptyChallenge>();
        else {
            errors.push_back(where + " has the unknown kind \"" + kind + "\"");
            continue;
        }
        c->id = e["id"].get<std::string>();
        // The first use of an id wins. The kind was checked before, so an entry of unknown kind
        // does not reserve its id.
        if (!ids.insert(c->id).second) {
            errors.push_back(where + " repeats the id \"" + c->id + "\"");
            continue;
        }
        if (e.contains("goals")) {
            std::vector<std::string> goalErrors;
            // The goals are wrapped as an achievements file to share that reader. A goal of
            // another kind is reported and left out, but the challenge stays in the map.
            for (const AchievementPtr& a : AchievementCollection::FromJson({{"achievements", e["goals"]}}, goalErrors)) {
                if (auto goal = std::dynamic_pointer_cast<ChallengeAchievement>(a)) c->challengeAchievements.push_back(goal);
                else errors.push_back(where + ": the goal \"" + a->id + "\" is not a challenge goal");
            }
            for (const std::string& g : goalErrors) errors.push_back(where + " goals: " + g);
        }
        std::vector<std::string> next;
        if (e.contains("next") && e["next"].is_array())
            for (const engine::Json& n : e["next"])
                if (n.is_string()) next.push_back(n.get<std::string>());
        nextIds.push_back(std::move(next));
        map->challenges.push_back(std::move(c));
    }
    for (size_t i = 0; i < map->challenges.size(); ++i)
        for (const std::string& n : nextIds[i]) {
            std::shared_ptr<BaseChallenge> to = map->Find(n);
            if (!to) errors.push_back("challenge \"" + map->challenges[i]->id + "\" opens \"" + n + "\", which is not there");
            // An unknown id still takes a slot, as null: next ids a, x, b with no challenge x give
            // a, null, b here and a, b from NextChallenges.
            map->challenges[i]->nextChallenges.push_back(to.get());
        }
    const std::string startId = json.value("start", std::string());
    map->start = map->Find(startId);
    if (!map->start) errors.push_back("the start \"" + startId + "\" is not a challenge of the map");
    return map;
}

std::shared_ptr<ChallengeRoadMap> ChallengeRoadMap::Load(std::string_view path) {
    const std::string file(path);
    const std::optional<std::string> text = engine::Resources::LoadText(file);
    if (!text) {
        engine::Log::Warning("Challenges: " + file + " is missing; the road map is empty");
        return std::make_shared<ChallengeRoadMap>();
    }
    // With exceptions turned off, broken text gives a discarded value instead of a throw.
    const engine::Json json = engine::Json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Warning("Challenges: " + file + " is not JSON; the road map is empty");
        return std::make_shared<ChallengeRoadMap>();
    }
    std::vector<std::string> errors;
    std::shared_ptr<ChallengeRoadMap> map = FromJson(json, errors);
    for (const std::string& e : errors) engine::Log::Warning("Challenges: " + file + ": " + e);
    engine::Log::Info("Challenges: " + std::to_string(map->challenges.size()) + " read from " + file);
    return map;
}

const std::shared_ptr<ChallengeRoadMap>& ChallengeRoadMap::Shared() {
    // Loaded at the first call and then kept, so a later change to the file is not seen.
    static std::shared_ptr<ChallengeRoadMap> map = Load();
    return map;
}
