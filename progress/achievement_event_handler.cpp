/*
 * Takes activities from the hub, matches each one against the achievement collection and hands a
 * batch that is not empty to onCompleted. Registration starts at the first OnEnable and lasts
 * until OnDestroy, so disabling the component in between does not stop it from hearing plays.
 * InstallForRun builds the handler for the run and joins it to the notification panel.
 */
#include "progress/achievement_event_handler.h"

#include <typeinfo>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "play/action_event_activity.h"
#include "play/game_play_record_message.h"
#include "progress/achievement_notification_controller.h"
#include "progress/activity/song_play_activity.h"

AchievementEventHandler::AchievementEventHandler() : id_(GameActivity::NewGuid()) {}

const HandledActivitiesAttribute& AchievementEventHandler::HandledActivities() const {
    static const HandledActivitiesAttribute kTypes =
        HandledActivitiesAttribute::Of<ActionEventActivity, SongPlayActivity, GamePlayRecordMessage>();
    return kTypes;
}

void AchievementEventHandler::Handle(const std::shared_ptr<GameActivity>& activity) {
    const GameActivity& a = *activity;
    engine::Log::Info("Handle activity: " + a.activityId + ", type: " + engine::TypeNameOf(typeid(a)));
    // Without a collection the activity is still logged, but nothing is matched.
    if (!achievementCollection) return;
    const Completed done = achievementCollection->Match(a);
    if (onCompleted && !done.empty()) onCompleted(done);
}

void AchievementEventHandler::OnEnable() {
    if (hub_) return;  // registered on first becoming active, for good
    hub_ = GameActivityCenter::Instance();
    hub_->Register(this);
}

void AchievementEventHandler::OnDestroy() {
    // hub_ is empty if the component was never enabled, and then there is nothing to undo.
    if (hub_) hub_->Unregister(this);
}

AchievementEventHandler* AchievementEventHandler::InstallForRun() {
    static engine::Handle<AchievementEventHandler> installed;
    if (installed) return installed.get();
    engine::Object* holder = engine::Object::Create("AchievementEventHandler");
    holder->DontDestroyOnLoad();
    AchievementEventHandler* handler = holder->AddComponent<AchievementEventHandler>();
    handler->achievementCollection = AchievementCollection::Load();
    handler->onCompleted = [](const Completed& done) {
        // The panel is asked for here only once a batch has completed, not when the handler is
        // installed.
        if (AchievementNotificationController* popups = AchievementNotificationController::ForRun()) popups->Show(done);
    };
    installed = handler;
    return handler;
}
