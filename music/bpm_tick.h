#pragma once
// A beat clock: a tempo and the listeners it calls once per beat. It counts
// its own time from its start; the music timeline derives from it and counts
// on the song clock instead, keeping only the tempo and the listeners here.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "music/beat_tick_event.h"

class BPMTick : public engine::Cloneable<BPMTick> {
public:
    // The tempo a clock keeps when it is given one below 1 beat a minute.
    static constexpr int kDefaultBpm = 100;

    int bpm = kDefaultBpm;
    float timePerBeat = 60.0f / kDefaultBpm;  // seconds
    // Objects whose listener component joins onTick when the clock starts (set with the scene).
    std::vector<engine::Handle<engine::Object>> listTick;
    BeatTickEvent onTick;
    int beatIndex = 0;  // the next beat number
    float elapsedTime = 0;

    void OnCloned(const engine::CloneMap& map) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Calls the listeners with the given tempo.
    void FireTick(int bpm);

    // Adds an object to listTick; its listener joins at once when the clock has started.
    void AddTick(engine::Object* object);
    // Takes it out again, with its listener.
    void RemoveTick(engine::Object* object);

protected:
    // 60 / bpm, with a tempo below 1 replaced by the default (and said once).
    float BeatLength();

private:
    void Subscribe(engine::Object* object);
    bool started_ = false;
    bool warnedTempo_ = false;
};
