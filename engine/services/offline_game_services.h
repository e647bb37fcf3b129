#pragma once
// Game services where there are none: sign-in answers "not connected" and
// scores and achievements stay on this machine.
#include "engine/services/call_queue.h"
#include "engine/services/game_services.h"

namespace engine {

class OfflineGameServices : public GameServices {
public:
    static constexpr const char* kNotConnected = "Game services are not connected on this platform";

    void SignIn(std::function<void(bool signedIn, const std::string& error)> done) override;
    bool isSignedIn() const override { return false; }
    void SubmitScore(std::string_view board, int64_t score) override;
    void UnlockAchievement(std::string_view id) override;
    void Update() override { answers_.Run(); }

private:
    CallQueue answers_;
};

}  // namespace engine
