// Transforms mark themselves when their placement, parent or layer changes; the world's
// before-query hook brings the colliders on and under the marked ones to their transforms, so a
// query pays for what moved, not for every collider. Each transform counts the colliders at or
// below it, so the walk skips subtrees without any, and a marked transform under another marked
// one is walked only with it.
#include "engine/Physics2D.h"

#include <cmath>

#include "engine/ColliderCounts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

uint64_t g_walkVisits = 0;

void SyncTree(GameObject* go) {
    const int here = go->transform()->colliderCount;
    if (here == 0) return;
    ++g_walkVisits;
    int below = 0;
    for (const GameObject* child : go->children()) below += child->transform()->colliderCount;
    if (here > below)
        for (const auto& component : go->components())
            if (auto* c = ComponentCast<Collider2D>(component.get()); c && c->live()) c->SyncTransform();
    if (below > 0)
        for (GameObject* child : go->children()) SyncTree(child);
}

void InstallHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    PhysicsWorld::Main().SetBeforeQuery([] {
        if (Transform::Moved().empty()) return;
        static std::vector<Transform*> moved;
        Transform::TakeMoved(moved);
        for (Transform* t : moved) SyncTree(t->gameObject());
    });
}

void ToComponents(const std::vector<PhysicsCollider*>& shapes, std::vector<Collider2D*>& out) {
    out.clear();
    for (auto* s : shapes)
        if (auto* c = Collider2D::FromShape(s)) out.push_back(c);
}

std::vector<Collider2D*> ToComponents(const std::vector<PhysicsCollider*>& shapes) {
    std::vector<Collider2D*> out;
    out.reserve(shapes.size());
    ToComponents(shapes, out);
    return out;
}

// The shapes a bounded query found, before they become components (queries never nest).
std::span<PhysicsCollider*> ShapeScratch(size_t n) {
    static std::vector<PhysicsCollider*> shapes;
    if (shapes.size() < n) shapes.resize(n);
    return {shapes.data(), n};
}

std::vector<PhysicsCollider*>& FoundScratch() {
    static std::vector<PhysicsCollider*> found;
    return found;
}

int ToComponents(std::span<PhysicsCollider*> shapes, int n, std::span<Collider2D*> results) {
    int k = 0;
    for (int i = 0; i < n; ++i)
        if (auto* c = Collider2D::FromShape(shapes[static_cast<size_t>(i)])) results[static_cast<size_t>(k++)] = c;
    return k;
}

RaycastHit2DResult ToResult(const RaycastHit2D& h) {
    return {Collider2D::FromShape(h.collider), h.point, h.normal, h.distance, h.fraction};
}

}  // namespace

void AddColliders(Transform* t, int delta) {
    for (const GameObject* go = t->gameObject(); go; go = go->parent()) go->transform()->colliderCount += delta;
}

void CountCollidersAbove(Transform* t, int sign) {
    if (t->colliderCount == 0) return;
    for (const GameObject* go = t->gameObject()->parent(); go; go = go->parent())
        go->transform()->colliderCount += sign * t->colliderCount;
}

uint64_t CollidersWalkVisits() { return g_walkVisits; }

Collider2D::~Collider2D() { ReleaseShape(); }

void Collider2D::ReleaseShape() {
    if (!shape_) return;
    shape_.reset();
    AddColliders(transform(), -1);
}

void Collider2D::Awake() {
    InstallHook();
    shape_ = PhysicsWorld::Main().CreateBox({1, 1});
    AddColliders(transform(), 1);
    shape_->owner = this;
    shape_->isTrigger = trigger_;
    shape_->enabled = false;
    ApplyShape();
    SyncTransform();
}

void Collider2D::OnEnable() {
    if (shape_) shape_->enabled = true;
    live_ = true;
    transform()->MarkMoved();  // it may have moved while off
}

void Collider2D::OnDisable() {
    if (shape_) shape_->enabled = false;
    live_ = false;
}

void Collider2D::OnDestroy() { ReleaseShape(); }

void Collider2D::SetIsTrigger(bool trigger) {
    trigger_ = trigger;
    if (shape_) shape_->isTrigger = trigger;
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    if (shape_) ApplyShape();
}

bool Collider2D::ChainUnchanged() const {
    size_t i = 0;
    for (const Transform* t = transform(); t; t = t->parent(), ++i) {
        if (i >= chain_.size()) return false;
        const Level& l = chain_[i];
        if (l.transform != t || l.position != t->localPosition() || l.rotation != t->localEulerZ() ||
            l.scale != t->localScale())
            return false;
    }
    return i == chain_.size();
}

