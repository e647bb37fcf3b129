#include "ui/kit/toast_holder.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "ui/kit/canvas_scale_match_modifier.h"

namespace {
// Above both loading overlays, so a message shows while one is still fading.
constexpr int kSortingOrder = 980;
}  // namespace

ToastHolder* ToastHolder::Create() {
    engine::AwakeBatch batch;
    engine::Canvas* canvas = engine::Canvas::Create("ToastHolder", kSortingOrder);
    canvas->object()->AddComponent<CanvasScaleMatchModifier>();
    return canvas->object()->AddComponent<ToastHolder>();
}
