/*
 * Draws a world object's sprites inside the UI by copying them onto images each frame. LateUpdate
 * gathers the visible renderers under root, sorts them, and writes position, size, flip and colour
 * to one image per sprite. The images are kept in mirrors_ and reused, and those beyond the
 * current count are hidden.
 */
#include "ui/world_sprite_preview.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

engine::Image* WorldSpritePreview::ImageFor(size_t index) {
    while (mirrors_.size() <= index) mirrors_.push_back({});
    Mirror& m = mirrors_[index];
    // Also true when an earlier image has been destroyed, so the slot gets a new one.
    if (!m.image) {
        engine::RectTransform* rt = engine::RectTransform::Create("Sprite", object());
        auto* image = rt->object()->AddComponent<engine::Image>();
        image->raycastTarget = false;
        m.image = image;
    }
    return m.image.get();
}

void WorldSpritePreview::HideFrom(size_t index) {
    for (size_t i = index; i < mirrors_.size(); ++i)
        if (engine::Image* image = mirrors_[i].image.get()) image->object()->SetActive(false);
}

void WorldSpritePreview::OnDisable() { shown_ = 0; }

void WorldSpritePreview::LateUpdate() {
    engine::Object* world = root.get();
    std::vector<engine::SpriteRenderer*> renderers;
    if (world && world->activeInHierarchy())
        for (engine::SpriteRenderer* r : world->GetComponentsInChildren<engine::SpriteRenderer>())
            if (r->enabled() && r->visible() && r->sprite()) renderers.push_back(r);
    // The stable sort keeps the gathered order among sprites with equal sortingOrder, so they do
    // not swap places between frames.
    std::stable_sort(renderers.begin(), renderers.end(), [](const engine::SpriteRenderer* a, const engine::SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    const engine::Mat4 toRoot = world ? world->transform().WorldToLocal() : engine::Mat4();
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::SpriteRenderer* r = renderers[i];
        engine::Image* image = ImageFor(i);
        engine::Object* o = image->object();
        o->SetActive(true);
        o->SetSiblingIndex(static_cast<int>(i));
        const engine::Sprite& sprite = *r->sprite();
        const engine::Vec3 local = toRoot.MultiplyPoint(r->transform().position());
        const engine::Vec3 scale = r->transform().lossyScale();
        const engine::Vec3 rootScale = world->transform().lossyScale();
        // Dividing by the root's scale leaves the scale relative to the root, matching the
        // positions from toRoot. A root scale near zero would blow up the division, so the
        // sprite's own scale is used then.
        const float sx = std::abs(rootScale.x) > 1e-6f ? scale.x / rootScale.x : scale.x;
        const float sy = std::abs(rootScale.y) > 1e-6f ? scale.y / rootScale.y : scale.y;
        auto* rt = engine::RectTransform::Of(o);
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        // The vertical pivot is turned over because y runs down in the UI: 0.25 becomes 0.75.
        rt->pivot = {sprite.pivot.x, 1 - sprite.pivot.y};
        // With focus (2, 1) and unitScale 55, a sprite at (2, 3) lands at (0, -110), which is
        // above the origin.
        rt->anchoredPosition = {(local.x - focus.x) * unitScale, -(local.y - focus.y) * unitScale};
        const engine::Vec2 size = sprite.worldSize();
        // Sizes use the absolute scale; a negative scale is combined with the flip flags below,
        // where the two cancel out.
        rt->sizeDelta = {size.x * std::abs(sx) * unitScale, size.y * std::abs(sy) * unitScale};
        // Flips mirror the image about its pivot, as the renderer does.
        o->transform().SetLocalScale({(r->flipX != (sx < 0)) ? -1.0f : 1.0f, (r->flipY != (sy < 0)) ? -1.0f : 1.0f, 1});
        image->SetSprite(r->sprite());
        image->color = r->color;
    }
    // If five sprites were shown before and three are now, images 3 and 4 are switched off.
    HideFrom(renderers.size());
    shown_ = static_cast<int>(renderers.size());
}
