/*
 * Builds an animation controller as JSON, for a character that sings or for one that sways:
 * parameters, states made from the clips, and the transitions between them. Both builders first
 * check that the clips they need are there and return a null Json if not. They then add every clip
 * as a state, so the states that the transitions name are sure to exist.
 */
#include "tools/sprite_tool/character_controller.h"

#include <algorithm>

namespace sprite_tool {

// The order matters: the index becomes the digit in the trigger names, so lane 1 ties the trigger
// Sing1 to the state singDown.
const char* const kLaneNames[4] = {"Left", "Down", "Up", "Right"};

namespace {

using Json = nlohmann::ordered_json;

Json Trigger(const std::string& name) { return {{"name", name}, {"type", "trigger"}}; }
Json Speed(const std::string& name) { return {{"name", name}, {"type", "float"}, {"default", 1}}; }
Json If(const std::string& parameter) { return Json::array({{{"parameter", parameter}, {"mode", "if"}}}); }

Json State(const std::string& atlas, const CharacterClip& c) {
    Json frames = Json::array();
    for (const std::string& f : c.frames) frames.push_back(atlas + "#" + f);
    Json clip = {{"frames", frames}, {"fps", c.fps}, {"loop", c.loop}};
    Json state = {{"name", c.state}};
    // A clip without a speed parameter leaves the key out instead of writing an empty name.
    if (!c.speedParameter.empty()) state["speedParameter"] = c.speedParameter;
    state["clip"] = clip;
    return state;
}

// Stops at the first missing name, so error reports one state at a time; it may be null and is
// left alone on success.
bool HasAll(const std::vector<CharacterClip>& clips, const std::vector<std::string>& names, std::string* error) {
    for (const std::string& n : names)
        if (std::none_of(clips.begin(), clips.end(), [&](const CharacterClip& c) { return c.state == n; })) {
            if (error) *error = "no clip for the state '" + n + "'";
            return false;
        }
    return true;
}

}  // namespace

Json SingerController(const std::string& atlas, const std::vector<CharacterClip>& clips, std::string* error) {
    // Thirteen states are needed: idle, plus sing, hold and miss for each of the four lanes.
    std::vector<std::string> needed{"idle"};
    for (const char* lane : kLaneNames)
        for (const char* kind : {"sing", "hold", "miss"}) needed.push_back(std::string(kind) + lane);
    if (!HasAll(clips, needed, error)) return {};

    Json params = Json::array({Trigger("Idle"), Speed("IdleSpeed")});
    for (int d = 0; d < 4; ++d) {
        const std::string n = std::to_string(d);
        for (const char* t : {"Sing", "SingLongStart", "SingLongEnd", "MissNote"}) params.push_back(Trigger(t + n));
        params.push_back(Speed("SingLongSpeed" + n));
    }
    Json states = Json::array();
    // Clips beyond the needed ones become states too, though only the transitions from * lead out
    // of them.
    for (const CharacterClip& c : clips) states.push_back(State(atlas, c));

    Json transitions = Json::array();
    for (int d = 0; d < 4; ++d) {
        const std::string n = std::to_string(d), lane = kLaneNames[d];
        // From anywhere: a miss wins over a hold, a hold over a tap, as the order here says.
        transitions.push_back({{"from", "*"}, {"to", "miss" + lane}, {"conditions", If("MissNote" + n)}});
        transitions.push_back({{"from", "*"}, {"to", "hold" + lane}, {"conditions", If("SingLongStart" + n)}});
        transitions.push_back({{"from", "*"}, {"to", "sing" + lane}, {"conditions", If("Sing" + n)}});
    }
    // A beat during idle starts the bob again. The hold states get no transition on Idle, so a
    // beat does not cut a hold short.
    transitions.push_back({{"from", "idle"}, {"to", "idle"}, {"conditions", If("Idle")}});
    for (int d = 0; d < 4; ++d) {
        const std::string n = std::to_string(d), lane = kLaneNames[d];
        // A pose lands before the beat can take it back; a beat during the pose counts once it has.
        transitions.push_back({{"from", "sing" + lane}, {"to", "idle"}, {"conditions", If("Idle")}, {"hasExitTime", true},
                               {"exitTime", 1}});
        transitions.push_back({{"from", "miss" + lane}, {"to", "idle"}, {"conditions", If("Idle")}, {"hasExitTime", true},
                               {"exitTime", 1}});
        // The end of a hold settles through the second half of the tap pose.
        transitions.push_back({{"from", "hold" + lane}, {"to", "sing" + lane}, {"conditions", If("SingLongEnd" + n)},
                               {"offset", 0.5}});
    }
    return {{"parameters", params}, {"defaultState", "idle"}, {"states", states}, {"transitions", transitions}};
}

Json BystanderController(const std::string& atlas, const std::vector<CharacterClip>& clips, std::string* error) {
    if (!HasAll(clips, {"danceLeft", "danceRight"}, error)) return {};
    Json params = Json::array({Trigger("Idle"), Speed("IdleSpeed")});
    Json states = Json::array();
    for (const CharacterClip& c : clips) states.push_back(State(atlas, c));
    // The beat swaps the two sways, so each one lasts until the next Idle trigger.
    Json transitions = Json::array({
        {{"from", "danceLeft"}, {"to", "danceRight"}, {"conditions", If("Idle")}},
        {{"from", "danceRight"}, {"to", "danceLeft"}, {"conditions", If("Idle")}},
    });
    // Any extra clip plays to its end and then needs a beat to rejoin the dance at danceLeft; no
    // transition made here leads into it.
    for (const CharacterClip& c : clips)
        if (c.state != "danceLeft" && c.state != "danceRight")
            transitions.push_back({{"from", c.state}, {"to", "danceLeft"}, {"conditions", If("Idle")},
                                   {"hasExitTime", true}, {"exitTime", 1}});
    return {{"parameters", params}, {"defaultState", "danceLeft"}, {"states", states}, {"transitions", transitions}};
}

}  // namespace sprite_tool
