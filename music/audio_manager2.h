#pragma once
// The game's one audio service, made on first use and kept across scene
// loads. Stand-in: the background music the session holder asks for is
// remembered, not played; mixing comes with the audio work.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class AudioClip;  // decoded audio, defined with the audio work

class AudioManager2 : public engine::Component {
public:
    static AudioManager2* Instance();

    // Plays the clip as the background music (fading from the current one when asked);
    // a clip already playing goes on.
    void PlayBGMusic(std::shared_ptr<AudioClip> clip, bool fade);
    void StopBGM();
    std::shared_ptr<AudioClip> GetBgmClip() const { return bgmClip_; }

private:
    static inline engine::Handle<AudioManager2> instance_;
    std::shared_ptr<AudioClip> bgmClip_;
};
