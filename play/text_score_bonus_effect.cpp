/*
 * Shows one pop-up text for a judged hit and hands the object back to its pool when the timeline
 * ends. PlayEffectByState turns the judgement into a picture and a colour, and PlayTextEffect then
 * takes the full layout if there is a container, or the plain line if there is none. Both ways
 * build a sequence kept in animation_, whose completion puts the look back and returns the object.
 * The resting heights must be measured before anything moves, because both the motion and the
 * reset count from them. Take supplies a pooled or new copy, and CreateTemplate builds a template
 * in code.
 */
#include "play/text_score_bonus_effect.h"

#include <array>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "foundation/object_pool.h"
#include "play/judgement_art.h"
#include "play/sprite_text.h"
#include "ui/kit/setting_controller.h"

namespace {

// Both are offsets from the remembered resting height, not positions: a picture resting at 0
// climbs to 0.3 and then sinks to 0.2.
constexpr float kRise = 0.3f;
constexpr float kSettle = 0.2f;
constexpr int kJudgementSortingOrder = 500;

float LocalY(const engine::Object* o) { return o ? o->transform().localPosition().y : 0.0f; }

void SetLocalY(engine::Object* o, float y) {
    if (!o) return;
    engine::Vec3 p = o->transform().localPosition();
    p.y = y;
    o->transform().SetLocalPosition(p);
}

engine::SpriteRenderer* RendererOf(const engine::Object* o) {
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void SetAlpha(engine::SpriteRenderer* r, float a) {
    if (r) r->color.a = a;
}

engine::Tween Fade(engine::SpriteRenderer* r, float duration) {
    // The tween reads and writes the alpha on later frames, when the renderer may already be gone.
    // Through the handle a lost target reads as 0 and the write is skipped.
    engine::Handle<engine::SpriteRenderer> target(r);
    return engine::Tweens::To(
        r, [target] { return target ? target->color.a : 0.0f; },
        [target](float a) {
            if (target) target->color.a = a;
        },
        0.0f, duration);
}

void SetActive(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.get()) obj->SetActive(on);
}

}  // namespace

void TextScoreBonusEffect::Awake() { RememberRestingHeights(); }

// Maps the handles to the copy's own objects, so that playing the copy does not move or hide the
// template's pictures. The pool pointer is not touched here; Take sets it on the copy.
void TextScoreBonusEffect::OnCloned(const engine::CloneMap& map) {
    gTextBad = map.Map(gTextBad);
    gTextCool = map.Map(gTextCool);
    gTextGood = map.Map(gTextGood);
    gTextPerfect = map.Map(gTextPerfect);
    container = map.Map(container);
    ratingContainer = map.Map(ratingContainer);
    comboContainer = map.Map(comboContainer);
    mainText = map.Map(mainText);
    for (auto& slot : numSprites) slot = map.Map(slot);
    animation_ = {};
    // Makes the copy measure its own heights the next time RememberRestingHeights runs.
    restRemembered_ = false;
}

void TextScoreBonusEffect::OnDestroy() { animation_.Kill(); }

void TextScoreBonusEffect::RememberRestingHeights() {
    if (restRemembered_) return;
    // The order Perfect, Good, Cool, Bad is shared with the picture arrays in PlayFull and
    // Restore, which look up heights by index. Change all three together. A missing picture counts
    // as 0.
    ratingRestY_ = {LocalY(gTextPerfect.get()), LocalY(gTextGood.get()), LocalY(gTextCool.get()),
                    LocalY(gTextBad.get())};
    digitRestY_.clear();
    // An empty slot still adds an entry, which keeps index k the same here and in numSprites.
    for (const auto& slot : numSprites) digitRestY_.push_back(slot ? LocalY(slot->object()) : 0.0f);
    restRemembered_ = true;
}

// The result is null when the template lacks that picture; the play methods accept null and then
// show no rating.
engine::Object* TextScoreBonusEffect::RatingOf(TouchedState state) const {
    switch (state) {
        case TouchedState::PERFECT: return gTextPerfect.get();
        case TouchedState::GOOD: return gTextGood.get();
        case TouchedState::COOL: return gTextCool.get();
        case TouchedState::BAD: return gTextBad.get();
    }
    return nullptr;
}

engine::Color TextScoreBonusEffect::ColorOf(TouchedState state) const {
    switch (state) {
        case TouchedState::PERFECT: return colorEffectPerfect;
        case TouchedState::GOOD: return colorEffectGood;
        case TouchedState::COOL: return colorEffectCool;
        case TouchedState::BAD: return colorEffectBad;
    }
    return engine::Color::White();
}

