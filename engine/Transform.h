// Position, z rotation and scale of a game object, relative to its parent. Positions are 3D
// with z as depth (the drawing order), rotation is about z only (degrees), scale is 3D.
// World values are worked out from the parent chain when first read and kept until this
// transform or one above it changes (a transform whose world is not known has none known below;
// one that knows no child worked its world out since its own was last forgotten skips its children
// when it forgets).
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class Transform;
class Collider2D;
// Brings the colliders listed from `first` up to date before the next query (Physics2D.cpp).
void QueueColliders(Collider2D* first);

// Told when the world placement of a transform it watches is forgotten (the transform, its parent
// or one above changed) and when the transform goes. A transform tells only while its world is
// known, so a watcher reads a placement through Position, which keeps it known.
// One watcher per transform; tags are small indexes of the watcher's own.
class TransformWatcher {
public:
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;

    // Watches `t` under `tag` (a tag names one transform at a time); false when another watcher
    // has it.
    bool Watch(Transform* t, int tag);
    void Unwatch(int tag);
    bool Watching(int tag) const { return Watched(tag) != nullptr; }
    Transform* Watched(int tag) const {
        return tag >= 0 && static_cast<std::size_t>(tag) < watched_.size() ? watched_[static_cast<std::size_t>(tag)]
                                                                           : nullptr;
    }
    // The world position of the transform under `tag` (what Transform::position returns), kept
    // known so that its next change is told.
    Vector3 Position(int tag) const;

protected:
    TransformWatcher() = default;
    virtual ~TransformWatcher();
    // The placement under `tag` may have changed, or its transform went (Watching is false then).
    virtual void Unplaced(int tag) = 0;

private:
    friend class Transform;
    std::vector<Transform*> watched_;
};

// The placement of a transform in world space: x' = a x + c y + tx, y' = b x + d y + ty,
// z' = zs z + tz.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, zs = 1, tz = 0;

    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zs * p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, zs * v.z}; }
    Affine operator*(const Affine& o) const;  // this after o
    Affine Inverse() const;
};

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    // Setting the value it has changes nothing: the layout writes every element's position each
    // pass, and its children's kept world placements stay known.
    void SetLocalPosition(Vector3 p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        MarkMoved();
        ForgetWorld();
    }
    // Degrees about z.
    float localEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        MarkMoved();
        ForgetWorld();
    }

    Vector3 position() const { return parent_ ? parent_->localToWorld().Apply(localPosition_) : localPosition_; }
    void SetPosition(Vector3 world);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    // World scale, ignoring the skew a rotated parent with uneven scale would add.
    Vector3 lossyScale() const;

    Affine localToWorld() const { return worldKnown_ ? world_ : WorkOutWorld(); }
    // Kept with the world placement: a parent that stays put is inverted once for all the
    // world positions set on its children.
    Affine worldToLocal() const;
    Affine LocalMatrix() const;
    // Local point of this transform → world, and back.
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocal().Apply(world); }
    Vector3 TransformVector(Vector3 local) const { return localToWorld().ApplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return worldToLocal().ApplyVector(world); }

    // Hierarchy through the transform, mirroring GameObject.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // Child by name or slash path, as GameObject::FindChild.
    Transform* Find(std::string_view path) const;
    void SetAsLastSibling();
    void SetAsFirstSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;

    // Its placement, parent or layer changed: the layout hears of it, and the colliders on this
    // object are brought up to date before the next query (those below hear of a placement
    // change through ForgetWorld).
    void MarkMoved() {
        if (laidOut_) TellLayout();
        if (colliders_) QueueColliders(colliders_);
    }
    // The kept world placement of this transform and of every one below it is worked out again
    // at its next reading (its placement or its parent changed).
    void ForgetWorld() {
        if (worldKnown_) ForgetWorldBelow();
    }

    // World placements worked out so far in this process (kept ones read again not counted).
    static uint64_t WorldComputations();

    // The object has a RectTransform: its placement, parent, sibling order, activation and
    // components are read by the UI layout, which is told of their changes.
    bool laidOut() const { return laidOut_; }

private:
    friend class TransformWatcher;
    friend class UILayout;
    friend class Collider2D;
    friend class GameObject;  // keeps parent_ as it sets its own
    void TellLayout() const;
    void ForgetWorldBelow();
    Affine WorkOutWorld() const;
    static bool SameBits(Vector3 a, Vector3 b) {
        return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
               std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
               std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
    }

    // The parent object's transform: the world placement is read through it without a visit to
    // this object (a miss a unit a pass with a full field of units).
    Transform* parent_ = nullptr;
    TransformWatcher* watcher_ = nullptr;
    int watchTag_ = -1;
    // The colliders on this object, linked through Collider2D::nextHere_; each is told when
    // the world placement here is forgotten (a placement known here is one the collider read).
    Collider2D* colliders_ = nullptr;
    bool laidOut_ = false;
    mutable Affine world_;  // localToWorld(), while worldKnown_
    mutable bool worldKnown_ = false;
    mutable bool inverseKnown_ = false;  // inverse_ is world_.Inverse(); only while worldKnown_
    // A child worked out its world since this one's was last forgotten: only then does forgetting
    // walk the children (a moved unit's body, bar and areas are rarely placed in the world).
    mutable bool childWorldKnown_ = false;
    Vector3 localPosition_{};
    float localEulerZ_ = 0;
    float cos_ = 1, sin_ = 0;  // of localEulerZ_, kept with it: world placement is read often
    Vector3 localScale_{1, 1, 1};
    mutable Affine inverse_;
};

}  // namespace engine
