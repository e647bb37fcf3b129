/*
 * Runs the life cycle of objects and components over one shared WorldState, with a slot registry
 * that lets handles notice when their target has gone. An attached component is registered, woken
 * and enabled, started by the next fixed or normal update pass that finds it enabled, and then
 * updated in creation order. Destroy requests mark their target and queue it, and RunDestroyPass
 * carries them out and closes the gaps left in the component list. Callbacks may create, disable
 * or destroy things at nearly any point, so flags are set before callbacks run and queues are
 * moved out before they are walked.
 */
#include "engine/core/world.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/log/log.h"
#include "engine/task/task.h"
#include "engine/time/time.h"

namespace engine {

namespace {

struct WorldState {
    std::vector<Object*> roots;
    // Each live component sits at the index stored in its order_. Destruction writes null there
    // instead of erasing, so the other indices stay valid until RunDestroyPass compacts the list.
    std::vector<Component*> comps;
    std::vector<Handle<Component>> pendingStart;
    std::vector<Handle<Object>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
    struct Delayed {
        Handle<Object> obj;
        // Absolute time on the Time::time() clock, not the remaining delay.
        double at;
    };
    std::vector<Delayed> delayed;
    // Number of open awake batches; they nest, and only closing the outermost one wakes the
    // components held in batch.
    int batchDepth = 0;
    std::vector<Handle<Component>> batch;
    int activeScene = 1;
    size_t objectCount = 0;
    bool compsHaveHoles = false;
};

WorldState& W() {
    // Built on first use, so it is ready even when called during static initialisation.
    static WorldState w;
    return w;
}

// Lists a parent before its children, and siblings in their order.
void CollectSubtree(Object* o, std::vector<Object*>& out) {
    out.push_back(o);
    for (Object* c : o->children()) CollectSubtree(c, out);
}

}  // namespace

// ---- Registry ----

std::vector<Registry::Slot>& Registry::slots() {
    static std::vector<Slot> s;
    return s;
}

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> f;
    return f;
}
size_t g_live = 0;
}  // namespace

// Reuses the most recently freed slot before growing the table. The slot keeps its generation
// across uses: if it was freed at 5 and bumped to 6, the next instance takes 6 and cannot be
// mistaken for the old one.
void Registry::Register(Instance* inst) {
    auto& s = slots();
    uint32_t index;
    if (!FreeSlots().empty()) {
        index = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    s[index].ptr = inst;
    inst->slot_ = index;
    inst->generation_ = s[index].generation;
    ++g_live;
}

void Registry::Unregister(Instance* inst) {
    // The destroy paths unregister before deleting, and ~Instance calls here again; this check
    // keeps the slot from being released twice.
    if (!inst->IsAlive()) return;
    auto& slot = slots()[inst->slot_];
    slot.ptr = nullptr;
    ++slot.generation;  // every old handle now reads as absent
    FreeSlots().push_back(inst->slot_);
    inst->slot_ = Instance::kNoSlot;
    --g_live;
}

size_t Registry::LiveCount() { return g_live; }

Instance::~Instance() { Registry::Unregister(this); }

// ---- Transform ----

Mat4 Transform::LocalToWorld() const {
    Mat4 local = LocalMatrix();
    Object* p = owner_->parent();
    // Recurses up to the root, so each call costs one matrix product per ancestor; nothing is
    // cached.
    return p ? p->transform().LocalToWorld() * local : local;
}

void Transform::SetPosition(Vec3 world) {
    Object* p = owner_->parent();
    // The world point is taken into the parent's space, since only local values are stored. A root
    // has no parent space, so there world and local are the same.
    localPosition_ = p ? p->transform().WorldToLocal().MultiplyPoint(world) : world;
}

float Transform::worldRotationZ() const {
    float z = localEuler_.z;
    for (Object* p = owner_->parent(); p; p = p->parent()) z += p->transform().localEulerAngles().z;
    return z;
}

// Multiplies scales axis by axis up the hierarchy and ignores rotation: a local x scale of 2 under
// a parent scaled 3 gives 6.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Object* p = owner_->parent(); p; p = p->parent()) {
        Vec3 ps = p->transform().localScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

// ---- Object ----

Object::Object(std::string name) : name_(std::move(name)) {}

// Components go first, while the object's other fields still exist. Children are owned through raw
// pointers, so deleting a root frees its whole tree; an object must be unlinked from its parent
// before it is deleted alone.
Object::~Object() {
    components_.clear();
    for (Object* c : children_) delete c;
}

Object* Object::Create(std::string name, Object* parent) {
    auto* o = new Object(std::move(name));
    Registry::Register(o);
    ++W().objectCount;
    o->sceneId_ = W().activeScene;
    if (parent) {
        // A child takes its parent's scene, which may differ from the active one.
        o->sceneId_ = parent->sceneId_;
        o->parent_ = parent;
        parent->children_.push_back(o);
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        World::AddRoot(o);
    }
    return o;
}

void Object::Attach(std::unique_ptr<Component> owned) {
    Component* c = owned.get();
    // The back pointer and the ownership must be in place before Wake, because Awake may already
    // use the object.
    c->object_ = this;
    components_.push_back(std::move(owned));
    Registry::Register(c);
    World::RegisterComponent(c);
    if (W().batchDepth > 0) {
        c->batched_ = true;
        // With a batch open, waking is left to EndAwakeBatch. Without one, a component on an
        // inactive object stays asleep until UpdateActiveInHierarchy first turns that object on.
        W().batch.emplace_back(c);
    } else if (activeInHierarchy_) {
        World::Wake(c);
        if (c->IsAlive()) World::DeliverEnable(c);
    }
}

bool Object::IsComponentDestroying(const Component* c) { return c->destroying_; }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes the effective flag and passes it down. An unchanged result stops the walk, so a child
// whose own flag is off keeps its whole branch asleep when the parent is switched on.
void Object::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Handle<Object> self(this);
    // Goes by index and rereads the size, since a callback may add components and move the
    // vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // Batched components are skipped because EndAwakeBatch will wake and enable them.
        if (c->destroying_ || c->batched_) continue;
        if (now) {
            World::Wake(c);
            World::DeliverEnable(c);
        } else {
            World::DeliverDisable(c);
            Scheduler::StopAllFor(c);
        }
        if (!self) return;
        // A component that switched its own object back (a panel hiding itself as it
        // shows) has already told the rest; going on would wake children under a hidden parent.
        if (activeInHierarchy_ != now) return;
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(now);
}

