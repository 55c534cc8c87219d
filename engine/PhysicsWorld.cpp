// The grid (PhysicsGrid) holds one proxy per collider; narrow phase uses Box2D's shapes (GJK
// overlap, shape ray casts). Queries gather candidates from the grid, test them exactly, and
// sort. There is no simulation: bodies are only ever placed, never stepped.
#include "engine/PhysicsWorld.h"

#include "engine/PhysicsGrid.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

constexpr float kDegToRad = 0.01745329251994f;
// The least half side or radius a collider's shape is given, so that a size or scale of zero still
// leaves Box2D a shape with an inside.
constexpr float kMinExtent = 1e-4f;

b2Vec2 B2(Vector2 v) { return {v.x, v.y}; }
Vector2 V2(b2Vec2 v) { return {v.x, v.y}; }

b2Transform ToXf(const Pose2D& p) {
    b2Transform xf;
    xf.Set(B2(p.position), p.rotationDegrees * kDegToRad);
    return xf;
}

// Builds a convex polygon shape; degenerate input becomes a tiny box at its centre.
void SetPolygon(b2PolygonShape& shape, std::vector<b2Vec2> pts) {
    // Box2D polygons have a fixed room for vertices; the points past it are dropped, and the area
    // and centre below count only those kept.
    if (pts.size() > static_cast<size_t>(b2_maxPolygonVertices)) pts.resize(b2_maxPolygonVertices);
    float area = 0;
    b2Vec2 centre(0, 0);
    for (size_t i = 0; i < pts.size(); ++i) {
        const b2Vec2& a = pts[i];
        const b2Vec2& b = pts[(i + 1) % pts.size()];
        // The shoelace sum, twice the signed area: the triangle (0,0), (1,0), (0,1) gives 1, and
        // points on one line give 0. Its sign only tells the winding, so the test below takes the
        // absolute value and either order of points will do.
        area += a.x * b.y - a.y * b.x;
        centre += a;
    }
    if (pts.size() >= 3 && std::fabs(area) > 1e-7f) {
        // Set takes the convex hull of the points, so a dent in the outline is filled in.
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        if (shape.m_count >= 3) return;
    }
    // The centre is a sum until here. With no points at all it stays at the origin, and the
    // division by zero is avoided.
    if (!pts.empty()) centre = (1.0f / pts.size()) * centre;
    shape.SetAsBox(kMinExtent, kMinExtent, centre, 0);
}

// Exact overlap of two shapes; circles against circles and polygons skip the general
// distance algorithm.
bool Overlaps(const b2Shape& a, const b2Transform& xfa, const b2Shape& b, const b2Transform& xfb) {
    bool circleA = a.GetType() == b2Shape::e_circle, circleB = b.GetType() == b2Shape::e_circle;
    if (circleA && circleB) {
        const auto& ca = static_cast<const b2CircleShape&>(a);
        const auto& cb = static_cast<const b2CircleShape&>(b);
        float r = ca.m_radius + cb.m_radius;
        // Squared distances spare a square root, and circles that just touch count as overlapping:
        // radii 1 and 2 meet at a distance of 3.
        return b2DistanceSquared(b2Mul(xfa, ca.m_p), b2Mul(xfb, cb.m_p)) <= r * r;
    }
    if (circleA != circleB) {
        // Box2D's routine wants the polygon first, so the two arguments and their transforms
        // change places when the circle is a. Only whether it found a contact point matters; the
        // manifold itself is thrown away.
        b2Manifold m;
        if (circleA)
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&b), xfb,
                                      static_cast<const b2CircleShape*>(&a), xfa);
        else
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xfa,
                                      static_cast<const b2CircleShape*>(&b), xfb);
        return m.pointCount > 0;
    }
    return b2TestOverlap(&a, 0, &b, 0, xfa, xfb);
}

}  // namespace

