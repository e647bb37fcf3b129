#pragma once
// The free-play song list. Stand-in: the id lists the preferences layer
// reads and the reload it asks for; the list itself comes later.
#include <string>
#include <vector>

#include "engine/core/component.h"

class ListSongController : public engine::Component {
public:
    // Ids of the songs whose level data is built in.
    static inline std::vector<std::string> listSongIds;
    // Songs unlocked from the start.
    static inline std::vector<std::string> listSongIdsDefaultUnlock{"tutorial"};

    // Registers with the scene's preferences layer, which reloads it after unlocks.
    void Awake() override;
    // Redraws the rows after song states changed (the list is not rebuilt).
    virtual void reload() {}
};
