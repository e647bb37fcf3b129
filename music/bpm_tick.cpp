/*
 * Turns frame time into beats and hands them to the listeners. Start joins the listeners of the
 * objects in listTick to onTick, and Update then compares the running time with the time the next
 * beat is due. AddTick and RemoveTick keep the list and the event in step.
 */
#include "music/bpm_tick.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/time/time.h"

void BPMTick::OnCloned(const engine::CloneMap& map) {
    for (auto& h : listTick) h = map.Map(h);
}

void BPMTick::Subscribe(engine::Object* object) {
    if (!object) return;
    if (auto* listener = object->GetComponent<IBeatTickListener>()) onTick.Add(listener);
}

void BPMTick::Start() {
    // Objects without a listener component stay in the list but are not called.
    for (auto& h : listTick) Subscribe(h.get());
    started_ = true;
    timePerBeat = BeatLength();
}

float BPMTick::BeatLength() {
    if (bpm < 1) {
        if (!warnedTempo_) {
            engine::Log::Warning(name() + ": a tempo of " + std::to_string(bpm) + " bpm cannot be kept; beating at " +
                                 std::to_string(kDefaultBpm));
            warnedTempo_ = true;
        }
        return 60.0f / kDefaultBpm;
    }
    return 60.0f / static_cast<float>(bpm);
}

void BPMTick::Update() {
    timePerBeat = BeatLength();
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime > timePerBeat * static_cast<float>(beatIndex)) {
        // At 0.6 seconds a beat, the first tick comes as soon as time has passed, the next after
        // 0.6. A long frame ending at 2.0 gives floor(3.33) + 1 = 4: one tick, with the missed
        // beats skipped.
        beatIndex = static_cast<int>(std::floor(elapsedTime / timePerBeat)) + 1;
        onTick.Invoke(bpm);
    }
}

void BPMTick::OnDestroy() {
    for (auto& h : listTick)
        if (h)
            if (auto* listener = h->GetComponent<IBeatTickListener>()) onTick.Remove(listener);
}

void BPMTick::FireTick(int tempo) { onTick.Invoke(tempo); }

void BPMTick::AddTick(engine::Object* object) {
    if (!object) return;
    listTick.emplace_back(object);
    if (started_) Subscribe(object);
}

void BPMTick::RemoveTick(engine::Object* object) {
    if (!object) return;
    std::erase_if(listTick, [object](const engine::Handle<engine::Object>& h) { return h.get() == object; });
    if (auto* listener = object->GetComponent<IBeatTickListener>()) onTick.Remove(listener);
}
