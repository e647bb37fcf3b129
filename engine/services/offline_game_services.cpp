/*
 * Answers sign-in with a refusal and only logs scores and achievements, sending nothing.
 */
#include "engine/services/offline_game_services.h"

#include "engine/log/log.h"

namespace engine {

void OfflineGameServices::SignIn(std::function<void(bool, const std::string&)> done) {
    Log::Info(std::string("Sign-in: ") + kNotConnected);
    // The answer waits in the queue until Update runs it, so done is called from there; an empty
    // done queues nothing.
    if (done) answers_.Post([done = std::move(done)] { done(false, kNotConnected); });
}

void OfflineGameServices::SubmitScore(std::string_view board, int64_t score) {
    Log::Info("Score " + std::to_string(score) + " for '" + std::string(board) + "' not sent: not connected");
}

void OfflineGameServices::UnlockAchievement(std::string_view id) {
    Log::Info("Achievement '" + std::string(id) + "' not sent: not connected");
}

}  // namespace engine
