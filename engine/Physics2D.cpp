// Each transform lists the colliders on its object and tells them when its world placement is
// forgotten (it, its parent or one above changed) or its layer changes; a told collider goes on
// a list that the world's before-query hook works through, so a query pays for the colliders
// that may have moved and reads nothing else of the scene. A collider reads its world placement
// when it syncs, which keeps that placement known, so its next change is told again (a transform
// whose placement is not known tells nothing: its colliders were told when it was forgotten).
#include "engine/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Counts the live colliders SyncQueued handles, even those whose placement proves unchanged. The
// sync in Awake is not counted.
uint64_t g_synced = 0;

// The pointers are not owned. Each listed collider keeps its index here in queuedAt_, so entries
// may be set to null but not erased or reordered one by one.
std::vector<Collider2D*>& Queued() {
    static std::vector<Collider2D*> queued;
    return queued;
}

// Called from Awake and from Physics2D::SyncTransforms, whichever comes first; later calls do
// nothing.
void InstallHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    PhysicsWorld::Main().SetBeforeQuery([] { Collider2D::SyncQueued(); });
}

// A shape whose owner is null has no component and is left out, so `out` can be shorter than
// `shapes`. The order is kept.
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
    // Only grows, so entries left by earlier queries may follow the ones just found. Callers read
    // no further than the count the query returned.
    if (shapes.size() < n) shapes.resize(n);
    return {shapes.data(), n};
}

// One vector shared by all callers: its contents last until the next use, and two threads must not
// query at once.
std::vector<PhysicsCollider*>& FoundScratch() {
    static std::vector<PhysicsCollider*> found;
    return found;
}

// Closes the gaps left by shapes without a component, so the answer can be below n. `results`
// needs room for n entries; callers ensure it by sizing the scratch span to match.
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

// Follows the chain of colliders on one object from its head. Telling the same colliders again is
// harmless, as Queue ignores those already listed.
void QueueColliders(Collider2D* first) {
    for (Collider2D* c = first; c; c = c->nextHere_) c->Queue();
}

void Collider2D::Queue() {
    if (queuedAt_ >= 0) return;
    queuedAt_ = static_cast<int>(Queued().size());
    Queued().push_back(this);
}

void Collider2D::SyncQueued() {
    std::vector<Collider2D*>& queued = Queued();
    if (queued.empty()) return;
    // Syncing never queues, so the list is stable while walked.
    for (Collider2D* c : queued) {
        if (!c) continue;  // released while listed
        // Reset before the live check, so a collider that is off leaves the list too. With the old
        // index kept, Queue would take it as still listed and ignore later changes.
        c->queuedAt_ = -1;
        if (!c->live_) continue;
        ++g_synced;
        c->SyncTransform();
    }
    queued.clear();
}

// After OnDestroy, or when Awake never ran, there is no shape and ReleaseShape returns at once,
// without touching the transform.
Collider2D::~Collider2D() { ReleaseShape(); }

void Collider2D::ReleaseShape() {
    if (!shape_) return;
    shape_.reset();
    // Leaves a hole instead of erasing, which would shift the entries behind it and make their
    // queuedAt_ wrong.
    if (queuedAt_ >= 0) Queued()[static_cast<size_t>(queuedAt_)] = nullptr;
    queuedAt_ = -1;
    // `link` points at the pointer that leads to the current collider, either the transform's head
    // or a neighbour's nextHere_, so removing the first one needs no special case.
    for (Collider2D** link = &transform()->colliders_; *link; link = &(*link)->nextHere_)
        if (*link == this) {
            *link = nextHere_;
            break;
        }
    nextHere_ = nullptr;
}

// The unit box is a placeholder that the subclass's ApplyShape replaces. The shape must exist
// before ApplyShape and SyncTransform run, and it stays disabled until OnEnable.
void Collider2D::Awake() {
    InstallHook();
    shape_ = PhysicsWorld::Main().CreateBox({1, 1});
    nextHere_ = transform()->colliders_;
    transform()->colliders_ = this;
    shape_->owner = this;
    shape_->isTrigger = trigger_;
    shape_->SetEnabled(false);
    ApplyShape();
    SyncTransform();
}

// SyncQueued drops a collider that is off without syncing it, so changes told in the meantime are
// lost to the list.
void Collider2D::OnEnable() {
    if (shape_) shape_->SetEnabled(true);
    live_ = true;
    transform()->MarkMoved();  // it may have moved while off
}

// The shape and its last placement are kept, so a collider turned on again without having moved
// needs no new pose.
void Collider2D::OnDisable() {
    if (shape_) shape_->SetEnabled(false);
    live_ = false;
}

