#pragma once
// A server-fed promotional banner slot. The first slot that starts in a run
// asks the backend (or the remote configuration's "banner" value) for the
// entries of every slot, once; each slot then picks its entry, fetches its
// pictures into the data folder under the slot's own checked name (never a
// path from the answer), and shows them. The same list gives the week
// banners the story week list shows after the game's own weeks. The home
// full-screen slot shows once a run.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/banner_data.h"
#include "services/http_request_runner.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BannerAds : public engine::Component {
public:
    static constexpr const char* kHomeFullScreen = "home-fullscreen";

    // Shared by every slot of the run.
    static inline std::optional<std::vector<BannerData>> listBanner;
    static inline std::vector<BannerData> listWeekBanner;
    static inline bool requested = false;
    static inline bool homeFullScreenShown = false;
    // The game's own week names (a week banner stands only for a week the game lacks).
    static inline std::function<std::vector<std::string>()> gameWeekNames;
    // Hides (false) or shows again (true) the ad network's banner under a full-screen slot.
    static inline std::function<void(bool)> showAdBanner;

    // The slot's name; the feed uses it in file names and addresses, so it keeps to [a-z0-9-].
    std::string id;
    engine::Handle<engine::Object> gShow;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> imageBg;
    engine::Handle<engine::Text> text;
    bool isLoadFromServer = false;
    // The entry the slot shows, and its link.
    BannerData data;
    std::string url;
    bool handled = false;
    HttpRequestRunner runner;

    void SetData(const BannerData& entry);
    void OnClick();
    void Close();

    void OnEnable() override;
    void Update() override;

    // The entry for a slot: this game's, else a week-result match ("result-" + week, any case),
    // else the one for every app ("Android"); nothing when none fits.
    static std::optional<BannerData> ChooseEntry(const std::vector<BannerData>& list, const std::string& gameId,
                                                 const std::string& slotId);
    // The week banners of a list: android entries for weeks the game lacks, the first of each.
    static std::vector<BannerData> WeekBanners(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& gameWeeks);
    // Forgets the run's list and flags (tests start runs afresh).
    static void ResetRun();

private:
    void LoadPicture(const std::string& pictureUrl, const std::string& name, engine::Handle<engine::Image> into,
                     bool show);
    engine::Task ReportHit();
    bool enabledOnce_ = false;
};
