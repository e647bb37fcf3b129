#pragma once
// The online services against the development backend on a loopback port,
// serving a folder the test writes; web calls on and every address set.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/game_constants.h"
#include "services/online_settings.h"
#include "tests/support/engine_fixture.h"
#include "tools/dev_backend/dev_backend.h"

class OnlineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::ResetToDefaults();
        OnlineSettings::ResetForTests();
        backend_ = std::make_unique<dev_backend::DevBackend>(
            dev_backend::DevBackend::Options{folder_.path(), "dev-token", "devkey", "SS", "devsecret"});
        ASSERT_GT(backend_->Start(), 0);
        PointAtBackend();
    }
    void TearDown() override {
        backend_->Stop();
        EngineTest::TearDown();
        GameConstants::ResetToDefaults();
        OnlineSettings::ResetForTests();
    }

    // The settings the backend gives, as the preferences hold them before the remote source answers.
    void PointAtBackend() {
        GameConstants::IS_CALL_API = 1;
        const nlohmann::json settings = nlohmann::json::parse(dev_backend::GameSettingsJson(*backend_));
        for (const auto& [key, value] : settings.items()) engine::Prefs::SetString(key, value.get<std::string>());
    }
    void Serve(const std::string& name, const std::string& bytes) {
        testing_support::WriteFile(folder_.File(name), bytes);
    }

    testing_support::TempDir folder_;
    std::unique_ptr<dev_backend::DevBackend> backend_;
};
