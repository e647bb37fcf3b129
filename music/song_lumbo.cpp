/*
 * Reads a song's saved star count back from the preferences.
 */
#include "music/song_lumbo.h"

#include "engine/prefs/prefs.h"

void SongLumbo::LoadStars() { stars = engine::Prefs::GetInt(name + "Stars", 0); }
