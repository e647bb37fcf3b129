#pragma once
// The result screen of a level. Stand-in: the ways on that its buttons and
// the autoplay take; the text, the unlock offers and the banner come with
// the screen itself.
#include "engine/core/component.h"
#include "engine/task/task.h"

class VornGameResult : public engine::Component {
public:
    // Next song, or the week-clear screen after a story week's last song.
    virtual void OnClickBtnNext();
    virtual void OnClickBtnReplay();
    void OnClickBtnHome();

protected:
    engine::Task ReplayCor();
};
