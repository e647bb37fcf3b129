/*
 * Hands the clips to the shared sound manager in list order.
 */
#include "music/play_sound_trigger.h"

#include "music/audio/audio_manager2.h"

void PlaySoundTrigger::Trigger() {
    for (const auto& clip : listAudioClip) AudioManager2::Instance()->PlaySFX(clip);
}
