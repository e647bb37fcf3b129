/*
 * Fills one song row from a record: setting the song reloads its stars, then recolours the images
 * and writes the name.
 */
#include "music/lumbo/song_holder.h"

#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

void SongHolder::SetSong(SongLumbo record) {
    song = std::move(record);
    UpdateInfo();
}

void SongHolder::UpdateInfo() {
    song.LoadStars();
    // With 2 stars, images 0 and 1 light up.
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].get())
            star->color = static_cast<int>(i) < song.stars ? activeStars : inactiveStars;
    if (engine::Text* t = songName.get()) t->text = song.name;
}

void SongHolder::OnCloned(const engine::CloneMap& map) {
    songName = map.Map(songName);
    for (auto& star : stars) star = map.Map(star);
}
