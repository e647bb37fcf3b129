/*
 * Turns notes and beats into animator triggers and sprite tints. Sing, hold and miss calls map the
 * direction and fire a trigger by name if the animator has it; each beat reaches Idle, which also
 * fits the animation speeds to the tempo. PlayAnimation sets a lock that these calls test first
 * and that runs out by the clock. Awake finds the sprite renderer that tints, idling and the
 * bounds depend on. ListenToBeat joins a level's beat, and OnDestroy leaves it.
 */
#include "music/character.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "foundation/game_constants.h"
#include "music/beat_tick_event.h"

namespace {

constexpr int kMaxDirections = 8;

}  // namespace

// Written out by hand because the lock and the beat subscription must not be copied: a clone
// starts unlocked and has to call ListenToBeat itself. A new field that clones should keep needs a
// line here, and one in OnCloned if it is a handle into the cloned objects.
Character::Character(const Character& other)
    : Cloneable(other),
      animator(other.animator),
      idleClip(other.idleClip),
      singLongClip(other.singLongClip),
      idleSpeedScale(other.idleSpeedScale),
      icon(other.icon),
      iconDie(other.iconDie),
      offsetShowCam(other.offsetShowCam),
      footTranform(other.footTranform),
      focusCameraTranform(other.focusCameraTranform),
      isBoyfriendTemplate(other.isBoyfriendTemplate),
      characterSelectionScale(other.characterSelectionScale),
      focusScale(other.focusScale),
      color(other.color),
      colorTime(other.colorTime),
      colorChangeWhenMiss(other.colorChangeWhenMiss),
      isSwapCharacter(other.isSwapCharacter),
      tag(other.tag),
      tags(other.tags),
      isCustomHealthBarColor(other.isCustomHealthBarColor),
      healthBarColor(other.healthBarColor),
      corruptedCharacter(other.corruptedCharacter),
      normalCharacter(other.normalCharacter),
      idleSpeed(other.idleSpeed),
      lastBpm(other.lastBpm),
      bodyRenderer(other.bodyRenderer) {}

void Character::OnCloned(const engine::CloneMap& map) {
    animator = map.Map(animator);
    footTranform = map.Map(footTranform);
    focusCameraTranform = map.Map(focusCameraTranform);
    corruptedCharacter = map.Map(corruptedCharacter);
    normalCharacter = map.Map(normalCharacter);
    bodyRenderer = map.Map(bodyRenderer);
}

void Character::Awake() {
    if (!animator) animator = object()->GetComponent<engine::Animator>();
    engine::SpriteRenderer* body = object()->GetComponent<engine::SpriteRenderer>();
    // The search goes from the object itself to its children and last to the child named "sprite".
    if (!body) body = object()->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!body)
        if (engine::Object* sprite = object()->Find("sprite")) body = sprite->GetComponent<engine::SpriteRenderer>();
    bodyRenderer = body;
    // Without a picture the character still answers every call; it only shows nothing.
    if (!body) return;
    body->color = color;
    body->SetEnabled(GameConstants::IS_SHOW_CHARACTER > 0);
}

void Character::OnDestroy() { StopListeningToBeat(); }

// ---- Poses ----

int Character::MapDirection(int direction) const {
    if (!isSwapCharacter) return direction;
    // The swaps are their own inverse, so mapping twice gives the first direction back; 1, 2, 5
    // and 6 stay as they are.
    switch (direction) {
        case 0: return 3;
        case 3: return 0;
        case 4: return 7;
        case 7: return 4;
        default: return direction;
    }
}

// No timer ends the lock. It is cleared here when somebody asks, so isPlayingAnimation can still
// read true after the time is up.
bool Character::IsLocked() {
    if (isPlayingAnimation && engine::Time::time() >= lockedUntil_) isPlayingAnimation = false;
    return isPlayingAnimation;
}

bool Character::Has(const std::string& parameter) const {
    const engine::Animator* a = animator.get();
    return a && a->HasParameter(parameter);
}

void Character::Fire(const std::string& parameter) {
    if (Has(parameter)) animator->SetTrigger(parameter);
}

// Direction 4 on a mirrored character tries word + 7 first. If the animator lacks it, the call
// repeats with 4 % 4 = 0, which maps to word + 3. The unmapped direction is passed on, so the
// mirror is applied once per try, and the second try is the last because its direction is below 4.
void Character::FireWithFallback(std::string_view word, int direction) {
    const std::string name = std::string(word) + std::to_string(MapDirection(direction));
    if (Has(name)) {
        animator->SetTrigger(name);
        return;
    }
    // The extra directions fall back to the four lanes' poses, mapped again.
    if (direction > 3) FireWithFallback(word, direction % 4);
}