bool ContactFilter2D::Accepts(const PhysicsCollider& c) const {
    // The range check comes before the shift, since shifting by a negative count or by 32 and more
    // is undefined. Without useLayerMask the layer is not looked at, so a collider with a layer
    // outside 0 to 31 can still pass.
    if (useLayerMask && (c.layer < 0 || c.layer > 31 || !(layerMask & (1u << c.layer)))) return false;
    if (!includeTriggers && c.isTrigger) return false;
    return true;
}

// Holds both kinds of shape at once, so a collider can change its kind in place. Box and Polygon
// share the polygon member, and Shape must be asked with the collider's current shape_, as the
// other member may be stale or never set.
struct PhysicsCollider::Native {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Transform xf;
    const b2Shape& Shape(ColliderShape s) const {
        return s == ColliderShape::Circle ? static_cast<const b2Shape&>(circle) : polygon;
    }
};

namespace {

// The shape's world bounds as Box2D's ComputeAABB works them out, without its virtual call.
PhysicsGrid::Box BoxOf(const b2Transform& xf, const b2CircleShape* circle, const b2PolygonShape& poly) {
    if (circle) {
        const b2Vec2 p = b2Mul(xf, circle->m_p);
        const float r = circle->m_radius;
        return {p.x - r, p.y - r, p.x + r, p.y + r};
    }
    // Starts from the first vertex, so the polygon must have at least one. Rebuild sees to that by
    // setting the shape before it asks for the box.
    b2Vec2 lo = b2Mul(xf, poly.m_vertices[0]), hi = lo;
    for (int i = 1; i < poly.m_count; ++i) {
        const b2Vec2 v = b2Mul(xf, poly.m_vertices[i]);
        lo = b2Min(lo, v);
        hi = b2Max(hi, v);
    }
    const float r = poly.m_radius;
    return {lo.x - r, lo.y - r, hi.x + r, hi.y + r};
}

}  // namespace

struct PhysicsWorld::Native {
    PhysicsGrid grid;
};

// The Native lives in the raw bytes of native_, put there by placement new in the constructor.
// std::launder makes it lawful to reach the object through a pointer to those bytes.
PhysicsCollider::Native& PhysicsCollider::N() const { return *std::launder(reinterpret_cast<Native*>(native_)); }

// --- PhysicsCollider -------------------------------------------------------------------------------

PhysicsCollider::PhysicsCollider(PhysicsWorld* world, uint64_t id, ColliderShape shape)
    : world_(world), id_(id), shape_(shape) {
    // Stops the build if Box2D's shapes outgrow the room set aside in the class; native_ must then
    // be made larger.
    static_assert(sizeof(Native) <= sizeof(native_) && alignof(Native) <= 16);
    new (native_) Native();
}

// Leaves the world first, as the grid and the pending list both hold a bare pointer to this
// collider. The world must therefore outlive its colliders. The Native was made by placement new,
// so it has to be destroyed by hand.
PhysicsCollider::~PhysicsCollider() {
    world_->Remove(this);
    N().~Native();
}

void PhysicsCollider::SetPose(const Pose2D& pose) {
    if (pose == pose_) return;
    // Scale is worked into the shape's own points, while position and rotation only go into the
    // transform. So a move or a turn leaves the shape as it is, and only a new scale has it built
    // again.
    if (pose.scale != pose_.scale) shapeDirty_ = true;
    pose_ = pose;
    poseDirty_ = true;
    world_->Queue(this);
}

// Turning off takes the collider out of the grid at once; turning on waits for the next
// SyncTransforms, which files it under a new proxy. Setters called while it is off still queue it,
// so its shape and transform stay up to date.
void PhysicsCollider::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on)
        world_->Queue(this);
    else
        world_->Unfile(this);
}

// Only records the wish: the Box2D shape is built at the next sync, so several changes between two
// queries cost one rebuild. shape_ changes at once, though, so code that reads the Native must
// sync first.
void PhysicsCollider::SetCircle(float radius, Vector2 offset) {
    shape_ = ColliderShape::Circle;
    radius_ = radius;
    offset_ = offset;
    shapeDirty_ = true;
    world_->Queue(this);
}

