// The developer's keyboard stage hand: the mode keys and the four lane
// arrows make the scene's character sing, hold or miss.
#include "ui/test_character_controller.h"

#include <gtest/gtest.h>

#include "engine/input/simulated_input.h"
#include "tests/music/level_fixture.h"

class TestCharacterControllerTest : public LevelTest {
protected:
    // The triggers set since the last call, cleared for the next.
    std::vector<std::string> TakeFired() {
        std::vector<std::string> fired;
        for (const engine::AnimatorParameter& p : singer->animator->controller()->parameters())
            if (p.type == engine::AnimatorParameterType::Trigger && singer->animator->GetBool(p.name)) {
                fired.push_back(p.name);
                singer->animator->ResetTrigger(p.name);
            }
        return fired;
    }
    Character* singer = nullptr;
};

TEST_F(TestCharacterControllerTest, ModeKeysAndArrowsPickThePoseOfEachLane) {
    singer = MakeCharacter("singer", {"Sing0", "Sing1", "Sing2", "Sing3", "SingLongStart0", "SingLongStart2",
                                      "SingLongEnd0", "SingLongEnd2", "MissNote1", "MissNote3"});
    auto* hand = engine::Object::Create("hand")->AddComponent<TestCharacterController>();
    Step();
    ASSERT_EQ(hand->character.get(), singer);
    struct Case {
        SDL_Keycode mode;  // 0: none pressed first
        SDL_Keycode arrow;
        std::vector<std::string> onPress, onRelease;
    } cases[] = {
        {0, SDLK_LEFT, {"SingLongStart0"}, {"SingLongEnd0"}},  // held notes to begin with
        {SDLK_1, SDLK_DOWN, {"Sing1"}, {}},
        {SDLK_1, SDLK_RIGHT, {"Sing3"}, {}},
        {SDLK_2, SDLK_DOWN, {"MissNote1"}, {}},
        {SDLK_2, SDLK_RIGHT, {"MissNote3"}, {}},
        {SDLK_0, SDLK_UP, {"SingLongStart2"}, {"SingLongEnd2"}},
    };
    for (const Case& c : cases) {
        if (c.mode) {
            engine::SimulatedInput::KeyPress(c.mode);
            Step(2);
        }
        TakeFired();
        engine::SimulatedInput::KeyDown(c.arrow);
        Step();
        EXPECT_EQ(TakeFired(), c.onPress) << c.arrow;
        engine::SimulatedInput::KeyUp(c.arrow);
        Step();
        EXPECT_EQ(TakeFired(), c.onRelease) << c.arrow;
    }
}
