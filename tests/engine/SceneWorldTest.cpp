// Components of the engine's world on scene objects: copies, colliders following transforms,
// animator events, audio sources.
#include <gtest/gtest.h>

#include <array>

#include "WorldFixture.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectCopy.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// Holds references inside and outside its subtree, as list cells and visuals do.
class Link : public Component, public CopyableComponent {
public:
    Handle<GameObject> inner;
    Handle<GameObject> outer;
    Handle<SpriteRenderer> look;
    int value = 0;
    Component* CopyTo(GameObject* target) const override {
        auto* l = target->AddComponent<Link>();
        l->inner = inner;
        l->outer = outer;
        l->look = look;
        l->value = value;
        return l;
    }
    void RemapReferences(const CopyMap& map) override {
        inner = map.Map(inner);
        outer = map.Map(outer);
        look = map.Map(look);
    }
};

class NotCopyable : public Component {};

class Receiver : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> got;
    void OnAnimationEvent(const std::string& name, const std::string& arg) override { got.push_back(name + ":" + arg); }
};

using SceneWorldTest = engine_test::WorldTest;

TEST_F(SceneWorldTest, CopiesTakeTheSubtreeComponentsAndInnerReferences) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* cell = GameObject::Create("cell");
    cell->SetTag("Cell");
    cell->SetLayer(5);
    cell->transform()->SetLocalPosition({1, 2, 3});
    cell->transform()->SetLocalScale({2, 2, 1});
    GameObject* icon = GameObject::Create("icon", cell);
    auto* sr = icon->AddComponent<SpriteRenderer>();
    sr->color = {10, 20, 30, 40};
    sr->sortingOrder = 7;
    GameObject* hidden = GameObject::Create("hidden", cell);
    hidden->SetActive(false);
    auto* link = cell->AddComponent<Link>();
    link->inner = icon;
    link->outer = outside;
    link->look = sr;
    link->value = 42;
    cell->AddComponent<NotCopyable>();
    icon->AddComponent<CircleCollider2D>()->SetRadius(0.25f);

    GameObject* parent = GameObject::Create("list");
    parent->transform()->SetLocalPosition({10, 0, 0});
    LogCapture log;
    GameObject* copy = Instantiate(cell, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->name(), "cell");
    EXPECT_EQ(copy->tag(), "Cell");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->transform()->position(), (Vector3{11, 2, 3}));
    ASSERT_EQ(copy->childCount(), 2);
    GameObject* copiedIcon = copy->FindChild("icon");
    ASSERT_NE(copiedIcon, nullptr);
    EXPECT_NE(copiedIcon, icon);
    EXPECT_FALSE(copy->FindChild("hidden")->activeSelf());
    auto* copiedSr = copiedIcon->GetComponent<SpriteRenderer>();
    ASSERT_NE(copiedSr, nullptr);
    EXPECT_EQ(copiedSr->color, (Color{10, 20, 30, 40}));
    EXPECT_EQ(copiedSr->sortingOrder, 7);
    auto* copiedLink = copy->GetComponent<Link>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copiedLink->value, 42);
    EXPECT_EQ(copiedLink->inner.Get(), copiedIcon);
    EXPECT_EQ(copiedLink->outer.Get(), outside);
    EXPECT_EQ(copiedLink->look.Get(), copiedSr);
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be copied"));
    // The original is untouched and the copy's collider is live where the copy is.
    EXPECT_EQ(link->inner.Get(), icon);
    auto found = Physics2D::OverlapPointAll({11 + 0, 2});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject(), copiedIcon);
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 2}).size(), 1u);
}

