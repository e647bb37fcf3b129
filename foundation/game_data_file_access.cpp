/*
 * Keeps the reader and writer that Install receives and passes list loads and saves on to them.
 * Loading stays silent without a reader, while a save without a writer logs a warning and reports
 * false.
 */
#include "foundation/game_data_file_access.h"

#include <utility>

#include "engine/log/log.h"

namespace {
// Built on first call, so Install may run during static initialisation.
GameDataFileAccess::Loader& TheLoader() {
    static GameDataFileAccess::Loader loader;
    return loader;
}
GameDataFileAccess::Saver& TheSaver() {
    static GameDataFileAccess::Saver saver;
    return saver;
}
}  // namespace

void GameDataFileAccess::Install(Loader loader, Saver saver) {
    TheLoader() = std::move(loader);
    TheSaver() = std::move(saver);
}

std::optional<std::vector<std::string>> GameDataFileAccess::LoadStrings(const std::string& name) {
    if (!TheLoader()) return std::nullopt;
    return TheLoader()(name);
}

bool GameDataFileAccess::SaveStrings(const std::string& name, const std::vector<std::string>& list) {
    if (!TheSaver()) {
        engine::Log::Warning("Game data file is not available; not saved: " + name);
        return false;
    }
    return TheSaver()(name, list);
}