void Collider2D::SyncTransform() {
    if (!shape_) return;
    shape_->layer = gameObject()->layer();
    if (ChainUnchanged()) return;
    chain_.clear();
    for (const Transform* t = transform(); t; t = t->parent())
        chain_.push_back({t, t->localPosition(), t->localEulerZ(), t->localScale()});
    // One walk up the parents: the world matrix gives position, rotation and scale.
    Affine m = transform()->localToWorld();
    float sx = std::hypot(m.a, m.b);
    float sy = sx > 0 ? (m.a * m.d - m.b * m.c) / sx : std::hypot(m.c, m.d);
    float rotation = sx > 0 ? std::atan2(m.b, m.a) * 57.2957795f : 0;
    shape_->SetPose({{m.tx, m.ty}, rotation, {sx, sy}});
}

Bounds2D Collider2D::bounds() {
    if (!shape_) return {};
    Physics2D::SyncTransforms();
    return shape_->Bounds();
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) {
    return Physics2D::OverlapCollider(*this, filter, results);
}

std::vector<Collider2D*> Collider2D::OverlapAll(const ContactFilter2D& filter) {
    std::vector<Collider2D*> out;
    OverlapAll(filter, out);
    return out;
}

void Collider2D::OverlapAll(const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    out.clear();
    if (!shape_) return;
    PhysicsWorld::Main().OverlapColliderAll(*shape_, filter, FoundScratch());
    ToComponents(FoundScratch(), out);
}

bool Collider2D::OverlapPoint(Vector2 point) { return shape_ && shape_->enabled && shape_->OverlapPoint(point); }

void Collider2D::CopyBaseTo(Collider2D& to) const {
    to.offset_ = offset_;
    to.SetIsTrigger(isTrigger());
    if (to.shape_) to.ApplyShape();  // already awake: the copy's object is active
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    if (shape_) ApplyShape();
}
void CircleCollider2D::ApplyShape() { shape_->SetCircle(radius_, offset_); }
Component* CircleCollider2D::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<CircleCollider2D>();
    c->radius_ = radius_;
    CopyBaseTo(*c);
    return c;
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    if (shape_) ApplyShape();
}
void BoxCollider2D::ApplyShape() { shape_->SetBox(size_, offset_); }
Component* BoxCollider2D::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<BoxCollider2D>();
    c->size_ = size_;
    CopyBaseTo(*c);
    return c;
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    if (shape_) ApplyShape();
}
void PolygonCollider2D::ApplyShape() { shape_->SetPolygon(points_, offset_); }
Component* PolygonCollider2D::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<PolygonCollider2D>();
    c->points_ = points_;
    CopyBaseTo(*c);
    return c;
}

// --- Physics2D ----------------------------------------------------------------------------------

void Physics2D::SyncTransforms() {
    InstallHook();
    World().SyncTransforms();
}

Collider2D* Physics2D::OverlapPoint(Vector2 p, uint32_t mask) { return Collider2D::FromShape(World().OverlapPoint(p, mask)); }
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, uint32_t mask) {
    return ToComponents(World().OverlapPointAll(p, mask));
}
Collider2D* Physics2D::OverlapCircle(Vector2 c, float r, uint32_t mask) {
    return Collider2D::FromShape(World().OverlapCircle(c, r, mask));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, uint32_t mask) {
    return ToComponents(World().OverlapCircleAll(c, r, mask));
}
void Physics2D::OverlapCircleAll(Vector2 c, float r, uint32_t mask, std::vector<Collider2D*>& out) {
    ToComponents(World().OverlapCircleFound(c, r, mask), out);
}
int Physics2D::OverlapCircle(Vector2 c, float r, const ContactFilter2D& filter, std::span<Collider2D*> results) {
    std::span<PhysicsCollider*> shapes = ShapeScratch(results.size());
    int n = World().OverlapCircle(c, r, filter, shapes);
    return ToComponents(shapes, n, results);
}
Collider2D* Physics2D::OverlapBox(Vector2 c, Vector2 s, float a, uint32_t mask) {
    return Collider2D::FromShape(World().OverlapBox(c, s, a, mask));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 c, Vector2 s, float a, uint32_t mask) {
    return ToComponents(World().OverlapBoxAll(c, s, a, mask));
}
int Physics2D::OverlapCollider(Collider2D& collider, const ContactFilter2D& filter, std::span<Collider2D*> results) {
    if (!collider.shape()) return 0;
    std::span<PhysicsCollider*> shapes = ShapeScratch(results.size());
    int n = World().OverlapCollider(*collider.shape(), filter, shapes);
    return ToComponents(shapes, n, results);
}
RaycastHit2DResult Physics2D::Raycast(Vector2 o, Vector2 d, float dist, uint32_t mask) {
    return ToResult(World().Raycast(o, d, dist, mask));
}
std::vector<RaycastHit2DResult> Physics2D::RaycastAll(Vector2 o, Vector2 d, float dist, uint32_t mask) {
    std::vector<RaycastHit2DResult> out;
    for (auto& h : World().RaycastAll(o, d, dist, mask)) out.push_back(ToResult(h));
    return out;
}

}  // namespace engine