TEST_F(SceneWorldTest, CollidersFollowTransformsMovedJustBeforeTheQuery) {
    GameObject* unit = GameObject::Create("unit");
    GameObject* shadow = GameObject::Create("shadow", unit);
    auto* c = shadow->AddComponent<CircleCollider2D>();
    c->SetRadius(0.5f);
    shadow->SetLayer(LayerMask::kShadow);
    GameObject* other = GameObject::Create("other");
    other->AddComponent<BoxCollider2D>();

    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 2u);
    unit->transform()->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), c);  // moved, queried at once
    unit->transform()->SetLocalScale({4, 4, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0}), c);  // scaled through the parent
    EXPECT_FLOAT_EQ(c->bounds().size.x, 4);
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0}, LayerMask::GetMask({"OB"})), nullptr);
    // Layer and active flags are read at the query too.
    shadow->SetLayer(LayerMask::kOB);
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0}, LayerMask::GetMask({"OB"})), c);
    unit->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0}), nullptr);
    unit->SetActive(true);
    c->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({6.5f, 0}), nullptr);
    c->SetEnabled(true);

    // A probe placed and queried at once, with a bounded buffer: creation order decides.
    GameObject* probe = GameObject::Create("probe");
    auto* p = probe->AddComponent<CircleCollider2D>();
    probe->transform()->SetLocalPosition({5, 0, 0});
    std::array<Collider2D*, 1> one{};
    EXPECT_EQ(p->OverlapCollider({}, one), 1);
    EXPECT_EQ(one[0], c);
    probe->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(p->OverlapCollider({}, one), 1);
    EXPECT_EQ(one[0]->gameObject(), other);

    auto hit = Physics2D::Raycast({-5, 0}, {1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject(), other);  // the probe was made later and is further away
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
    Object::Destroy(other);
    Frames(1);
    EXPECT_EQ(Physics2D::Raycast({-5, 0}, {1, 0}, 20).gameObject(), probe);
}

// Only changed transforms are synced: every way a collider's world pose or layer changes
// without touching its own transform must still reach the next query.
TEST_F(SceneWorldTest, CollidersSeeChangesMadeAboveThemAndWhileOff) {
    GameObject* left = GameObject::Create("left");
    GameObject* right = GameObject::Create("right");
    right->transform()->SetLocalPosition({10, 0, 0});
    GameObject* unit = GameObject::Create("unit", left);
    GameObject* shadow = GameObject::Create("shadow", GameObject::Create("body", unit));
    auto* c = shadow->AddComponent<CircleCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), c);

    unit->SetParent(right, false);  // local values kept, world place changes
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), c);
    right->transform()->SetPosition({20, 3, 0});  // two levels above
    EXPECT_EQ(Physics2D::OverlapPoint({20, 3}), c);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);

    unit->SetLayerRecursively(LayerMask::kOB);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 3}, LayerMask::GetMask({"OB"})), c);

    // Moved while off (object inactive, then component disabled): found at the new place on.
    unit->SetActive(false);
    right->transform()->SetPosition({0, -4, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, -4}), nullptr);
    unit->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -4}), c);
    c->SetEnabled(false);
    right->transform()->SetLocalEulerZ(90);
    unit->transform()->SetLocalPosition({2, 0, 0});  // rotated into +y
    c->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -2}), c);

    // A transform moved and destroyed before any query leaves the others intact.
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<BoxCollider2D>();
    gone->transform()->SetLocalPosition({0, -2, 0});
    Object::Destroy(gone);
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, -2}), std::vector<Collider2D*>{c});
}

