/*
 * Reads scripted calls from JSON, runs them on the current level and fires triggers by the song's
 * clock. TimeMusicTrigger checks the play time each frame until it fires, then sets off its
 * DoTriggers; a LogicTrigger among them passes its own calls to RunAnimationCall.
 */
#include "music/story_triggers.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "foundation/random_util.h"
#include "foundation/record_reader.h"
#include "music/level_stage.h"
#include "music/music_controller.h"

std::vector<AnimationCall> ReadAnimationCalls(const engine::Json& list, std::vector<size_t>* bad) {
    std::vector<AnimationCall> calls;
    for (size_t i = 0; i < list.size(); ++i) {
        const engine::Json& entry = list[i];
        AnimationCall call;
        RecordReader c(entry);
        c.Read("at", call.at);
        c.Read("op", call.op);
        // Text goes in without quotes; any other value is kept as its JSON text, so 5 becomes "5".
        if (auto it = entry.find("arg"); entry.is_object() && it != entry.end() && !it->is_null())
            call.arg = it->is_string() ? it->get<std::string>() : it->dump();
        if (!entry.is_object() || !c.ok() || call.op.empty()) {
            // The index is the entry's place in the JSON list, before sorting.
            if (bad) bad->push_back(i);
        } else {
            calls.push_back(std::move(call));
        }
    }
    // A stable sort keeps calls with the same time in the order they were written.
    std::stable_sort(calls.begin(), calls.end(), [](const AnimationCall& a, const AnimationCall& b) { return a.at < b.at; });
    return calls;
}

void RunAnimationCall(const AnimationCall& call) {
    if (LevelStage* level = LevelStage::Current()) level->CallAnimationTool(call.op, call.arg);
}

float AnimationScript::Length() const {
    float length = duration;
    for (const AnimationCall& c : calls) length = std::max(length, c.at);
    return length;
}

void LogicTrigger::Trigger() {
    engine::Log::Info("Logic trigger " + object()->name());
    Run(onTriggered);
}

void LogicTrigger::Run(const std::vector<AnimationCall>& list) {
    for (const AnimationCall& c : list) RunAnimationCall(c);
}

void TimeMusicTrigger::OnCloned(const engine::CloneMap& map) {
    for (auto& h : listTrigger) h = map.Map(h);
}

void TimeMusicTrigger::Update() {
    if (isTriggered) return;
    LevelStage* level = LevelStage::Current();
    MusicController* music = level && level->PlaysStory() ? level->StageMusic() : nullptr;
    if (music) Step(music->GetCurrentTimePlay());
}

bool TimeMusicTrigger::Step(float musicTime, std::mt19937* random) {
    // The time must be strictly past: at exactly timeTrigger nothing fires yet.
    if (isTriggered || !(musicTime > timeTrigger)) return false;
    // Set before the triggers run, so a Step reached from one of them cannot fire the list again.
    isTriggered = true;
    // The copy is shuffled and cut, so listTrigger keeps its authored order.
    std::vector<engine::Handle<DoTrigger>> list = listTrigger;
    if (numTriggerRandom >= 1) {
        RandomUtil::Shuffle(list, random);
        // Asking for 5 out of 3 fires all 3 in shuffled order and lowers numTriggerRandom itself
        // to 3.
        numTriggerRandom = std::min(numTriggerRandom, static_cast<int>(list.size()));
        list.resize(numTriggerRandom);
    }
    for (auto& h : list)
        if (DoTrigger* t = h.get()) t->Trigger();
    return true;
}

void TimeMusicTrigger::SkipAll(float time) {
    if (time > timeTrigger && !isTriggered) isTriggered = true;
}
