/*
 * Lets a scripted action event travel as a GameActivity and supplies the condition that describes
 * it.
 */
#pragma once
// A scripted action event on its way to the activity hub.
#include <memory>
#include <utility>

#include "play/action_event.h"
#include "play/action_event_condition.h"
#include "progress/activity/game_activity.h"

class ActionEventActivity : public GameActivity {
public:
    explicit ActionEventActivity(ActionEvent event) : actionEvent_(std::move(event)) {}
    const ActionEvent& actionEvent() const { return actionEvent_; }
    // Each call builds a new condition with its own copy of the event, independent of this
    // activity's lifetime.
    std::shared_ptr<IFilterCondition> GetCondition() const override {
        return std::make_shared<ActionEventCondition>(actionEvent_);
    }

private:
    ActionEvent actionEvent_;
};