void PhysicsCollider::SetBox(Vector2 size, Vector2 offset) {
    shape_ = ColliderShape::Box;
    size_ = size;
    offset_ = offset;
    shapeDirty_ = true;
    world_->Queue(this);
}

void PhysicsCollider::SetPolygon(std::vector<Vector2> points, Vector2 offset) {
    shape_ = ColliderShape::Polygon;
    points_ = std::move(points);
    offset_ = offset;
    shapeDirty_ = true;
    world_->Queue(this);
}

// Syncs first, so the answer includes changes made since the last query, and it works for a
// disabled collider too. A box of 2 by 1 turned by 90 degrees gives a size of about 1 by 2. Unlike
// the box filed in the grid, a polygon's bounds leave out Box2D's skin and the grid's margin.
Bounds2D PhysicsCollider::Bounds() {
    world_->SyncTransforms();
    const b2Transform& xf = N().xf;
    if (shape_ == ColliderShape::Circle) {
        b2Vec2 c = b2Mul(xf, N().circle.m_p);
        float r = N().circle.m_radius;
        return {V2(c), {2 * r, 2 * r}};
    }
    const b2PolygonShape& p = N().polygon;
    b2Vec2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    for (int i = 0; i < p.m_count; ++i) {
        b2Vec2 v = b2Mul(xf, p.m_vertices[i]);
        lo = b2Min(lo, v);
        hi = b2Max(hi, v);
    }
    return {V2(0.5f * (lo + hi)), V2(hi - lo)};
}

int PhysicsCollider::Overlap(const ContactFilter2D& filter, std::span<PhysicsCollider*> results) {
    return world_->OverlapCollider(*this, filter, results);
}

std::vector<PhysicsCollider*> PhysicsCollider::OverlapAll(const ContactFilter2D& filter) {
    return world_->OverlapColliderAll(*this, filter);
}

// Tests this one shape directly, without the grid or a filter, so it also answers for a disabled
// collider or a trigger.
bool PhysicsCollider::OverlapPoint(Vector2 point) {
    world_->SyncTransforms();
    return N().Shape(shape_).TestPoint(N().xf, B2(point));
}

const std::string& RaycastHit2D::Tag() const {
    // A static, because the function returns a reference and a hit without a collider has no
    // string of its own to refer to.
    static const std::string kNone;
    return collider ? collider->tag : kNone;
}

// --- PhysicsWorld -----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Main() {
    static PhysicsWorld world;
    return world;
}

ColliderPtr PhysicsWorld::Make(ColliderShape shape) {
    // Matched by the decrement in Remove. Ids rise with each collider made, so sorting by id gives
    // the order of creation.
    ++count_;
    return ColliderPtr(new PhysicsCollider(this, nextId_++, shape));
}

ColliderPtr PhysicsWorld::CreateCircle(float radius, const Pose2D& pose, Vector2 offset) {
    auto c = Make(ColliderShape::Circle);
    // The pose is written straight into the field because SetCircle marks the shape dirty and
    // queues the collider anyway. The collider reaches the grid at the next sync, built with this
    // pose and its scale. CreateBox and CreatePolygon work alike.
    c->pose_ = pose;
    c->SetCircle(radius, offset);
    return c;
}

ColliderPtr PhysicsWorld::CreateBox(Vector2 size, const Pose2D& pose, Vector2 offset) {
    auto c = Make(ColliderShape::Box);
    c->pose_ = pose;
    c->SetBox(size, offset);
    return c;
}

ColliderPtr PhysicsWorld::CreatePolygon(std::vector<Vector2> points, const Pose2D& pose, Vector2 offset) {
    auto c = Make(ColliderShape::Polygon);
    c->pose_ = pose;
    c->SetPolygon(std::move(points), offset);
    return c;
}

