#pragma once
// The first story song's teacher. It holds the song at every player tap note
// (and the long note it explains) as it meets the line, where a press is
// judged Perfect, under a pointing hand, until the player touches it; and
// once each it stops for a word on the opponent's notes, on the first long
// note and on the first miss or wrong tap, until the box closes.
// Opponent notes stay hidden until the player's first touch in a hold.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}
class BoxBase;
class Dialog;
class GameController;

class TutorialController : public engine::Component {
public:
    // Templates and texts under "maps/".
    static constexpr const char* kHandTemplate = "tutorial-hand";
    static constexpr const char* kWarningTemplate = "tutorial-warning";
    static constexpr const char* kDialogTemplate = "tutorial-opponent-note";
    static constexpr const char* kLongNoteText = "tutorial-long-note";
    static constexpr const char* kWrongTapText = "tutorial-wrong-tap";
    // The lesson's words when their text is missing from the assets.
    static constexpr const char* kOpponentFallback = ":maestro:Those notes are mine. Let me sing them!";
    static constexpr const char* kLongNoteFallback = ":maestro:A long note: hold it down until its tail passes!";
    static constexpr const char* kWrongTapFallback = ":maestro:Tap only when a note meets its lane on the line!";
    // A box drawn over everything while the opponent's note is shown.
    static constexpr int kHighlightOrder = 200;

    // The hand or warning marker on screen.
    engine::Handle<engine::Object> hintObject;
    // Under a held note: which key plays its lane, and the lanes' keys.
    engine::Handle<engine::Text> keysCaption;
    bool isOpponentHintShown = false;
    bool isLongNoteHintShown = false;
    bool isWrongTapHintShown = false;
    // The lesson box while one is open.
    engine::Handle<Dialog> dialog;

    void OnTouchBox(BoxBase* box);
    void OnMissOrWrongTap(BoxBase* box);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The hand and the warning marker, made here until drawn artwork arrives.
    static engine::Object* CreateHand();
    static engine::Object* CreateWarning();

private:
    GameController* Controller() const;
    // The marker at x on the tap line; an older one goes.
    void ShowHint(engine::Object* hint, float x);
    void DropHint();
    void ShowKeys(int lane);
    // Holds the song and opens a lesson box; done runs when it closes.
    void OpenLesson(const std::string& textId, const char* fallback, std::function<void()> done);
    // The box has come down to the press line, where a press is judged Perfect.
    bool AtTheLine(BoxBase* box) const;
    // Holds the song with the hand over the box until it is touched.
    void HoldUnderTheHand(BoxBase* box);
    float TapLineY() const;
    static void PlaceAtTheTop(Dialog* box);
    // The opponent's face beside the lesson's words.
    void ShowTeacher(Dialog* box) const;

    // The long note the lesson was about, until it is touched.
    engine::Handle<BoxBase> longLessonNote_;
    int touchListener_ = 0;
    int missListener_ = 0;
    bool listening_ = false;
    // The switch as it was before the tutorial turned it off.
    int opponentNotesBefore_ = 1;
};
