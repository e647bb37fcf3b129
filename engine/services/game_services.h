#pragma once
// A platform's game services (sign-in, leaderboards, achievements) behind a
// small interface. Answers come on the main thread in a later update.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void SignIn(std::function<void(bool signedIn, const std::string& error)> done) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void SubmitScore(std::string_view board, int64_t score) = 0;
    virtual void UnlockAchievement(std::string_view id) = 0;
    // Per frame on the main thread.
    virtual void Update() {}

    // The services in use: our offline stand-in unless real ones were set.
    static GameServices& Get();
    // Null goes back to the stand-in on next use.
    static void Set(std::unique_ptr<GameServices> services);
    static GameServices* Current();
};

}  // namespace engine
