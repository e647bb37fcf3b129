/*
 * Hands the clips to the shared sound manager in list order.
 */
#include "music/play_sound_when_shown.h"

#include "music/audio/audio_manager2.h"

void PlaySoundWhenShown::OnEnable() {
    for (const auto& clip : listAudioClip) AudioManager2::Instance()->PlaySFX(clip);
}
