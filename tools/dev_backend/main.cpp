// dev_backend [--port N] [--settings FILE] [FOLDER]
// Serves the game's online endpoints from FOLDER (default: the sample data
// beside this tool) and prints every request it is sent, one line each.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tools/dev_backend/dev_backend.h"

namespace {
// A signal handler may portably write only a few kinds of object, and this is one of them. The
// handler just sets the flag, and main does the actual stopping.
volatile std::sig_atomic_t stop = 0;
void OnSignal(int) { stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = 8787;
    std::string folder = DEV_BACKEND_SAMPLE_DATA;
    std::string settingsFile;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            // Port 0 asks for any free port, and the address printed after Start shows which one
            // was taken.
            port = std::atoi(argv[++i]);
        } else if (a == "--settings" && i + 1 < argc) {
            settingsFile = argv[++i];
        } else if (a == "-h" || a == "--help") {
            std::printf("usage: dev_backend [--port N] [--settings FILE] [FOLDER]\n");
            return 0;
        } else {
            folder = a;
        }
    }
    // The values fill Options in declaration order: folder, feedToken, apiKey, credential, secret.
    // The last four repeat what GameSettingsJson writes, so change both together.
    dev_backend::DevBackend backend({folder, "dev-token", "devkey", "SS", "devsecret"});
    // Set before Start so that the first request is printed too. The flush makes each line appear
    // at once when the output goes to a pipe or a file.
    backend.SetListener([](const dev_backend::RecordedRequest& r) {
        std::printf("%s %s %s\n", r.method.c_str(), r.path.c_str(), r.body.c_str());
        std::fflush(stdout);
    });
    if (backend.Start("127.0.0.1", port) < 0) {
        std::fprintf(stderr, "dev_backend: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    // Has to follow Start, because only then does the address hold the real port.
    const std::string settings = dev_backend::GameSettingsJson(backend);
    std::printf("dev_backend: serving %s on %s\n", folder.c_str(), backend.Url().c_str());
    if (!settingsFile.empty()) {
        std::ofstream(settingsFile) << settings << "\n";
        std::printf("dev_backend: the game's settings written to %s\n", settingsFile.c_str());
    } else {
        std::printf("dev_backend: the game's settings (remote_config.json in its data folder):\n%s\n",
                    settings.c_str());
    }
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The flag is polled every 100 ms, so stopping begins within about a tenth of a second of the
    // signal.
    backend.Stop();
    return 0;
}
