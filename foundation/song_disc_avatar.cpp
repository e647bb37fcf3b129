#include "foundation/song_disc_avatar.h"

engine::SpritePtr SongDiscAvatar::getAvatar(const std::string& songId) const {
    if (listAvatar.empty()) return nullptr;
    for (size_t i = 0; i < listId.size() && i < listAvatar.size(); ++i)
        if (songId.find(listId[i]) != std::string::npos) return listAvatar[i];
    return listAvatar[0];
}
