// Remote configuration sources: the setting that names one (its first line)
// and the file it names (the rest), read as the game reads it. The data folder
// holds what a hostile setting might name: a FIFO, a folder, a device behind a
// link, a file over the cap. No URL is fetched: only where it would go is checked.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/services/json_remote_config.h"
#include "services/remote_config.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t kCap = 64 * 1024;

void MakeHostileFiles() {
    static const bool made = [] {
        const std::string& dir = fuzz::DataDir();
        mkfifo((dir + "/fifo").c_str(), 0600);
        std::filesystem::create_directories(dir + "/folder");
        std::error_code ec;
        std::filesystem::create_symlink("/dev/zero", dir + "/zero", ec);
        fuzz::WriteFile(dir + "/big.json", std::string(kCap + 1, ' '));
        fuzz::WriteFile(dir + "/good.json", R"({"DBSPEED": "7.5"})");
        return true;
    }();
    (void)made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    MakeHostileFiles();
    std::string_view text = fuzz::Text(data, size);
    const size_t eol = text.find('\n');
    std::string source(text.substr(0, eol));
    const std::string_view contents = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    fuzz::WriteFile(fuzz::DataDir() + "/input.json", contents);

    engine::JsonRemoteConfig::Settings settings = RemoteConfig::SourceSettings(source);
    if (!settings.url.empty()) {
        if (!settings.path.empty()) __builtin_trap();
        return 0;
    }
    // Kept inside the data folder: the machine's own files are not ours to read here.
    if (settings.path.rfind(fuzz::DataDir() + "/", 0) != 0 || settings.path.find("..") != std::string::npos) return 0;
    settings.maxBytes = kCap;
    settings.timeoutSeconds = 1;
    engine::JsonRemoteConfig config(settings);
    auto fetch = config.Fetch();
    // Whatever it names, the answer comes (the loop is never held), and a failure says why.
    for (int i = 0; i < 2000 && !fetch->isDone; ++i) {
        config.Update();
        if (!fetch->isDone) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!fetch->isDone || (!fetch->ok && fetch->error.empty())) __builtin_trap();
    return 0;
}
