#pragma once
// The game's global tuning values, switches and a few texts. Set to their
// defaults when the program starts; remote configuration overwrites the
// ones that have a remote key; only the tutorial writes one during play
// (IS_OPPONENT_NOTE_IN_TUTORIAL).
#include <array>
#include <string>

#include "engine/core/math.h"

struct GameConstants {
    static constexpr const char* kApplicationId = "com.beatduelstudio.beatduel";
    static constexpr const char* kStorePage = "https://store.beatduel.example/app/";

    // Gameplay, geometry and timing.
    static inline float DEFAULT_BOX_SPEED = 6.25f;
    static inline float TWO_DRAVIK_DEFAULT_BOX_SPEED = 5;
    static inline float DEFAULT_BOX_SIZE = 1.6f;
    static inline float BOX_TOUCH_OFFSET = 1.5f;
    static inline float MAX_MULTIPLIER_TOUCH_AREA = 2;
    static inline float LINE_POS_Y = -2.9f;
    static inline float P_LINE_POS_Y = 3.8f;
    static inline float TWO_DRAVIK_LINE_POS_Y = 4.2f;
    static inline float SHOOTING_LINE_POS_Y = -2.2f;
    static inline float MAX_CAMERA_ASPECT = 0.6f;
    static inline float DELAY_TIME_PLAY_MUSIC = 0.05f;
    static inline float DELAY_TIME_DEFAULT = 0.175f;
    static inline float MIN_TIME_SHOW_OPPONENT_NOTE = 0.5f;
    static inline float MIN_TIME_BETWEEN_TWO_NOTES = 0.01f;
    static inline int CUSTOM_SONG_NOTES_PER_TURN = 16;
    static inline float MIN_TIME_CHANGE_FOCUS = 1;
    static inline float MIN_DISTANCE_CHANGE_FOCUS = 1;
    static inline float TWO_DRAVIK_MIN_TIME_CHANGE_FOCUS = 0.5f;
    static inline float TWO_DRAVIK_MIN_DISTANCE_CHANGE_FOCUS = 0.5f;
    static inline int NUMBER_BEATS_CHANGE_FOCUS = 4;
    static inline int DEFAULT_MAX_HEALTH = 30;
    static inline int HEALTH_INCREASE_AMOUNT = 1;
    static inline int HEALTH_DECREASE_AMOUNT = 2;
    static inline int MAX_HP_LOSS_LONG_NOTE = 3;
    static inline int MAX_REVIVAL = 2;
    static inline float TIME_MUSIC_REWIND_ON_REVIVAL = 2;
    static inline float TIME_UNDEAD_AFTER_REVIVAL = 3;
    static inline int MAX_LAUNCHES_FOR_FREE_REVIVAL = 3;
    static inline int MAX_SONG_TIME_FOR_FREE_REVIVAL = 10;
    static inline int REPLAY_DIALOG_TYPE = 1;
    static inline int IS_OPPONENT_NOTE_IN_TUTORIAL = 1;
    static inline int IS_SHOW_CHARACTER = 1;
    static inline int DEFAULT_DIFFICULT_MODE = 1;
    static inline int DEFAULT_NOTE_DIRECTION = 0;
    static inline bool IS_TEST_MODE = false;
    static inline bool IS_DEBUG_MODE = false;

