/*
 * Keeps a process-wide list of enabled renderers and gives each renderer its creation number, its
 * material copy and its world matrix. OnEnable appends to the list, while OnDisable and the
 * destructor take the renderer out through Unlist. Both changes raise the version, so a caller can
 * compare numbers instead of lists.
 */
#include "engine/render/renderer2d.h"

#include "engine/render/world_renderer.h"

namespace engine {

namespace {

struct RendererList {
    std::vector<Renderer2D*> list;
    uint64_t version = 1;
    uint64_t nextCreation = 0;
};

RendererList& RL() {
    static RendererList r;
    return r;
}

Mat4 LocalMatrix(const Transform& t) {
    if (t.localEulerAngles() != Vec3{}) return t.LocalMatrix();
    const Vec3 p = t.localPosition(), s = t.localScale();
    Mat4 m;
    m.m[0] = s.x;
    m.m[5] = s.y;
    m.m[10] = s.z;
    m.m[12] = p.x;
    m.m[13] = p.y;
    m.m[14] = p.z;
    return m;
}

}  // namespace

Mat4 Renderer2D::WorldMatrix(const Transform& t) {
    Mat4 m = LocalMatrix(t);
    // Parents multiply from the left on the way up to the root, so a point passes through the
    // object's own matrix first and the root's last.
    for (const Object* p = t.object()->parent(); p; p = p->parent()) m = LocalMatrix(p->transform()) * m;
    return m;
}

Renderer2D::Renderer2D() : creation_(RL().nextCreation++) {}

// The copy gets a fresh creation number. It starts unlisted and with ownMaterial_ false, so its
// first material() call clones the material it shares with the source.
Renderer2D::Renderer2D(const Renderer2D& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      layerId_(other.layerId_),
      visible_(other.visible_),
      creation_(RL().nextCreation++),
      material_(other.material_) {}

Renderer2D::~Renderer2D() { Unlist(); }

bool Renderer2D::renderedLastFrame() const {
    // Zero means never drawn; without that test a new renderer would match a pass count still at
    // 0.
    return renderedPass_ != 0 && renderedPass_ == WorldRenderer::passCount();
}

void Renderer2D::SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownMaterial_ = false;
}

Material& Renderer2D::material() {
    if (!material_) {
        material_ = std::make_shared<Material>();
    } else if (!ownMaterial_) {
        material_ = std::make_shared<Material>(*material_);
    }
    ownMaterial_ = true;
    return *material_;
}

void Renderer2D::OnEnable() {
    if (listIndex_ >= 0) return;
    auto& r = RL();
    listIndex_ = static_cast<int>(r.list.size());
    r.list.push_back(this);
    ++r.version;
}

void Renderer2D::OnDisable() { Unlist(); }

// Removal moves the last entry into the gap, so removing A from A, B, C leaves C, B. listIndex_ is
// cleared only after the moved entry has taken it over, which also covers removing the last entry
// itself.
void Renderer2D::Unlist() {
    if (listIndex_ < 0) return;
    auto& r = RL();
    Renderer2D* last = r.list.back();
    r.list[listIndex_] = last;
    last->listIndex_ = listIndex_;
    r.list.pop_back();
    listIndex_ = -1;
    ++r.version;
}

const std::vector<Renderer2D*>& Renderer2D::all() { return RL().list; }
uint64_t Renderer2D::listVersion() { return RL().version; }

}  // namespace engine