void Collider2D::OnDestroy() { ReleaseShape(); }

// The field holds the setting while there is no shape; Awake then passes it on.
void Collider2D::SetIsTrigger(bool trigger) {
    trigger_ = trigger;
    if (shape_) shape_->isTrigger = trigger;
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    if (shape_) ApplyShape();
}

void Collider2D::SyncTransform() {
    if (!shape_) return;
    // Set before the early return below: a change of layer alone leaves the matrix as it was.
    shape_->layer = gameObject()->layer();
    const Affine m = transform()->localToWorld();
    const float now[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    // Compares bits rather than values, so a NaN equals itself and does not force new work at each
    // sync, while 0 and -0 count as different.
    auto same = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (std::bit_cast<uint32_t>(now[i]) != std::bit_cast<uint32_t>(placement_[i])) return false;
        return true;
    };
    if (placed_ && same(0, 6)) return;
    if (!placed_ || !same(0, 4)) {
        // The world matrix gives position, rotation and scale.
        const float sx = std::hypot(m.a, m.b);
        // The determinant over sx keeps the sign, so a mirrored object gets a negative y scale.
        // For a=0, b=2, c=-3, d=0: sx is 2, the determinant 6, sy 3 and the turn 90 degrees. With
        // sx at zero the x axis has no direction, so the turn is taken as 0 and sy is the plain
        // length of the y axis.
        const float sy = sx > 0 ? (m.a * m.d - m.b * m.c) / sx : std::hypot(m.c, m.d);
        pose_.rotationDegrees = sx > 0 ? std::atan2(m.b, m.a) * 57.2957795f : 0;
        pose_.scale = {sx, sy};
    }
    pose_.position = {m.tx, m.ty};
    // Stored together with pose_: the next sync trusts the pose's turn and scale whenever the
    // first four numbers match.
    std::copy(now, now + 6, placement_);
    placed_ = true;
    shape_->SetPose(pose_);
}

// Without a shape, before Awake or after release, the answer is a default Bounds2D.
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

// `out` is cleared even when there is no shape, so the caller never sees results of an earlier
// query.
void Collider2D::OverlapAll(const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    out.clear();
    if (!shape_) return;
    PhysicsWorld::Main().OverlapColliderAll(*shape_, filter, FoundScratch());
    ToComponents(FoundScratch(), out);
}

// Tests this shape alone, with no layer mask or filter; a collider that is off contains no point.
bool Collider2D::OverlapPoint(Vector2 point) { return shape_ && shape_->enabled() && shape_->OverlapPoint(point); }

// Subclasses copy their own size, radius or points first, because ApplyShape here builds the shape
// from those and the offset together. If the target has no shape yet, its Awake applies the copied
// values.
void Collider2D::CopyBaseTo(Collider2D& to) const {
    to.offset_ = offset_;
    to.SetIsTrigger(isTrigger());
    if (to.shape_) to.ApplyShape();  // already awake: the copy's object is active
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    if (shape_) ApplyShape();
}
// Uses shape_ unchecked, as the other ApplyShape versions do, so callers make sure it exists.
void CircleCollider2D::ApplyShape() { shape_->SetCircle(radius_, offset_); }
Component* CircleCollider2D::CopyTo(GameObject* target) const {
    auto* c = target->AddComponent<CircleCollider2D>();
    c->radius_ = radius_;
    CopyBaseTo(*c);
    return c;
}

// Before Awake only the field changes; Awake builds the shape from it.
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
    // Copies the list, so later changes to one collider's points do not reach the other.
    c->points_ = points_;
    CopyBaseTo(*c);
    return c;
}

// --- Physics2D ----------------------------------------------------------------------------------

void Physics2D::SyncTransforms() {
    // No collider may have woken yet, so the hook is put in place here as well.
    InstallHook();
    World().SyncTransforms();
}

uint64_t Physics2D::CollidersSynced() { return g_synced; }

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
// Refills the caller's vector, whose capacity is reused, so repeated queries need not allocate for
// the components.
void Physics2D::OverlapCircleAll(Vector2 c, float r, uint32_t mask, std::vector<Collider2D*>& out) {
    ToComponents(World().OverlapCircleFound(c, r, mask), out);
}
// The size of `results` is the limit on what is found. Only the first entries, up to the returned
// count, are written; the rest keep their old values.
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
    // The shape is dereferenced below, so a collider that has not woken or was released overlaps
    // nothing.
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
    // Keeps the world's order of hits. A hit on a shape without a component stays in the list with
    // a null collider, and so tests false.
    for (auto& h : World().RaycastAll(o, d, dist, mask)) out.push_back(ToResult(h));
    return out;
}

}  // namespace engine
