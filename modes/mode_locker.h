#pragma once
// Keeps a mode's menu button locked until the player has reached the story
// week that opens the mode: the button shows a lock icon, turns grey and,
// pressed, names the week to clear instead of opening the mode. Decided once,
// when the button first comes up; an unlocked button keeps its own action.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}
class SomethingWentWrong;

class ModeLocker : public engine::Component {
public:
    static constexpr const char* kWarningHead = "Clear week ";
    static constexpr const char* kBaseTail = " in STORY MODE to unlock this mode";
    // What every concrete lock says before its mode's own line.
    static constexpr const char* kModeTailHead = " in STORY MODE to unlock.\n----------------\n";

    engine::Handle<engine::Object> lockIcon;
    engine::Handle<SomethingWentWrong> modeWarning;
    engine::Handle<engine::Button> button;

    // The story week that opens the mode.
    virtual int RequiredWeek() = 0;
    // Shows the lock message in the warning popup.
    virtual void ShowModeWarning();

    // The message for the required week followed by tail.
    std::string WarningText(std::string_view tail);
    bool isLocked() const { return locked_; }

    void Awake() override;

protected:
    // The smaller of the configured week and the last story week there is,
    // so a remote week past the content never locks a mode for good.
    static int ClampToMaxWeek(int configuredWeek);
    void ShowWarningWithTail(std::string_view tail);

private:
    bool IsLocked();
    void Lock();

    bool locked_ = false;
};
