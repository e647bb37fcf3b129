#pragma once
// The story dialogue box: line by line, the speaker's portrait comes up, the
// line types itself in with a repeating voice blip and the portrait plays its
// expression; a tap finishes a line still typing, or moves on, or closes the
// box after the last line. Closing always stops the typing and the blips and
// calls back once. Level play waits for the box's object to go inactive.
//
// Texts are resources under "maps/", one line each ":speaker:text" or
// ":speaker:text:expression" (the text cannot hold ":"), or a JSON object whose
// "dialogue" array holds {"portrait", "text", "expression"} (there the text may
// hold anything). The speaker "bf" is the player's character.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class AudioClip;
class Object;
class Text;
}  // namespace engine

struct DialogLine {
    std::string speaker;
    std::string text;
    std::string expression;
    bool hasExpression = false;
    // Letters in the line as written, separators included; short ones are skipped.
    size_t length = 0;
};

class Dialog : public engine::Cloneable<Dialog>, public engine::IPointerClickHandler {
public:
    static constexpr float kSecondsPerLetter = 0.05f;
    static constexpr float kAutoRunDelay = 1;
    static constexpr size_t kMinLineLength = 4;
    static constexpr const char* kPlayerSpeaker = "bf";
    static constexpr const char* kDefaultVoice = "pixelText";
    static constexpr const char* kTapSound = "clickText";
    // Autoplay turns this on, so a run with nobody at the keys moves through
    // every box by itself as autoRun does.
    static inline bool advanceByItself = false;

    engine::Handle<engine::Object> opPlayer;
    engine::Handle<engine::Object> myPlayer;
    bool isUseCustomCharacter = false;
    // Portraits named after their speakers.
    std::vector<engine::Handle<engine::Object>> listCustomPlayer;
    engine::Handle<engine::Text> dialogText;
    // Names the text under "maps/" when set; Load's own name is used otherwise.
    std::string dialogTextId;
    // The text used when none can be loaded by name.
    std::optional<std::string> dialogTextAsset;
    bool isRandomText = false;
    std::shared_ptr<engine::AudioClip> opPlayerSound;
    std::shared_ptr<engine::AudioClip> myPlayerSound;
    bool autoRun = false;
    // Shown once a line has typed itself in (the "tap to go on" mark); may be empty.
    engine::Handle<engine::Object> continueHint;

    std::vector<DialogLine> lines;
    int lineIndex = -1;

    // Loads the text and starts it; onClose runs once when the box closes,
    // also when the text is missing.
    void Load(const std::string& name, std::function<void()> onClose);
    void Load() { Load(dialogTextId, nullptr); }
    // Finishes the line that is typing, or shows the next, or closes after the last.
    void Skip();
    // A tap: Skip and the tap sound.
    void OnSkip();
    void Close();

    bool isOpen() const;
    bool isTyping() const { return typing_.IsPlaying(); }
    bool isVoicePlaying() const { return voice_.IsPlaying(); }
    int voiceBlipCount() const { return blips_; }
    const DialogLine* currentLine() const;

    static std::vector<DialogLine> ParseText(std::string_view text);
    // ":speaker:text[:expression]"; the first letter is the separator and is dropped.
    static DialogLine SplitLine(std::string_view line);
    // The text at a resource path (as given when it has an extension, else with
    // ".txt", then ".json"); none when there is no such resource.
    static std::optional<std::string> LoadTextResource(const std::string& path);

    // A dialogue box as the game lays it out: portraits above a panel at the
    // bottom of the screen, under its own canvas, hidden.
    static Dialog* CreateFromTemplate();
    // The same with its canvas under parent (a stage carries its story box),
    // drawn at sortingOrder and raised by lift canvas units, so a button at
    // the bottom of the screen stays clear of it.
    static Dialog* CreateFromTemplate(engine::Object* parent, int sortingOrder, float lift);

    void OnPointerClick(engine::PointerEvent& e) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ShowLine(const DialogLine& line);
    void ShowPortraits(const std::string& speaker);
    void StartVoice(std::shared_ptr<engine::AudioClip> clip);
    void EndOfTyping();
    void StopVoice();
    void StopPortraits();
    void PlayExpression(engine::Object* portrait, const DialogLine& line);

    std::function<void()> onClose_;
    engine::Tween typing_;
    engine::Tween voice_;
    engine::Tween autoRunCall_;
    bool closing_ = false;
    int blips_ = 0;
};
