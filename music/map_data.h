#pragma once
// The record on a song's stage. Stand-in: what the session holder reads of a
// preloaded stage; characters, templates and health rules come with stages.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "music/audio_manager2.h"

class MapData : public engine::Component {
public:
    // The song's instrumental track; the week list plays it while the stage is preloaded.
    std::shared_ptr<AudioClip> musicInst;
    // The level texts by difficulty (easy, normal, hard); empty: the level files serve.
    std::vector<std::string> noteDatas;
};
