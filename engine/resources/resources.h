#pragma once
// Content by path: a read-only assets root and a writable data folder.
// Paths are relative ("Level/song.json", "maps/stage1"); ids that come from
// files, preferences or the network are checked before they join a path.
// Loaded things are cached and dropped from the cache when the scene that
// loaded them goes (holders keep theirs alive).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

class Resources {
public:
    // Letters, digits, '-', '_', '.'; not empty, not "." or "..", nothing else.
    static bool IsValidId(std::string_view id, std::string* why = nullptr);
    // Relative, no "..", no empty parts, no backslashes.
    static bool IsValidPath(std::string_view path, std::string* why = nullptr);
    // prefix + id once the id is checked; logs an error and gives nothing otherwise.
    static std::optional<std::string> Join(std::string_view prefix, std::string_view id);

    static std::string AssetPath(std::string_view rel);
    static std::string DataPath(std::string_view rel);

    static bool AssetExists(std::string_view rel);
    static bool DataExists(std::string_view rel);

    // Missing or refused files log one line and give nothing.
    static std::optional<std::string> LoadText(std::string_view rel);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view rel);
    static std::optional<Json> LoadJson(std::string_view rel);
    // The same from the data folder.
    static std::optional<std::string> LoadDataText(std::string_view rel);
    static std::optional<std::vector<uint8_t>> LoadDataBytes(std::string_view rel);

    // Whole or nothing: a temp file beside it, flushed, then renamed over it.
    static bool WriteFileAtomic(const std::string& absolutePath, std::string_view bytes);
    static bool WriteDataAtomic(std::string_view rel, std::string_view bytes);

    // Cache by (type, key). The loader runs once while the entry is cached;
    // its result may be null, which is not cached.
    template <class T>
    static std::shared_ptr<T> GetOrLoad(const std::string& key, const std::function<std::shared_ptr<T>()>& loader) {
        auto found = Find(typeid(T), key);
        if (found) return std::static_pointer_cast<T>(found);
        auto made = loader();
        if (made) Store(typeid(T), key, made);
        return made;
    }
    // What the cache holds for key, or null; loads nothing.
    template <typename T>
    static std::shared_ptr<T> Cached(const std::string& key) {
        return std::static_pointer_cast<T>(Find(typeid(T), key));
    }
    // Drops the cached things the given scene loaded.
    static void ReleaseScene(int sceneId);
    static void ClearCache();
    static size_t CacheSize();

private:
    static std::shared_ptr<void> Find(std::type_index type, const std::string& key);
    static void Store(std::type_index type, const std::string& key, std::shared_ptr<void> value);
};

}  // namespace engine