void Object::SetParent(Object* p, bool worldPositionStays) {
    if (p == parent_) return;
    // The walk starts at p itself, so making an object its own parent is refused too. A cycle
    // would make every walk up the hierarchy endless.
    for (Object* a = p; a; a = a->parent_)
        if (a == this) {
            Log::Error("Cannot make '" + name_ + "' a child of its own descendant '" + p->name_ + "'");
            return;
        }
    // Read before unlinking, because the world position depends on the old parent. Rotation and
    // scale keep their local values.
    const Vec3 world = transform_.position();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else {
        World::RemoveRoot(this);
    }
    parent_ = p;
    if (p) {
        p->children_.push_back(this);
        sceneId_ = p->sceneId_;
    } else {
        World::AddRoot(this);
    }
    if (worldPositionStays) transform_.SetPosition(world);
    UpdateActiveInHierarchy(p ? p->activeInHierarchy_ : true);
}

// Follows the path one name at a time. For "arm/hand" the first round takes "arm" and leaves
// "hand"; the second finds no slash, takes the rest and ends the loop. An empty path returns this
// object. Among children with equal names the first is taken, with no return to a later one.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Object* next = nullptr;
        for (Object* c : cur->children_)
            if (c->name_ == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(cur);
}

int Object::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : World::roots();
    auto it = std::find(sib.begin(), sib.end(), this);
    return static_cast<int>(it - sib.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& sib = parent_ ? parent_->children_ : W().roots;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it == sib.end()) return;
    sib.erase(it);
    // Clamped after removal, so the index refers to the list without this object: moving A to 1 in
    // A, B, C gives B, A, C. The huge index from SetAsLastSibling becomes the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

// The flag is stored on the root at the time of the call, and survivesSceneLoad reads it from the
// current root.
void Object::DontDestroyOnLoad() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    root->survives_ = true;
}

bool Object::survivesSceneLoad() const {
    const Object* root = this;
    while (root->parent_) root = root->parent_;
    return root->survives_;
}

// ---- Component ----

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag is recorded here; for a batched component, EndAwakeBatch reads it through
    // DeliverEnable.
    if (!object_ || batched_ || destroying_) return;
    if (enabled) {
        if (object_->activeInHierarchy()) World::DeliverEnable(this);
    } else {
        World::DeliverDisable(this);
    }
}

