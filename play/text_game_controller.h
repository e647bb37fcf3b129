#pragma once
// The in-level word puzzle: a hidden word as a row of covered letter slots and
// its letters, shuffled, on buttons below; the player presses the letters in
// the word's order before the countdown ends. One wrong letter ends it. A stage
// starts it through the animation tool ("ShowTextGameController"); what each
// outcome means for the level is the stage's list of animation tool calls.
//
// The word rows are "textgame/<id>.json" (hand-written):
//   {"dataConfig": [{"time": 8, "percent": 60, "listText": ["BEAT", "SONG"]}],
//    "onCompleteText": [{"op": "ChangeMainPlayerHealth", "arg": 10}], "onOutOfTime": [], "onWrongText": [],
//    "onTrueText": [], "onClose": []}
// A row serves puzzles of at most `time` seconds and counts down its own whole seconds.
// Presses on the letter buttons are over the screen's UI, so they never hit a note; the lane
// keys go on playing. A desktop player may type the letters too: every letter key that is
// not a lane key (our words leave out the lane letters D, F, J and K).
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"
#include "music/story_triggers.h"

class TimeCountDown;
namespace engine {
class Object;
class Text;
}  // namespace engine

struct TextGameTextList {
    float time = 0;
    float percent = 0;
    std::vector<std::string> listText;
};

// A tappable picture: press and release lists, and the object told of the press.
class OnTapSprite : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::UiEvent<> onTap;
    engine::UiEvent<> onTapUp;
    std::function<void(OnTapSprite*)> messageObject;  // the puzzle's OnLetterTapped
    std::string letter;                                // what this button shows

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
};

class TextGameController : public engine::Component {
public:
    static constexpr int kSlots = 8;
    static constexpr int kFallbackSeconds = 12;
    static constexpr const char* kFallbackWord = "HAHA";
    static constexpr const char* kFolder = "textgame/";

    static inline engine::Handle<TextGameController> ins;

    std::vector<TextGameTextList> dataConfig;
    std::vector<AnimationCall> onCompleteText, onOutOfTime, onWrongText, onTrueText, onClose;
    int filledCount = 0;
    int timeLimit = 0;
    std::string answer = "TEST";
    // The random source of word choice and shuffles; the shared one when null (tests set one).
    std::mt19937* random = nullptr;

    // The puzzle under the level's canvas (parent), its rows from "textgame/<id>.json"; null when unreadable.
    static TextGameController* Create(engine::Object* parent, const std::string& id);
    // The same from a record's text (unreadable: no rows, so the fallback word).
    static TextGameController* CreateFromText(engine::Object* parent, const std::string& text);
    // Rows and outcome lists from a record's text; false when it is not one.
    bool Read(const std::string& text);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A weighted row among those of at most maxTime seconds, then one of its words; sets timeLimit.
    std::string RandomText(float maxTime);
    void Play(int maxSeconds);
    void Close();
    void OnLetterTapped(OnTapSprite* button);
    // A typed letter: the first shown button carrying it, as if pressed.
    bool TypeLetter(char letter);
    void HandleTimeUp();

    bool IsShowing() const;
    // What slot k shows: its letter once found, "_" while covered; empty when hidden or closed.
    std::string SlotText(int k) const;
    // The letters on the buttons on screen, in button order.
    std::string ButtonLetters() const;

private:
    void Build();
    void Run(const std::vector<AnimationCall>& list);

    engine::Handle<engine::Object> panel_;
    engine::Handle<TimeCountDown> timeCountDown_;
    std::vector<engine::Handle<engine::Object>> slots_;
    std::vector<engine::Handle<engine::Object>> covers_;
    std::vector<engine::Handle<engine::Text>> slotLetters_;
    std::vector<engine::Handle<OnTapSprite>> buttons_;
};
