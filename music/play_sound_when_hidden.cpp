#include "music/play_sound_when_hidden.h"

#include "engine/app/application.h"
#include "music/audio/audio_manager2.h"

void PlaySoundWhenHidden::OnDisable() {
    // Everything is hidden as the game closes; nothing should sound then.
    if (engine::Application::isShuttingDown()) return;
    for (const auto& clip : listAudioClip) AudioManager2::Instance()->PlaySFX(clip);
}
