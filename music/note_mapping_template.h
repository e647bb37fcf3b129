#pragma once
// A special note picture for tagged notes.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

struct NoteMappingTemplate {
    int id = 0;  // -2 matches all
    std::string tag;
    engine::Handle<engine::Object> template_;  // the short note
    engine::Handle<engine::Object> templateLong;
    bool isShortNoteOnly = false;  // always drawn short
    int noteType = 0;              // 0 any, 1 only the opponent's notes, 2 only the player's
};
