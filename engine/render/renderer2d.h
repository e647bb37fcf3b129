#pragma once
// Base of everything the world pass draws: a sorting layer and order, a
// visible flag, a material, world bounds for culling, and a draw through a
// camera view. Drawing order: sorting layer, then sorting order, then
// creation order (perspective cameras put far ones first within an order).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"

namespace engine {

class SpriteBatch;

class Renderer2D : public Component {
public:
    Renderer2D();
    Renderer2D(const Renderer2D& other);
    ~Renderer2D() override;

    const std::string& sortingLayerName() const { return SortingLayers::NameOf(layerId_); }
    void SetSortingLayerName(std::string_view name) { layerId_ = SortingLayers::IdOf(name); }
    int sortingLayerId() const { return layerId_; }
    void SetSortingLayerId(int id) { layerId_ = id; }
    // Sorted as a 16-bit value (clamped to -32768..32767).
    int sortingOrder = 0;

    // Hidden renderers keep updating but are not drawn.
    bool visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    // True when some camera drew it in the last world pass.
    bool renderedLastFrame() const;

    // Shared between renderers until material() is asked for.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material (a copy of the shared one, made on first use).
    Material& material();

    // World-space box around what it draws now; empty when it draws nothing.
    virtual Bounds bounds() const = 0;
    // Called once per world pass before any camera draws; caches what Draw needs
    // and returns the bounds used for culling.
    virtual Bounds Prepare() { return bounds(); }
    // Draws through one camera (after Prepare in the same pass).
    virtual void Draw(const CameraView& view, SpriteBatch& batch) const = 0;

    uint64_t creationIndex() const { return creation_; }

    void OnEnable() final;
    void OnDisable() final;

    // Enabled renderers on active objects, in no particular order.
    static const std::vector<Renderer2D*>& all();
    // Changes whenever all() does.
    static uint64_t listVersion();

protected:
    // The transform's local-to-world matrix, skipping the trigonometry for unrotated
    // levels (most sprites), which is most of a busy frame's cost.
    static Mat4 WorldMatrix(const Transform& t);
    // The material's "_Color" (white without a material).
    Color materialColor() const { return material_ ? material_->color() : Color::White(); }
    BlendMode blendMode() const { return material_ ? material_->blend : BlendMode::Alpha; }

private:
    friend class WorldRenderer;
    void Unlist();

    int layerId_ = SortingLayers::kDefaultId;
    bool visible_ = true;
    bool ownMaterial_ = false;
    int listIndex_ = -1;
    uint64_t creation_;
    uint64_t renderedPass_ = 0;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
