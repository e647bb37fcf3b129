#pragma once
// A stage's scripted story moments: calls to the level's animation tool by name
// (played as an opening or closing animation, or run by a trigger), and the
// triggers that run them once the song passes a time.
//
// In a stage record ("maps/<id>.json"):
//   an animation entry   {"name": "intro", "script": {"duration": 2, "calls": [
//                           {"at": 0, "op": "FocusCharacter", "arg": 2},
//                           {"at": 0.5, "op": "SetCameraZoom", "arg": "0.3:0.4"}]}}
//   "timeTriggers": [{"name": "cheer", "timeTrigger": 20, "numTriggerRandom": 1,
//                     "listTrigger": [{"name": "heal", "onTriggered": [{"op": "ChangeMainPlayerHealth", "arg": 5}]}]}]
// A call's "arg" may be a text, a number or an object (a note mapping); it reaches the tool as text.
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/resources/resources.h"
#include "foundation/do_trigger.h"

struct AnimationCall {
    float at = 0;  // seconds into the animation; logic lists run all at once
    std::string op;
    std::string arg;
};

// A JSON list of calls ({"at", "op", "arg"}) in time order; the indices of entries it could not read go to bad.
std::vector<AnimationCall> ReadAnimationCalls(const engine::Json& list, std::vector<size_t>* bad = nullptr);

// Runs one call on the level now playing; nothing without one.
void RunAnimationCall(const AnimationCall& call);

// An opening or closing animation made of animation tool calls.
class AnimationScript : public engine::Cloneable<AnimationScript> {
public:
    std::vector<AnimationCall> calls;  // in time order
    float duration = 0;
    // The longer of duration and the last call's time.
    float Length() const;
};

// A trigger whose event lists are animation tool calls.
class LogicTrigger : public engine::Cloneable<LogicTrigger, DoTrigger> {
public:
    std::vector<AnimationCall> onTriggered, onStarted, onShown, onHidden, onDestroyed;

    // Logs "Logic trigger " and its object's name, then runs onTriggered.
    void Trigger() override;
    void Start() override { Run(onStarted); }
    void OnEnable() override { Run(onShown); }
    void OnDisable() override { Run(onHidden); }
    void OnDestroy() override { Run(onDestroyed); }

private:
    static void Run(const std::vector<AnimationCall>& list);
};

// Fires its triggers once, the first frame the song's play time is past timeTrigger.
class TimeMusicTrigger : public engine::Cloneable<TimeMusicTrigger> {
public:
    float timeTrigger = 0;
    std::vector<engine::Handle<DoTrigger>> listTrigger;
    int numTriggerRandom = 0;  // below 1: all of them, in order; else that many, picked at random
    bool isTriggered = false;

    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;
    // One frame at this play time; true when it fired now. Picks from random, else the shared source.
    bool Step(float musicTime, std::mt19937* random = nullptr);
    // A skip past its time: it never fires.
    void SkipAll(float time);
};