    // Progress, unlocks and stars.
    static inline int NUMBER_ADS_TO_UNLOCK_SONG = 3;
    // Rows {threshold, advertisements}: the first row whose threshold is above the unlocked count.
    static inline std::array<std::array<int, 2>, 3> ADS_TO_UNLOCK_TABLE{{{1, 1}, {1, 2}, {99999, 3}}};
    static inline int NUMBER_STARS_TO_UNLOCK_SONG = 3;
    static inline std::array<std::array<int, 2>, 2> STARS_TO_UNLOCK_TABLE{{{1, 1}, {99999, 3}}};
    static inline int CAN_UNLOCK_SONG_IN_STORY_MODE = 0;
    static inline int MAX_LAST_SONGS_UNLOCK = 2;
    static inline int SONG_STATUS_SETUP_VERSION = 16;
    static inline int DEFAULT_SONG_DATA_VERSION = 5;
    static inline int DEFAULT_NUMBER_SONG_CLIENT = 40;
    static inline std::string DEFAULT_LAST_SONG_ID = "";
    static inline int DEFAULT_SCORE_STAR_1 = 10;
    static inline int DEFAULT_SCORE_STAR_2 = 20;
    static inline int DEFAULT_SCORE_STAR_3 = 1000;
    static inline int MAX_WEEK_IN_GAME = 100000;
    static inline int WEEK_SORT_ORDER = 123456789;
    static inline int TWO_DRAVIK_MODE_UNLOCK_WEEK = 5;
    static inline int NOTE_UP_MODE_UNLOCK_WEEK = 3;
    static inline int CHALLENGE_MODE_UNLOCK_WEEK = 7;
    static inline int LUMBO_MODE_UNLOCK_WEEK = 7;
    static inline int SHOOTING_MODE_UNLOCK_WEEK = 9;
    static inline float BOOST_HEALTH_RATE = 2;
    static inline float BOOST_SPEED_DOWN_RATE = 0.8f;
    static inline float BOOST_SPEED_UP_RATE = 2;
    static inline int TWO_DRAVIK_TOTAL_NOTE_SCORE = 200;
    static inline int TWO_DRAVIK_BASE_SCORE = 50;
    static inline std::string DEFAULT_GUN_ID = "gun-1";

    // Advertisements, services and screens.
    static inline int MIN_SONGS_PLAYED_FOR_ADS = 0;
    static inline int TIME_BETWEEN_ADS_SHORT = 5;
    static inline int TIME_BETWEEN_ADS_LONG = 60;
    static inline int MIN_LAUNCHES_FOR_LOADING_ADS = 2;
    static inline int TIME_BETWEEN_APP_OPEN_ADS = 10;
    static inline int TIME_WAIT_LOAD_APP_OPEN_ADS = 5;
    static inline int MAX_APP_OPEN_ADS_PER_SESSION = 1;
    static inline int IS_BANNER_IN_GAME = 0;
    static inline int NUMBER_LEVELS_SHOW_BANNER_IN_GAME = 20;
    static inline int IS_SHOW_PROMO_BANNER = 1;
    static inline int PROMO_BANNER_SOURCE = 0;
    static inline int IS_GET_BANNER_FROM_REMOTE_CONFIG = 0;
    static inline int IS_CALL_API = 0;
    static inline int IS_USE_BACKUP_SERVER = 0;
    static inline int IS_REQUIRE_NETWORK_TO_PLAY = 0;
    static inline int IS_SHOW_CHARACTER_SELECT = 1;
    static inline int IS_GO_TO_GAME_FIRST_TIME = 1;
    static inline std::string COUNTRY_NOTICE_CONTACT_ADMIN = "CN";
    // The store's details page of this game.
    static inline std::string STORE_URL = std::string(kStorePage) + kApplicationId;

    // Colours (channels above 1 are kept as they are).
    static inline engine::Color MAIN_COLOR = engine::Color::FromRGBA8(160, 221, 255);
    static inline engine::Color DISABLED_COLOR = engine::Color::FromRGBA8(107, 107, 107);
    static inline engine::Color BUTTON_COLOR = engine::Color::FromRGBA8(0, 0, 0);
    static inline engine::Vec3 COLOR_SHADE_OFFSET{140 / 255.0f, 70 / 255.0f, 110 / 255.0f};
    // Derived once from MAIN_COLOR at start; later changes of MAIN_COLOR do not re-derive them.
    static inline engine::Color BRIGHT_COLOR{MAIN_COLOR.r + COLOR_SHADE_OFFSET.x, MAIN_COLOR.g + COLOR_SHADE_OFFSET.y,
                                             MAIN_COLOR.b + COLOR_SHADE_OFFSET.z, 1};
    static inline engine::Color DARK_COLOR{MAIN_COLOR.r - COLOR_SHADE_OFFSET.x, MAIN_COLOR.g - COLOR_SHADE_OFFSET.y,
                                           MAIN_COLOR.b - COLOR_SHADE_OFFSET.z, 1};

    // Set by remote configuration, read by nothing else.
    static inline int REMOTE_VALUE_MNBGEN = 16;
    static inline int REMOTE_VALUE_NTPGCSRATE = 2;
    static inline float REMOTE_VALUE_MTSMN = 0.035f;
    static inline float REMOTE_VALUE_MTMNCL = 0.08f;

    // Every field back to its default (tests, and a fresh start).
    static void ResetToDefaults();
};
