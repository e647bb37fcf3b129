#pragma once
// A typewriter line: shows its object and types the text in at 0.05 s a
// letter (or writes it at once), then hides itself when asked to.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

class TextAnimation : public engine::Cloneable<TextAnimation> {
public:
    static constexpr float kSecondsPerLetter = 0.05f;

    // The element typed into; its own object's text when left empty.
    engine::Handle<engine::Text> textUI;
    bool isPlayAnimation = true;
    bool autoHideWhenFinish = true;

    void Play(const std::string& text);
    bool isTyping() const { return typing_.IsPlaying(); }

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Text* Target();
    engine::Tween typing_;
};