std::string Component::TypeName() const { return TypeNameOf(typeid(*this)); }

std::string TypeNameOf(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the raw name if demangling fails. The demangled buffer comes from malloc,
    // hence std::free, which accepts null.
    std::string out = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return out;
}

// ---- World ----

void World::AddRoot(Object* o) { W().roots.push_back(o); }

void World::RemoveRoot(Object* o) {
    auto& r = W().roots;
    auto it = std::find(r.begin(), r.end(), o);
    if (it != r.end()) r.erase(it);
}

void World::RegisterComponent(Component* c) {
    c->order_ = static_cast<uint32_t>(W().comps.size());
    W().comps.push_back(c);
    W().pendingStart.emplace_back(c);
}

void World::Wake(Component* c) {
    if (c->awoken_) return;
    // Set before the call, so an Awake that toggles its own object does not run a second time.
    c->awoken_ = true;
    c->Awake();
}

// enableDelivered_ pairs the callbacks: OnEnable is not repeated without an OnDisable between, and
// OnDisable follows only a delivered OnEnable. The flag changes before the callback, so a
// component that disables itself in OnEnable still receives OnDisable.
void World::DeliverEnable(Component* c) {
    if (c->enableDelivered_ || !c->enabled_ || c->destroying_ || !c->awoken_) return;
    if (!c->object_->activeInHierarchy()) return;
    c->enableDelivered_ = true;
    c->OnEnable();
}

void World::DeliverDisable(Component* c) {
    if (!c->enableDelivered_) return;
    c->enableDelivered_ = false;
    c->OnDisable();
}

void World::BeginAwakeBatch() { ++W().batchDepth; }

void World::EndAwakeBatch() {
    if (--W().batchDepth > 0) return;
    // Moved out because Awake may open another batch and fill W().batch again while this one is
    // walked.
    auto batch = std::move(W().batch);
    W().batch.clear();
    // All marks are cleared before any component wakes. Otherwise an Awake that activates another
    // object would find that object's components still marked as batched and skip them.
    for (auto& h : batch)
        if (Component* c = h.get()) c->batched_ = false;
    for (auto& h : batch) {
        Component* c = h.get();
        // Components on inactive objects wake later, when their object is activated.
        if (!c || c->destroying_ || !c->object_->activeInHierarchy()) continue;
        Wake(c);
        if (h) DeliverEnable(c);
    }
}

void World::Destroy(Object* obj) {
    if (!obj || obj->destroying_) return;
    std::vector<Object*> tree;
    CollectSubtree(obj, tree);
    // Marks the whole tree but queues only its top, so a later Destroy on a child does nothing.
    // The components are not marked here, so they can still get updates until the destroy pass.
    for (Object* o : tree) o->destroying_ = true;
    W().destroyObjects.emplace_back(obj);
}

void World::Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    if (delaySeconds <= 0) return Destroy(obj);
    // Held through a handle, so the object may be destroyed earlier; RunDestroyPass then drops the
    // entry.
    W().delayed.push_back({Handle<Object>(obj), Time::time() + delaySeconds});
}

void World::Destroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    W().destroyComponents.emplace_back(c);
}

void World::DestroyImmediate(Component* c) {
    if (c && c->IsAlive()) DestroyComponentNow(c);
}

void World::DestroyImmediate(Object* obj) {
    if (obj && obj->IsAlive()) DestroyObjectNow(obj);
}

void World::DestroyComponentNow(Component* c) {
    c->destroying_ = true;
    DeliverDisable(c);
    Scheduler::StopAllFor(c);
    if (c->awoken_) c->OnDestroy();
    if (!c->IsAlive()) return;
    W().comps[c->order_] = nullptr;
    W().compsHaveHoles = true;
    Object* o = c->object_;
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    // Ownership leaves the list before the erase, so the destructor runs at the end of this
    // function, once the list is consistent and the slot is released.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    Registry::Unregister(c);
}