void PhysicsWorld::Queue(PhysicsCollider* c) {
    // The flag keeps a collider in pending_ at most once, however many setters run before the next
    // query.
    if (c->queued_) return;
    c->queued_ = true;
    pending_.push_back(c);
}

void PhysicsWorld::Unfile(PhysicsCollider* c) {
    if (c->proxy_ >= 0) native_->grid.Destroy(c->proxy_);
    // Less than 0 means not in the grid. The grid hands a freed number to the next collider, so
    // keeping the old one here would move or destroy another's entry.
    c->proxy_ = -1;
}

void PhysicsWorld::Remove(PhysicsCollider* c) {
    Unfile(c);
    // Without this the next sync would rebuild a collider that is gone. The flag spares the search
    // through the list when it is not queued.
    if (c->queued_) std::erase(pending_, c);
    --count_;
}

// Brings the Box2D shape, the transform and the grid entry in line with the recorded fields, in
// that order, since the box is worked out from the other two.
void PhysicsWorld::Rebuild(PhysicsCollider* c) {
    PhysicsCollider::Native& n = c->N();
    const Pose2D& p = c->pose_;
    Vector2 s = p.scale;
    if (c->shapeDirty_) {
        // The offset is scaled here but not turned; the transform turns it together with the
        // shape.
        Vector2 off{c->offset_.x * s.x, c->offset_.y * s.y};
        switch (c->shape_) {
            case ColliderShape::Circle:
                n.circle.m_p = B2(off);
                // A circle stays a circle under uneven scale and takes the larger factor: radius
                // 0.5 at scale (2, -3) becomes 1.5.
                n.circle.m_radius = std::max(kMinExtent, c->radius_ * std::max(std::fabs(s.x), std::fabs(s.y)));
                break;
            case ColliderShape::Box: {
                // The absolute value lets a negative scale mirror the box's offset without giving
                // it a negative side: size 2 at scale -1.5 has a half side of 1.5.
                float hx = std::max(kMinExtent, std::fabs(c->size_.x * s.x) * 0.5f);
                float hy = std::max(kMinExtent, std::fabs(c->size_.y * s.y) * 0.5f);
                n.polygon.SetAsBox(hx, hy, B2(off), 0);
                break;
            }
            case ColliderShape::Polygon: {
                std::vector<b2Vec2> pts;
                for (Vector2 v : c->points_) pts.push_back({v.x * s.x + off.x, v.y * s.y + off.y});
                SetPolygon(n.polygon, std::move(pts));
                break;
            }
        }
    }
    // A turn the same as at the last rebuild keeps its sine and cosine (the same bits ToXf gives).
    if (c->proxy_ < 0 || p.rotationDegrees != c->xfDegrees_) {
        n.xf = ToXf(p);
        c->xfDegrees_ = p.rotationDegrees;
    } else {
        n.xf.p = B2(p.position);
    }
    c->poseDirty_ = c->shapeDirty_ = false;
    // The flags are already cleared and the shape is current, so a disabled collider only lacks
    // its place in the grid.
    if (!c->enabled_) return;  // filed when it is on again
    const PhysicsGrid::Box cells = BoxOf(n.xf, c->shape_ == ColliderShape::Circle ? &n.circle : nullptr, n.polygon);
    if (c->proxy_ < 0) {
        c->proxy_ = native_->grid.Create(cells, c);
    } else {
        native_->grid.Move(c->proxy_, cells);
    }
}

void PhysicsWorld::SyncTransforms() {
    // Runs before the check for an empty list, so that poses the hook sets are queued in time for
    // this very sync. A hook that makes a query itself would come back here.
    if (beforeQuery_) beforeQuery_();
    if (pending_.empty()) return;
    // Rebuilding never queues, so the list is stable while walked.
    for (PhysicsCollider* c : pending_) {
        // Cleared with the rebuild, so that a later setter can queue the collider again; the list
        // itself is emptied after the loop.
        c->queued_ = false;
        Rebuild(c);
    }
    pending_.clear();
}

