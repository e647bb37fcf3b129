#pragma once
// Where the online services are and what they sign with. Every address and
// credential is a remote configuration key (so remote_config.json in the data
// folder, or the remote source, sets it), read through the preferences until
// the source answers. Secrets and addresses default to empty: with no backend
// configured the game asks nothing of any server.
#include <string>
#include <string_view>

namespace OnlineSettings {

// The backend's base address; "{key}" and "{stage}" in it stand for the api key and the stage name.
inline constexpr const char* kBackendUrl = "BKNDURL";
inline constexpr const char* kBackendStage = "BKNDSTAGE";  // "LIVE" (default) or "PREVIEW"
inline constexpr const char* kApiKey = "BKNDKEY";
inline constexpr const char* kCredential = "BKNDCRED";
inline constexpr const char* kCredentialSecret = "BKNDSECRET";
inline constexpr const char* kBackupServerUrl = "BACKUPURL";
// The banner feed's endpoint (its path ends in "/adsBanners") and its access token.
inline constexpr const char* kFeedUrl = "FEEDURL";
inline constexpr const char* kFeedToken = "FEEDTOKEN";
// Base addresses of the country lookup ("/json"), the time service and the hit counter.
inline constexpr const char* kGeoUrl = "GEOURL";
inline constexpr const char* kTimeUrl = "TIMEURL";
inline constexpr const char* kHitUrl = "HITURL";

std::string Get(std::string_view key);

// Web calls switched on (the remote switch) and `address` set. The first
// refusal for want of an address is logged, once a run.
bool Configured(const std::string& address);
// Once the remote values are in force: with web calls switched off, says once that no request goes out.
void SayIfSwitchedOff();

// The backend's callback endpoint: base + "/callback/<key>/<credential>/<secret>";
// empty when any part of it is not set.
std::string BackendCallbackUrl();

// This game's id for the backend: the package identifier + ".Android".
std::string GameId();

// Forgets the log line already written (tests start runs afresh).
void ResetForTests();

}  // namespace OnlineSettings