// Works in stages: every component in the tree is disabled and its tasks stopped before the first
// OnDestroy runs, then the tree is unlinked, unregistered and freed. Handles guard both callback
// loops, as one callback may destroy a component further along. Components that were never awake
// get no OnDestroy.
void World::DestroyObjectNow(Object* obj) {
    std::vector<Object*> tree;
    CollectSubtree(obj, tree);
    std::vector<Handle<Component>> comps;
    for (Object* o : tree) {
        o->destroying_ = true;
        for (auto& c : o->components_) comps.emplace_back(c.get());
    }
    for (auto& h : comps)
        if (Component* c = h.get()) {
            c->destroying_ = true;
            DeliverDisable(c);
            Scheduler::StopAllFor(c);
        }
    for (auto& h : comps)
        if (Component* c = h.get(); c && c->awoken_) {
            c->awoken_ = false;  // OnDestroy once
            c->OnDestroy();
        }
    if (!obj->IsAlive()) return;
    // Whatever OnDestroy added under the tree goes with it.
    tree.clear();
    CollectSubtree(obj, tree);
    if (obj->parent_) {
        auto& sib = obj->parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), obj));
        obj->parent_ = nullptr;
    } else {
        RemoveRoot(obj);
    }
    for (Object* o : tree) {
        for (auto& c : o->components_) {
            W().comps[c->order_] = nullptr;
            Registry::Unregister(c.get());
        }
        Registry::Unregister(o);
        --W().objectCount;
    }
    W().compsHaveHoles = true;
    // Frees the descendants as well, through ~Object.
    delete obj;
}

void World::RunDestroyPass() {
    auto& w = W();
    if (!w.delayed.empty()) {
        const double now = Time::time();
        for (size_t i = 0; i < w.delayed.size();) {
            // Due objects go into the normal queue and are destroyed in this same pass. The index
            // stays put after an erase because the next entry has moved into its place.
            if (w.delayed[i].at <= now || !w.delayed[i].obj) {
                if (Object* o = w.delayed[i].obj.get()) Destroy(o);
                w.delayed.erase(w.delayed.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    for (int round = 0; round < 16 && (!w.destroyComponents.empty() || !w.destroyObjects.empty()); ++round) {
        // Taking the queue out lets requests made by OnDestroy collect for the next round. After
        // 16 rounds any remainder stays queued for the next pass, which stops callbacks that keep
        // destroying from looping forever.
        auto comps = std::move(w.destroyComponents);
        w.destroyComponents.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyComponentNow(c);
        auto objs = std::move(w.destroyObjects);
        w.destroyObjects.clear();
        for (auto& h : objs)
            if (Object* o = h.get()) DestroyObjectNow(o);
    }
    // Compacts in place and keeps creation order: A, null, C becomes A, C, and C's order_ goes
    // from 2 to 1.
    if (w.compsHaveHoles) {
        auto& v = w.comps;
        size_t out = 0;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i]) {
                v[i]->order_ = static_cast<uint32_t>(out);
                v[out++] = v[i];
            }
        v.resize(out);
        w.compsHaveHoles = false;
    }
}

void World::StartIfNeeded(Component* c) {
    if (c->started_) return;
    c->started_ = true;
    c->Start();
}

// Start runs once for every component that is awake, enabled and active,
// before its first FixedUpdate or Update.
void World::RunStarts() {
    auto& pending = W().pendingStart;
    if (pending.empty()) return;
    // Components attached by a Start land in the emptied queue and wait for the next call, beside
    // those put back below.
    auto list = std::move(pending);
    pending.clear();
    for (auto& h : list) {
        Component* c = h.get();
        if (!c) continue;
        if (c->started_) continue;
        if (c->enableDelivered_ && !c->destroying_) {
            World::StartIfNeeded(c);
        } else {
            pending.push_back(h);  // waits until it is enabled and active
        }
    }
}

void World::RunFixedUpdate() {
    RunStarts();
    auto& v = W().comps;
    // Fixed before the loop, so components added during this pass wait for the next one.
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (c && c->enableDelivered_ && !c->destroying_) c->FixedUpdate();
    }
}

void World::RunUpdate() {
    RunStarts();
    auto& v = W().comps;
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        // A component enabled partway through this loop may not have had its Start, so the
        // started_ check holds it back until a later RunStarts.
        if (c && c->enableDelivered_ && !c->destroying_ && c->started_) c->Update();
    }
}

// Does not run pending Starts, so a component added during Update gets its first LateUpdate only
// after a later pass has started it.
void World::RunLateUpdate() {
    auto& v = W().comps;
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = v[i];
        if (c && c->enableDelivered_ && !c->destroying_ && c->started_) c->LateUpdate();
    }
}

void World::BroadcastApplicationPause(bool paused) {
    auto& v = W().comps;
    for (size_t i = 0; i < v.size(); ++i)
        if (Component* c = v[i]; c && c->enableDelivered_) c->OnApplicationPause(paused);
}