// The sync before a query brings only the colliders whose world placement or layer may have
// changed, each once, as colliders and objects come, go and change parents; nothing else of
// the scene is read.
TEST_F(SceneWorldTest, TheSyncBeforeAQueryBringsOnlyTheCollidersThatMayHaveMoved) {
    GameObject* crowd = GameObject::Create("crowd");
    for (int i = 0; i < 20; ++i) GameObject::Create("deco", GameObject::Create("deco", crowd));
    GameObject* unit = GameObject::Create("unit");
    GameObject* body = GameObject::Create("body", unit);
    GameObject* shadow = GameObject::Create("shadow", body);
    auto* c = shadow->AddComponent<CircleCollider2D>();
    Physics2D::SyncTransforms();
    auto synced = [last = Physics2D::CollidersSynced()]() mutable {
        const uint64_t now = Physics2D::CollidersSynced(), n = now - last;
        last = now;
        return n;
    };
    synced();

    crowd->transform()->SetLocalPosition({1, 0, 0});
    crowd->transform()->GetChild(3)->SetLocalPosition({1, 0, 0});
    body->transform()->SetLocalPosition({0, 1, 0});  // told before the unit above it
    unit->transform()->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1}), c);
    EXPECT_EQ(synced(), 1u);
    unit->transform()->SetLocalPosition({5, 0, 0});  // the same value: nothing to do
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1}), c);
    EXPECT_EQ(synced(), 0u);

    // Moved and put back between queries: the sync finds nothing changed, yet the next move
    // above is told again.
    unit->transform()->SetLocalPosition({7, 0, 0});
    unit->transform()->SetLocalPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1}), c);
    EXPECT_EQ(synced(), 1u);
    unit->transform()->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}), c);
    EXPECT_EQ(synced(), 1u);

    // The collider's object put under a parent that moved first.
    GameObject* cart = GameObject::Create("cart");
    cart->transform()->SetLocalPosition({0, -8, 0});
    shadow->SetParent(cart, false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -8}), c);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 1}), nullptr);
    EXPECT_EQ(synced(), 1u);
    unit->transform()->SetLocalPosition({6, 0, 0});  // no longer above it
    EXPECT_EQ(Physics2D::OverlapPoint({0, -8}), c);
    EXPECT_EQ(synced(), 0u);
    // A subtree moved in under the crowd: the crowd's moves reach its collider.
    cart->SetParent(crowd, false);
    crowd->transform()->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, -8}), c);
    EXPECT_EQ(synced(), 1u);
    shadow->SetLayer(LayerMask::kOB);  // a layer is read at the sync as well
    EXPECT_EQ(Physics2D::OverlapPoint({0, -8}, LayerMask::GetMask({"OB"})), c);
    EXPECT_EQ(synced(), 1u);

    // A second collider, then both leave, one while it is told of a move.
    auto* box = cart->AddComponent<BoxCollider2D>();
    crowd->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({1, -8}, LayerMask::kAllLayers), (std::vector<Collider2D*>{c, box}));
    EXPECT_EQ(synced(), 2u);
    crowd->transform()->SetLocalPosition({2, 0, 0});
    Object::Destroy(box);
    Object::Destroy(shadow);
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({2, -8}), nullptr);
    EXPECT_EQ(synced(), 0u);
    crowd->transform()->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3, -8}), nullptr);
    EXPECT_EQ(synced(), 0u);
}

TEST_F(SceneWorldTest, AnimatorEventsReachComponentsAndCountPlaysOnBothClocks) {
    auto ctrl = AnimatorController::FromJson(nlohmann::json::parse(R"({"states": [
        {"name": "idle", "length": 0.5, "loop": true, "events": [{"time": 0.25, "name": "atk", "arg": "x"}]}]})"));
    ASSERT_TRUE(ctrl);
    GameObject* g = GameObject::Create("unit");
    auto* anim = g->AddComponent<Animator>();
    anim->SetController(AnimatorController::Shared(*ctrl));
    auto* r = g->AddComponent<Receiver>();
    std::vector<std::string> bound;
    anim->Bind("atk", [&](const std::string& a) { bound.push_back(a); });

    Frames(30, 1.0 / 60);  // 0.5 s: one play
    EXPECT_EQ(anim->CompletedPlays(), 1);
    EXPECT_EQ(r->got, (std::vector<std::string>{"atk:x"}));
    EXPECT_EQ(bound, (std::vector<std::string>{"x"}));

    Time::SetTimeScale(0);
    Frames(30, 1.0 / 60);
    EXPECT_EQ(anim->CompletedPlays(), 1);
    anim->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frames(30, 1.0 / 60);
    EXPECT_EQ(anim->CompletedPlays(), 2);
    EXPECT_EQ(r->got.size(), 2u);
    Time::SetTimeScale(1);

    // Hiding and showing restarts the animation.
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(anim->CompletedPlays(), 0);
    // Copies share the controller and their own state.
    GameObject* copy = Instantiate(g);
    EXPECT_EQ(copy->GetComponent<Animator>()->controller(), anim->controller());
    EXPECT_EQ(copy->GetComponent<Animator>()->updateMode(), AnimatorUpdateMode::UnscaledTime);
}

