// A ball-hop song's best stars, read from the preferences store under its own name.
#include "music/song_lumbo.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "tests/support/engine_fixture.h"

namespace {

using SongLumboTest = testing_support::EngineTest;

TEST_F(SongLumboTest, TheStarsAreTheOnesKeptUnderTheSongsName) {
    engine::Prefs::SetInt("hopStars", 2);
    engine::Prefs::SetInt("hop", 3);
    engine::Prefs::SetInt("skipStars", 1);
    struct Case {
        const char* name;
        int stars;
    } cases[] = {{"hop", 2}, {"skip", 1}, {"new", 0}};
    for (const Case& c : cases) {
        SongLumbo song;
        song.name = c.name;
        song.stars = 9;  // what an earlier read left
        song.LoadStars();
        EXPECT_EQ(song.stars, c.stars) << c.name;
    }
}

}  // namespace
