/*
 * Reads the service settings by key through RemoteConfig at each call, so a value that changes
 * once the remote answer arrives is seen by the next caller. Two flags shared across the process
 * hold each explanatory log line to one a run.
 */
#include "services/online_settings.h"

#include "engine/log/log.h"
#include "foundation/game_constants.h"
#include "services/remote_config.h"

namespace OnlineSettings {

namespace {

bool saidUnconfigured = false;
bool saidSwitchedOff = false;

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search resumes after the inserted text, so a value that itself contains the placeholder
    // is not expanded again and the loop ends.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string Get(std::string_view key) {
    return RemoteConfig::GetRemoteString(key, key == kBackendStage ? std::string_view("LIVE") : std::string_view());
}

bool Configured(const std::string& address) {
    // The switch is tested first, so with calls off a missing address does not use up its one log
    // line.
    if (GameConstants::IS_CALL_API <= 0) return false;
    if (!address.empty()) return true;
    if (!saidUnconfigured) {
        saidUnconfigured = true;
        engine::Log::Info("Online services: no backend configured, no request is made");
    }
    return false;
}

void SayIfSwitchedOff() {
    if (GameConstants::IS_CALL_API > 0 || saidSwitchedOff) return;
    saidSwitchedOff = true;
    engine::Log::Info("Online services: switched off (ISCLLAPI), no request is made");
}

std::string BackendCallbackUrl() {
    std::string base = Get(kBackendUrl);
    const std::string key = Get(kApiKey), credential = Get(kCredential), secret = Get(kCredentialSecret);
    if (base.empty() || key.empty() || credential.empty() || secret.empty()) return {};
    ReplaceAll(base, "{key}", key);
    ReplaceAll(base, "{stage}", Get(kBackendStage));
    while (!base.empty() && base.back() == '/') base.pop_back();
    // With base "b/{stage}//", key "k", credential "c", secret "s" and the default stage this
    // gives b/LIVE/callback/k/c/s.
    return base + "/callback/" + key + "/" + credential + "/" + secret;
}

std::string GameId() { return std::string(GameConstants::kApplicationId) + ".Android"; }

void ResetForTests() { saidUnconfigured = saidSwitchedOff = false; }

}  // namespace OnlineSettings