// The shared path of the overlap queries. The caller syncs first and gives either a point or a
// shape with its transform, a b2Shape and a b2Transform behind the void pointers. The bounds must
// enclose the probe, because a collider whose stored box misses them is never tested exactly.
void PhysicsWorld::Collect(const void* probeShape, const void* probeXf, const Vector2* point, float minX, float minY,
                           float maxX, float maxY, const ContactFilter2D& filter, const PhysicsCollider* exclude,
                           std::vector<PhysicsCollider*>& out) {
    out.clear();
    struct Query {
        PhysicsGrid* grid;
        const b2Shape* shape;
        const b2Transform* xf;
        const Vector2* point;
        const ContactFilter2D* filter;
        const PhysicsCollider* exclude;
        std::vector<PhysicsCollider*>* out;
        void operator()(int proxy) {
            auto* c = static_cast<PhysicsCollider*>(grid->User(proxy));
            // The cheap tests come first, so the exact one is spent only on colliders that could
            // be in the result.
            if (c == exclude || !c->enabled_ || !filter->Accepts(*c)) return;
            const b2Shape& mine = c->N().Shape(c->shape_);
            bool hit = point ? mine.TestPoint(c->N().xf, B2(*point)) : Overlaps(*shape, *xf, mine, c->N().xf);
            if (hit) out->push_back(c);
        }
    } q{&native_->grid,
        static_cast<const b2Shape*>(probeShape),
        static_cast<const b2Transform*>(probeXf),
        point,
        &filter,
        exclude,
        &out};
    native_->grid.Query({minX, minY, maxX, maxY}, q);
    // The grid's order depends on how the lists were filled and changed, so the hits are sorted by
    // id to make results repeatable.
    if (out.size() > 1)
        std::sort(out.begin(), out.end(),
                  [](const PhysicsCollider* a, const PhysicsCollider* b) { return a->id_ < b->id_; });
}

// Returns how many were copied, not how many were found: 5 hits into room for 2 give 2, the two
// oldest colliders. An empty span copies nothing and leaves the full list in found.
int PhysicsWorld::CopyOut(const std::vector<PhysicsCollider*>& found, std::span<PhysicsCollider*> results) {
    size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

int PhysicsWorld::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::span<PhysicsCollider*> results) {
    SyncTransforms();
    Collect(nullptr, nullptr, &point, point.x, point.y, point.x, point.y, filter, nullptr, scratch_);
    return CopyOut(scratch_, results);
}

PhysicsCollider* PhysicsWorld::OverlapPoint(Vector2 point, uint32_t mask) {
    PhysicsCollider* r[1];
    // Room for one result, so of several hits the collider with the lowest id is returned. The
    // single-result circle and box queries do the same.
    return OverlapPoint(point, ContactFilter2D::Layers(mask), r) ? r[0] : nullptr;
}

std::vector<PhysicsCollider*> PhysicsWorld::OverlapPointAll(Vector2 point, uint32_t mask) {
    SyncTransforms();
    // Fills a vector of its own, which is then returned without a copy, and leaves scratch_ alone.
    std::vector<PhysicsCollider*> out;
    Collect(nullptr, nullptr, &point, point.x, point.y, point.x, point.y, ContactFilter2D::Layers(mask), nullptr, out);
    return out;
}

int PhysicsWorld::OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                                std::span<PhysicsCollider*> results) {
    SyncTransforms();
    b2CircleShape shape;
    // The shape sits at its own origin and the transform carries it to center. A circle needs no
    // angle.
    shape.m_radius = std::max(0.f, radius);
    b2Transform xf;
    xf.Set(B2(center), 0);
    Collect(&shape, &xf, nullptr, center.x - radius, center.y - radius, center.x + radius, center.y + radius, filter,
            nullptr, scratch_);
    return CopyOut(scratch_, results);
}