void TextScoreBonusEffect::PlayEffectByState(TouchedState state, const std::string& comboText,
                                             const std::string& offsetText) {
    PlayTextEffect(RatingOf(state), comboText, offsetText, ColorOf(state));
}

bool TextScoreBonusEffect::isPlaying() const { return animation_.IsActive(); }

// Hides all four first, since a pooled copy may still have the picture of its last hit switched
// on. With null they all stay hidden.
void TextScoreBonusEffect::ShowOnly(engine::Object* rating) {
    for (const auto* picture : {&gTextPerfect, &gTextGood, &gTextCool, &gTextBad}) SetActive(*picture, false);
    if (rating) rating->SetActive(true);
}

// An empty text or "0" gives an empty string, which makes ShowCombo switch off its slots. Shorter
// texts are filled to three characters, "12" to "012", and longer ones such as "1234" pass
// unchanged.
std::string TextScoreBonusEffect::PadCombo(const std::string& comboText) {
    if (comboText.empty() || comboText == "0") return {};
    return comboText.size() >= 3 ? comboText : std::string(3 - comboText.size(), '0') + comboText;
}

void TextScoreBonusEffect::ShowCombo(const std::string& comboText) {
    const std::string padded = PadCombo(comboText);
    for (size_t k = 0; k < numSprites.size(); ++k) {
        engine::SpriteRenderer* slot = numSprites[k].get();
        // A missing slot still uses up its character, so the digits after it keep their places.
        if (!slot) continue;
        // A template with more slots than characters leaves the extra ones empty.
        const bool hasChar = k < padded.size() && padded[k] >= '0' && padded[k] <= '9';
        const size_t digit = hasChar ? static_cast<size_t>(padded[k] - '0') : 0;
        // A digit without a picture in numSpritesSource hides its slot, which also keeps the index
        // below within the list.
        const bool shown = hasChar && digit < numSpritesSource.size();
        if (shown) slot->SetSprite(numSpritesSource[digit]);
        // Switches slots off as well as on: after "1234", a combo of "56" becomes "056" and the
        // fourth slot must lose its old digit.
        slot->object()->SetActive(shown);
    }
}

void TextScoreBonusEffect::PlayTextEffect(engine::Object* rating, const std::string& comboText,
                                          const std::string& offsetText, engine::Color colour) {
    // Covers a copy that is played before its Awake has run; after the first measuring this does
    // nothing.
    RememberRestingHeights();
    if (!container) {
        PlayPlain(rating, comboText, colour);
        return;
    }
    container->SetActive(true);
    // The settings are read again at each full play, so a pooled copy follows a change made since
    // its last use.
    SetActive(ratingContainer, SettingController::IsShowRatingStatus());
    SetActive(comboContainer, SettingController::IsShowComboStatus());
    if (SpriteText* text = mainText.get()) text->object()->SetActive(SettingController::IsShowHUD());
    ShowOnly(rating);
    if (SpriteText* text = mainText.get()) {
        text->SetText(offsetText);
        text->object()->transform().SetLocalScale(engine::Vec3::One() * 0.5f);
    }
    ShowCombo(comboText);
    PlayFull(rating);
}