// Clears start and end triggers for all eight directions, so that one still waiting from an
// earlier hold cannot fire along with the new one.
void Character::ResetLongTriggers() {
    if (!animator) return;
    for (int i = 0; i < kMaxDirections; ++i) {
        for (const char* word : {"SingLongStart", "SingLongEnd"}) {
            const std::string name = word + std::to_string(i);
            if (Has(name)) animator->ResetTrigger(name);
        }
    }
}

void Character::ApplyColor(engine::Color tint) {
    if (engine::SpriteRenderer* body = bodyRenderer.get()) body->color = tint;
}

void Character::Sing(int direction) {
    // A locked character drops the whole call, tint included; nothing is kept for later.
    if (IsLocked()) return;
    FireWithFallback("Sing", direction);
    // A hit clears the miss tint.
    ApplyColor(color);
}

void Character::SingLongStart(int direction) {
    if (IsLocked()) return;
    ResetLongTriggers();
    FireWithFallback("SingLongStart", direction);
    ApplyColor(color);
}

// Leaves the tint alone, unlike the start of the hold.
void Character::SingLongEnd(int direction) {
    if (IsLocked()) return;
    ResetLongTriggers();
    FireWithFallback("SingLongEnd", direction);
}

void Character::MissNote(int direction) {
    if (IsLocked()) return;
    // There is no fallback to the four lanes here: directions 4 to 7 without a parameter of their
    // own show the tint alone.
    Fire("MissNote" + std::to_string(MapDirection(direction)));
    // The alpha comes from color, so a miss does not change how transparent the character's stored
    // tint is. The miss tint lasts until the next Sing, SingLongStart or Idle that gets past the
    // lock.
    ApplyColor({colorChangeWhenMiss.r, colorChangeWhenMiss.g, colorChangeWhenMiss.b, color.a});
}

void Character::Idle(float bpm) {
    // Without a sprite the speeds are not updated either.
    if (IsLocked() || !bodyRenderer) return;
    Fire("Idle");
    UpdateAnimationSpeeds(bpm);
    ApplyColor(color);
}

// Seconds, or 0 when there is no controller or no state of that name.
float Character::StateLength(std::string_view state) const {
    const engine::Animator* a = animator.get();
    if (!a || !a->controller()) return 0;
    const int index = a->controller()->FindState(state);
    return index < 0 ? 0 : a->controller()->states()[static_cast<size_t>(index)].clip.length();
}

void Character::UpdateAnimationSpeeds(float bpm) {
    // Idle asks on every beat, but the work is needed only for a new tempo. ChangeAnimator sets
    // lastBpm to 0 to get past this test.
    if (bpm == lastBpm) return;
    // No tempo, no beat to match: the speeds stay as they are.
    if (!(bpm > 0)) return;
    const float beat = 60.0f / bpm;
    // At 100 bpm a beat lasts 0.6 seconds, so a 1.2 second idle clip at scale 1 gets speed 2 and
    // loops once a beat.
    idleSpeed = StateLength(idleClip) * idleSpeedScale / beat;
    if (Has("IdleSpeed")) animator->SetFloat("IdleSpeed", idleSpeed);
    // Entries of singLongClip past the eighth are ignored; a shorter list leaves the remaining
    // speeds untouched.
    const int clips = std::min<int>(kMaxDirections, static_cast<int>(singLongClip.size()));
    for (int i = 0; i < clips; ++i) {
        const std::string name = "SingLongSpeed" + std::to_string(i);
        if (Has(name)) animator->SetFloat(name, StateLength(singLongClip[static_cast<size_t>(i)]) / beat);
    }
    lastBpm = bpm;
}

// ---- Beat ----

void Character::ListenToBeat(LevelStage* level) {
    // A set beatOwner_ means already listening, so moving to another level takes a
    // StopListeningToBeat first.
    if (!level || beatOwner_) return;
    BeatTickEvent* beat = level->GetBeatEvent();
    if (!beat) return;
    // The callback holds a handle instead of a bare pointer, so it does nothing once the character
    // is gone.
    engine::Handle<Character> self(this);
    // Owned by this character: the clock drops it when the character goes.
    beatListener_ = beat->Add(
        [self](int bpm) {
            if (Character* c = self.get()) c->Tick(bpm);
        },
        this);
    beatOwner_ = level;
}

bool Character::isListeningToBeat() const { return static_cast<bool>(beatOwner_); }

// Does nothing harmful when not listening: without an owner there is no beat to leave, and the id
// goes back to 0, which Add never gives to a listener it has stored.
void Character::StopListeningToBeat() {
    if (LevelStage* level = beatOwner_.get())
        if (BeatTickEvent* beat = level->GetBeatEvent()) beat->Remove(beatListener_);
    beatOwner_.reset();
    beatListener_ = 0;
}

// ---- Named animations ----

