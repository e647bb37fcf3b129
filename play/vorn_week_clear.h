#pragma once
// The week-clear screen after a story week's last song: the singer and the
// difficulty, the week's score against the week's best, and, when this clear
// opens the next week, its singer and songs. Typed in half a second a line.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/task/task.h"

namespace engine {
class Text;
}
class NumberRunning;

class VornWeekClear : public engine::Component {
public:
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kEmptyWait = 1;
    static constexpr float kLineSeconds = 0.5f;

    engine::Handle<engine::Text> txtResult;
    engine::Handle<engine::Object> gUnlockWeek;
    engine::Handle<engine::Text> txtResult2;
    bool isInfoShown = false;
    engine::Handle<NumberRunning> scoreCounter;  // may be absent

    // The week's score with the song just won in it (in the session's once
    // the level kept its result).
    static int WeekScore();
    // "<color=#FBEF73>SINGER</color>\nSong A - Song B".
    static std::string NextWeekText(const std::string& singer, const std::vector<std::string>& songNames);

    // Bound to the screen's button.
    void OnClickBtnContinue();

    virtual engine::Task UpdateInfo();
    void OnEnable() override;

protected:
    virtual void PlaySfx(const char* name);

private:
    bool leaving_ = false;
};
