#pragma once
// An animator controller: parameters, states that each play a clip of sprite
// frames, and the transitions between them. It is content, read from JSON:
//
//   {
//     "parameters": [ {"name": "sing", "type": "trigger"},
//                     {"name": "hp", "type": "float", "default": 1} ],
//     "defaultState": "idle",                      (the first state when left out)
//     "states": [
//       {"name": "idle", "speed": 1, "speedParameter": "hp",
//        "clip": {"frames": ["chars/hero.xml#idle0000", "chars/hero.xml#idle0001"],
//                 "fps": 24, "loop": true, "events": ["idleLooped"]}}
//     ],
//     "transitions": [
//       {"from": "idle", "to": "sing", "conditions": [{"parameter": "sing", "mode": "if"}]},
//       {"from": "*", "to": "faint", "canTransitionToSelf": false,
//        "conditions": [{"parameter": "hp", "mode": "less", "threshold": 0.01}]},
//       {"from": "sing", "to": "idle", "hasExitTime": true, "exitTime": 1}
//     ]
//   }
//
// Types: trigger, bool, int, float. Modes: if and ifnot (bool, trigger);
// greater, less, equals, notequal (int, float; "threshold" required).
// "speedParameter" names a float parameter that multiplies the state's speed
// (a tempo-matched idle, say); below 0 it counts as 0. "from": "*" is any state. Clip events fire each time the clip reaches its
// end. Left out: fps 24, loop false, speed 1, exitTime 1, offset 0 (the
// normalised time the target state starts at), canTransitionToSelf true.
// Anything wrong refuses the whole controller with one log line.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

std::string_view AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimationClip {
    std::vector<std::string> frames;  // sprite references
    float fps = 24;
    bool loop = false;
    std::vector<std::string> events;  // fired at the clip's end
    float length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0.0f; }
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    int speedParameter = -1;  // index of a float parameter, or -1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the state it leaves
    float offset = 0;    // normalised time the target state starts at
    bool canTransitionToSelf = true;  // any-state ones only
};

class AnimatorController {
public:
    // From the assets folder, cached with the scene. Missing or broken: one
    // log line and nullptr.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);
    // From JSON text; nullptr with the reason in `error` (nothing logged).
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string* error);
    static std::shared_ptr<const AnimatorController> FromJson(const Json& json, std::string* error);

    // Turns a frame reference into its sprite; by default the engine's sprite resolver.
    using FrameResolver = std::function<SpritePtr(std::string_view ref)>;
    // A copy whose frames are found by `resolver` (content whose pictures live outside the assets folder).
    std::shared_ptr<const AnimatorController> WithFrames(FrameResolver resolver) const;
    // The sprite of a frame reference of this controller's clips; null when there is none.
    SpritePtr ResolveFrame(std::string_view ref) const;

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    // Index, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
    FrameResolver frames_;
};

}  // namespace engine
