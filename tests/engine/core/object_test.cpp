/*
 * Exercises the object and component system: handles, lifecycle calls, scene changes, cloning,
 * lookup and transforms. Most tests build a small tree, change it and step the world, since
 * destruction and scene loads requested during a frame only complete when the frame is stepped.
 * Activation is immediate by contrast, so its callbacks can be checked without a step. The helper
 * components write their callbacks to a log owned by the fixture or react to being enabled or
 * cloned.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Records its lifecycle calls into a shared journal.
struct Journal : Component {
    // Callbacks that run while this is null leave no trace. To see Awake, a test must set it
    // before the component wakes, by adding it inside an AwakeBatch or on an inactive object.
    std::vector<std::string>* log = nullptr;
    std::string id;
    void Note(const char* what) {
        if (log) log->push_back(id + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Hides its own object as soon as it is shown, like a panel with nothing to offer.
struct HidesItself : Component {
    // Turns the object off from inside the very activation that is turning it on, so the code
    // walking its components and children has to notice the change midway.
    void OnEnable() override { object()->SetActive(false); }
};

// A component whose own IsAlive means something else (an emitter with live particles, say).
struct AliveOfItsOwn : Component {
    // Has the same name as a liveness check but returns false for a living component. A handle
    // that called it through the concrete type would wrongly read as empty.
    bool IsAlive() const { return false; }
};

struct Marker : Cloneable<Marker> {
    int value = 0;
    Handle<Object> target;
    // Map gives the copy's counterpart for an object inside the cloned tree and leaves a reference
    // to anything outside as it was.
    void OnCloned(const CloneMap& map) override { target = map.Map(target); }
};

class ObjectTest : public testing_support::EngineTest {
protected:
    // Outlives the objects that write to it (they go in TearDown).
    std::vector<std::string> log, log2;
};

}  // namespace

TEST_F(ObjectTest, DestroyedObjectAndComponentsReadAsAbsentThroughEveryHandle) {
    Object* root = Object::Create("root");
    Object* child = Object::Create("child", root);
    auto* comp = child->AddComponent<Marker>();
    Handle<Object> hRoot(root), hChild(child);
    Handle<Marker> hComp(comp);
    // A handle through the base type has to go empty together with the one through the concrete
    // type.
    Handle<Component> hBase(comp);

    World::Destroy(root);
    // Deferred: everything is still there until the frame ends.
    EXPECT_TRUE(hRoot && hChild && hComp && hBase);
    // Both are marked at once although only the root was passed to Destroy; the mark reaches the
    // whole tree.
    EXPECT_TRUE(root->IsDestroying());
    EXPECT_TRUE(child->IsDestroying());

    Step();
    EXPECT_FALSE(hRoot);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hComp);
    EXPECT_FALSE(hBase);
    EXPECT_TRUE(hComp == nullptr);

    // A new object in the freed slot is not mistaken for the old one.
    Object* again = Object::Create("again");
    // Checked again after a new object exists, because its memory may be the old one's. A handle
    // that compared addresses alone would come back to life here.
    EXPECT_FALSE(hRoot);
    EXPECT_EQ(Handle<Object>(again).get(), again);
}

TEST_F(ObjectTest, DestroyingOnlyAComponentKeepsItsObject) {
    Object* o = Object::Create("o");
    auto* m = o->AddComponent<Marker>();
    Handle<Marker> h(m);
    World::Destroy(m);
    // Lookup drops the component as soon as it is marked, before the step that removes it.
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);  // a dying component is not found
    Step();
    EXPECT_FALSE(h);
    EXPECT_TRUE(Handle<Object>(o));
    EXPECT_TRUE(o->components().empty());
}

TEST_F(ObjectTest, AHandleReachesAComponentWithAnIsAliveOfItsOwn) {
    auto* c = Object::Create("o")->AddComponent<AliveOfItsOwn>();
    Handle<AliveOfItsOwn> h(c);
    EXPECT_EQ(h.get(), c);
    World::Destroy(c);
    Step();
    EXPECT_FALSE(h);
}

TEST_F(ObjectTest, LifecycleRunsInItsDocumentedOrder) {
    Object* o = Object::Create("o");
    {
        // Holds back waking until the block ends. Without it the first AddComponent would run
        // Awake before `log` and `id` are set.
        AwakeBatch batch;
        auto* a = o->AddComponent<Journal>();
        a->log = &log;  // wired before it wakes
        a->id = "a";
        auto* b = o->AddComponent<Journal>();
        b->log = &log;
        b->id = "b";
        EXPECT_TRUE(log.empty());
    }
    // Each component finishes Awake and OnEnable before the next one starts, in the order they
    // were added.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    log.clear();
    Step();
    // Within a frame the order is by phase: every Start, then every Update, then every LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate",
                                             "b:LateUpdate"}));
    log.clear();
    o->SetActive(false);
    // OnDisable runs inside SetActive, with no step in between.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "b:OnDisable"}));
    log.clear();
    Step();
    EXPECT_TRUE(log.empty());  // inactive: no updates
    o->SetActive(true);
    // Marked before the frame runs, yet the object still gets its Update and LateUpdate; OnDisable
    // and OnDestroy follow at the end. Awake and Start do not return on re-enabling, as they run
    // once in a component's life.
    World::Destroy(o);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnEnable", "b:OnEnable", "a:Update", "b:Update", "a:LateUpdate",
                                             "b:LateUpdate", "a:OnDisable", "b:OnDisable", "a:OnDestroy",
                                             "b:OnDestroy"}));
}

TEST_F(ObjectTest, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    Object* parent = Object::Create("parent");
    // Only the parent is switched off. The object below is active itself but not in the hierarchy,
    // and that is enough to keep its components asleep.
    parent->SetActive(false);
    Object* o = Object::Create("o", parent);
    {
        AwakeBatch batch;
        auto* j = o->AddComponent<Journal>();
        j->log = &log;
        j->id = "j";
    }
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(o->activeInHierarchy());
    parent->SetActive(true);
    // Waking happens inside the parent's SetActive, before any step.
    EXPECT_EQ(log, (std::vector<std::string>{"j:Awake", "j:OnEnable"}));
    // A component destroyed before it ever woke gets no OnDestroy.
    Object* sleeper = Object::Create("sleeper");
    sleeper->SetActive(false);
    auto* s = sleeper->AddComponent<Journal>();
    // Uses the second log because the first already holds the entries of `j`.
    s->log = &log2;
    World::Destroy(sleeper);
    Step();
    EXPECT_TRUE(log2.empty());
}

TEST_F(ObjectTest, AnObjectThatHidesItselfWhileShownKeepsItsChildrenAsleep) {
    Object* panel = Object::Create("panel");
    panel->SetActive(false);
    // Added first on purpose: its OnEnable runs before `later` has its turn, so the panel is
    // already hidden by then. The panel starts inactive so that nothing wakes while the test is
    // being set up.
    panel->AddComponent<HidesItself>();
    auto* later = panel->AddComponent<Journal>();
    later->log = &log;
    later->id = "later";
    Object* child = Object::Create("child", panel);
    auto* inner = child->AddComponent<Journal>();
    inner->log = &log;
    inner->id = "child";
    panel->SetActive(true);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Step(2);
    EXPECT_TRUE(log.empty()) << "neither a later component nor a child came up under the hidden panel";
}

TEST_F(ObjectTest, ObjectsMarkedToSurviveSceneLoadsDo) {
    SceneManager::Register("A", [] { Object::Create("fromA"); });
    SceneManager::Register("B", [] { Object::Create("fromB"); });
    // LoadSceneNow takes effect at once, so "fromA" can be looked up below; LoadScene further down
    // waits for the step.
    ASSERT_TRUE(SceneManager::LoadSceneNow("A"));
    Object* keeper = Object::Create("keeper");
    Object* keeperChild = Object::Create("keeperChild", keeper);
    keeperChild->DontDestroyOnLoad();  // marks the whole tree from its root
    Handle<Object> hKeeper(keeper), hFromA(World::FindObject("fromA"));
    ASSERT_TRUE(hFromA);

    SceneManager::LoadScene("B");
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_TRUE(hKeeper);
    EXPECT_FALSE(hFromA);
    EXPECT_NE(World::FindObject("fromB"), nullptr);
    EXPECT_NE(World::FindObject("keeperChild"), nullptr);
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    Object* tmpl = Object::Create("Box");
    tmpl->transform().SetLocalPosition({1, 2, 0});
    Object* inner = Object::Create("inner", tmpl);
    inner->SetActive(false);
    auto* m = tmpl->AddComponent<Marker>();
    m->value = 7;
    // One reference points into the template's tree and the one set below points outside it, to
    // cover both outcomes of the remapping.
    m->target = inner;
    Object* outside = Object::Create("outside");
    auto* m2 = inner->AddComponent<Marker>();
    m2->target = outside;

    Object* parent = Object::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    Object* copy = World::Instantiate(tmpl, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Box(Clone)");
    EXPECT_EQ(copy->parent(), parent);
    // The copy keeps its local position under the new parent: 10 + 1 = 11.
    EXPECT_FLOAT_EQ(copy->transform().position().x, 11);
    auto* cm = copy->GetComponent<Marker>();
    ASSERT_NE(cm, nullptr);
    EXPECT_EQ(cm->value, 7);
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(cm->target.get(), copy->GetChild(0));  // points into the copy
    // The inactive state is copied too, so the clone's child starts hidden like the original.
    EXPECT_FALSE(copy->GetChild(0)->activeSelf());
    EXPECT_EQ(copy->GetChild(0)->GetComponent<Marker>()->target.get(), outside);  // outside stays
}

TEST_F(ObjectTest, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    a->AddComponent<Marker>();
    b->AddComponent<Marker>();
    b->SetActive(false);
    EXPECT_EQ(World::FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(World::FindObjectsOfType<Marker>(true).size(), 2u);
    // Must be the marker on `a`, since the one on `b` is inactive and is passed over by default.
    EXPECT_EQ(World::FindObjectOfType<Marker>()->object(), a);
}

TEST_F(ObjectTest, TransformComposesThroughParents) {
    Object* p = Object::Create("p");
    p->transform().SetLocalPosition({2, 0, 0});
    p->transform().SetLocalEulerAngles({0, 0, 90});
    p->transform().SetLocalScale({2, 2, 1});
    Object* c = Object::Create("c", p);
    c->transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2), then moved by the
    // parent's (2, 0) to (2, 2). Any other order of these steps gives a different point.
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    c->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform().position().x, 0, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 0, 1e-5);
    // Re-parenting keeps the world position.
    c->SetParent(nullptr);
    // Without a parent, local and world position are the same, so the world zero set above has to
    // show up here.
    EXPECT_NEAR(c->transform().localPosition().x, 0, 1e-5);
    LogCapture cap;
    // Legal, since `c` has no parent by now. It makes `p` a child of `c`, which turns the next
    // call into a cycle.
    p->SetParent(c);
    c->SetParent(p);  // a cycle is refused
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "own descendant"));
}

TEST_F(ObjectTest, TypeNameIsTheClassName) {
    Object* o = Object::Create("o");
    EXPECT_EQ(o->AddComponent<Marker>()->TypeName(), "(anonymous namespace)::Marker");
    // The same name without an instance, for code that logs about a type before one exists.
    EXPECT_EQ(TypeNameOf<Marker>(), "(anonymous namespace)::Marker");
    EXPECT_EQ(TypeNameOf<Object>(), "engine::Object");
}
