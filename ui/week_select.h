#pragma once
// The story week browser of the mode list: one week at a time with its
// picture, its songs' names, its best score and whether it is open, stepping
// round to the next or previous week that has something to show. Weeks after
// the game's own are promotional banner weeks shown in the banner slot.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}
class BannerAds;
class BPMTick;
class HighScore;
class WeekSelectItem;

class WeekSelect : public engine::Component {
public:
    // The live instance (absent once it has gone).
    static inline engine::Handle<WeekSelect> ins;

    engine::Handle<HighScore> highScore;
    // The song-name lines, taken from the week picture.
    std::vector<engine::Handle<engine::Text>> listTracks;
    // The week title.
    engine::Handle<engine::Text> currentWeek;
    engine::Handle<engine::Object> gNextWeek;
    engine::Handle<engine::Object> gPrevWeek;
    engine::Handle<engine::Object> gLockWeek;
    engine::Handle<engine::Object> gStartGame;
    engine::Handle<BannerAds> bannerAds;
    engine::Handle<engine::Object> tWeekItemHolder;
    engine::Handle<BPMTick> bPMTick;
    engine::Handle<WeekSelectItem> currentItem;

    void NextWeek();
    void PrevWeek();
    // Shows the session's current week; false tells the stepping to skip it.
    bool ShowWeek();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropItem();
    bool ShowBannerWeek();
    // A week with nothing to show: no picture, no songs, no buttons.
    void ShowNothing();
};
