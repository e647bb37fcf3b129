/*
 * Reads and writes the x and y of a transform's local position, putting back its present z.
 */
#include "ui/kit/show_animation_tranform.h"

engine::Vec2 ShowAnimationTranform::Position() {
    const engine::Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void ShowAnimationTranform::SetPosition(engine::Vec2 p) {
    const engine::Vec3 local = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, local.z});
}
