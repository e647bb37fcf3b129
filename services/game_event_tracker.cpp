#include "services/game_event_tracker.h"

#include "services/banner_ads_event_tracker.h"
#include "services/challenge_event_tracker.h"
#include "services/custom_game_event_tracker.h"

GameEventTracker::GameEventTracker()
    : customGameEvent(std::make_unique<CustomGameEventTracker>()),
      bannerAdsEvent(std::make_unique<BannerAdsEventTracker>()),
      challengeEvent(std::make_unique<ChallengeEventTracker>()) {}

GameEventTracker& GameEventTracker::Instance() {
    static GameEventTracker instance;
    return instance;
}

std::string GameEventTracker::ProgressionId(std::string_view prefix, int songIndex) {
    return std::string(prefix) + std::to_string(songIndex);
}