void Character::PlayAnimation(std::string_view clip) {
    engine::Animator* a = animator.get();
    if (!a || !a->controller()) return;
    // A 2 second clip started at 10 locks until 12. A 0.5 second clip started at 11 then brings
    // the end forward to 11.5. An unknown state has length 0, so its lock is over at the next
    // check.
    const double until = engine::Time::time() + StateLength(clip);
    // The first lock to run out frees the character, as when several play at once.
    lockedUntil_ = IsLocked() ? std::min(lockedUntil_, until) : until;
    // Set after IsLocked was asked above; set earlier, a lock time long past would count as
    // running and win the minimum.
    isPlayingAnimation = true;
    a->Play(clip);
}

void Character::PlayAnimationByName(std::string_view name) {
    engine::Animator* a = animator.get();
    if (!a || !a->controller()) return;
    // Copies: a play may not change the list, but the names must outlive it.
    std::vector<std::string> exact, containing;
    // If "hey" exists it plays alone. Otherwise "heyLeft" and "heyRight" both play, in the
    // controller's order, and the shorter one sets the lock.
    for (const engine::AnimatorState& s : a->controller()->states()) {
        if (s.name == name) exact.push_back(s.name);
        else if (s.name.find(name) != std::string::npos) containing.push_back(s.name);
    }
    for (const std::string& s : exact.empty() ? containing : exact) PlayAnimation(s);
}

void Character::ChangeAnimator(std::shared_ptr<const engine::AnimatorController> controller) {
    if (engine::Animator* a = animator.get()) {
        a->SetController(std::move(controller));
        lastBpm = 0;  // the new clips need their speeds
    }
}

// ---- Tint ----

void Character::SetColor(engine::Color tint, float seconds) {
    // Stored even without a sprite, since Sing and Idle go back to this colour and GetAlpha falls
    // back on it.
    color = tint;
    engine::SpriteRenderer* body = bodyRenderer.get();
    if (!body) return;
    // Stops an earlier fade first, or both would write the colour.
    engine::Tweens::Kill(body);
    if (seconds <= 0) {
        body->color = tint;
        return;
    }
    // The fade runs on over later frames, so it checks a handle each time in case the renderer is
    // destroyed meanwhile.
    engine::Handle<engine::SpriteRenderer> target(body);
    engine::Tweens::To(
        body, [target] { return target ? target->color : engine::Color::White(); },
        [target](engine::Color c) {
            if (target) target->color = c;
        },
        tint, seconds);
}

float Character::GetAlpha() const {
    const engine::SpriteRenderer* body = bodyRenderer.get();
    return body ? body->color.a : color.a;
}

// Changes the sprite but not color, so the next call that applies color brings the stored alpha
// back.
void Character::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* body = bodyRenderer.get()) body->color.a = alpha;
}

// ---- Places ----

engine::Vec3 Character::GetFootPosition() const {
    if (const engine::Object* foot = footTranform.get()) return foot->transform().position();
    return transform().position();
}

void Character::SetPosition(engine::Vec3 point) {
    // With the character at y 0 and its foot at y -3, the offset is -3, so a point at y 5 puts the
    // character at y 8. Without a foot object the offset is zero and the character itself lands on
    // the point.
    transform().SetPosition(point - (GetFootPosition() - transform().position()));
}

engine::Vec3 Character::GetCenterPosition() const {
    const engine::SpriteRenderer* body = bodyRenderer.get();
    if (!body) return transform().position();
    const engine::Bounds b = body->bounds();
    // Empty bounds have no useful centre, so the character's own position stands in.
    return b.empty ? transform().position() : b.center();
}

engine::Vec3 Character::GetLeftPosition() const { return GetCenterPosition() - engine::Vec3{offsetShowCam, 0, 0}; }

engine::Vec3 Character::GetRightPosition() const { return GetCenterPosition() + engine::Vec3{offsetShowCam, 0, 0}; }

engine::Vec3 Character::GetBottomPosition() const {
    const engine::SpriteRenderer* body = bodyRenderer.get();
    // Half the height of the bounds; 0 without a sprite or with empty bounds, which leaves the
    // centre position.
    const float half = body && !body->bounds().empty ? body->bounds().size().y * 0.5f : 0;
    return GetCenterPosition() - engine::Vec3{0, half, 0};
}

engine::Vec3 Character::GetFocusScale() const {
    // focusScale counts only together with a fixed focus point; otherwise the scale stays 1.
    return focusCameraTranform ? engine::Vec3::One() * focusScale : engine::Vec3::One();
}

void Character::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* body = bodyRenderer.get()) body->sortingOrder = order;
}

int Character::GetSortingOrder() const {
    const engine::SpriteRenderer* body = bodyRenderer.get();
    return body ? body->sortingOrder : 0;
}
