/*
 * Builds small object trees, steps frames by hand and checks which callbacks ran, what handles,
 * lookups and scene loads see, and what placement transforms report. Lifecycle tests share the log
 * behind Calls(): recording components append to it, and a test clears it between phases, so an
 * expectation covers just the phase before it. Destroys and scene loads take full effect when a
 * frame ends, so those tests look both before and after Frame(). The transform tests multiply
 * local matrices themselves and compare the product with the value the transform keeps.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>

#include "EngineTestFixture.h"
#include "engine/GameObject.h"
#include "engine/SceneInternals.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"

using namespace engine;
using enginetest::Calls;

namespace {

// Records every callback as "<label>.<Callback>".
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    // Runs inside Update after the log entry, so whatever it triggers is logged behind this
    // component's own "Update". An empty hook is skipped.
    std::function<void()> onUpdate;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // One log serves all recorders, so the order of entries also shows the order between objects,
    // not just within one component.
    void Log(const char* what) { Calls().push_back(label_ + "." + what); }
    std::string label_;
};

// Overrides no callback, so it should stay out of the update lists. It also serves as a type that
// lookups for other types must not match.
class Idle : public Component {};

// The body is empty because just the existence of the override matters: it must put the component
// on the update list although it is private here.
class HiddenUpdate : public Component {
    void Update() override {}
};

class SceneObjects : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is shared between tests, so it is emptied here and a test's first expectation
        // sees just what that test did.
        Calls().clear();
    }
};

using Strings = std::vector<std::string>;

TEST_F(SceneObjects, LifecycleRunsInOrderAcrossFramesActivationAndDestroy) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // On an active object AddComponent itself runs Awake and OnEnable. Start is left to the next
    // frame.
    EXPECT_EQ(Calls(), (Strings{"a.Awake", "a.OnEnable"}));
    Calls().clear();

    Frame(0.02);  // exactly one fixed step
    EXPECT_EQ(Calls(), (Strings{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Calls().clear();

    go->SetActive(false);
    // This frame must log nothing while the object is inactive. Turning it on again then gives
    // OnEnable without a second Awake.
    Frame();
    go->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"a.OnDisable", "a.OnEnable"}));
    Calls().clear();

    Object::Destroy(go);
    EXPECT_TRUE(Calls().empty()) << "callbacks of a destroy wait for the end of the frame";
    // The frame logs no Update for the object either: it drops out of updating as soon as Destroy
    // is called, while its two closing callbacks run at the end.
    Frame();
    EXPECT_EQ(Calls(), (Strings{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneObjects, InactiveObjectsAwakeOnFirstActivationAndDisabledComponentsWaitForStart) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", parent);
    auto* rec = child->AddComponent<Recorder>("c");
    EXPECT_FALSE(child->activeInHierarchy());
    // activeSelf is the object's own switch and stays on. activeInHierarchy also takes in the
    // parent, which is off.
    EXPECT_TRUE(child->activeSelf());
    Frame();
    EXPECT_TRUE(Calls().empty());

    // Disabled before the first activation, so switching the parent on gives Awake without
    // OnEnable. The two do not have to come together.
    rec->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(Calls(), (Strings{"c.Awake"}));
    Frame();
    EXPECT_EQ(Calls(), (Strings{"c.Awake"})) << "a disabled component gets no Start";
    rec->SetEnabled(true);
    // No fixed step falls due in this short frame, so the expected list has no c.FixedUpdate.
    Frame(0.01);
    EXPECT_EQ(Calls(), (Strings{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));

    // Destroying an object that never woke runs no OnDestroy.
    GameObject* sleeper = GameObject::Create("s", parent);
    // The parent must be off before the recorder is added, otherwise the sleeper would wake inside
    // AddComponent.
    parent->SetActive(false);
    sleeper->AddComponent<Recorder>("s");
    Object::Destroy(sleeper);
    // Drops the c.OnDisable that switching the parent off has logged, leaving the log to the
    // sleeper.
    Calls().clear();
    Frame();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(SceneObjects, ComponentAddedDuringUpdateStartsNextFrame) {
    // With a fixed step of one second, the three frames of 0.01 s never reach it, which keeps
    // FixedUpdate out of the lists below.
    Time::SetFixedDeltaTime(1);
    GameObject* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>("a");
    // Gets a.Start out of the way before the hook is set, so the next frame shows a plain update.
    Frame(0.01);
    rec->onUpdate = [&] {
        GameObject::Create("b")->AddComponent<Recorder>("b");
        // Clears itself so that just one b is created. It comes last because the assignment
        // destroys the closure that is running, and its captures with it.
        rec->onUpdate = nullptr;
    };
    Calls().clear();
    Frame(0.01);
    // b wakes inside a's Update, yet gets neither Update nor LateUpdate in this frame because it
    // has not started.
    EXPECT_EQ(Calls(), (Strings{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Calls().clear();
    Frame(0.01);
    // Start of the newcomer runs ahead of the whole update pass, even before the Update of the
    // older a.
    EXPECT_EQ(Calls(), (Strings{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(SceneObjects, DestroyDuringUpdateIsDeferredButHandlesEmptyAtOnce) {
    GameObject* killer = GameObject::Create("killer");
    GameObject* victim = GameObject::Create("victim");
    GameObject* child = GameObject::Create("child", victim);
    auto* killerRec = killer->AddComponent<Recorder>("k");
    auto* victimRec = victim->AddComponent<Recorder>("v");
    Handle<GameObject> victimHandle = victim;
    Handle<Recorder> recHandle = victimRec;
    Handle<GameObject> childHandle = child;
    // Lets both recorders start, so that the later frame holds no Start entries.
    Frame();

    bool sawEmpty = false;
    killerRec->onUpdate = [&] {
        Object::Destroy(victim);
        // Destroying the victim alone must also empty the handles to its component and its child.
        // The result is kept in a flag and checked after the frame, which also proves that the
        // hook ran.
        sawEmpty = !victimHandle && !recHandle && !childHandle && !IsAlive(victim);
        // Memory stays valid until the end of the frame.
        EXPECT_EQ(victim->name(), "victim");
        killerRec->onUpdate = nullptr;
    };
    Calls().clear();
    Frame(0.01);
    EXPECT_TRUE(sawEmpty);
    EXPECT_EQ(Calls(), (Strings{"k.Update", "k.LateUpdate", "v.OnDisable", "v.OnDestroy"}))
        << "the destroyed component gets no more updates";
    // The killer is the one root left. The victim is gone from the scene and its child was not
    // left behind as a new root.
    EXPECT_TRUE(SceneManager::GetRootObjects().size() == 1);

    // A later object in the same slot is not reachable through the old handle.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_FALSE(victimHandle);
    EXPECT_EQ(Handle<GameObject>(fresh).Get(), fresh);
}

TEST_F(SceneObjects, DestroyingChildrenInALoopSeesTheWholeListUntilTheEndOfFrame) {
    GameObject* parent = GameObject::Create("p");
    for (int i = 0; i < 4; ++i) GameObject::Create(std::to_string(i), parent);
    // The loop relies on the list not shrinking. If Destroy removed children at once, i=0 would
    // remove "0", i=1 would remove "2", and the loop would stop at i=2 with "1" and "3" still
    // there.
    for (int i = 0; i < parent->childCount(); ++i) Object::Destroy(parent->GetChild(i));
    EXPECT_EQ(parent->childCount(), 4);
    EXPECT_EQ(parent->FindChild("2"), nullptr) << "destroyed children are not found";
    Frame();
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(SceneObjects, DelayedDestroyWaitsScaledSeconds) {
    // Held by handle because a raw pointer could not be tested once the object is gone.
    Handle<GameObject> h = GameObject::Create("later");
    Object::Destroy(h.Get(), 0.05f);
    // Two default frames stay below 0.05 s and the third reaches it, so the test depends on the
    // fixture's default frame length.
    Frames(2);
    EXPECT_TRUE(h);
    Frame();
    EXPECT_FALSE(h);
}

TEST_F(SceneObjects, OnlyOverriddenUpdatesJoinTheUpdateLists) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Idle>();
    go->AddComponent<HiddenUpdate>();  // a private override still counts
    Frame();
    // Of Idle, HiddenUpdate and the object's transform, just HiddenUpdate overrides Update, hence
    // one entry.
    EXPECT_EQ(detail::ComponentLists::Size(detail::kUpdateList), 1u);
    EXPECT_EQ(detail::ComponentLists::Size(detail::kFixedList), 0u);
    go->AddComponent<Recorder>("r");
    Frame();
    // The recorder overrides both Update and FixedUpdate, so each list grows by one: 1 to 2 and 0
    // to 1.
    EXPECT_EQ(detail::ComponentLists::Size(detail::kUpdateList), 2u);
    EXPECT_EQ(detail::ComponentLists::Size(detail::kFixedList), 1u);
    go->SetActive(false);
    Frame();
    // Deactivating the object takes its components off the list; they are not merely skipped while
    // it is walked.
    EXPECT_EQ(detail::ComponentLists::Size(detail::kUpdateList), 0u);
}

TEST_F(SceneObjects, ComponentsByTypeInChildrenAndParents) {
    GameObject* root = GameObject::Create("unit");
    GameObject* mid = GameObject::Create("body", root);
    GameObject* leaf = GameObject::Create("collider", mid);
    auto* unit = root->AddComponent<Recorder>("unit");
    auto* idle = leaf->AddComponent<Idle>();
    EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), unit);
    EXPECT_EQ(root->GetComponentInChildren<Idle>(), idle);
    EXPECT_EQ(idle->GetComponent<Transform>(), leaf->transform());
    // Switching off the middle makes the leaf inactive in the hierarchy, so the default search
    // passes over its Idle. The flag true includes inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Idle>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Idle>(true), idle);
    std::vector<Component*> all;
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 5u);  // three transforms and two components
}

// A component reached through a second base: the cast remembered by its type must land on the
// same part as dynamic_cast, every time, and a type that is not one stays null.
class Marker {
public:
    // The virtual destructor makes the class polymorphic, which a dynamic_cast from it requires.
    virtual ~Marker() = default;
    // A known value that shows whether a returned pointer really lands on this part: a wrong
    // offset would most likely read something else.
    int mark = 7;
};
// With Marker as the second base, its part does not start where the Component part does, so a cast
// between them has to move the pointer.
class Marked : public Component, public Marker {};

TEST_F(SceneObjects, ComponentsByTypeThroughASecondBaseAndRepeated) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* first = a->AddComponent<Marked>();
    auto* second = b->AddComponent<Marked>();
    // The first round may work the cast out and the second may use the remembered one. Both have
    // to agree, for the null answer too.
    for (int round = 0; round < 2; ++round) {
        // static_cast from the full type has its offset fixed at compile time, which makes it a
        // reference independent of the lookup.
        EXPECT_EQ(a->GetComponent<Marker>(), static_cast<Marker*>(first));
        EXPECT_EQ(b->GetComponent<Marker>(), static_cast<Marker*>(second));
        EXPECT_EQ(a->GetComponent<Marker>()->mark, 7);
        EXPECT_EQ(a->GetComponent<Idle>(), nullptr);
        EXPECT_EQ(a->GetComponent<Transform>(), a->transform());
    }
}

// Casts by type tag over a small hierarchy: each answer is dynamic_cast's, whichever type was
// met first, on every object of a type, and one tag serves all objects of a type.
class Shape : public Component {};
class Round : public Shape {};
// Reaches Shape and Component through Round, and Marker through a second base, so one object tests
// casts with and without a pointer shift.
class Ball : public Round, public Marker {};
class Square : public Shape {};

TEST_F(SceneObjects, TypeTagsAnswerAsDynamicCastOverAHierarchy) {
    GameObject* go = GameObject::Create("shapes");
    // The order matters further down: Ball is added before Round, so a search for the first Round
    // must find the Ball.
    Component* parts[] = {go->AddComponent<Square>(), go->AddComponent<Ball>(), go->AddComponent<Round>(),
                          go->AddComponent<Idle>()};
    for (int round = 0; round < 2; ++round) {
        for (Component* c : parts) {
            EXPECT_EQ(ComponentCast<Shape>(c), dynamic_cast<Shape*>(c));
            EXPECT_EQ(ComponentCast<Round>(c), dynamic_cast<Round*>(c));
            EXPECT_EQ(ComponentCast<Ball>(c), dynamic_cast<Ball*>(c));
            EXPECT_EQ(ComponentCast<Square>(c), dynamic_cast<Square*>(c));
            EXPECT_EQ(ComponentCast<Marker>(c), dynamic_cast<Marker*>(c));
            EXPECT_EQ(ComponentCast<const Round>(static_cast<const Component*>(c)), dynamic_cast<const Round*>(c));
        }
    }
    EXPECT_EQ(go->GetComponent<Round>(), dynamic_cast<Round*>(parts[1])) << "the first Round is the Ball";
    // Square, Ball and Round are Shapes, Idle is not. For Round below, the Ball and the plain
    // Round count.
    EXPECT_EQ(go->GetComponents<Shape>().size(), 3u);
    EXPECT_EQ(go->GetComponents<Round>().size(), 2u);
    EXPECT_EQ(go->GetComponent<Marker>()->mark, 7);

    // Taken after the types used below have been met, so a rise in the count could come just from
    // the second Ball getting a tag of its own.
    const int32_t tags = detail::ComponentTypes::Count();
    GameObject* more = GameObject::Create("more");
    auto* ball = more->AddComponent<Ball>();
    EXPECT_EQ(more->GetComponent<Round>(), static_cast<Round*>(ball));
    EXPECT_EQ(more->GetComponent<Square>(), nullptr);
    EXPECT_EQ(detail::ComponentTypes::Count(), tags) << "a second Ball has its type's tag";
}

TEST_F(SceneObjects, HierarchyOrderAndPaths) {
    GameObject* go = GameObject::Create("go");
    GameObject* root = GameObject::Create("root", go);
    GameObject* num = GameObject::Create("num", root);
    GameObject* icon = GameObject::Create("icon", root);
    EXPECT_EQ(go->FindChild("root/num"), num);
    EXPECT_EQ(go->transform()->Find("root/icon"), icon->transform());
    EXPECT_EQ(go->FindChild("root/missing"), nullptr);
    EXPECT_EQ(go->FindDescendant("icon"), icon);
    // The global path begins with the name of a root, while FindChild above starts below the
    // object it is called on.
    EXPECT_EQ(GameObject::Find("go/root/num"), num);
    // Moves num behind icon, so the order num, icon becomes icon, num and num's index goes from 0
    // to 1.
    num->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(1), num);
    EXPECT_EQ(num->GetSiblingIndex(), 1);
    root->SetActive(false);
    EXPECT_EQ(GameObject::Find("go/root/num"), nullptr) << "global find sees active objects only";

    // No cycles.
    go->SetParent(num);
    // num lies below go, so the call would close a loop. It is refused and go stays a root.
    EXPECT_EQ(go->parent(), nullptr);
}

TEST_F(SceneObjects, ReparentingKeepsWorldOrLocalValues) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({10, 0, 1});
    a->transform()->SetLocalEulerZ(90);
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 1, 0});

    // With true the world placement is kept and the local values are worked out anew under a's
    // turn and scale.
    b->SetParent(a, true);
    Vector3 world = b->transform()->position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 1, 1e-4);
    Vector3 local = b->transform()->localPosition();
    // (1,1) relative to (10,0) is (-9,1); undo the 90° turn and the scale of 2.
    EXPECT_NEAR(local.x, 0.5, 1e-4);
    // Turning (-9,1) back by 90° gives (1,9), and halving that gives (0.5,4.5).
    EXPECT_NEAR(local.y, 4.5, 1e-4);
    EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(b->transform()->eulerZ(), 0, 1e-4);

    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({0, 0, 0});
    // With false the local values are kept, so c jumps to a's own position, depth 1 included.
    c->SetParent(a, false);
    EXPECT_EQ(c->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_NEAR(c->transform()->position().x, 10, 1e-5);
    EXPECT_NEAR(c->transform()->position().z, 1, 1e-5);

    // Point conversion round trip, depth included.
    Vector3 p{3, -2, 5};
    Vector3 back = a->transform()->TransformPoint(a->transform()->InverseTransformPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    EXPECT_NEAR(back.z, p.z, 1e-4);
    // (1,0) is doubled to (2,0), turned by 90° to (0,2), then moved by (10,0) to (10,2).
    Vector3 tp = a->transform()->TransformPoint({1, 0, 0});
    EXPECT_NEAR(tp.x, 10, 1e-4);
    EXPECT_NEAR(tp.y, 2, 1e-4);
}

// The world placement kept by a transform follows every change above it, and reads to the bit
// what multiplying the chain from the transform up gives.
TEST_F(SceneObjects, KeptWorldPlacementFollowsEveryChangeAbove) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    GameObject* d = GameObject::Create("d");
    d->transform()->SetLocalPosition({-3, 4, 0});
    c->transform()->SetLocalPosition({0.3f, 0.7f, 0.1f});
    // The reference value, built from local matrices alone. It multiplies from the bottom up,
    // a*(b*c). Float products round differently when grouped as (a*b)*c, so a kept value worked
    // out in another order could differ in its last bits.
    auto chain = [](const Transform* t) {
        Affine m = t->LocalMatrix();
        for (const GameObject* p = t->gameObject()->parent(); p; p = p->parent()) m = p->transform()->LocalMatrix() * m;
        return m;
    };
    auto same = [&](const char* after) {
        const Affine kept = c->transform()->localToWorld(), fresh = chain(c->transform());
        // Compared with == on each field, so 0 and -0 count as equal here. The next test compares
        // the bits.
        EXPECT_TRUE(kept.a == fresh.a && kept.b == fresh.b && kept.c == fresh.c && kept.d == fresh.d &&
                    kept.tx == fresh.tx && kept.ty == fresh.ty && kept.zs == fresh.zs && kept.tz == fresh.tz)
            << after;
        // The point is c's local position set above, pushed through the matrices of b and up. c
        // must keep that local position through the whole test.
        const Vector3 p = c->transform()->position(), q = chain(b->transform()).Apply({0.3f, 0.7f, 0.1f});
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << after;
        // The inverse is kept with the world: read twice, it is the one a fresh chain gives.
        for (int i = 0; i < 2; ++i) {
            const Affine inv = c->transform()->worldToLocal(), freshInv = chain(c->transform()).Inverse();
            EXPECT_TRUE(inv.a == freshInv.a && inv.b == freshInv.b && inv.c == freshInv.c && inv.d == freshInv.d &&
                        inv.tx == freshInv.tx && inv.ty == freshInv.ty && inv.zs == freshInv.zs &&
                        inv.tz == freshInv.tz)
                << after;
        }
        const Vector3 local = b->transform()->InverseTransformPoint({0.25f, -1.5f, 0.3f}),
                      freshLocal = chain(b->transform()).Inverse().Apply({0.25f, -1.5f, 0.3f});
        EXPECT_TRUE(local.x == freshLocal.x && local.y == freshLocal.y && local.z == freshLocal.z) << after;
    };
    // Each reading also fills the kept values, so the change that follows has something stale to
    // forget.
    same("first reading");
    a->transform()->SetLocalPosition({1.1f, -2.3f, 0.5f});
    same("the top moved");
    a->transform()->SetLocalEulerZ(33);
    same("the top turned");
    b->transform()->SetLocalScale({1.5f, 0.75f, 1});
    same("the middle scaled");
    b->transform()->SetPosition({2, 2, 0});
    same("the middle placed in the world");
    b->SetParent(d, false);
    same("the middle under another parent");
    // Keeps the world placement, so b's local values are rewritten and must give matching results
    // without any parent.
    b->SetParent(nullptr, true);
    same("the middle made a root");
    a->transform()->SetLocalPosition({9, 9, 9});
    same("the old top moved (no longer above)");
    // Forgetting passes the children only when one of them worked out its world since: the
    // middle read alone, and the top moved twice, before the child reads again.
    d->transform()->SetLocalPosition({1, 1, 0});
    b->SetParent(d, false);
    (void)b->transform()->localToWorld();
    d->transform()->SetLocalPosition({2, -1, 0});
    // By now the move just above has already forgotten b and nothing has read it since. The child
    // must still pick up this second change.
    d->transform()->SetLocalEulerZ(-20);
    same("the top moved twice while only the middle was read");
    b->transform()->SetLocalPosition({0.5f, 0, 0});
    (void)d->transform()->localToWorld();
    // Here the top has been read again but the middle has not. The child must show both the
    // middle's move and this scale.
    d->transform()->SetLocalScale({2, 2, 1});
    same("the middle moved, the top read and scaled");
}

// Identity levels (scene roots, layers, holders) are skipped where that changes no bit: every
// chain of up to four levels over a table of local placements, the signed zeros of a flipped
// scale, a flattened one and an infinite one included, against the plain product.
TEST_F(SceneObjects, WorldPlacementMatchesThePlainProductToTheBit) {
    // The local values of one level; turn is in degrees about z.
    struct Local {
        Vector3 position, scale;
        float turn;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Seven kinds in chains of one to four levels make 7 + 49 + 343 + 2401 = 2800 chains.
    const std::vector<Local> kinds = {
        {{0, 0, 0}, {1, 1, 1}, 0},                         // identity
        {{2.92f, 7.17f, 0}, {-0.875f, 0.875f, 0.01f}, 0},  // a unit turned to face left
        {{0.3f, -0.7f, 0.1f}, {1.5f, 0.75f, 1}, 33},
        {{0, 0, 0}, {-0.0f, -0.0f, 1}, 0},  // flattened: its columns all zeros
        {{0, 0, 0}, {0, 1, 1}, 0},
        {{inf, 1, 0}, {1, 1, 1}, 0},
        {{0, 0, 0}, {1, 1, 1}, 180},
    };
    // Compares raw bits because == takes 0 and -0 as equal and NaN as unequal to itself, and
    // infinity times zero in these chains yields NaN. The copy takes 32 bytes, so Affine has to be
    // eight 4-byte fields without padding.
    auto bits = [](const Affine& m) {
        std::array<uint32_t, 8> b{};
        std::memcpy(b.data(), &m, sizeof(b));
        return b;
    };
    std::vector<size_t> pick;
    // Goes through the chains depth first: it checks the chain in pick, root first, then extends
    // it by each kind and takes that kind off again. It is a std::function so that the lambda can
    // call itself.
    std::function<void()> chains = [&] {
        if (!pick.empty()) {
            std::vector<GameObject*> objects;
            for (size_t k : pick) {
                GameObject* o = GameObject::Create("level", objects.empty() ? nullptr : objects.back());
                o->transform()->SetLocalPosition(kinds[k].position);
                o->transform()->SetLocalScale(kinds[k].scale);
                o->transform()->SetLocalEulerZ(kinds[k].turn);
                objects.push_back(o);
            }
            // Read from the deepest up, as a collider's sync does, then every level again.
            for (size_t i = objects.size(); i-- > 0;) {
                const Transform* t = objects[i]->transform();
                Affine plain = t->LocalMatrix();
                for (const GameObject* p = t->gameObject()->parent(); p; p = p->parent())
                    plain = p->transform()->LocalMatrix() * plain;
                std::string name;
                // The name lists the kinds from the root down: "03" is an identity root with a
                // flattened child.
                for (size_t k : pick) name += std::to_string(k);
                EXPECT_EQ(bits(t->localToWorld()), bits(plain)) << "chain " << name << " level " << i;
            }
            Object::Destroy(objects.front());
        }
        // Stops after the check above, so chains of four levels are tested but not extended.
        if (pick.size() == 4) return;
        for (size_t k = 0; k < kinds.size(); ++k) {
            pick.push_back(k);
            chains();
            pick.pop_back();
        }
    };
    chains();
}

// A moved parent moves its child's world position, and setting what a transform already has
// forgets nothing: reading everything again then works nothing out again.
TEST_F(SceneObjects, KeptWorldPlacementIsWorkedOutOnlyAfterAChange) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    c->transform()->SetLocalPosition({1, 0, 0});
    // Returns how many world placements had to be worked out to read all three objects. It takes
    // the difference of a running counter, so earlier work does not count.
    auto readAll = [&] {
        const uint64_t before = Transform::WorldComputations();
        for (GameObject* o : {a, b, c}) o->transform()->localToWorld();
        (void)c->transform()->position();
        return Transform::WorldComputations() - before;
    };
    EXPECT_EQ(readAll(), 3u);
    EXPECT_EQ(readAll(), 0u) << "nothing changed";
    a->transform()->SetLocalPosition({5, 2, 0});
    EXPECT_EQ(c->transform()->position(), Vector3(6, 2, 0));
    // Reading c's position needed the placements of a and b but not c's own matrix, which is the
    // one left to work out.
    EXPECT_EQ(readAll(), 1u) << "the reading above worked out the chain above the child";
    c->transform()->SetPosition(c->transform()->position());
    EXPECT_EQ(readAll(), 0u) << "a world position set to the one it has";
    a->transform()->SetLocalEulerZ(90);
    // c sits at (1,0) below a; turned by 90° that is (0,1), and a's position (5,2) makes it (5,3).
    // Doubling b's scale below stretches the offset to (0,2), hence y = 4.
    EXPECT_NEAR(c->transform()->position().x, 5, 1e-5f);
    EXPECT_NEAR(c->transform()->position().y, 3, 1e-5f);
    b->transform()->SetLocalScale({2, 2, 1});
    EXPECT_NEAR(c->transform()->position().y, 4, 1e-5f);
    // The count is ignored: the call just brings everything up to date, so the next count shows
    // what the setters below caused.
    readAll();
    a->transform()->SetLocalPosition(a->transform()->localPosition());
    b->transform()->SetLocalScale(b->transform()->localScale());
    a->transform()->SetLocalEulerZ(a->transform()->localEulerZ());
    EXPECT_EQ(readAll(), 0u) << "values set to what they were";
    Frames(2);
    EXPECT_EQ(readAll(), 0u) << "frames with nothing changed";
    b->transform()->SetLocalPosition({0, -1, 0});
    // a lies above the change and keeps its placement, so b and c are the two worked out.
    EXPECT_EQ(readAll(), 2u) << "the moved middle and the child below it";
}

TEST_F(SceneObjects, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Recorder>("r");
    Calls().clear();
    go->SetParent(hidden);
    EXPECT_FALSE(go->activeInHierarchy());
    go->SetParent(nullptr);
    // Moving under an inactive parent and out again acts like switching the object off and on: one
    // OnDisable, one OnEnable, no second Awake.
    EXPECT_EQ(Calls(), (Strings{"r.OnDisable", "r.OnEnable"}));
}

class OnEnableHook : public Component {
public:
    std::function<void()> onEnable;

protected:
    void OnEnable() override {
        // The check is needed: AddComponent on an active object runs OnEnable before the caller
        // can assign the hook.
        if (onEnable) onEnable();
    }
};

// A callback of an activation walk may start another walk: the first still reaches the rest.
TEST_F(SceneObjects, AnEnableCallbackMayActivateAnotherTreeMidWalk) {
    GameObject* a = GameObject::Create("a");
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* a2 = GameObject::Create("a2", a);
    GameObject* b = GameObject::Create("b");
    GameObject* b1 = GameObject::Create("b1", b);
    a1->AddComponent<Recorder>("a1");
    a2->AddComponent<Recorder>("a2");
    b1->AddComponent<Recorder>("b1");
    // Added after a1's recorder, so a1.OnEnable is logged before the hook switches b on.
    a1->AddComponent<OnEnableHook>()->onEnable = [b] { b->SetActive(true); };
    a->SetActive(false);
    b->SetActive(false);
    Calls().clear();
    a->SetActive(true);
    // The walk over b runs whole inside a1's callback, so b1 comes before a2. That a2 still
    // follows shows the inner walk did not disturb the outer one.
    EXPECT_EQ(Calls(), (Strings{"a1.OnEnable", "b1.OnEnable", "a2.OnEnable"}));
    EXPECT_TRUE(a2->activeInHierarchy() && b1->activeInHierarchy());
}

TEST_F(SceneObjects, ScenesReplaceObjectsButKeepSurvivors) {
    int builds0 = 0, builds1 = 0;
    SceneManager::Register(0, [&] {
        ++builds0;
        GameObject::Create("launch")->AddComponent<Recorder>("launch");
    });
    SceneManager::Register(1, [&] {
        ++builds1;
        GameObject::Create("main");
    });
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(builds0, 1);
    Handle<GameObject> keeper = GameObject::Create("keeper");
    GameObject* keptChild = GameObject::Create("kid", keeper.Get());
    SceneManager::DontDestroyOnLoad(keptChild);  // marks the whole root
    Handle<GameObject> launch = GameObject::Find("launch");
    ASSERT_TRUE(launch);

    Calls().clear();
    SceneManager::LoadScene(1);
    // launch is still alive after LoadScene returns, so code that asks for a load can go on using
    // the old scene's objects for the rest of the frame.
    EXPECT_TRUE(launch) << "a load waits for the end of the frame";
    Frame();
    EXPECT_FALSE(launch);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_NE(GameObject::Find("main"), nullptr);
    // main has no recorder, so the log holds just the closing callbacks of the replaced scene.
    EXPECT_EQ(Calls(), (Strings{"launch.OnDisable", "launch.OnDestroy"}));

    SceneManager::LoadScene(0);
    Frame();
    SceneManager::LoadScene(0);  // reload builds afresh
    Frame();
    // Scene 0 was built at the first load, on the return from scene 1 and on the reload. Loading
    // the scene that is already active is not skipped.
    EXPECT_EQ(builds0, 3);
    EXPECT_EQ(builds1, 1);
    EXPECT_TRUE(keeper);
    // The roots are the newest launch and the keeper. The earlier launch was replaced, and the kid
    // is not a root.
    EXPECT_EQ(SceneManager::GetRootObjects().size(), 2u);
}

}  // namespace

