#pragma once
// Remote configuration from a JSON object of keys to values, read from a
// file or fetched from a URL. The last good values are kept in the data
// folder and are in use from the start of the next run.
#include <future>
#include <string>

#include "engine/services/remote_config_source.h"
#include "engine/web/web.h"

namespace engine {

class JsonRemoteConfig : public RemoteConfigSource {
public:
    struct Settings {
        // A file (absolute, or relative to the assets folder); used when set.
        std::string path;
        // Else fetched from here.
        std::string url;
        std::string cacheFile = "remote_config.json";  // in the data folder
        double timeoutSeconds = 10;
        // The most a file or an answer may hold, the web's own cap for both.
        size_t maxBytes = WebRequestOptions{}.maxBytes;
    };

    // What a file source gave: its text, or why there is none.
    struct FileRead {
        std::optional<std::string> text;
        std::string error;
    };
    // Reads a source file whole, when it is a regular file of at most maxBytes: a FIFO, a
    // device or a folder is refused without blocking. Safe off the main thread.
    static FileRead ReadSourceFile(const std::string& path, size_t maxBytes);

    JsonRemoteConfig();
    explicit JsonRemoteConfig(Settings settings);

    RemoteConfigFetchPtr Fetch() override;
    const ConfigValues& values() const override { return values_; }
    void Update() override;

    // Strings stay as they are; numbers, booleans, arrays and objects become
    // their JSON text; nulls are left out. Nothing, with the reason, when the
    // text is not a JSON object.
    static std::optional<ConfigValues> Parse(const std::string& text, std::string& error);

private:
    void Complete(const std::optional<std::string>& text, const std::string& readError);

    Settings settings_;
    ConfigValues values_;
    RemoteConfigFetchPtr inflight_;
    WebRequestPtr request_;
    // A file source is read on a worker, so a slow disk never holds a frame.
    std::future<FileRead> fileRead_;
};

}  // namespace engine
