#pragma once
// The developer's way straight into a level on a chosen stage: when it starts
// with a stage in mapData, free play begins on the song named like the stage
// and the level plays on copies of this stage rather than the one in the
// content. Not on any menu: the command line's --test-map and the console's
// "tm" bring it in.
#include <string>

#include "engine/core/handle.h"
#include "foundation/session_modes.h"
#include "foundation/simple_singleton.h"

class MapData;

class TestMap : public SimpleSingleton<TestMap> {
public:
    // A stage template (inactive, kept across scene loads); its object's name is the song id.
    engine::Handle<MapData> mapData;
    DifficultMode difficulty = DifficultMode::normal;

    void Start() override;
    void OnDestroy() override;

    // The stage the level takes: a copy of mapData for its own song's map, else nothing.
    static engine::Object* CopyFor(const std::string& path);
    // Builds the stage mapId from the content as the test map and starts it; false, with
    // the reason, when there is no such stage or no song of that name.
    static bool Play(const std::string& mapId, DifficultMode difficulty, std::string& error);

    bool isPlaying() const { return playing_; }
    const std::string& startError() const { return startError_; }

private:
    bool playing_ = false;
    std::string startError_;
};
