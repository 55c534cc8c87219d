// 2D collision queries on Box2D. Colliders (circle, box, polygon) carry a pose (position,
// rotation, scale) that their owner updates; the world brings Box2D up to date before every
// query, so a collider moved or scaled just before a query is seen where it now is.
//
// Result order is part of the contract, because game rules cut at "the first N returned":
// overlap queries return colliders in creation order; ray casts sort by distance and then by
// creation order. A bounded result buffer keeps the first N of that order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/PhysicsLayers.h"

namespace engine {

class PhysicsWorld;

enum class ColliderShape { Circle, Box, Polygon };
// How the collider's body is meant to move; queries treat both alike.
enum class BodyType { Static, Kinematic };

struct Pose2D {
    Vector2 position;
    float rotationDegrees = 0;  // counter-clockwise
    Vector2 scale{1, 1};
    bool operator==(const Pose2D&) const = default;
};

class PhysicsCollider;

// Which colliders a query counts. The default filters nothing (all layers, triggers included).
struct ContactFilter2D {
    bool useLayerMask = false;
    uint32_t layerMask = LayerMask::kAllLayers;
    bool includeTriggers = true;

    static ContactFilter2D NoFilter() { return {}; }
    static ContactFilter2D Layers(uint32_t mask, bool includeTriggers = true) {
        return {true, mask, includeTriggers};
    }
    // Whether a query with this filter may find the collider (its layer and trigger flag).
    bool Accepts(const PhysicsCollider& c) const;
};

class PhysicsCollider {
public:
    ~PhysicsCollider();
    PhysicsCollider(const PhysicsCollider&) = delete;
    PhysicsCollider& operator=(const PhysicsCollider&) = delete;

    uint64_t Id() const { return id_; }  // creation order within its world
    ColliderShape Shape() const { return shape_; }
    PhysicsWorld& World() const { return *world_; }

    void SetPose(const Pose2D& pose);
    const Pose2D& Pose() const { return pose_; }
    // Shape in the owner's local space (before the pose's scale).
    void SetCircle(float radius, Vector2 offset = {});
    void SetBox(Vector2 size, Vector2 offset = {});
    void SetPolygon(std::vector<Vector2> points, Vector2 offset = {});
    float Radius() const { return radius_; }
    Vector2 Size() const { return size_; }
    Vector2 Offset() const { return offset_; }

    bool enabled() const { return enabled_; }
    // An off collider leaves the broad phase, so queries never read it (pooled shots lie off
    // where they last hit, among the units); it comes back at the next query after it is on.
    void SetEnabled(bool on);
    bool isTrigger = false;
    int layer = 0;
    BodyType bodyType = BodyType::Static;
    std::string tag = "Untagged";
    std::string name;
    // The component that owns this collider (it outlives the collider), for query results.
    void* owner = nullptr;

    // World-space axis-aligned bounds of the shape.
    Bounds2D Bounds();
    // Colliders (other than this one) overlapping this collider.
    int Overlap(const ContactFilter2D& filter, std::span<PhysicsCollider*> results);
    std::vector<PhysicsCollider*> OverlapAll(const ContactFilter2D& filter = {});
    bool OverlapPoint(Vector2 point);

private:
    friend class PhysicsWorld;
    PhysicsCollider(PhysicsWorld* world, uint64_t id, ColliderShape shape);
    PhysicsWorld* world_;
    uint64_t id_;
    ColliderShape shape_;
    Pose2D pose_;
    float radius_ = 0.5f;
    Vector2 size_{1, 1};
    Vector2 offset_;
    std::vector<Vector2> points_;
    bool enabled_ = true;
    bool poseDirty_ = true;
    bool shapeDirty_ = true;
    bool queued_ = false;
    int proxy_ = -1;
    float xfDegrees_ = 0;  // the turn Box2D's transform was last built from
    // Box2D's shapes and transform, kept inline: queries touch every candidate's.
    struct Native;
    Native& N() const;
    alignas(16) mutable unsigned char native_[256];
};

using ColliderPtr = std::unique_ptr<PhysicsCollider>;

struct RaycastHit2D {
    PhysicsCollider* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
    const std::string& Tag() const;
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world the scene's colliders live in.
    static PhysicsWorld& Main();

    // Colliders must be destroyed (reset) before their world.
    ColliderPtr CreateCircle(float radius, const Pose2D& pose = {}, Vector2 offset = {});
    ColliderPtr CreateBox(Vector2 size, const Pose2D& pose = {}, Vector2 offset = {});
    ColliderPtr CreatePolygon(std::vector<Vector2> points, const Pose2D& pose = {}, Vector2 offset = {});
    size_t ColliderCount() const { return count_; }

    // Called at the start of every query, before pending poses are applied: the component layer
    // pushes the poses of moved transforms here.
    void SetBeforeQuery(std::function<void()> hook) { beforeQuery_ = std::move(hook); }
    // Applies pending poses and shapes to Box2D (every query does this first).
    void SyncTransforms();

    PhysicsCollider* OverlapPoint(Vector2 point, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    std::vector<PhysicsCollider*> OverlapPointAll(Vector2 point, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::span<PhysicsCollider*> results);

    PhysicsCollider* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    std::vector<PhysicsCollider*> OverlapCircleAll(Vector2 center, float radius,
                                              uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter, std::span<PhysicsCollider*> results);
    // What OverlapCircleAll returns, held by the world until its next query.
    const std::vector<PhysicsCollider*>& OverlapCircleFound(Vector2 center, float radius, uint32_t layerMask);

    PhysicsCollider* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                           uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    std::vector<PhysicsCollider*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                           uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, const ContactFilter2D& filter,
                   std::span<PhysicsCollider*> results);

    int OverlapCollider(PhysicsCollider& collider, const ContactFilter2D& filter, std::span<PhysicsCollider*> results);
    std::vector<PhysicsCollider*> OverlapColliderAll(PhysicsCollider& collider, const ContactFilter2D& filter = {});
    // The same into `out` (cleared first), which keeps its room between queries.
    void OverlapColliderAll(PhysicsCollider& collider, const ContactFilter2D& filter,
                            std::vector<PhysicsCollider*>& out);

    // distance < 0 means unlimited. A ray starting inside a collider hits it at the origin with
    // distance 0 and the normal against the direction.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = -1,
                         uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = -1,
                                         uint32_t layerMask = LayerMask::kDefaultRaycastLayers);

private:
    friend class PhysicsCollider;
    struct Native;
    enum class ProbeKind { Point, Shape };
    void Queue(PhysicsCollider* c);
    void Remove(PhysicsCollider* c);
    void Unfile(PhysicsCollider* c);
    void Rebuild(PhysicsCollider* c);
    ColliderPtr Make(ColliderShape shape);
    // Every enabled collider passing the filter that overlaps the probe, in creation order.
    void Collect(const void* probeShape, const void* probeXf, const Vector2* point, float minX, float minY, float maxX,
                 float maxY, const ContactFilter2D& filter, const PhysicsCollider* exclude, std::vector<PhysicsCollider*>& out);
    int CopyOut(const std::vector<PhysicsCollider*>& found, std::span<PhysicsCollider*> results);
    void Cast(Vector2 origin, Vector2 direction, float distance, uint32_t mask, bool closest,
              std::vector<RaycastHit2D>& hits);
    std::unique_ptr<Native> native_;
    std::vector<PhysicsCollider*> pending_;
    std::vector<PhysicsCollider*> scratch_;
    std::vector<RaycastHit2D> castScratch_;
    std::function<void()> beforeQuery_;
    uint64_t nextId_ = 1;
    size_t count_ = 0;
};

}  // namespace engine
