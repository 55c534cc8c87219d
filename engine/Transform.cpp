#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UILayout.h"

namespace engine {

namespace {
uint64_t g_worldComputations = 0;

// The identity as LocalMatrix builds it (no turn: sin +0, so c = -sin * scale is -0).
// Multiplying by it (I * m) turns some signed zeros of m, so it is not always a no-op, but
// I * I is I to the bit, and I * (I * m) is I * m to the bit when m is finite and neither of
// its columns is all zeros (a zero column's signs keep turning): a second identity in a row
// changes nothing and is skipped.
bool IsIdentity(const Affine& m) {
    return std::bit_cast<uint32_t>(m.a) == 0x3f800000u && std::bit_cast<uint32_t>(m.b) == 0 &&
           std::bit_cast<uint32_t>(m.c) == 0x80000000u && std::bit_cast<uint32_t>(m.d) == 0x3f800000u &&
           std::bit_cast<uint32_t>(m.tx) == 0 && std::bit_cast<uint32_t>(m.ty) == 0 &&
           std::bit_cast<uint32_t>(m.zs) == 0x3f800000u && std::bit_cast<uint32_t>(m.tz) == 0;
}

bool Collapses(const Affine& m) {
    const bool finite = std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
                        std::isfinite(m.tx) && std::isfinite(m.ty) && std::isfinite(m.zs) && std::isfinite(m.tz);
    return finite && (m.a != 0 || m.b != 0) && (m.c != 0 || m.d != 0);
}
}  // namespace

uint64_t Transform::WorldComputations() { return g_worldComputations; }

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.zs = zs * o.zs;
    r.tz = zs * o.tz + tz;
    return r;
}

Affine Affine::Inverse() const {
    Affine r;
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        // A flattened transform has no inverse; map everything onto its origin.
        r.a = r.b = r.c = r.d = 0;
        r.tx = r.ty = 0;
    } else {
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
    }
    r.zs = zs != 0 ? 1 / zs : 0;
    r.tz = -tz * r.zs;
    return r;
}

Transform::~Transform() {
    if (watcher_) {
        watcher_->watched_[static_cast<size_t>(watchTag_)] = nullptr;
        watcher_->Unplaced(watchTag_);
    }
}

TransformWatcher::~TransformWatcher() {
    for (Transform* t : watched_)
        if (t) t->watcher_ = nullptr;
}

bool TransformWatcher::Watch(Transform* t, int tag) {
    if (!t || tag < 0) return false;
    if (t->watcher_ == this && t->watchTag_ == tag) return true;
    if (t->watcher_) return false;
    Unwatch(tag);
    if (watched_.size() <= static_cast<size_t>(tag)) watched_.resize(static_cast<size_t>(tag) + 1, nullptr);
    watched_[static_cast<size_t>(tag)] = t;
    t->watcher_ = this;
    t->watchTag_ = tag;
    return true;
}

void TransformWatcher::Unwatch(int tag) {
    if (!Watching(tag)) return;
    Transform*& t = watched_[static_cast<size_t>(tag)];
    t->watcher_ = nullptr;
    t->watchTag_ = -1;
    t = nullptr;
}

Vector3 TransformWatcher::Position(int tag) const {
    const Transform* t = watched_[static_cast<size_t>(tag)];
    t->localToWorld();
    return t->position();
}

void Transform::TellLayout() const { UILayout::ElementMoved(gameObject()); }

void Transform::ForgetWorldBelow() {
    worldKnown_ = false;
    inverseKnown_ = false;
    if (watcher_) watcher_->Unplaced(watchTag_);
    if (colliders_) QueueColliders(colliders_);
    if (!childWorldKnown_) return;
    childWorldKnown_ = false;
    const std::vector<GameObject*>& children = gameObject()->children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->transform()->ForgetWorld();
}

void Transform::SetLocalEulerZ(float degrees) {
    if (degrees == localEulerZ_) return;
    MarkMoved();
    ForgetWorld();
    localEulerZ_ = degrees;
    const float rad = degrees * Mathf::Deg2Rad;
    cos_ = std::cos(rad);
    sin_ = std::sin(rad);
}

Affine Transform::LocalMatrix() const {
    const float cs = cos_, sn = sin_;
    Affine m;
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.zs = localScale_.z;
    m.tz = localPosition_.z;
    return m;
}

Affine Transform::WorkOutWorld() const {
    // Those above are known first, so that a change above always reaches this one.
    if (parent_) {
        parent_->localToWorld();
        parent_->childWorldKnown_ = true;
    }
    ++g_worldComputations;
    worldKnown_ = true;
    Affine m = LocalMatrix();
    // Under a parent that is also the identity, the product from here up is the parent's own.
    if (parent_ && IsIdentity(m) && IsIdentity(parent_->LocalMatrix())) return world_ = parent_->world_;
    // Multiplied from this one up, as always: the kept value is the one worked out each time, but
    // an identity just after another adds nothing (see IsIdentity).
    bool identityLast = IsIdentity(m);
    for (const Transform* p = parent_; p; p = p->parent_) {
        const Affine l = p->LocalMatrix();
        if (!IsIdentity(l)) {
            identityLast = false;
        } else if (identityLast && Collapses(m)) {
            continue;
        } else {
            identityLast = true;
        }
        m = l * m;
    }
    world_ = m;
    return m;
}

Affine Transform::worldToLocal() const {
    if (worldKnown_ && inverseKnown_) return inverse_;
    inverse_ = localToWorld().Inverse();
    inverseKnown_ = true;
    return inverse_;
}

void Transform::SetPosition(Vector3 world) {
    // As SetLocalPosition: a position worked out to the local one it has now changes nothing.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float Transform::eulerZ() const {
    float z = localEulerZ_;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localEulerZ_;
    return z;
}

void Transform::SetEulerZ(float degrees) { SetLocalEulerZ(parent_ ? degrees - parent_->eulerZ() : degrees); }

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* c = gameObject()->GetChild(index);
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* c = gameObject()->FindChild(path);
    return c ? c->transform() : nullptr;
}

void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }

}  // namespace engine
