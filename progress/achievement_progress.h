#pragma once
// How far an achievement or one of its filters is: current of target.
struct AchievementProgress {
    int Current = 0;
    int Target = 0;
    static AchievementProgress Empty() { return {0, 0}; }
};
