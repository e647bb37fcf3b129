#pragma once
// The shooting mode's song row: the free-play row with the mode's own lock,
// advertisement count and high score ("shotting-" + id), starting the
// shooting level.
#include "ui/song_ui.h"

class ShottingGameSongUI : public SongUI {
public:
    void SetInfo(const std::string& index, std::shared_ptr<Song> song, int stars, int adsRemaining, bool favourite,
                 bool unlocked, int adsNeeded) override;
    void viewAdsToUnlock() override;
    void LoadModeScene() override;

    // A rewarded advertisement watched for this song.
    void OnShootingAdWatched();
};