void World::BroadcastApplicationFocus(bool focused) {
    auto& v = W().comps;
    for (size_t i = 0; i < v.size(); ++i)
        if (Component* c = v[i]; c && c->enableDelivered_) c->OnApplicationFocus(focused);
}

void World::BroadcastApplicationQuit() {
    auto& v = W().comps;
    // Unlike pause and focus, quit also reaches components that are disabled or inactive.
    for (size_t i = 0; i < v.size(); ++i)
        if (Component* c = v[i]; c && !c->destroying_) c->OnApplicationQuit();
}

Object* World::Instantiate(const Object* original, Object* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is absent");
        return nullptr;
    }
    // Closes when the function returns, after OnCloned has run, so copies wake with their
    // references already settled. Inside an outer batch they wait for that one.
    AwakeBatch batch;
    CloneMap map;
    std::vector<std::pair<Component*, const Component*>> copies;
    std::function<Object*(const Object*, Object*)> copyTree = [&](const Object* src, Object* dstParent) {
        Object* o = Object::Create(src->name_, dstParent);
        map.Add(src, o);
        o->layer = src->layer;
        o->tag = src->tag;
        o->transform_.SetLocalPosition(src->transform_.localPosition());
        o->transform_.SetLocalEulerAngles(src->transform_.localEulerAngles());
        o->transform_.SetLocalScale(src->transform_.localScale());
        o->activeSelf_ = src->activeSelf_;
        // Written directly, without callbacks, because the copy has no components or children yet.
        o->activeInHierarchy_ = src->activeSelf_ && (dstParent ? dstParent->activeInHierarchy_ : true);
        for (auto& c : src->components_) {
            if (c->destroying_) continue;
            auto cc = c->Clone();
            // A component whose Clone gives null is left out of the copy.
            if (!cc) continue;
            Component* raw = cc.get();
            o->Attach(std::move(cc));
            map.Add(c.get(), raw);
            copies.push_back({raw, c.get()});
        }
        for (Object* child : src->children_)
            if (!child->destroying_) copyTree(child, o);
        return o;
    };
    Object* root = copyTree(original, parent);
    root->name_ += "(Clone)";
    // Without this step the copy keeps the original's local position, now measured from the new
    // parent.
    if (parent && worldPositionStays) root->transform_.SetPosition(original->transform_.position());
    // Runs once the whole tree is copied, so map already holds every copied object and component,
    // including those later in the tree.
    for (auto& [copy, src] : copies) copy->OnCloned(map);
    return root;
}

Object* World::FindObject(std::string_view name) {
    std::function<Object*(Object*)> search = [&](Object* o) -> Object* {
        // An inactive object hides its whole branch from the search.
        if (!o->activeInHierarchy_) return nullptr;
        if (o->name_ == name) return o;
        for (Object* c : o->children_)
            if (Object* f = search(c)) return f;
        return nullptr;
    };
    for (Object* r : W().roots)
        if (Object* f = search(r)) return f;
    return nullptr;
}

int World::activeSceneId() { return W().activeScene; }
void World::SetActiveSceneId(int id) { W().activeScene = id; }

void World::UnloadScene(int sceneId) {
    // A copy, because destroying a root removes it from the live list.
    auto roots = W().roots;
    for (Object* r : roots) {
        Handle<Object> h(r);
        if (h && r->sceneId_ == sceneId && !r->survives_) DestroyObjectNow(r);
    }
    // Carries out the requests queued by OnDestroy, along with any already waiting, and closes the
    // gaps in the component list.
    RunDestroyPass();
}

const std::vector<Object*>& World::roots() { return W().roots; }
const std::vector<Component*>& World::components() { return W().comps; }
size_t World::objectCount() { return W().objectCount; }

// Takes the last root each time until none are left, so roots created by OnDestroy are destroyed
// too. The queues are then emptied, which leaves RunDestroyPass only the component list to
// compact.
void World::Clear() {
    while (!W().roots.empty()) DestroyObjectNow(W().roots.back());
    auto& w = W();
    w.pendingStart.clear();
    w.destroyObjects.clear();
    w.destroyComponents.clear();
    w.delayed.clear();
    w.batch.clear();
    w.batchDepth = 0;
    RunDestroyPass();
    Scheduler::Clear();
}

}  // namespace engine
