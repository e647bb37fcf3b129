#pragma once
// Where the audio manager finds its clips and keeps its settings.
struct AudioPrefsKeys {
    // Resources-folder prefixes of background, effect and voice clips.
    static constexpr const char* BACKGROUND_FOLDER = "Audio/";
    static constexpr const char* SFX_FOLDER = "Audio/";
    static constexpr const char* VOICE_FOLDER = "Audio/";
    // Float preferences.
    static constexpr const char* MUSIC_VOLUME_KEY = "MUSIC_VOLUME_KEY";
    static constexpr const char* SFX_VOLUME_KEY = "SFX_VOLUME_KEY";
    static constexpr const char* VOICES_VOLUME_KEY = "VOICES_VOLUME_KEY";
    // The volumes before the player sets any, and the settings switches' level when on.
    static constexpr float DEFAULT_VOLUME_VALUE = 0.5f;
    static constexpr float DEFAULT_MUSIC_VALUE = 0.3f;
    // 1 or 0: background music loops.
    static constexpr const char* BGM_ISLOOP_KEY = "BGM_ISLOOP_KEY";
    static constexpr const char* ALL_SOUND_KEY = "ALL_SOUND_KEY";
};
