#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {
std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> r;
    return r;
}
void Unregister(Selectable* s) {
    auto& r = Enabled();
    r.erase(std::remove(r.begin(), r.end(), s), r.end());
}
float Toward(float from, float to, float step) {
    if (from < to) return std::min(from + step, to);
    return std::max(from - step, to);
}
}  // namespace

Selectable::Selectable(const Selectable& o)
    : Component(o),
      IPointerDownHandler(o),
      IPointerUpHandler(o),
      IPointerEnterHandler(o),
      IPointerExitHandler(o),
      interactable(o.interactable),
      transition(o.transition),
      colors(o.colors),
      targetGraphic(o.targetGraphic) {}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

bool Selectable::isSelected() const { return EventSystem::selected() == this; }
void Selectable::Select() { EventSystem::SetSelected(this); }

void Selectable::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}
void Selectable::OnPointerUp(PointerEvent&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEvent&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEvent&) { hovered_ = false; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = object()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Unregister(this);
    Enabled().push_back(this);
    ApplyTint(true);
}

void Selectable::OnDisable() {
    Unregister(this);
    pressed_ = hovered_ = false;
    if (isSelected()) EventSystem::SetSelected(nullptr);
}

void Selectable::Update() { ApplyTint(false); }

void Selectable::OnCloned(const CloneMap& map) { targetGraphic = map.Map(targetGraphic); }

Selectable::~Selectable() { Unregister(this); }

const std::vector<Selectable*>& Selectable::all() { return Enabled(); }

Color Selectable::TargetTint() const {
    if (!IsInteractable()) return colors.disabled;
    if (pressed_) return colors.pressed;
    if (hovered_) return colors.highlighted;
    if (isSelected()) return colors.selected;
    return colors.normal;
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    const Color target = TargetTint();
    if (instant || colors.fadeDuration <= 0) {
        tint_ = target;
    } else {
        const float step = Time::unscaledDeltaTime() / colors.fadeDuration;
        tint_ = {Toward(tint_.r, target.r, step), Toward(tint_.g, target.g, step), Toward(tint_.b, target.b, step),
                 Toward(tint_.a, target.a, step)};
    }
    g->SetTint(tint_);
}

}  // namespace engine