PhysicsCollider* PhysicsWorld::OverlapCircle(Vector2 center, float radius, uint32_t mask) {
    PhysicsCollider* r[1];
    return OverlapCircle(center, radius, ContactFilter2D::Layers(mask), r) ? r[0] : nullptr;
}

std::vector<PhysicsCollider*> PhysicsWorld::OverlapCircleAll(Vector2 center, float radius, uint32_t mask) {
    return OverlapCircleFound(center, radius, mask);
}

// Returns scratch_ itself, which spares a copy. The list is good only until the next query that
// uses scratch_, such as OverlapPoint, OverlapBox or OverlapCollider; a caller who keeps it longer
// should take OverlapCircleAll, which returns a copy.
const std::vector<PhysicsCollider*>& PhysicsWorld::OverlapCircleFound(Vector2 center, float radius, uint32_t mask) {
    OverlapCircle(center, radius, ContactFilter2D::Layers(mask), {});
    return scratch_;
}

int PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angle, const ContactFilter2D& filter,
                             std::span<PhysicsCollider*> results) {
    SyncTransforms();
    b2PolygonShape shape;
    shape.SetAsBox(std::max(kMinExtent, std::fabs(size.x) * 0.5f), std::max(kMinExtent, std::fabs(size.y) * 0.5f));
    b2Transform xf = ToXf({center, angle, {1, 1}});
    b2AABB box;
    // The grid needs upright bounds, and a turned box reaches further than its size: 2 by 2 at 45
    // degrees spans about 2.83 each way.
    shape.ComputeAABB(&box, xf, 0);
    Collect(&shape, &xf, nullptr, box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y, filter,
            nullptr, scratch_);
    return CopyOut(scratch_, results);
}

PhysicsCollider* PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t mask) {
    PhysicsCollider* r[1];
    return OverlapBox(center, size, angle, ContactFilter2D::Layers(mask), r) ? r[0] : nullptr;
}

std::vector<PhysicsCollider*> PhysicsWorld::OverlapBoxAll(Vector2 center, Vector2 size, float angle, uint32_t mask) {
    // The empty span makes CopyOut copy nothing; the complete result is then taken from scratch_.
    OverlapBox(center, size, angle, ContactFilter2D::Layers(mask), {});
    return scratch_;
}

int PhysicsWorld::OverlapCollider(PhysicsCollider& c, const ContactFilter2D& filter, std::span<PhysicsCollider*> results) {
    OverlapColliderAll(c, filter, scratch_);
    return CopyOut(scratch_, results);
}

std::vector<PhysicsCollider*> PhysicsWorld::OverlapColliderAll(PhysicsCollider& c, const ContactFilter2D& filter) {
    std::vector<PhysicsCollider*> out;
    OverlapColliderAll(c, filter, out);
    return out;
}

void PhysicsWorld::OverlapColliderAll(PhysicsCollider& c, const ContactFilter2D& filter,
                                      std::vector<PhysicsCollider*>& out) {
    SyncTransforms();
    out.clear();
    // Checked after the sync, which is what files a newly made or enabled collider. A disabled one
    // has no box in the grid and overlaps nothing.
    if (!c.enabled_ || c.proxy_ < 0) return;
    const PhysicsGrid::Box& box = native_->grid.BoxOf(c.proxy_);
    // Probes with the box the grid already stores, margin included, so no bounds are worked out
    // again. The collider would meet itself there, so it is passed as the one to exclude.
    Collect(&c.N().Shape(c.shape_), &c.N().xf, nullptr, box.minX, box.minY, box.maxX, box.maxY, filter, &c, out);
}

