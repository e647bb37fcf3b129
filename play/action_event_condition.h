#pragma once
// The filters' view of a scripted action event.
#include <utility>

#include "play/action_event.h"
#include "progress/activity/i_filter_condition.h"

class ActionEventCondition : public IFilterCondition {
public:
    explicit ActionEventCondition(ActionEvent event) : actionEvent(std::move(event)) {}
    const ActionEvent actionEvent;
};
