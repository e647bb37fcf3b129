#pragma once
// How often the game was started and how many songs were played (they pace
// the advertisements and the first-run menus), the player's experience, the
// gun of the shooting mode, and a few values that last one run.
#include <optional>
#include <string>
#include <string_view>

class PlayerCounters {
public:
    static constexpr const char* kLaunchCountKey = "number_time_play_game";
    static constexpr const char* kSongPlayCountKey = "number_time_play_song";
    static constexpr const char* kPlayerExpKey = "player_exp";
    static constexpr const char* kCurrentGunIdKey = "current_gun_id";

    // This run only: the level's plain replay (free revival) offer was shown.
    // Elsewhere called freeRevivalShown.
    static inline bool replayScreenShown = false;
    // This run only: cleared by the home screen on its first entry.
    static inline bool isFirstHomeEntry = true;
    // This run's gun: the stored one, read when first asked for; the gun
    // selection replaces it.
    static std::string& currentGunId();
    // Forgets this run's values, as a new run starts with (tests run many runs in one process).
    static void ResetRunValues();

    static int GetLaunchCount();
    // Saved at once: it counts runs, and a run may end unseen.
    static void IncreaseLaunchCount();
    static int GetSongPlayCount();
    // Saved at once, so a crash right after a song starts still counts it.
    static void IncreaseSongPlayCount();
    static int GetPlayerExp();
    // "gun-1" (the default gun) until one was chosen.
    static std::string GetCurrentGunId();
    // Saved with the store, not at once.
    static void SetCurrentGunId(std::string_view id);
};
