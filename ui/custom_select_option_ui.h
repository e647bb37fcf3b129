#pragma once
// An option stepper: one of several objects shown at a time, stepped with
// next and previous buttons, round and round or stopping at the ends.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

class CustomSelectOptionUI : public engine::Component {
public:
    bool isCircleLoop = false;
    std::vector<engine::Handle<engine::Object>> optionObjs;
    engine::Handle<engine::Button> btnNext;
    engine::Handle<engine::Button> btnPrevious;
    engine::Handle<engine::Button> btnSelection;  // optional
    std::function<void(int)> onNextAction;
    std::function<void(int)> onPreviousAction;

    // Only a valid index other than the current one changes anything.
    void SetCurrentSelection(int index);
    int GetCurrentSelection() const { return current_; }
    int count() const { return count_; }
    void Next();
    void Previous();

    void Awake() override;

private:
    void ShowOnlyCurrent();
    void RefreshButtons();

    int current_ = -1;
    int count_ = 0;
};
