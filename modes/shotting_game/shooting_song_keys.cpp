/*
 * Ties the shared song rules to the shooting mode in one constant, which both functions ask, so
 * keys and lock states follow the same rules.
 */
#include "modes/shotting_game/shooting_song_keys.h"

#include "foundation/scene_names.h"
#include "foundation/session/game_static.h"

namespace shooting_song {

const ModeSongRules kRules{&GameStatic::MakeKeyForShottingGameMode, kEventId, GameMode::FreePlayShottingGame,
                           SceneNames::SCENE_GAME_SHOTTING_GAME, kWatchAdsEvent};

std::string Key(const std::string& songId) { return kRules.Key(songId); }

LockState StateOf(const Song& song) { return kRules.LockOf(song); }

}  // namespace shooting_song
