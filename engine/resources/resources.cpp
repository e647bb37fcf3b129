/*
 * Turns relative names into file reads and writes under the assets and data roots, and keeps
 * loaded objects in a cache shared by the whole process. The text loaders check the path, read the
 * file whole and give nothing on failure; the byte and JSON loaders build on them. Writes go
 * through a temp file. Cache entries are tagged with the scene that was active when they were
 * stored, so ReleaseScene can drop them together.
 */
#include "engine/resources/resources.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

namespace {

struct CacheEntry {
    std::shared_ptr<void> value;
    // Set when the entry is stored; a later hit does not change it, so something loaded in scene 3
    // and reused in scene 4 still goes with scene 3.
    int sceneId;
};

// The type is part of the key, so one path can hold objects of two types, and the cast from void
// in GetOrLoad gets back the type that was stored.
std::map<std::pair<std::type_index, std::string>, CacheEntry>& Cache() {
    static std::map<std::pair<std::type_index, std::string>, CacheEntry> c;
    return c;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit on ss, not on in, so it comes back as an empty string rather
    // than as nothing.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Checked(std::string_view rel) {
    std::string why;
    if (Resources::IsValidPath(rel, &why)) return true;
    Log::Error("Refused resource path '" + std::string(rel) + "': " + why);
    return false;
}

}  // namespace

bool Resources::IsValidId(std::string_view id, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (id.empty()) return fail("empty id");
    if (id == "." || id == "..") return fail("'.' and '..' are not ids");
    // Refuses "a..b" too, which the character loop alone would pass.
    if (id.find("..") != std::string_view::npos) return fail("'..' is not allowed in an id");
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_' || c == '.';
        if (!ok) return fail(c == '/' || c == '\\' ? "a path separator is not allowed in an id"
                                                   : "only letters, digits, '-', '_' and '.' are allowed in an id");
    }
    return true;
}

bool Resources::IsValidPath(std::string_view path, std::string* why) {
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return fail("empty path");
    if (path.front() == '/') return fail("absolute paths are not allowed");
    if (path.find('\\') != std::string_view::npos) return fail("backslashes are not allowed");
    if (path.find('\0') != std::string_view::npos) return fail("NUL is not allowed");
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        // Parts are compared whole, so "a/../b" is refused at its second part while "a..b" passes.
        if (part == "..") return fail("'..' is not allowed");
        if (part.empty() && end != std::string_view::npos) return fail("empty path part");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::Join(std::string_view prefix, std::string_view id) {
    std::string why;
    if (!IsValidId(id, &why)) {
        Log::Error("Refused id '" + std::string(id) + "': " + why);
        return std::nullopt;
    }
    // Only the id is checked and no slash is added: "maps/" and "stage1" give "maps/stage1".
    return std::string(prefix) + std::string(id);
}

std::string Resources::AssetPath(std::string_view rel) { return Application::assetsPath() + "/" + std::string(rel); }
std::string Resources::DataPath(std::string_view rel) { return Application::dataPath() + "/" + std::string(rel); }

bool Resources::AssetExists(std::string_view rel) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return IsValidPath(rel) && std::filesystem::is_regular_file(AssetPath(rel), ec);
}
bool Resources::DataExists(std::string_view rel) {
    std::error_code ec;
    return IsValidPath(rel) && std::filesystem::is_regular_file(DataPath(rel), ec);
}

std::optional<std::string> Resources::LoadText(std::string_view rel) {
    if (!Checked(rel)) return std::nullopt;
    auto text = ReadWhole(AssetPath(rel));
    if (!text) Log::Warning("Resource not found: " + std::string(rel));
    return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view rel) {
    auto text = LoadText(rel);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<Json> Resources::LoadJson(std::string_view rel) {
    auto text = LoadText(rel);
    if (!text) return std::nullopt;
    // With exceptions off, a parse error gives a discarded value, which the next check catches.
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("Broken JSON in resource: " + std::string(rel));
        return std::nullopt;
    }
    return j;
}

std::optional<std::string> Resources::LoadDataText(std::string_view rel) {
    if (!Checked(rel)) return std::nullopt;
    // A missing file gives nothing without a log line here, unlike LoadText.
    return ReadWhole(DataPath(rel));
}

std::optional<std::vector<uint8_t>> Resources::LoadDataBytes(std::string_view rel) {
    auto text = LoadDataText(rel);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool Resources::WriteFileAtomic(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // In the same folder, so the rename stays on one file system and replaces the old file in one
    // step.
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::Error("Could not write " + path);
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Each call stands left of ok so that it runs even after an earlier failure; the file must be
    // closed either way. The fsync puts the bytes on disk before the rename gives them the real
    // name.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(tmp.c_str());
        Log::Error("Could not write " + path);
    }
    return ok;
}

bool Resources::WriteDataAtomic(std::string_view rel, std::string_view bytes) {
    if (!Checked(rel)) return false;
    return WriteFileAtomic(DataPath(rel), bytes);
}

std::shared_ptr<void> Resources::Find(std::type_index type, const std::string& key) {
    auto it = Cache().find({type, key});
    return it == Cache().end() ? nullptr : it->second.value;
}

void Resources::Store(std::type_index type, const std::string& key, std::shared_ptr<void> value) {
    Cache()[{type, key}] = {std::move(value), World::activeSceneId()};
}

void Resources::ReleaseScene(int sceneId) {
    // The erase returns the next iterator, so the loop does not step from a removed entry.
    for (auto it = Cache().begin(); it != Cache().end();)
        it = it->second.sceneId == sceneId ? Cache().erase(it) : std::next(it);
}

void Resources::ClearCache() { Cache().clear(); }
size_t Resources::CacheSize() { return Cache().size(); }

}  // namespace engine
