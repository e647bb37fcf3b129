#pragma once
// The start scene: one of everything the engine offers the game, on screen
// at once (an animated sprite, rich text, a button with a sound, a two-track
// song and its clock). The game's own first scene replaces it.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/song_player.h"
#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace scenes {

// Plays the test song in a loop and shows its clock.
class StartSceneController : public engine::Component {
public:
    engine::Text* clockText = nullptr;
    std::shared_ptr<engine::AudioClip> click;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The button's action.
    void PlayClick();

    const engine::SongPlayer& song() const { return song_; }
    int clicks() const { return clicks_; }

private:
    engine::SongPlayer song_;
    int clicks_ = 0;
};

void SetupStartScene();

}  // namespace scenes
