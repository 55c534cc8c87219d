// 2D colliders as components, and the query facade over the scene's physics world. A collider
// follows its transform (position, z rotation and scale), its object's layer and its own and
// its object's active flags; every query first brings the colliders whose transforms (or their
// parents) changed up to date, so objects moved or scaled just before a query are found where
// they now are. Results come in the order
// the physics world documents (creation order; ray casts by distance, then creation order).
#pragma once

#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectCopy.h"
#include "engine/PhysicsWorld.h"
#include "engine/Vector.h"

namespace engine {

class Collider2D : public Component, public CopyableComponent {
public:
    ~Collider2D() override;
    bool isTrigger() const { return shape_ ? shape_->isTrigger : trigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    Bounds2D bounds();
    // Colliders overlapping this one (itself left out), at most results.size().
    int OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results);
    std::vector<Collider2D*> OverlapAll(const ContactFilter2D& filter = {});
    // The same into `out` (cleared first): a caller that keeps the vector queries without allocating.
    void OverlapAll(const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    bool OverlapPoint(Vector2 point);

    PhysicsCollider* shape() const { return shape_.get(); }
    // Brings the physics shape to the transform now (queries do this for the moved ones that
    // are on; one that is off is brought when it turns on).
    void SyncTransform();
    bool live() const { return live_; }
    // Brings every collider its transform told of a change, and that is on, to its transform
    // (the world's before-query hook).
    static void SyncQueued();
    static Collider2D* FromShape(const PhysicsCollider* shape) {
        return shape ? static_cast<Collider2D*>(shape->owner) : nullptr;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void ApplyShape() = 0;
    void CopyBaseTo(Collider2D& to) const;
    ColliderPtr shape_;
    Vector2 offset_;
    bool trigger_ = false;

private:
    friend void QueueColliders(Collider2D* first);
    friend class Physics2D;
    // Listed to be brought up to date before the next query (its transform told it of a change).
    void Queue();
    void ReleaseShape();
    Collider2D* nextHere_ = nullptr;  // the next collider on the same object
    int queuedAt_ = -1;               // place in the queued list, when listed
    bool live_ = false;               // enabled and active
    bool placed_ = false;             // placement_ and pose_ hold the last sync's
    // The world placement the pose was last worked out from, and that pose: the same turn and
    // scale give the same pose values, so a move alone needs no trigonometry.
    float placement_[6] = {};
    Pose2D pose_;
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    Component* CopyTo(GameObject* target) const override;

protected:
    void ApplyShape() override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    Component* CopyTo(GameObject* target) const override;

protected:
    void ApplyShape() override;

private:
    Vector2 size_{1, 1};
};

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    Component* CopyTo(GameObject* target) const override;

protected:
    void ApplyShape() override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

struct RaycastHit2DResult {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
    Transform* transform() const { return collider ? collider->transform() : nullptr; }
};

// The scene's queries, answered in collider components.
class Physics2D {
public:
    static PhysicsWorld& World() { return PhysicsWorld::Main(); }
    // Moved collider components are brought to their transforms before each query (always on).
    static void SyncTransforms();
    // Collider components brought to their transforms before queries so far in this process.
    static uint64_t CollidersSynced();

    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // The same into `out` (cleared first), which keeps its room between queries.
    static void OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask, std::vector<Collider2D*>& out);
    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static int OverlapCollider(Collider2D& collider, const ContactFilter2D& filter, std::span<Collider2D*> results);
    static RaycastHit2DResult Raycast(Vector2 origin, Vector2 direction, float distance = -1,
                                      uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<RaycastHit2DResult> RaycastAll(Vector2 origin, Vector2 direction, float distance = -1,
                                                      uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace engine
