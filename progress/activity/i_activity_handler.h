#pragma once
// A receiver of the hub's messages. It names the exact message types it takes
// (a subclass of a named type is not taken) and an id the hub keeps it by.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "progress/activity/game_activity.h"

// The message types a handler takes, by their simple type names.
class HandledActivitiesAttribute {
public:
    explicit HandledActivitiesAttribute(std::vector<std::string> typeNames) : typeNames_(std::move(typeNames)) {}
    template <class... Messages>
    static HandledActivitiesAttribute Of() {
        return HandledActivitiesAttribute({engine::TypeNameOf<Messages>()...});
    }
    bool CanHandle(std::string_view typeName) const {
        for (const std::string& name : typeNames_)
            if (name == typeName) return true;
        return false;
    }

private:
    std::vector<std::string> typeNames_;
};

class IActivityHandler {
public:
    virtual ~IActivityHandler() = default;
    virtual const std::string& Id() const = 0;
    virtual const HandledActivitiesAttribute& HandledActivities() const = 0;
    virtual void Handle(const std::shared_ptr<GameActivity>& activity) = 0;
};
