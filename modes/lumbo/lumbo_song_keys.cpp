/*
 * Fills the ball-hop rules by position, so the values must stay in the field order of
 * ModeSongRules.
 */
#include "modes/lumbo/lumbo_song_keys.h"

#include "foundation/scene_names.h"
#include "foundation/session/game_static.h"

namespace lumbo_song {

const ModeSongRules kRules{&GameStatic::MakeKeyForLumboMode, kEventId, GameMode::LumboFreePlay,
                           SceneNames::SCENE_GAME_LUMBO, kWatchAdsEvent};

}  // namespace lumbo_song
