#pragma once
// The song row of an extra mode that keeps its own lock per song (ball-hop,
// shooting): the free-play row counted under the mode's key, with the mode's
// high score, starting the mode's level. Notes fall in these modes only, so
// the row offers no note direction.
#include "ui/song_ui.h"

struct ModeSongRules;

class ModeSongUI : public SongUI {
public:
    void SetInfo(const std::string& index, std::shared_ptr<Song> song, int stars, int adsRemaining, bool favourite,
                 bool unlocked, int adsNeeded) override;
    void viewAdsToUnlock() override;
    void LoadModeScene() override;
    std::string LevelSceneName() const override;

    // A rewarded advertisement watched for this song.
    void OnModeAdWatched();

protected:
    virtual const ModeSongRules& rules() const = 0;
};
