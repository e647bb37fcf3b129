// The sound-effect generator's sound book: every sound is made the same on
// every run, is heard, never clips, fits its time and starts and stops
// without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tools/sfx_generator/sound_book.h"
#include "tools/song_generator/score.h"

namespace {

float Peak(const std::vector<float>& b, size_t from, size_t to) {
    float most = 0;
    for (size_t i = from; i < to && i < b.size(); ++i) most = std::max(most, std::fabs(b[i]));
    return most;
}

}  // namespace

TEST(SoundBook, EverySoundIsRepeatableAudibleAndCleanAtBothEnds) {
    std::set<std::string> names;
    for (const sfxgen::SoundRecipe& recipe : sfxgen::Sounds()) {
        SCOPED_TRACE(recipe.name);
        EXPECT_TRUE(names.insert(recipe.name).second) << "listed twice";
        EXPECT_EQ(sfxgen::FindSound(recipe.name), &recipe);
        const std::vector<float> a = sfxgen::Render(recipe.name);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a, sfxgen::Render(recipe.name)) << "not the same on a second run";
        EXPECT_LE(songgen::SamplesToSeconds(static_cast<int64_t>(a.size())), recipe.maxSeconds);
        const float peak = Peak(a, 0, a.size());
        EXPECT_GT(peak, 0.2f) << "too quiet";
        EXPECT_LE(peak, 0.9f) << "no headroom left for the encoder";
        // The last 2 ms fade to nothing and the first sample starts near it: no clicks.
        EXPECT_LT(Peak(a, a.size() - songgen::SecondsToSamples(0.002), a.size()), 0.02f);
        EXPECT_LT(std::fabs(a.front()), 0.05f);
    }
}

TEST(SoundBook, UnknownNamesMakeNothing) {
    EXPECT_EQ(sfxgen::FindSound("missnote1"), nullptr);
    EXPECT_TRUE(sfxgen::Render("missnote1").empty());
    EXPECT_TRUE(sfxgen::Render("").empty());
}
