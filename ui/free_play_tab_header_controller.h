#pragma once
// The free-play tab bar: all songs, new songs (when the catalogue names
// some), favourites (when the player has some) and one tab per story week,
// with the search box at the end. One tab is active at a time; a click loads
// its songs into the list.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "ui/kit/tab_controller.h"
#include "ui/week_info.h"

class FreePlayTabHeader;
class ListSongController;

class FreePlayTabHeaderController : public TabController {
public:
    static constexpr const char* kAllText = "ALL";
    static constexpr const char* kNewText = "NEW";
    static constexpr const char* kFavoriteText = "Favorite";

    using Template = std::function<FreePlayTabHeader*(engine::Object* parent)>;
    Template tabAllPrefab;
    Template tabNewPrefab;
    Template tabFavoritePrefab;
    Template tabHeaderPrefab;
    engine::Handle<engine::Object> searchBox;
    // Where the tabs go; this object when not set.
    engine::Handle<engine::Object> content;
    engine::Handle<ListSongController> listSongController;

    // The tabs made, for the scene's controller (absent when not made).
    engine::Handle<FreePlayTabHeader> tabAll, tabNew, tabFavorite;

    // Every local story week that has songs, from week 0 up.
    std::vector<WeekInfo> ListWeekInfo() const;

    void Start() override;

private:
    FreePlayTabHeader* Make(const Template& make, const std::string& label, engine::SpritePtr icon);
    void Wire(FreePlayTabHeader* header, std::function<void(ListSongController&)> load);
};
