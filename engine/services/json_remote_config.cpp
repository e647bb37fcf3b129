/*
 * Loads string settings from a JSON object in a file or behind a URL, and keeps them in a cache
 * file for the next start. Fetch only starts the work and hands back a shared result; Update has
 * to be called repeatedly to notice the answer, and passes it to Complete. Complete replaces the
 * values and the cache only if the text parses, so a failed fetch leaves the current ones in use.
 */
#include "engine/services/json_remote_config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/app/worker.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

JsonRemoteConfig::FileRead JsonRemoteConfig::ReadSourceFile(const std::string& path, size_t maxBytes) {
    FileRead out;
    // Non-blocking, so opening a FIFO with no writer returns at once and is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        out.error = "the file " + path + " could not be read (" + std::strerror(errno) + ")";
        return out;
    }
    struct stat st {};
    // The check uses the open descriptor, not the path, so it describes the very file that is read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.error = "the source " + path + " is not a regular file";
        return out;
    }
    const std::string tooBig = "the file " + path + " is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        out.error = tooBig;
        return out;
    }
    // The size may change while it is read: the cap holds on what is read, not on what stat said.
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; trying again loses nothing.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            out.error = "the file " + path + " could not be read (" + std::strerror(errno) + ")";
            break;
        }
        if (got == 0) break;
        // Tested before appending, so text never grows past the cap. With a cap of 100 and 90
        // bytes held, a read of 20 is refused, while a read of 10 fits exactly.
        if (text.size() + static_cast<size_t>(got) > maxBytes) {
            out.error = tooBig;
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    // Text gathered before an error is dropped, so a caller gets the whole file or none of it.
    if (out.error.empty()) out.text = std::move(text);
    return out;
}

JsonRemoteConfig::JsonRemoteConfig() : JsonRemoteConfig(Settings{}) {}

JsonRemoteConfig::JsonRemoteConfig(Settings settings) : settings_(std::move(settings)) {
    // The last good values apply at once, before any fetch answers.
    auto cached = Resources::LoadDataText(settings_.cacheFile);
    if (!cached) return;
    std::string error;
    if (auto parsed = Parse(*cached, error)) {
        values_ = std::move(*parsed);
        Log::Info("Remote config: " + std::to_string(values_.size()) + " cached values applied");
    } else {
        Log::Warning("Remote config cache is broken (" + error + "); starting without it");
    }
}

std::optional<ConfigValues> JsonRemoteConfig::Parse(const std::string& text, std::string& error) {
    // The false turns exceptions off; bad input comes back as a discarded value instead.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    ConfigValues out;
    for (auto& [key, value] : j.items()) {
        if (value.is_null()) continue;
        // Dumping a string would add quotes, so "on" is taken as it is, while 3 becomes "3" and
        // [1,2] becomes "[1,2]".
        out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return out;
}

RemoteConfigFetchPtr JsonRemoteConfig::Fetch() {
    // Calls made while a fetch is running share its result object, so no second read or request
    // starts.
    if (inflight_) return inflight_;
    inflight_ = std::make_shared<RemoteConfigFetch>();
    // Either source answers in a later update, the same way.
    if (!settings_.path.empty()) {
        const std::string path =
            settings_.path.front() == '/' ? settings_.path : Resources::AssetPath(settings_.path);
        // Path and cap are captured by value, so the worker never touches this object's settings.
        fileRead_ = RunOnWorker([path, cap = settings_.maxBytes] { return ReadSourceFile(path, cap); });
    } else if (!settings_.url.empty()) {
        WebRequestOptions options;
        options.url = settings_.url;
        options.timeoutSeconds = settings_.timeoutSeconds;
        options.maxBytes = settings_.maxBytes;
        request_ = Web::Send(std::move(options));
    }
    return inflight_;
}

void JsonRemoteConfig::Update() {
    if (!inflight_) return;
    if (fileRead_.valid()) {
        // A wait of zero only polls. Once ready, get() leaves the future invalid, so later updates
        // don't enter this branch until a new file fetch.
        if (fileRead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        FileRead read = fileRead_.get();
        Complete(read.text, read.error);
    } else if (request_) {
        if (!request_->isDone) return;
        const WebResponse& r = request_->response;
        if (r.ok()) {
            Complete(r.body, "");
        } else {
            // A transport error is passed on as it is; a bare 404 without one reads "the server
            // answered 404".
            Complete(std::nullopt, r.error.empty() ? "the server answered " + std::to_string(r.status) : r.error);
        }
        request_.reset();
    } else {
        Complete(std::nullopt, "no file or URL is set");
    }
}

void JsonRemoteConfig::Complete(const std::optional<std::string>& text, const std::string& readError) {
    // Taken out of the member first, so the fetch no longer counts as running when its callback is
    // called.
    RemoteConfigFetchPtr fetch = std::move(inflight_);
    inflight_.reset();
    std::string error = readError;
    if (text) {
        if (auto parsed = Parse(*text, error)) {
            // The new set replaces the old one whole: a key missing from the answer disappears
            // instead of keeping its earlier value.
            values_ = std::move(*parsed);
            Json cache = Json::object();
            // Values are cached as strings, which Parse returns unchanged, so a 3 cached as "3"
            // loads as the same "3".
            for (auto& [k, v] : values_) cache[k] = v;
            Resources::WriteDataAtomic(settings_.cacheFile, cache.dump(2, ' ', false, Json::error_handler_t::replace));
            fetch->ok = true;
            error.clear();
        }
    }
    if (!fetch->ok) {
        fetch->error = "Remote config fetch failed: " + error;
        Log::Warning(fetch->error + "; keeping the last good values");
    }
    // Set after ok and error, and before the callback, which therefore sees a finished result.
    fetch->isDone = true;
    if (fetch->completed) fetch->completed(*fetch);
}

}  // namespace engine