void TextScoreBonusEffect::PlayFull(engine::Object* rating) {
    // A text still rising from an earlier hit starts again from its resting place.
    animation_.Kill();
    // Must follow the Kill, or tweens still running would overwrite the heights and alphas set
    // here.
    Restore();
    if (container) container->SetActive(true);
    if (rating) rating->SetActive(true);

    const float ratingRest = [&] {
        const engine::Object* pictures[] = {gTextPerfect.get(), gTextGood.get(), gTextCool.get(), gTextBad.get()};
        for (size_t i = 0; i < 4; ++i)
            if (pictures[i] == rating && i < ratingRestY_.size()) return ratingRestY_[i];
        // A rating that is none of the four pictures has no remembered height, so its present one
        // serves as the rest.
        return LocalY(rating);
    }();

    engine::Sequence s = engine::Tweens::NewSequence();
    if (rating) {
        s.Insert(0, engine::Tweens::LocalMoveY(rating, ratingRest + kRise, 0.5f));
        s.Insert(0.5f, engine::Tweens::LocalMoveY(rating, ratingRest + kSettle, 0.3f));
        if (engine::SpriteRenderer* r = RendererOf(rating)) s.Insert(0.5f, Fade(r, 0.5f));
    }
    for (size_t k = 0; k < numSprites.size(); ++k) {
        engine::SpriteRenderer* slot = numSprites[k].get();
        if (!slot) continue;
        const float rest = k < digitRestY_.size() ? digitRestY_[k] : LocalY(slot->object());
        // Digits reach the top in 0.2 s, sooner than the rating, and hang there until 0.5 s, when
        // both start to sink and fade together.
        s.Insert(0, engine::Tweens::LocalMoveY(slot->object(), rest + kRise, 0.2f));
        s.Insert(0.5f, engine::Tweens::LocalMoveY(slot->object(), rest + kSettle, 0.3f));
        s.Insert(0.5f, Fade(slot, 0.5f));
    }
    if (SpriteText* text = mainText.get())
        if (engine::SpriteRenderer* r = text->renderer()) s.Insert(0.5f, Fade(r, 0.5f));
    // The timeline lasts the full second even when parts are missing.
    s.InsertCallback(kDuration, [] {});
    // A handle instead of a bare this, because the completion runs later and must do nothing if
    // the effect has been destroyed.
    engine::Handle<TextScoreBonusEffect> self(this);
    s.SetTarget(this).OnComplete([self] {
        if (TextScoreBonusEffect* effect = self.get()) {
            effect->animation_ = {};
            if (effect->container) effect->container->SetActive(false);
            effect->Restore();
            // Returning comes last: from here on the pool may hand the object to another hit, so
            // it must already be hidden, opaque and back at its resting heights.
            if (effect->pool) effect->pool->Return(effect->object());
        }
    });
    animation_ = s;
}

// The size checks cover a call before the heights are known: positions then stay as they are and
// only the alphas are reset.
void TextScoreBonusEffect::Restore() {
    engine::Object* pictures[] = {gTextPerfect.get(), gTextGood.get(), gTextCool.get(), gTextBad.get()};
    for (size_t i = 0; i < 4; ++i) {
        engine::Object* picture = pictures[i];
        if (!picture) continue;
        if (i < ratingRestY_.size()) SetLocalY(picture, ratingRestY_[i]);
        SetAlpha(RendererOf(picture), 1);
    }
    for (size_t k = 0; k < numSprites.size(); ++k) {
        engine::SpriteRenderer* slot = numSprites[k].get();
        if (!slot) continue;
        if (k < digitRestY_.size()) SetLocalY(slot->object(), digitRestY_[k]);
        SetAlpha(slot, 1);
    }
    if (SpriteText* text = mainText.get()) text->SetAlpha(1);
}

void TextScoreBonusEffect::PlayPlain(engine::Object* rating, const std::string& comboText, engine::Color colour) {
    ShowOnly(rating);
    SpriteText* text = mainText.get();
    if (!text) return;
    // The combo goes in without padding here: "7" reads "x7", not "x007".
    text->SetText("x" + comboText, colour);
    text->SetAlpha(1);
    engine::Object* textObject = text->object();
    // Both an older tween on the text object and the older sequence must end before the scale is
    // set, or they could go on changing the scale or alpha of the new text.
    engine::Tweens::Kill(textObject);
    animation_.Kill();
    textObject->transform().SetLocalScale(engine::Vec3::One() * 0.5f);

    // Grows from half to full size in 0.1 s, holds for 0.5 s and fades for 0.4 s, which adds up to
    // the same 1.0 s as the full text. Without a renderer there is no fade and it ends after 0.6
    // s.
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::Tweens::Scale(textObject, 1.0f, 0.1f));
    s.AppendInterval(0.5f);
    if (engine::SpriteRenderer* r = text->renderer()) s.Append(Fade(r, 0.4f));
    engine::Handle<TextScoreBonusEffect> self(this);
    engine::Handle<engine::Object> shown(rating);
    // Back to opaque and into the pool, like the full text, so a plain
    // template does not make a new copy for every hit.
    s.SetTarget(this).OnComplete([self, shown] {
        // Done before the check on the effect, so the picture is hidden even if the effect itself
        // is gone.
        if (engine::Object* picture = shown.get()) picture->SetActive(false);
        if (TextScoreBonusEffect* effect = self.get()) {
            effect->animation_ = {};
            if (SpriteText* t = effect->mainText.get()) t->SetAlpha(1);
            if (effect->pool) effect->pool->Return(effect->object());
        }
    });
    animation_ = s;
}

