/*
 * Turns a string into an outlined picture and hands it to the sprite renderer on the same object,
 * remembering the text and fill last drawn so that an unchanged SetText costs no redraw.
 */
#include "play/sprite_text.h"

#include "engine/render/sprite_renderer.h"
#include "play/judgement_art.h"

engine::SpriteRenderer* SpriteText::renderer() const {
    if (engine::SpriteRenderer* r = renderer_.get()) return r;
    return object() ? object()->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SpriteText::Awake() { renderer_ = renderer(); }

void SpriteText::OnCloned(const engine::CloneMap& map) {
    renderer_ = map.Map(renderer_);
    drawn_ = false;  // the copy's renderer holds the template's picture until told otherwise
}

void SpriteText::SetText(const std::string& text) { SetText(text, fill); }

void SpriteText::SetText(const std::string& text, engine::Color newFill) {
    text_ = text;
    fill = newFill;
    // drawn_ covers the first call and a fresh copy, where the remembered text and fill say
    // nothing of the picture on show.
    if (!drawn_ || drawnText_ != text_ || !(drawnFill_ == fill)) Redraw();
}

void SpriteText::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* r = renderer()) r->color.a = alpha;
}

float SpriteText::alpha() const {
    engine::SpriteRenderer* r = renderer();
    return r ? r->color.a : 0.0f;
}

void SpriteText::Redraw() {
    engine::SpriteRenderer* r = renderer();
    // drawn_ stays as it was, so a first SetText without a renderer is tried again by the next
    // one.
    if (!r) return;
    r->SetSprite(JudgementArt::Outlined(text_, pixelSize, fill, outline, outlinePixels));
    drawnText_ = text_;
    drawnFill_ = fill;
    drawn_ = true;
}
