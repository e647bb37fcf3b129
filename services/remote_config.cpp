#include "services/remote_config.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <variant>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "engine/services/json_remote_config.h"
#include "foundation/game_constants.h"
#include "services/online_settings.h"

namespace {

using GC = GameConstants;

// The rows, their order and their rules live with the values themselves.
using Row = GC::Tuning;

std::string FloatText(float f) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(f);
}

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// The whole text as a number of type T, a leading '+' allowed.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = Trim(text);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return false;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool HexDigit(char c, int& out) {
    if (c >= '0' && c <= '9') out = c - '0';
    else if (c >= 'a' && c <= 'f') out = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') out = c - 'A' + 10;
    else return false;
    return true;
}

struct NamedColor {
    const char* name;
    uint8_t r, g, b;
};

constexpr NamedColor kColorNames[] = {
    {"black", 0, 0, 0},        {"white", 255, 255, 255}, {"red", 255, 0, 0},      {"lime", 0, 255, 0},
    {"green", 0, 128, 0},      {"blue", 0, 0, 255},      {"yellow", 255, 255, 0}, {"cyan", 0, 255, 255},
    {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255}, {"fuchsia", 255, 0, 255}, {"silver", 192, 192, 192},
    {"gray", 128, 128, 128},   {"grey", 128, 128, 128},  {"maroon", 128, 0, 0},   {"olive", 128, 128, 0},
    {"purple", 128, 0, 128},   {"teal", 0, 128, 128},    {"navy", 0, 0, 128},     {"orange", 255, 165, 0},
};

}  // namespace

// ---- event ----

int RemoteConfig::LoadEvent::Subscribe(RemoteConfigLoadHandler handler) {
    const int id = next_++;
    handlers_.emplace_back(id, std::move(handler));
    return id;
}

