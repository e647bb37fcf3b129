#pragma once
// The one door from gameplay, challenges and banners to the analytics
// service: three trackers, one per concern, reached through their
// interfaces. They only build event names and keep no state.
#include <memory>
#include <string>
#include <string_view>

#include "services/i_banner_ads_event.h"
#include "services/i_challenge_event.h"
#include "services/i_custom_game_event.h"

class GameEventTracker {
public:
    // Progression ids: a mode's prefix directly followed by the song index.
    static constexpr const char* kSongIndexPrefix = "song_index_";
    static constexpr const char* kNoteUpSongIndexPrefix = "noteup_song_index_";
    static constexpr const char* kShootingSongIndexPrefix = "shooting_song_index_";
    static constexpr const char* kTwoDravikSongIndexPrefix = "2dravik_song_index_";
    static constexpr const char* kLumboSongIndexPrefix = "lumbo_song_index_";

    // Made on first use; lives for the run.
    static GameEventTracker& Instance();

    // prefix + the index in decimal.
    static std::string ProgressionId(std::string_view prefix, int songIndex);

    const std::unique_ptr<ICustomGameEvent> customGameEvent;
    const std::unique_ptr<IBannerAdsEvent> bannerAdsEvent;
    const std::unique_ptr<IChallengeEvent> challengeEvent;

private:
    GameEventTracker();
};
