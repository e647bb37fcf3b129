#pragma once
// Tunes the game without a new build: every GameConstants value with a
// remote key is read from the remote-configuration service. Each value is
// also kept in the preferences store under its key, so a start without
// network plays with the values of the last run. One long-lived component:
// it applies the kept values when it comes up and the fresh ones once the
// service answers, and raises onRemoteConfigLoad after each pass.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/services/json_remote_config.h"
#include "engine/services/remote_config_source.h"

using RemoteConfigLoadHandler = std::function<void()>;

class RemoteConfig : public engine::Component {
public:
    // A multicast event without arguments.
    class LoadEvent {
    public:
        // The number to unsubscribe with.
        int Subscribe(RemoteConfigLoadHandler handler);
        void Unsubscribe(int id);
        void Invoke();
        size_t size() const { return handlers_.size(); }

    private:
        std::vector<std::pair<int, RemoteConfigLoadHandler>> handlers_;
        int next_ = 1;
    };

    // Preference naming where the values come from: an http(s) URL, or a JSON
    // file (absolute, or in the data folder); without it "remote_config.json"
    // in the data folder, read only when it is there.
    static constexpr const char* kSourcePref = "remote_config_source";
    static constexpr const char* kDefaultSourceFile = "remote_config.json";
    static constexpr size_t kMaxKeyLength = 12;

    // The one live instance (absent before start-up made it).
    static inline engine::Handle<RemoteConfig> ins;

    // True once this run's fresh values are applied.
    bool isLoad = false;
    // The service's answer is still awaited (false when there is no source or it has answered).
    bool isFetching() const { return fetch_ != nullptr; }
    LoadEvent onRemoteConfigLoad;

    // A persistent object holding the instance (or the one already live).
    static RemoteConfig* CreateInstance();

    // Reads every remote key of GameConstants, in the order of its list, into its value.
    static void LoadNewConfig();

    static std::string GetRemoteString(std::string_view key, std::string_view defaultValue = {});
    // `fallback` is the value's current setting: an empty or unreadable text keeps it.
    static int GetRemoteInt(std::string_view key, int fallback);
    static float GetRemoteFloat(std::string_view key, float fallback);
    static engine::Color GetRemoteColor(std::string_view key, engine::Color fallback);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name.
    static bool ParseHtmlColor(std::string_view text, engine::Color& out);
    // True while the service has answered this run.
    static bool IsRemoteReady();

    // Where the values come from for a setting of kSourcePref (empty: the default file): a URL,
    // or a file path, absolute, with a relative one taken in the data folder.
    static engine::JsonRemoteConfig::Settings SourceSettings(const std::string& source);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartFetch();

    engine::RemoteConfigFetchPtr fetch_;
    bool remoteReady_ = false;
};