// The handlers an event finds are held before the first runs: ones unbound by an earlier
// handler of the same event are still called, in binding order, past the few held in place;
// a handler that destroys the object ends the delivery.
TEST_F(SceneWorldTest, AnimatorEventHandlersUnboundMidEventStillRunOnce) {
    auto ctrl = AnimatorController::FromJson(nlohmann::json::parse(R"({"states": [
        {"name": "idle", "length": 0.5, "loop": true, "events": [{"time": 0.25, "name": "atk"}]}]})"));
    ASSERT_TRUE(ctrl);
    GameObject* g = GameObject::Create("unit");
    auto* anim = g->AddComponent<Animator>();
    anim->SetController(AnimatorController::Shared(*ctrl));
    std::vector<int> calls;
    std::vector<int> ids;
    for (int k = 0; k < 7; ++k)
        ids.push_back(anim->Bind("atk", [&, k](const std::string&) {
            calls.push_back(k);
            if (k == 0)
                for (int id : ids) anim->Unbind(id);
        }));
    Frames(30, 1.0 / 60);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    Frames(30, 1.0 / 60);
    EXPECT_EQ(calls.size(), 7u);  // all unbound now

    calls.clear();
    anim->Bind("atk", [&, g](const std::string&) {
        calls.push_back(0);
        Object::Destroy(g);
    });
    anim->Bind("atk", [&](const std::string&) { calls.push_back(1); });
    Frames(30, 1.0 / 60);
    EXPECT_EQ(calls, (std::vector<int>{0}));
}

// A state that plays frames over a renderer and fades it (a death's puff) leaves it its own
// picture and opacity again once a state without them follows, or once the object is shown
// again, as a pooled unit's next life is.
TEST_F(SceneWorldTest, AnimatorFramesAndFadesGiveTheRendererItsOwnLookBack) {
    auto ctrl = AnimatorController::FromJson(nlohmann::json::parse(R"({"defaultState": "idle", "states": [
        {"name": "idle", "length": 1, "loop": true, "motion": {"kind": "bob"}},
        {"name": "die", "length": 0.4, "loop": false, "next": "idle", "frames": ["puff0", "puff1"],
         "motion": {"kind": "fade"}}]})"));
    ASSERT_TRUE(ctrl);
    GameObject* g = GameObject::Create("unit");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    sprite->SetSpriteKey("body");
    sprite->color = Color{255, 255, 255, 200};
    auto* anim = g->AddComponent<Animator>();
    anim->SetController(AnimatorController::Shared(*ctrl));
    Frames(2, 1.0 / 60);
    anim->Play("die");
    Frames(2, 1.0 / 60);
    EXPECT_EQ(sprite->sprite->key(), "puff0");
    Frames(12, 1.0 / 60);
    EXPECT_EQ(sprite->sprite->key(), "puff1");
    EXPECT_LT(sprite->color.a, 120);
    Frames(12, 1.0 / 60);  // past its end: back to idle
    EXPECT_EQ(sprite->sprite->key(), "body");
    EXPECT_EQ(sprite->color.a, 200);

    anim->Play("die");
    Frames(20, 1.0 / 60);
    g->SetActive(false);
    EXPECT_LT(sprite->color.a, 100);
    g->SetActive(true);
    EXPECT_EQ(sprite->color.a, 200);

    // The renderer it drew on goes and another comes: the frames go to the new one.
    Object::Destroy(sprite);
    Frames(1, 1.0 / 60);
    auto* second = g->AddComponent<SpriteRenderer>();
    anim->Play("die");
    Frames(2, 1.0 / 60);
    ASSERT_TRUE(second->sprite);
    EXPECT_EQ(second->sprite->key(), "puff0");
}

TEST_F(SceneWorldTest, AudioSourcesStopWhenDisabled) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "beep";
    clip->length = 1;
    GameObject* g = GameObject::Create("speaker");
    auto* src = g->AddComponent<AudioSource>();
    src->SetClip(clip);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Frames(30, 1.0 / 60);
    EXPECT_TRUE(src->isPlaying());
    g->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();  // not while inactive
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
