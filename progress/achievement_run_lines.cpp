/*
 * Wraps the run handler's onCompleted so that completed achievements are also printed as JSON, and
 * has shutdown update the hub once more.
 */
#include "progress/achievement_run_lines.h"

#include <cstdio>

#include "engine/app/application.h"
#include "engine/core/handle.h"
#include "engine/resources/resources.h"
#include "progress/achievement_event_handler.h"

namespace achievement_run_lines {

void Install() {
    AchievementEventHandler* handler = AchievementEventHandler::InstallForRun();
    // The capture copies the old callback before the assignment replaces it, so popups still
    // follow the printed lines.
    handler->onCompleted = [popups = handler->onCompleted](const AchievementEventHandler::Completed& done) {
        for (const AchievementPtr& a : done) {
            engine::Json line;
            line["achievement"] = a->id;
            std::printf("%s\n", line.dump().c_str());
        }
        std::fflush(stdout);
        if (popups) popups(done);
    };
    engine::Handle<GameActivityCenter> hub = GameActivityCenter::Instance();
    engine::Application::AddShutdownHandler([hub] {
        if (hub) hub->Update();
    });
}

}  // namespace achievement_run_lines
