#include "engine/app/application.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Notes whether the app said it was shutting down at each moment of its end.
struct ShutdownProbe : Component {
    std::vector<bool>* seen = nullptr;
    void OnApplicationQuit() override { seen->push_back(Application::isShuttingDown()); }
    void OnDestroy() override { seen->push_back(Application::isShuttingDown()); }
};

class ApplicationTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(ApplicationTest, ShuttingDownHoldsFromQuitToTheNextStart) {
    std::vector<bool> seen;
    Object::Create("probe")->AddComponent<ShutdownProbe>()->seen = &seen;
    Step();
    EXPECT_FALSE(Application::isShuttingDown());

    Restart();
    // The quit call and the destruction of the objects both come after shutdown began.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(Application::isShuttingDown());
}