// A pooled text comes back as it is: parent, position and scale are set for new copies only, so
// the parent argument has no effect on a reused one.
TextScoreBonusEffect* TextScoreBonusEffect::Take(ObjectPool& pool, const engine::Object* templ,
                                                 engine::Object* parent) {
    if (engine::Object* free = pool.Get()) {
        if (auto* effect = free->GetComponent<TextScoreBonusEffect>()) return effect;
    }
    if (!templ) return nullptr;
    // Checked before copying, so a wrong template leaves no stray object in the world and the
    // effect fetched from the copy can be used directly.
    if (!templ->GetComponent<TextScoreBonusEffect>()) {
        engine::Log::Warning("The judgement text template " + templ->name() + " has no TextScoreBonusEffect");
        return nullptr;
    }
    engine::Object* copy = engine::World::Instantiate(templ, parent);
    // The position is set in world space after parenting, so the parent's own offset does not
    // shift the spawn point; the scale below is local and still combines with the parent's.
    copy->transform().SetPosition(kSpawnPosition);
    copy->transform().SetLocalScale(engine::Vec3::One() * kSpawnScale);
    // A template from CreateTemplate is inactive, so its copy has to be switched on here.
    copy->SetActive(true);
    auto* effect = copy->GetComponent<TextScoreBonusEffect>();
    effect->SetPool(&pool);
    pool.Track(copy);
    return effect;
}

engine::Object* TextScoreBonusEffect::CreateTemplate(engine::Object* parent) {
    engine::AwakeBatch batch;
    engine::Object* root = engine::Object::Create("TextScoreBonusEffect", parent);
    root->SetActive(false);
    auto* effect = root->AddComponent<TextScoreBonusEffect>();

    engine::Object* box = engine::Object::Create("container", root);
    engine::Object* ratings = engine::Object::Create("ratingContainer", box);
    ratings->transform().SetLocalPosition({0, 0.34f, 0});
    const std::array<TouchedState, 4> states{TouchedState::PERFECT, TouchedState::GOOD, TouchedState::COOL,
                                             TouchedState::BAD};
    // Runs parallel to states: entry i receives the picture made for states[i], so both lists must
    // keep the same order.
    std::array<engine::Handle<engine::Object>*, 4> fields{&effect->gTextPerfect, &effect->gTextGood,
                                                          &effect->gTextCool, &effect->gTextBad};
    for (size_t i = 0; i < states.size(); ++i) {
        engine::Object* picture = engine::Object::Create("rating" + std::to_string(i), ratings);
        auto* r = picture->AddComponent<engine::SpriteRenderer>(JudgementArt::Rating(states[i]));
        r->sortingOrder = kJudgementSortingOrder;
        picture->SetActive(false);
        *fields[i] = picture;
    }
    effect->colorEffectPerfect = JudgementArt::RatingColor(TouchedState::PERFECT);
    effect->colorEffectGood = JudgementArt::RatingColor(TouchedState::GOOD);
    effect->colorEffectCool = JudgementArt::RatingColor(TouchedState::COOL);
    effect->colorEffectBad = JudgementArt::RatingColor(TouchedState::BAD);

    engine::Object* combo = engine::Object::Create("comboContainer", box);
    combo->transform().SetLocalPosition({0, -0.12f, 0});
    // Four slots: combos into the thousands show whole; below that the last slot stays empty.
    constexpr int kSlots = 4;
    constexpr float kDigitWidth = 0.25f;
    for (int k = 0; k < kSlots; ++k) {
        engine::Object* slot = engine::Object::Create("num" + std::to_string(k), combo);
        // Puts the slots at -0.25, 0, 0.25 and 0.5. The first three are centred on the container,
        // so a padded combo such as "007" stands in the middle and a fourth digit extends to the
        // right.
        slot->transform().SetLocalPosition({(k - 1.0f) * kDigitWidth, 0, 0});
        auto* r = slot->AddComponent<engine::SpriteRenderer>();
        r->sortingOrder = kJudgementSortingOrder;
        effect->numSprites.emplace_back(r);
    }
    // Pushed from 0 to 9 in order, because ShowCombo uses the digit itself as the index.
    for (int d = 0; d < 10; ++d) effect->numSpritesSource.push_back(JudgementArt::Digit(d));
    effect->comboContainer = combo;
    effect->ratingContainer = ratings;
    effect->container = box;

    engine::Object* line = engine::Object::Create("mainText", box);
    line->transform().SetLocalPosition({0, -0.46f, 0});
    auto* lineRenderer = line->AddComponent<engine::SpriteRenderer>();
    lineRenderer->sortingOrder = kJudgementSortingOrder;
    auto* text = line->AddComponent<SpriteText>();
    text->pixelSize = 40;
    effect->mainText = text;
    // Stays off until PlayTextEffect switches the container on; the end of the full timeline
    // switches it off again.
    box->SetActive(false);
    return root;
}
