#pragma once
// One row of the ball-hop song list: the song's name and its three stars,
// lit up to the best count the player has earned on it.
#include <array>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "music/song_lumbo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SongHolder : public engine::Cloneable<SongHolder> {
public:
    SongLumbo song;
    engine::Handle<engine::Text> songName;
    std::array<engine::Handle<engine::Image>, 3> stars;
    engine::Color activeStars = engine::Color::FromRGBA8(255, 210, 70);
    engine::Color inactiveStars = engine::Color(1, 1, 1, 0.25f);

    void SetSong(SongLumbo record);
    // The stars kept for the song, and its name.
    void UpdateInfo();

    void OnCloned(const engine::CloneMap& map) override;
};