void RemoteConfig::LoadEvent::Unsubscribe(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void RemoteConfig::LoadEvent::Invoke() {
    // A handler may subscribe or leave while the event runs.
    auto copy = handlers_;
    for (auto& [id, handler] : copy)
        if (handler) handler();
}

// ---- lookups ----

bool RemoteConfig::IsRemoteReady() {
    RemoteConfig* rc = ins.get();
    return rc && rc->remoteReady_;
}

std::string RemoteConfig::GetRemoteString(std::string_view key, std::string_view defaultValue) {
    if (key.size() > kMaxKeyLength) engine::Log::Error("ERROR : KEY IS NOT ALLOW THAN 12");
    if (!IsRemoteReady()) return engine::Prefs::GetString(key, defaultValue);
    // Kept by LoadNewConfig once the value is taken, so a refused one never replaces the last good one.
    return engine::RemoteConfigSource::Get().GetString(key, std::string(defaultValue));
}

namespace {

bool ReadInt(const std::string& text, int& out) { return ParseNumber(text, out); }

// "nan" and "inf" read as numbers but are no use as a tuning value.
bool ReadFloat(std::string_view key, const std::string& text, float& out) {
    float value = 0;
    if (!ParseNumber(text, value) || !std::isfinite(value)) return false;
    engine::Log::Info(std::string(key) + " = " + FloatText(value));
    out = value;
    return true;
}

}  // namespace

int RemoteConfig::GetRemoteInt(std::string_view key, int fallback) {
    int value = fallback;
    return ReadInt(GetRemoteString(key), value) ? value : fallback;
}

float RemoteConfig::GetRemoteFloat(std::string_view key, float fallback) {
    float value = fallback;
    return ReadFloat(key, GetRemoteString(key), value) ? value : fallback;
}

engine::Color RemoteConfig::GetRemoteColor(std::string_view key, engine::Color fallback) {
    engine::Color value;
    return ParseHtmlColor(GetRemoteString(key), value) ? value : fallback;
}

bool RemoteConfig::ParseHtmlColor(std::string_view text, engine::Color& out) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() != '#') {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const NamedColor& c : kColorNames) {
            if (lower == c.name) {
                out = engine::Color::FromRGBA8(c.r, c.g, c.b);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const size_t per = shortForm ? 1 : 2;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t c = 0; c < n / per; ++c) {
        int hi = 0, lo = 0;
        if (!HexDigit(hex[c * per], hi)) return false;
        if (shortForm) {
            lo = hi;  // "#F00" is "#FF0000"
        } else if (!HexDigit(hex[c * per + 1], lo)) {
            return false;
        }
        channels[c] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = engine::Color::FromRGBA8(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

// ---- applying ----

namespace {

// Sets the row's value from its text. False when the text is not taken: unreadable as the
// value's type, or a value that would break play (that one is logged). An empty text says
// nothing and leaves the value as it is.
bool Apply(const Row& row, const std::string& text) {
    auto refuse = [&row](const std::string& value, const char* why, const std::string& kept) {
        engine::Log::Warning("Remote config: " + std::string(row.key) + " = " + value + " refused, " + why +
                             "; keeping " + kept);
        return false;
    };
    if (auto* field = std::get_if<std::string*>(&row.field)) {
        if (!text.empty()) **field = text;
        return true;
    }
    if (text.empty()) return true;
    if (auto* color = std::get_if<engine::Color*>(&row.field)) return RemoteConfig::ParseHtmlColor(text, **color);
    if (auto* number = std::get_if<int*>(&row.field)) {
        int value = 0;
        if (!ReadInt(text, value)) return false;
        if (const char* why = GC::WhyRefused(row.rule, value)) return refuse(std::to_string(value), why, std::to_string(**number));
        **number = value;
        return true;
    }
    if (auto* real = std::get_if<float*>(&row.field)) {
        float value = 0;
        if (!ReadFloat(row.key, text, value)) return false;
        if (const char* why = GC::WhyRefused(row.rule, value)) return refuse(FloatText(value), why, FloatText(**real));
        **real = value;
        return true;
    }
    return false;
}

}  // namespace

void RemoteConfig::LoadNewConfig() {
    const bool fresh = IsRemoteReady();
    for (const Row& row : GC::RemoteTunings()) {
        const std::string text = GetRemoteString(row.key);
        // What the service said is kept for the next start once it is taken; a key it no longer
        // sends empties its kept text, while a refused value leaves the last good one kept.
        if (Apply(row, text) && fresh) engine::Prefs::SetString(row.key, text);
    }
}

// ---- lifecycle ----

RemoteConfig* RemoteConfig::CreateInstance() {
    if (RemoteConfig* live = ins.get()) return live;
    engine::Object* obj = engine::Object::Create("RemoteConfig");
    obj->DontDestroyOnLoad();
    return obj->AddComponent<RemoteConfig>();
}

void RemoteConfig::Awake() {
    if (RemoteConfig* live = ins.get(); live && live != this) {
        engine::World::Destroy(object());
        return;
    }
    ins = this;
    object()->DontDestroyOnLoad();
    // The values kept from the last run apply at once; the service is not ready yet.
    LoadNewConfig();
    onRemoteConfigLoad.Invoke();
    StartFetch();
}

engine::JsonRemoteConfig::Settings RemoteConfig::SourceSettings(const std::string& source) {
    engine::JsonRemoteConfig::Settings settings;
    settings.cacheFile = "remote_config_cache.json";  // never over the file it reads
    if (source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0) {
        settings.url = source;
        return settings;
    }
    settings.path = source.empty() ? kDefaultSourceFile : source;
    if (settings.path.front() != '/') settings.path = engine::Application::dataPath() + "/" + settings.path;
    return settings;
}

void RemoteConfig::StartFetch() {
    if (!engine::RemoteConfigSource::Current()) {
        // Our stand-in: a JSON file or a URL, named by a setting.
        engine::JsonRemoteConfig::Settings settings = SourceSettings(engine::Prefs::GetString(kSourcePref));
        if (!settings.path.empty()) {
            std::error_code ec;
            if (!std::filesystem::exists(settings.path, ec)) {
                engine::Log::Info("Remote config: no " + settings.path + "; playing with the kept values");
                OnlineSettings::SayIfSwitchedOff();
                return;
            }
        }
        engine::RemoteConfigSource::Set(std::make_unique<engine::JsonRemoteConfig>(std::move(settings)));
    }
    fetch_ = engine::RemoteConfigSource::Get().Fetch();
}

void RemoteConfig::Update() {
    if (isLoad || !fetch_ || !fetch_->isDone) return;
    const bool ok = fetch_->ok;
    fetch_.reset();
    // A failed fetch leaves the kept values in force for this run.
    if (!ok) {
        OnlineSettings::SayIfSwitchedOff();
        return;
    }
    remoteReady_ = true;
    isLoad = true;
    LoadNewConfig();
    OnlineSettings::SayIfSwitchedOff();
    engine::Prefs::Save();
    onRemoteConfigLoad.Invoke();
}

void RemoteConfig::OnDestroy() {
    if (ins.get() == this) ins.reset();
}
