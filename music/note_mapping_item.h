#pragma once
// One rewrite rule for chart notes before they become boxes.
#include <string>

struct NoteMappingItem {
    int id = 0;         // chart note id to match; -2 matches all
    int mappingId = 0;  // the id to use instead; -2 keeps the chart's
    std::string tag;    // chart tag to match, exactly; empty matches an untagged note
    std::string mappingTag;
    int noteType = 0;         // side filter: 0 any, 1 only the opponent's rows, 2 only the player's
    int mappingNoteType = 0;  // -1 drops the note; 1 opponent's side; 2 player's side; else kept
};
