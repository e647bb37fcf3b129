#include "engine/services/json_remote_config.h"

#include <fstream>
#include <sstream>

#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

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
        out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return out;
}

RemoteConfigFetchPtr JsonRemoteConfig::Fetch() {
    if (inflight_) return inflight_;
    inflight_ = std::make_shared<RemoteConfigFetch>();
    // A file is read in the next update, so both sources answer the same way.
    if (settings_.path.empty() && !settings_.url.empty())
        request_ = Web::Get(settings_.url, settings_.timeoutSeconds);
    return inflight_;
}

void JsonRemoteConfig::Update() {
    if (!inflight_) return;
    if (!settings_.path.empty()) {
        const std::string path =
            settings_.path.front() == '/' ? settings_.path : Resources::AssetPath(settings_.path);
        auto text = ReadFile(path);
        Complete(text, "the file " + path + " could not be read");
    } else if (request_) {
        if (!request_->isDone) return;
        const WebResponse& r = request_->response;
        if (r.ok()) {
            Complete(r.body, "");
        } else {
            Complete(std::nullopt, r.error.empty() ? "the server answered " + std::to_string(r.status) : r.error);
        }
        request_.reset();
    } else {
        Complete(std::nullopt, "no file or URL is set");
    }
}

void JsonRemoteConfig::Complete(const std::optional<std::string>& text, const std::string& readError) {
    RemoteConfigFetchPtr fetch = std::move(inflight_);
    inflight_.reset();
    std::string error = readError;
    if (text) {
        if (auto parsed = Parse(*text, error)) {
            values_ = std::move(*parsed);
            Json cache = Json::object();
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
    fetch->isDone = true;
    if (fetch->completed) fetch->completed(*fetch);
}

}  // namespace engine
