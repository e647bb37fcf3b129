// Remote configuration values, as the file or the server answers them (an
// answer over HTTP goes through the same reader): the JSON object of keys to
// values, then every value read into the game's tuning.
#include "engine/prefs/prefs.h"
#include "engine/services/json_remote_config.h"
#include "foundation/game_constants.h"
#include "services/remote_config.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    std::string error;
    auto values = engine::JsonRemoteConfig::Parse(std::string(fuzz::Text(data, size)), error);
    if (!values) return 0;
    for (const auto& [key, value] : *values) engine::Prefs::SetString(key, value);
    RemoteConfig::LoadNewConfig();
    // Whatever the service said, nothing that divides may end at zero.
    if (!(GameConstants::DEFAULT_BOX_SPEED > 0) || !(GameConstants::DEFAULT_BOX_SIZE > 0) ||
        GameConstants::DEFAULT_MAX_HEALTH < 1)
        __builtin_trap();
    for (const auto& [key, value] : *values) engine::Prefs::DeleteKey(key);
    GameConstants::ResetToDefaults();
    return 0;
}
