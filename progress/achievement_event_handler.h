#pragma once
// Hears finished and lost plays and scripted events from the activity hub,
// and passes the achievements each one completes to whoever shows them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "progress/achievement_collection.h"
#include "progress/activity/game_activity_center.h"
#include "progress/activity/i_activity_handler.h"

class AchievementEventHandler : public engine::Component, public IActivityHandler {
public:
    using Completed = std::vector<AchievementPtr>;

    std::shared_ptr<AchievementCollection> achievementCollection;
    // The notification panel's Show: each batch of completed achievements.
    std::function<void(const Completed&)> onCompleted;

    AchievementEventHandler();

    const std::string& Id() const override { return id_; }
    const HandledActivitiesAttribute& HandledActivities() const override;
    void Handle(const std::shared_ptr<GameActivity>& activity) override;

    void OnEnable() override;
    void OnDestroy() override;

    // A handler for the whole run, on the authored list, made once; later calls give the same one.
    // What it completes pops up over whatever scene is on.
    static AchievementEventHandler* InstallForRun();

private:
    std::string id_;
    engine::Handle<GameActivityCenter> hub_;
};