// Shared by Raycast and RaycastAll. The grid's Ray offers colliders whose box the segment meets,
// the local Cast tests each exactly, and the fraction it returns tells the grid how much of the
// ray is still of interest.
void PhysicsWorld::Cast(Vector2 origin, Vector2 direction, float distance, uint32_t mask, bool closest,
                        std::vector<RaycastHit2D>& hits) {
    SyncTransforms();
    hits.clear();
    if (!closest) hits.reserve(16);
    Vector2 dir = Normalized(direction);
    // A direction that normalises to zero points nowhere, so there are no hits.
    if (dir == Vector2{}) return;
    // A negative, infinite or NaN distance stands for no limit; a long finite ray is used, because
    // the end point below must be finite.
    if (distance < 0 || !std::isfinite(distance)) distance = 1e6f;
    struct Cast {
        PhysicsGrid* grid;
        uint32_t mask;
        float distance;
        Vector2 dir;
        bool closest;
        std::vector<RaycastHit2D>* hits;
        // The closest cast clips the ray at each hit; equal distances stay candidates.
        float Keep(const RaycastHit2D& h, float maxFraction) {
            if (!closest) {
                hits->push_back(h);
                return maxFraction;
            }
            if (hits->empty()) hits->push_back(h);
            else if (h.fraction < (*hits)[0].fraction ||
                     (h.fraction == (*hits)[0].fraction && h.collider->Id() < (*hits)[0].collider->Id()))
                (*hits)[0] = h;
            // Ray stops for good at a fraction of 0, and a collider with a lower id may still hold
            // the origin as well. The tiny floor keeps the walk going long enough to compare them.
            return std::max((*hits)[0].fraction, 1e-7f);
        }
        float operator()(const b2RayCastInput& input, int proxy) {
            auto* c = static_cast<PhysicsCollider*>(grid->User(proxy));
            // Returning the fraction unchanged skips this collider without shortening the ray.
            if (!c->enabled_ || c->layer < 0 || c->layer > 31 || !(mask & (1u << c->layer))) return input.maxFraction;
            const b2Shape& shape = c->N().Shape(c->shape_);
            // Only a collider whose box holds the origin can hold it.
            const PhysicsGrid::Box& box = grid->BoxOf(proxy);
            bool maybeInside =
                input.p1.x >= box.minX && input.p1.x <= box.maxX && input.p1.y >= box.minY && input.p1.y <= box.maxY;
            // Box2D's ray casts report no hit on a shape the ray starts in. Such a collider is
            // given as a hit at distance 0, with a normal that points back along the ray.
            if (maybeInside && shape.TestPoint(c->N().xf, input.p1)) {
                return Keep({c, V2(input.p1), -dir, 0, 0}, input.maxFraction);
            }
            b2RayCastOutput out;
            if (shape.RayCast(&out, input, c->N().xf, 0)) {
                b2Vec2 p = input.p1 + out.fraction * (input.p2 - input.p1);
                // The fraction is a part of the whole ray, not of the clipped one: 0.25 on a ray
                // of length 8 is a distance of 2.
                return Keep({c, V2(p), V2(out.normal), out.fraction * distance, out.fraction}, input.maxFraction);
            }
            return input.maxFraction;  // keep going: every hit is wanted
        }
    } cast{&native_->grid, mask, distance, dir, closest, &hits};
    b2RayCastInput input;
    input.p1 = B2(origin);
    input.p2 = B2(origin + dir * distance);
    native_->grid.Ray(input.p1.x, input.p1.y, input.p2.x, input.p2.y, [&](int proxy, float maxFraction) {
        // Ray holds the current limit, so it is copied into Box2D's input before each test; in a
        // closest cast, shapes beyond the best hit so far then fail the exact test.
        input.maxFraction = maxFraction;
        return cast(input, proxy);
    });
    // Nearest first, and the lower id first at equal fractions, so the order does not depend on
    // the walk through the grid. A closest cast has one hit at most.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->Id() < b.collider->Id();
    });
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    Cast(origin, direction, distance, mask, false, hits);
    return hits;
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    // Reuses castScratch_, so repeated casts need no new allocation once it has room for a hit.
    // The result is returned by value and stays good after the next cast.
    Cast(origin, direction, distance, mask, true, castScratch_);
    return castScratch_.empty() ? RaycastHit2D{} : castScratch_.front();
}

}  // namespace engine
