#pragma once
// The best score of one song, as a label on song rows and the week browser:
// "Highscore: 12,345", shown only once the song has a score.
#include <string>

#include "engine/core/component.h"

class HighScore : public engine::Component {
public:
    static constexpr const char* kPrefix = "Highscore: ";

    // The song shown; the owner's refresh replaces it.
    std::string id;

    void RefreshInfo(const std::string& songId);

    void Start() override { RefreshInfo(id); }
};
