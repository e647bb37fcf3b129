#pragma once
// Templates by resource path (built once and kept when asked), dates without a
// time zone, filling a parent, and calls that wait a frame or some seconds.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/task/task.h"

class ResourceUtils {
public:
    // A date and time of day with no time zone, to the second.
    using Date = std::chrono::local_seconds;

    struct CachedTemplate {
        engine::Handle<engine::Object> object;
        bool present = false;  // false: the path held no template, and that is kept too
    };
    // Templates by resource path, empty at start.
    static inline std::unordered_map<std::string, CachedTemplate> templateCache;
    // 1970-01-01 00:00, no time zone.
    static constexpr Date epoch = Date{std::chrono::local_days{std::chrono::year{1970} / 1 / 1}};
    // 0001-01-01 00:00, what a text that is no date gives.
    static constexpr Date minDate = Date{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

    // Builds the inactive template a resource path holds ("chars/" + id,
    // "maps/" + id, "notes/" + id); null for any other path or a refused or
    // missing id (the loaders say why). Whoever takes it destroys it when done.
    static engine::Object* LoadTemplate(const std::string& path);
    // How a folder's templates are built from an id. The loaders of characters,
    // stages and note skins sit above this layer and register their folder
    // ("chars/") themselves.
    using TemplateBuilder = std::function<engine::Object*(std::string_view id)>;
    static bool RegisterTemplateBuilder(std::string folder, TemplateBuilder build);
    // The cached template, else a new one that is not cached; null when the path holds none.
    static engine::Object* GetTemplate(const std::string& path);
    // Builds and caches the path's template unless the path is cached already.
    // Cached templates outlive scene loads; one destroyed since is built again.
    static void PreloadTemplate(const std::string& path);
    // An active copy of GetTemplate(path) at a world position and rotation (Euler degrees); null without one.
    static engine::Object* InstantiateTemplate(const std::string& path, engine::Vec3 position,
                                               engine::Vec3 eulerAngles = {});

    // "MM/dd/yyyy", "yyyy-MM-dd", either followed by " HH:mm" or " HH:mm:ss"
    // ("T" may stand for the space after an ISO date); one-digit months, days
    // and hours too; spaces around are ignored. Nothing for anything else, an
    // impossible date (02/30) or a time zone.
    static std::optional<Date> TryParseDate(std::string_view text);
    // The same; a text that is no date logs "Can't convert to DateTime from string: " + text
    // and gives minDate.
    static Date ParseDate(std::string_view text);
    // Whole seconds from the epoch to the midnight that starts the date's day.
    static int64_t DaySeconds(Date date);

    // Unit scale, no offset and both rectangle offsets 0 (size delta and
    // anchored position 0), so that a UI object stretched by its anchors
    // fills its parent. An object without a rect only gets the first two.
    static void ResetToFill(engine::Object* object);

    // The first T on the object or below it, inactive ones included.
    template <class T>
    static T* FindComponentInChildren(const engine::Object* object) {
        return object ? object->GetComponentInChildren<T>(true) : nullptr;
    }

    static void InvokeIfSet(const std::function<void()>& action) {
        if (action) action();
    }
    static void InvokeIfSet(const std::function<void(const std::string&)>& action, const std::string& value) {
        if (action) action(value);
    }
    // Tasks for a host to start: the action after the next frame, or after
    // some seconds of scaled game time (a paused game holds it).
    static engine::Task InvokeAfterFrame(std::function<void()> action);
    static engine::Task InvokeAfterSeconds(float seconds, std::function<void()> action);
};
