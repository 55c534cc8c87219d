#include "battle/skills/MagicLaserBullet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "battle/units/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "core/UtilsGeometry.h"
#include "engine/AssetCatalogue.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {

using engine::Vector3;

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// The beam lies in the battle plane. Units stand at their own depth, which would count in the
// lengths along the path and tilt it toward the end point, which is at depth 0.
Vector3 Flat(Vector3 p) { return {p.x, p.y, 0}; }

Vector3 Unit3(Vector3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len > 1e-5f ? v * (1 / len) : Vector3{};
}

}  // namespace

void MagicLaserBullet::ReadTemplate(const nlohmann::json& row) {
    engine::GameObject* go = gameObject();
    auto* drawn = go->AddComponent<engine::LineRenderer>();
    drawn->sortingOrder = row.value("sortingOrder", 20);
    drawn->startColor = drawn->endColor = engine::Color::FromFloats(0.75f, 0.45f, 1);  // the staff's violet
    drawn->endWidth = row.value("endWidth", LINE_WIDTH);
    line = engine::Handle<engine::LineRenderer>(drawn);
    engine::GameObject* probe = engine::GameObject::Create("hit", go);
    auto* shape = probe->AddComponent<engine::CircleCollider2D>();
    shape->SetRadius(row.value("probeRadius", 1.0f));
    shape->SetIsTrigger(true);
    probe->SetActive(false);
    hitCollider = engine::Handle<engine::Collider2D>(shape);
    for (auto [name, slot] : {std::pair{"start", &transStart}, std::pair{"end", &transEnd}}) {
        engine::GameObject* effect = engine::GameObject::Create(name, go);
        if (row.contains(name))
            engine::BuildVisual(effect, {{"sprite", row[name]}, {"sortingOrder", drawn->sortingOrder + 1}});
        *slot = engine::Handle<engine::Transform>(effect->transform());
    }
}

void MagicLaserBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    ZombieController* units = ZombieController::Current();
    ZombieObject* king = units ? units->FindMinion(data.originId) : nullptr;
    ZombieObject* first = units ? units->FindMinion(data.targetId) : nullptr;
    if (!king || !first || !s || !s->data) {
        Remove();
        return;
    }
    path = PlanPath(*king, *first);
    points = GenLineBezier(path);
    if (engine::LineRenderer* l = line.Get()) l->SetPositions(points);
    for (const auto& [slot, at] : {std::pair{transStart, points.front()}, std::pair{transEnd, points.back()}})
        if (engine::Transform* t = slot.Get()) {
            t->SetPosition(at);
            t->SetLocalScale({1, 1, 1});
        }
    HitEnemy(points);
    time = 0;
    if (engine::LineRenderer* l = line.Get()) l->startWidth = LINE_WIDTH;
}

std::vector<Vector3> MagicLaserBullet::PlanPath(ZombieObject& king, ZombieObject& first) const {
    const SkillData& row = *skill.Get()->data;
    ZombieController* units = ZombieController::Current();
    std::vector<int32_t> excluded{bulletData.targetId};
    excluded.insert(excluded.end(), StaffHits::HitList.begin(), StaffHits::HitList.end());
    std::vector<Vector3> targets{Flat(first.GetCenterPos())};
    if (!std::isinf(row.Param1) && units) {
        const int32_t more = static_cast<int32_t>(row.Param1);
        for (int32_t i = 0; i < more; ++i) {
            const Vector3 from = targets.back();
            ZombieObject* u = units->GetNearZombie(skill.Get()->skillId, static_cast<int32_t>(CampType::Player),
                                                   {from.x, from.y}, row.MinAtkRange1, row.AtkRange2 * row.AtkRange1,
                                                   row.AtkAngle, row.AtkRange, &excluded);
            if (!u) break;
            excluded.push_back(u->id());
            targets.push_back(Flat(u->GetCenterPos()));
        }
    }
    std::vector<Vector3> out{Flat(king.GetBulletStartPos()), targets.front()};
    targets.erase(targets.begin());
    // Crowding: a point too close to any earlier one goes, whether that one stays or not.
    std::vector<bool> marked(targets.size(), false);
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (std::size_t j = i + 1; j < targets.size(); ++j)
            if (Distance(targets[i], targets[j]) < row.MinAtkRange1) marked[j] = true;
    for (std::size_t j = targets.size(); j-- > 0;)
        if (marked[j]) targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(j));
    while (!targets.empty()) {
        const int next = GetNextAtkTarget(out.back(), targets);
        out.push_back(targets[static_cast<std::size_t>(next)]);
        targets.erase(targets.begin() + next);
    }
    const std::size_t n = out.size();
    const Vector3 from = n >= 3 ? Utils::GetSymmetricPoint(out[n - 1], out[n - 2], out[n - 3]) : out.front();
    out.push_back(GetLineEndPosition(from, out.back()));
    return out;
}

