#pragma once
// Remote configuration behind a small interface: key -> string values that
// a fetch refreshes. Our stand-in reads a JSON file or a URL.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A fetch in the making; `co_await Await(fetch)` waits for it.
struct RemoteConfigFetch {
    bool isDone = false;
    bool ok = false;
    std::string error;  // why it failed; the values in use stay as they were
    // Called once when done, on the main thread.
    std::function<void(const RemoteConfigFetch&)> completed;
};
using RemoteConfigFetchPtr = std::shared_ptr<RemoteConfigFetch>;

using ConfigValues = std::map<std::string, std::string, std::less<>>;

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;

    // Refreshes the values; a fetch asked for while one runs gives that one.
    virtual RemoteConfigFetchPtr Fetch() = 0;
    // The values in use.
    virtual const ConfigValues& values() const = 0;
    // Per frame on the main thread.
    virtual void Update() {}

    std::optional<std::string> Find(std::string_view key) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    // The fallback also stands in for a value that does not read as the type.
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    // "true"/"false", "1"/"0", "yes"/"no".
    bool GetBool(std::string_view key, bool fallback = false) const;

    // The source in use: our file-or-URL stand-in unless a real one was set.
    static RemoteConfigSource& Get();
    // Null goes back to the stand-in on next use.
    static void Set(std::unique_ptr<RemoteConfigSource> source);
    static RemoteConfigSource* Current();
};

}  // namespace engine
