#pragma once
// Tuning of the ball-hop mode: the ball's speed, the landing grades, how the
// track spaces, moves and spreads its platforms, and the long-note unit.
// The mode's theme colours are GameTheme's, the steering default is the
// settings' own.
#include <array>

// How far the ball may jump sideways after a gap, by player experience: a row
// applies when exp_from <= experience < exp_to.
struct DNBChangeLaneConfig {
    int exp_from = 0;
    int exp_to = 0;
    float time_change_4_lane = 0;  // from this gap on: three or four lanes
    float time_change_3_lane = 0;  // two or three lanes
    float time_change_2_lane = 0;  // two lanes; below it one
    float time_change_1_lane = 0;  // carried with the row, not used by the lane rule
};

struct LumboConstants {
    static constexpr float DEFAULT_BALL_SPEED = 15;  // world units a second
    static constexpr float PERFECT_DISTANCE = 0.6f;
    static constexpr float GOOD_DISTANCE = 0.8f;
    static constexpr float COOL_DISTANCE = 1.2f;
    static constexpr int SCORE_BAD = 1;
    static constexpr int SCORE_COOL = 2;
    static constexpr int SCORE_GOOD = 3;
    static constexpr int SCORE_PERFECT = 4;

    // A note closer than this to the last platform's note gets no platform.
    static constexpr float MIN_TIME_BETWEEN_PLATFORMS = 0.15f;
    // A platform moves only with this much time on both sides of its note.
    static constexpr float MOVING_MIN_GAP_AFTER = 0.5f;
    static constexpr float MOVING_MIN_GAP_BEFORE = 0.5f;
    // Percent points the moving chance grows by after each refusal.
    static constexpr int MOVING_CHANCE_STEP = 30;

    // A platform lies this much travel time beyond its note.
    static constexpr float PLATFORM_LEAD_TIME = 0.2f;
    // Long notes are cut into records this long (seconds).
    static constexpr float SEGMENT_UNIT_TIME = 0.2f;

    static constexpr float TIME_CHANGE_4_LANE = 0.8f;
    static constexpr float TIME_CHANGE_3_LANE = 0.6f;
    static constexpr float TIME_CHANGE_2_LANE = 0.15f;
    static constexpr float TIME_CHANGE_1_LANE = 0.1f;

    static constexpr std::array<DNBChangeLaneConfig, 1> LANE_CHANGE_CONFIGS = {{
        {0, 9999999, TIME_CHANGE_4_LANE, TIME_CHANGE_3_LANE, TIME_CHANGE_2_LANE, TIME_CHANGE_1_LANE},
    }};
    // The row for an experience no row covers.
    static constexpr DNBChangeLaneConfig FALLBACK_LANE_CHANGE = {0, 0, 1.5f, 0.9f, 0.4f, 0.2f};

    // The row that applies to this experience, else the fallback.
    static constexpr DNBChangeLaneConfig LaneConfigFor(int experience) {
        for (const DNBChangeLaneConfig& row : LANE_CHANGE_CONFIGS)
            if (row.exp_from <= experience && experience < row.exp_to) return row;
        return FALLBACK_LANE_CHANGE;
    }
};
