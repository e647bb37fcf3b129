#pragma once
// Fills the stage chooser: a cell for the default stage (each song on its
// own), then one for every session song whose stage may be chosen and ships
// with the game, a physics step apart so opening the chooser never stalls.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/task/task.h"

struct Song;
class CharacterSelect;
class CharacterSelectCell;

class MapSelectListLoad : public engine::Component {
public:
    static constexpr const char* kDefaultMapId = "default-map";
    static constexpr const char* kDefaultMapSinger = "Default Map";

    // The chooser whose cells these are.
    engine::Handle<CharacterSelect> BGSelect;
    // Copied under this object for each stage; its child text kWordsChild and
    // its cell image take the stage's words and face.
    engine::Handle<CharacterSelectCell> cellTemplate;
    static constexpr const char* kWordsChild = "Words";

    // "Marlo\n-----------\nPorch Lights".
    static std::string CellText(const Song& song);
    bool isDone() const { return done_; }

    // The list fills the first time the chooser shows it; a chooser closed
    // half-way picks up where it was when it shows again.
    void OnEnable() override;

private:
    engine::Task LoadList();
    void AddCell(const Song& song);

    bool done_ = false;
    bool defaultAdded_ = false;
    size_t nextSong_ = 0;
    engine::TaskHandle task_;
};
