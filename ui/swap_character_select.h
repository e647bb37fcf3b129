#pragma once
// On a song row, the choice of the side the player sings: the song's own
// character (side 1) or its opponent (side 2, a swap). Side 2 of a song stays
// locked until a rewarded advertisement is watched for it, except for a few
// songs that always have it open.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "music/song.h"

namespace engine {
class Image;
}
struct Song;

class SwapCharacterSelect : public engine::Component {
public:
    static constexpr const char* kNoAdsText = "No ads! Please try again later!";
    static constexpr const char* kSkippedText = "You skip ads! Finish ads to unlock character!";
    // The tutorial and the first song of story week 1.
    static inline const std::vector<std::string>& kDefaultUnlockSongIds = Song::kDefaultSwapUnlockSongIds;
    // Songs whose side 2 is always open (the song reads them).
    static inline std::vector<std::string>& defaultUnlockSongIds = Song::defaultSwapUnlockSongIds;

    engine::Handle<engine::Image> char1Image;
    engine::Handle<engine::Image> char2Image;
    engine::Handle<engine::Object> gSelect1;
    engine::Handle<engine::Object> gSelect2;
    engine::Handle<engine::Object> gLockChar2;
    std::shared_ptr<Song> song;
    bool isSwapCharacter = false;

    // Every song starts on side 1.
    void Init(std::shared_ptr<Song> song);
    void SelectChar1();
    // Chooses side 2, or asks for the advertisement that opens it.
    void SelectChar2();

    void Awake() override;

private:
    void ShowIcon(engine::Image* image, const engine::SpritePtr& icon, const engine::SpritePtr& fallback);
    void RefreshLock();
    void OnUnlockRewarded(const std::shared_ptr<Song>& paidFor);

    // The template's pictures, shown for songs without icons of their own.
    engine::SpritePtr defaultIcon1_, defaultIcon2_;
};
