// What a full-screen ad or the developer console covers is theirs: the Escape
// that closes one, or a press on an ad's panel, never reaches the game below;
// the next Escape, with nothing over the game, does.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/services/console.h"
#include "engine/services/house_ad_network.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// What the game heard of the keys and the mouse.
class Ears : public Component {
public:
    // The counts add up for the component's whole life and nothing here resets them, so a test
    // that looks at one press at a time must zero the field first.
    int backs = 0, presses = 0, touches = 0;
    void Update() override {
        if (Input::backButtonDown()) ++backs;
        if (Input::GetMouseButtonDown(Input::kMouseLeft)) ++presses;
        // Only the Began phase counts, so a touch held over several frames is still one touch.
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) ++touches;
    }
};

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    // Both codes are filled in by hand because SDL_PushEvent only queues what it is given and
    // derives neither from the other.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative
    // number on error. A failed ASSERT here leaves only this helper; the calling test runs on.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushClick(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class CoveredInputTest : public testing_support::EngineTest {
protected:
    // The console and the ad network are reached through statics, so both are put back before the
    // base fixture takes the engine down and cannot carry over into the next test.
    void TearDown() override {
        Console::Close();
        AdNetwork::Set(nullptr);
        EngineTest::TearDown();
    }
    // Installs a fresh house network and returns a reference to it. The network belongs to
    // AdNetwork, so the reference holds only until the next Set, which TearDown makes. Thirty
    // seconds of ad is far longer than the frames stepped here, so an ad that goes away does so
    // because of the input or Close, not its own clock.
    HouseAdNetwork& Ads() {
        HouseAdNetwork::Settings s;
        s.loadDelaySeconds = 0.05f;
        s.adSeconds = 30;
        auto net = std::make_unique<HouseAdNetwork>(s);
        HouseAdNetwork& ref = *net;
        AdNetwork::Set(std::move(net));
        return ref;
    }
    void Escape() {
        PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        PushKey(SDL_KEYUP, SDLK_ESCAPE);
        Step(2);
    }
};

}  // namespace

TEST_F(CoveredInputTest, TheEscapeThatClosesAnAdOrTheConsoleNeverReachesTheGame) {
    struct Case {
        const char* what;
        std::function<void()> cover;
        std::function<bool()> covered;
    };
    HouseAdNetwork& ads = Ads();
    const Case cases[] = {
        {"a full-screen ad",
         [&] {
             ads.Show(AdFormat::Interstitial, {});
             // A failed ASSERT inside the lambda returns from the lambda alone, which is why the
             // loop asks covered() again before it sends the key.
             ASSERT_TRUE(StepUntil([&] { return ads.isShowing(); }, 60));
         },
         [&] { return ads.isShowing(); }},
        {"the console", [] { Console::Open(); }, [] { return Console::isOpen(); }},
    };
    auto* ears = Object::Create("Game")->AddComponent<Ears>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One Ears serves both cases and the first case ends with backs at 1, so without this the
        // console case would start one too high.
        ears->backs = 0;
        c.cover();
        ASSERT_TRUE(c.covered());
        Escape();
        EXPECT_FALSE(c.covered()) << "Escape closes it";
        EXPECT_EQ(ears->backs, 0) << "and the game never hears that Escape";
        EXPECT_FALSE(Input::GetKey(SDLK_ESCAPE)) << "nor is the key left held";
        // The second Escape also proves the zero above means something: the same listener does
        // hear the key once nothing covers it.
        Escape();
        EXPECT_EQ(ears->backs, 1) << "with nothing over the game, Escape is its back button";
    }
}

TEST_F(CoveredInputTest, APressOnAnAdsPanelStaysOnTheAd) {
    HouseAdNetwork& ads = Ads();
    auto* ears = Object::Create("Game")->AddComponent<Ears>();
    ads.Show(AdFormat::Interstitial, {});
    ASSERT_TRUE(StepUntil([&] { return ads.isShowing(); }, 60));
    // The same point is pressed again after Close, where it counts as 1, so the zeros here come
    // from the ad and not from a spot the game cannot hear.
    PushClick(SDL_MOUSEBUTTONDOWN, 20, 600);
    PushClick(SDL_MOUSEBUTTONUP, 20, 600);
    Step(3);
    EXPECT_TRUE(ads.isShowing());
    EXPECT_EQ(ears->presses, 0);
    EXPECT_EQ(ears->touches, 0);
    ads.Close();
    Step(2);
    PushClick(SDL_MOUSEBUTTONDOWN, 20, 600);
    PushClick(SDL_MOUSEBUTTONUP, 20, 600);
    Step(3);
    EXPECT_EQ(ears->presses, 1) << "once the ad is gone the game has its mouse again";
    // One left click reaches the game twice over, as a mouse press and as a touch that began.
    EXPECT_EQ(ears->touches, 1);
}
