// Checks content outside play.
//   sprite_converter sheet <picture> <atlas.xml>   lists the frames the preview cuts from a sheet
//   sprite_converter maps <id>...                  checks the stages' song clips ("maps/" + id)
// Run from the repository (or pass --assets DIR first); problems go to the log and the exit code.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/render/texture.h"
#include "music/map_data.h"
#include "music/map_data_loader.h"
#include "music/map_data_unit_test.h"
#include "music/vorn_sprite_converter.h"

namespace {

// Exit code 2 means a wrong command line; 1 is kept for failed checks and failed start-up.
int Usage() {
    std::fprintf(stderr,
                 "usage: sprite_converter [--assets DIR] sheet <picture> <atlas.xml>\n"
                 "       sprite_converter [--assets DIR] maps <id>...\n");
    return 2;
}

int Sheet(const std::string& picture, const std::string& atlas) {
    std::ifstream in(atlas, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", atlas.c_str());
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::TexturePtr texture = engine::Texture::LoadFile(picture);
    const auto frames = VornSpriteConverter::Convert(texture, text.str());
    for (const engine::SpritePtr& f : frames) {
        // Prints y both ways: as stored in the frame's rect, and counted from the picture's bottom
        // edge.
        const engine::Rect up = VornSpriteConverter::BottomUpRect(*f);
        std::printf("%s x=%g y=%g w=%g h=%g (from the bottom: y=%g)\n", f->name.c_str(), f->rect.x, f->rect.y,
                    f->rect.w, f->rect.h, up.y);
    }
    std::printf("%zu frame(s)\n", frames.size());
    // A sheet that yields no frames counts as a failure.
    return frames.empty() ? 1 : 0;
}

int Maps(const std::vector<std::string>& ids) {
    // The capture has to be in place before the maps are built, because the exit code comes only
    // from the errors it counts.
    engine::LogCapture log;
    engine::Object* holder = engine::Object::Create("MapDataUnitTest");
    auto* check = holder->AddComponent<MapDataUnitTest>();
    for (const std::string& id : ids) {
        MapData* map = MapDataLoader::Build(id, ContentSource());
        if (!map) {
            // A missing map is logged and skipped so the other ids still get checked; the logged
            // error alone makes the result 1.
            engine::Log::Error("No stage map " + id);
            continue;
        }
        check->listMap.push_back(map);
    }
    check->TestAllMusicFileInMapData();
    return log.Count(engine::LogLevel::Error) > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    engine::AppConfig config;
    config.headless = true;
    config.assetsDir = "assets";
    // The option is recognised only in first place and with a value after it. Both are erased so
    // that args[0] is the command from here on.
    if (args.size() >= 2 && args[0] == "--assets") {
        config.assetsDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage();
    if (!engine::Application::Init(config)) return 1;
    // Stays 2 when no command matches or the argument count is wrong, so that path prints the
    // usage and still goes through Shutdown.
    int status = 2;
    if (args[0] == "sheet" && args.size() == 3) status = Sheet(args[1], args[2]);
    else if (args[0] == "maps" && args.size() >= 2) status = Maps({args.begin() + 1, args.end()});
    else Usage();
    engine::Application::Shutdown();
    return status;
}
