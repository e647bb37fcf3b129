/*
 * Reads and writes the player's settings in Prefs, with each write saved at once through Store.
 * Switches come from the kSwitches table and are kept either as an int flag or, for volume rows,
 * as a float level where above 0 means on. Getters supply defaults without writing them, and
 * CarryOldKeys moves volumes from their old keys to the new ones.
 */
#include "ui/kit/settings_model.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/prefs.h"
#include "foundation/game_constants.h"

using engine::Prefs;

namespace {

// Checked at compile time, because a table out of order would make one switch read and write
// another's key.
constexpr bool InSwitchOrder() {
    for (size_t i = 0; i < SettingsModel::kSwitches.size(); ++i)
        if (static_cast<size_t>(SettingsModel::kSwitches[i].setting) != i) return false;
    return true;
}
static_assert(InSwitchOrder(), "RowOf finds a switch by its place");

bool IsVolume(const SettingsModel::Switch& row) { return row.onLevel > 0; }

// The one policy: what the player changes is on disk before the call returns.
template <class Write>
void Store(Write write) {
    write();
    Prefs::Save();
}

}  // namespace

bool SettingsModel::Get(SettingSwitch setting) {
    const Switch& row = RowOf(setting);
    const int byDefault = row.defaultOn ? 1 : 0;
    if (!IsVolume(row)) return Prefs::GetInt(row.key, byDefault) > 0;
    // Once the new key exists it decides alone, even when it holds 0; the old one is consulted
    // only in its absence.
    if (Prefs::HasKey(row.key)) return Prefs::GetFloat(row.key, row.onLevel) > 0;
    return row.oldKey && Prefs::GetInt(row.oldKey, byDefault) > 0;
}

void SettingsModel::Set(SettingSwitch setting, bool on) {
    const Switch& row = RowOf(setting);
    Store([&] {
        if (IsVolume(row)) {
            // Turning a volume on writes the row's fixed level, not the level it had before.
            Prefs::SetFloat(row.key, on ? row.onLevel : 0);
        } else {
            Prefs::SetInt(row.key, on ? 1 : 0);
        }
    });
}

void SettingsModel::CarryOldKeys() {
    for (const Switch& row : kSwitches) {
        // Only volumes with an old value and no new one are carried. A second run finds the new
        // key and skips the row, so a later choice is never overwritten.
        if (!IsVolume(row) || !row.oldKey || Prefs::HasKey(row.key) || !Prefs::HasKey(row.oldKey)) continue;
        // Not a no-op: Get falls back to the old key here, and Set writes the new one.
        Set(row.setting, Get(row.setting));
    }
}

float SettingsModel::timeNoteDelay() { return Prefs::GetFloat(kTimeNoteDelayKey, 0); }
void SettingsModel::SetTimeNoteDelay(float ms) {
    Store([ms] { Prefs::SetFloat(kTimeNoteDelayKey, ms); });
}

float SettingsModel::PlayerSensitivity() { return Prefs::GetFloat(kPlayerSensitivityKey, kDefaultPlayerSensitivity); }
void SettingsModel::SetPlayerSensitivity(float value) {
    Store([value] { Prefs::SetFloat(kPlayerSensitivityKey, value); });
}

int SettingsModel::CurrentNoteDirection() {
    return Prefs::GetInt(kCurrentNoteDirectionKey, GameConstants::DEFAULT_NOTE_DIRECTION);
}
void SettingsModel::SetCurrentNoteDirection(int direction) {
    Store([direction] { Prefs::SetInt(kCurrentNoteDirectionKey, direction); });
}

float SettingsModel::StepSensitivity(float current, bool up) {
    // Limited first, then rounded to a tenth. Without the rounding, repeated steps of 0.1 would
    // gather float error, and a value such as 2.9 could show a tail of digits.
    const float next = up ? std::min(current + 0.1f, kMaxSensitivity) : std::max(current - 0.1f, kMinSensitivity);
    // Halves go to the even tenth, as the default rounding mode does.
    return std::nearbyint(next * 10.0f) / 10.0f;
}
