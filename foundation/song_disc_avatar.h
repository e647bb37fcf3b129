#pragma once
// The disc picture of a song row, picked by a part of the song id.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

class SongDiscAvatar : public engine::Component {
public:
    // The last one created.
    static inline engine::Handle<SongDiscAvatar> ins;

    std::vector<std::string> listId;            // listAvatar[i] belongs to listId[i]
    std::vector<engine::SpritePtr> listAvatar;  // listAvatar[0] is also the fallback

    void Awake() override { ins = this; }
    // The avatar of the first listed id found inside songId, else the first avatar;
    // none when there are no avatars at all.
    engine::SpritePtr getAvatar(const std::string& songId) const;
};