int MagicLaserBullet::GetNextAtkTarget(Vector3 fromPos, const std::vector<Vector3>& list) {
    int best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (const float d = Distance(fromPos, list[i]); d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    return best;
}

Vector3 MagicLaserBullet::GetLineEndPosition(Vector3 fromPos, Vector3 toPos) {
    const Vector3 edge = Utils::CalcDirToBattleArea(fromPos, toPos);
    const engine::Vector2 from{fromPos.x, fromPos.y};
    const float edgeDistance = engine::Vector2::Distance({edge.x, edge.y}, from);
    for (const auto& hit : engine::Physics2D::RaycastAll(from, {toPos.x - fromPos.x, toPos.y - fromPos.y}, 100)) {
        if (!hit.gameObject() || !hit.gameObject()->CompareTag("Wall")) continue;
        if (engine::Vector2::Distance(hit.point, from) < edgeDistance) return {hit.point.x, hit.point.y, 0};
        break;
    }
    return edge;
}

std::vector<Vector3> MagicLaserBullet::GenLineBezier(const std::vector<Vector3>& path) {
    std::vector<Vector3> points;
    const std::size_t n = path.size();
    if (n < 2) return path;
    std::vector<Vector3> d(n);
    d[0] = Unit3(path[1] - path[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) d[i] = Unit3(path[i + 1] - path[i - 1]);
    d[n - 1] = Unit3(path[n - 1] - path[n - 2]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vector3 a = path[i], b = path[i + 1];
        const float L = Distance(a, b);
        const float h = L * std::min(0.65f, 0.05f * L + 0.5f);
        if (i + 2 < n) {
            AddUniformCurveSegment(points, a, a + d[i] * h, b - d[i + 1] * h, b);
            continue;
        }
        const Vector3 m = (a + b) * 0.5f;
        const float half = h / 2;
        AddUniformCurveSegment(points, a, a + d[i] * half, m - d[i] * half, m);
        AddStraightSegment(m, b, points);
    }
    return points;
}

void MagicLaserBullet::AddUniformCurveSegment(std::vector<Vector3>& list, Vector3 p0, Vector3 p1, Vector3 p2,
                                              Vector3 p3) {
    const float L = CalculateArcLength(p0, p1, p2, p3);
    const int n = static_cast<int>(std::ceil(L / LINE_STEP_LENGTH));
    if (n <= 0) {
        list.push_back(p0);  // a piece of zero length is its one point
        return;
    }
    for (int k = 0; k <= n; ++k) {
        const float t = FindParameterByDistance(p0, p1, p2, p3, static_cast<float>(k) * L / static_cast<float>(n));
        list.push_back(CalculateBezierPoint(t, p0, p1, p2, p3));
    }
}

void MagicLaserBullet::AddStraightSegment(Vector3 start, Vector3 end, std::vector<Vector3>& list) {
    const int n = static_cast<int>(std::ceil(Distance(start, end) / LINE_STEP_LENGTH));
    for (int k = 1; k <= n; ++k)
        list.push_back(start + (end - start) * std::clamp(static_cast<float>(k) / static_cast<float>(n), 0.0f, 1.0f));
}

float MagicLaserBullet::CalculateArcLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    float length = 0;
    Vector3 last = p0;
    for (int i = 1; i <= SAMPLE_COUNT; ++i) {
        const Vector3 p = CalculateBezierPoint(static_cast<float>(i) / SAMPLE_COUNT, p0, p1, p2, p3);
        length += Distance(last, p);
        last = p;
    }
    return length;
}

float MagicLaserBullet::GetDistanceAtParameter(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const int m = std::max(1, static_cast<int>(std::ceil(SAMPLE_COUNT * t)));
    // The curve in power form, evaluated by Horner's rule: this runs some 800 times a point.
    const Vector3 a = (p1 - p2) * 3 + p3 - p0, b = (p0 - p1 * 2 + p2) * 3, c = (p1 - p0) * 3;
    float length = 0;
    Vector3 last = p0;
    for (int j = 1; j <= m; ++j) {
        const float u = t * static_cast<float>(j) / static_cast<float>(m);
        const Vector3 p = ((a * u + b) * u + c) * u + p0;
        length += Distance(last, p);
        last = p;
    }
    return length;
}

float MagicLaserBullet::FindParameterByDistance(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float distance) {
    float lo = 0, hi = 1, best = 0, bestError = std::numeric_limits<float>::max();
    for (int i = 0; i < 20; ++i) {
        const float mid = (lo + hi) / 2;
        const float d = GetDistanceAtParameter(p0, p1, p2, p3, mid);
        if (const float error = std::fabs(d - distance); error < bestError) {
            bestError = error;
            best = mid;
        }
        if (d < distance)
            lo = mid;
        else
            hi = mid;
    }
    return best;
}

Vector3 MagicLaserBullet::CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void MagicLaserBullet::HitEnemy(const std::vector<Vector3>& pts) {
    engine::Collider2D* probe = hitCollider.Get();
    if (!probe) return;
    probe->gameObject()->SetActive(true);
    ZombieController* units = ZombieController::Current();
    BaseSkill* s = skill.Get();
    if (pts.size() < 2 || !units || !s || !s->data) return;
    const SkillData& row = *s->data;
    int32_t budget =
        std::isinf(row.Param1) ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(row.Param1) + 1;
    int32_t struck = 0;
    std::array<engine::Collider2D*, 3> found{};
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        probe->transform()->SetPosition(pts[k]);
        probe->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
        const int count = engine::Physics2D::OverlapCollider(*probe, engine::ContactFilter2D{}, found);
        for (int r = 0; r < count; ++r) {
            ZombieObject* u = found[static_cast<std::size_t>(r)]->gameObject()->GetComponentInParent<ZombieObject>();
            if (!u || u->campType() != CampType::Enemy || u->IsDead() || u->Concealed()) continue;
            if (std::find(StaffHits::HitList.begin(), StaffHits::HitList.end(), u->id()) != StaffHits::HitList.end())
                continue;
            StaffHits::HitList.push_back(u->id());
            const float atk = bulletData.atkF;
            bulletData.atkF = atk * (struck == 0 ? row.Param2 : row.Param3);
            units->BulletAttackMinion(bulletData, u, s, bulletData.comboNum, -1, 1);
            bulletData.atkF = atk;
            if (--budget == 0) return;
            ++struck;
        }
    }
}

void MagicLaserBullet::OnHit(float atkF, ZombieObject* target, BaseSkill* s) {
    BaseBullet::OnHit(atkF, target, s);
    if (ZombieController* units = ZombieController::Current(); units && target && s)
        units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
}

void MagicLaserBullet::Update() {
    Step();
    if (removed) return;
    time += engine::Time::deltaTime();
    if (time >= FULL_TIME) {
        Remove();
        return;
    }
    if (time < KEEP_TIME) {
        Fade(LINE_WIDTH, 1);
        return;
    }
    const float f = (FULL_TIME - time) / (FULL_TIME - KEEP_TIME);
    Fade(LINE_WIDTH * f, f);
}

void MagicLaserBullet::Fade(float width, float scale) {
    if (engine::LineRenderer* l = line.Get()) l->startWidth = width;
    for (const auto& slot : {transStart, transEnd})
        if (engine::Transform* t = slot.Get()) t->SetLocalScale({scale, scale, 1});
}
