/*
 * Types a line through TextTween, ending any typing still under way first.
 */
#include "ui/kit/text_animation.h"

#include "engine/ui/text.h"
#include "ui/kit/text_tween.h"

void TextAnimation::OnCloned(const engine::CloneMap& map) {
    textUI = map.Map(textUI);
    // The clone starts with no tween, so its Play and isTyping concern only its own typing.
    typing_ = {};
}

engine::Text* TextAnimation::Target() {
    if (engine::Text* t = textUI.get()) return t;
    return object()->GetComponent<engine::Text>();
}

void TextAnimation::Play(const std::string& text) {
    typing_.Kill();
    object()->SetActive(true);
    engine::Text* target = Target();
    if (!target) return;
    target->object()->SetActive(true);
    target->richText = true;
    if (!isPlayAnimation) {
        target->text = text;
        return;
    }
    // A handle, because the component may be gone by the time the typing ends.
    engine::Handle<TextAnimation> self(this);
    typing_ = TextTween::Type(target, text, kSecondsPerLetter).OnComplete([self] {
        TextAnimation* me = self.get();
        if (me && me->autoHideWhenFinish) me->object()->SetActive(false);
    });
}
