// The best-score label of song rows: hidden without a score, grouped by
// thousands after "Highscore: ", and following the song it is refreshed for.
#include "progress/high_score.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/session/game_static.h"
#include "tests/support/engine_fixture.h"

class HighScoreTest : public testing_support::EngineTest {
protected:
    // The label as rows carry it: the component above its text.
    HighScore* MakeLabel(const std::string& id) {
        engine::AwakeBatch batch;
        engine::Object* o = engine::Object::Create("Highscore");
        auto* best = o->AddComponent<HighScore>();
        best->id = id;
        text = engine::Object::Create("Label", o)->AddComponent<engine::Text>();
        return best;
    }
    engine::Text* text = nullptr;
};

TEST_F(HighScoreTest, ShowsTheBestScoreOnlyWhenThereIsOne) {
    GameStatic::saveHighScore("a", 1234567);
    GameStatic::saveHighScore("b", 999);
    GameStatic::saveHighScore("c", 1000);
    HighScore* best = MakeLabel("a");
    Step();  // first active: refreshes for its own id
    EXPECT_EQ(text->text, "Highscore: 1,234,567");
    EXPECT_TRUE(text->object()->activeSelf());
    struct Case {
        const char* id;
        const char* shown;  // null: hidden
    } cases[] = {{"b", "Highscore: 999"}, {"none", nullptr}, {"c", "Highscore: 1,000"}, {"", nullptr}};
    for (const Case& c : cases) {
        best->RefreshInfo(c.id);
        EXPECT_EQ(best->id, c.id);
        EXPECT_EQ(text->object()->activeSelf(), c.shown != nullptr) << c.id;
        if (c.shown) {
            EXPECT_EQ(text->text, c.shown);
        }
    }
}
