/*
 * Keeps lasting counters in the preferences store and a few values in memory for the current run.
 * The two increase methods save immediately, while the gun id is only set in the store.
 */
#include "foundation/player_counters.h"

#include "engine/prefs/prefs.h"
#include "foundation/game_constants.h"

namespace {

// The optional tells a gun not yet read from one whose id is empty.
std::optional<std::string>& RunGun() {
    static std::optional<std::string> id;
    return id;
}

void IncreaseAndSave(const char* key) {
    engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + 1);
    engine::Prefs::Save();
}

}  // namespace

std::string& PlayerCounters::currentGunId() {
    std::optional<std::string>& id = RunGun();
    // Reads the store once per run; a later SetCurrentGunId does not change this value until
    // ResetRunValues has cleared it.
    if (!id) id = GetCurrentGunId();
    return *id;
}

void PlayerCounters::ResetRunValues() {
    // This ends the life of the string, so references taken earlier from currentGunId must not be
    // used afterwards.
    RunGun().reset();
    replayScreenShown = false;
    isFirstHomeEntry = true;
}

int PlayerCounters::GetLaunchCount() { return engine::Prefs::GetInt(kLaunchCountKey, 0); }

void PlayerCounters::IncreaseLaunchCount() { IncreaseAndSave(kLaunchCountKey); }

int PlayerCounters::GetSongPlayCount() { return engine::Prefs::GetInt(kSongPlayCountKey, 0); }

void PlayerCounters::IncreaseSongPlayCount() { IncreaseAndSave(kSongPlayCountKey); }

int PlayerCounters::GetPlayerExp() { return engine::Prefs::GetInt(kPlayerExpKey, 0); }

std::string PlayerCounters::GetCurrentGunId() {
    return engine::Prefs::GetString(kCurrentGunIdKey, GameConstants::DEFAULT_GUN_ID);
}

void PlayerCounters::SetCurrentGunId(std::string_view id) { engine::Prefs::SetString(kCurrentGunIdKey, id); }
