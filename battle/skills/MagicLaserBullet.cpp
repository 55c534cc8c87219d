#include "battle/skills/MagicLaserBullet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "battle/BattleArea.h"
#include "battle/rules/ZombieController.h"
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

// A cubic curve in power form, p(u) = ((a u + b) u + c) u + p0, evaluated by Horner's rule.
struct PowerCurve {
    Vector3 a, b, c, p0;
    PowerCurve(Vector3 q0, Vector3 q1, Vector3 q2, Vector3 q3)
        : a((q1 - q2) * 3 + q3 - q0), b((q0 - q1 * 2 + q2) * 3), c((q1 - q0) * 3), p0(q0) {}
};

int ChordCount(float t) { return std::max(1, static_cast<int>(std::ceil(MagicLaserBullet::SAMPLE_COUNT * t))); }

// The curve's length up to t: the sum of the chords between its points at t × j / m, j = 0 .. m.
float ChordSum(const PowerCurve& k, float t) {
    const int m = ChordCount(t);
    float length = 0;
    Vector3 last = k.p0;
    for (int j = 1; j <= m; ++j) {
        const float u = t * static_cast<float>(j) / static_cast<float>(m);
        const Vector3 p = ((k.a * u + k.b) * u + k.c) * u + k.p0;
        length += Distance(last, p);
        last = p;
    }
    return length;
}

// ChordSum at four parameters at once, one to a lane. Each lane does the same operations in the
// same order as ChordSum, and a lane past its own chord count adds exact zeros, so each result
// is ChordSum's to the bit.
void ChordSum4(const PowerCurve& k, const float* t, float* out) {
#if defined(__SSE2__)
    std::array<int, 4> m{};
    for (std::size_t l = 0; l < 4; ++l) m[l] = ChordCount(t[l]);
    const int most = *std::max_element(m.begin(), m.end());
    const __m128 ax = _mm_set1_ps(k.a.x), ay = _mm_set1_ps(k.a.y), az = _mm_set1_ps(k.a.z);
    const __m128 bx = _mm_set1_ps(k.b.x), by = _mm_set1_ps(k.b.y), bz = _mm_set1_ps(k.b.z);
    const __m128 cx = _mm_set1_ps(k.c.x), cy = _mm_set1_ps(k.c.y), cz = _mm_set1_ps(k.c.z);
    const __m128 px = _mm_set1_ps(k.p0.x), py = _mm_set1_ps(k.p0.y), pz = _mm_set1_ps(k.p0.z);
    const __m128 tt = _mm_loadu_ps(t);
    const __m128 mm = _mm_setr_ps(static_cast<float>(m[0]), static_cast<float>(m[1]), static_cast<float>(m[2]),
                                  static_cast<float>(m[3]));
    __m128 lx = px, ly = py, lz = pz, length = _mm_setzero_ps();
    for (int j = 1; j <= most; ++j) {
        const __m128 jj = _mm_set1_ps(static_cast<float>(j));
        const __m128 u = _mm_div_ps(_mm_mul_ps(tt, jj), mm);
        const __m128 x =
            _mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(ax, u), bx), u), cx), u), px);
        const __m128 y =
            _mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(ay, u), by), u), cy), u), py);
        const __m128 z =
            _mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(az, u), bz), u), cz), u), pz);
        const __m128 dx = _mm_sub_ps(x, lx), dy = _mm_sub_ps(y, ly), dz = _mm_sub_ps(z, lz);
        const __m128 sq = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
        const __m128 chord = _mm_and_ps(_mm_sqrt_ps(sq), _mm_cmple_ps(jj, mm));
        length = _mm_add_ps(length, chord);
        lx = x;
        ly = y;
        lz = z;
    }
    _mm_storeu_ps(out, length);
#else
    for (int l = 0; l < 4; ++l) out[l] = ChordSum(k, t[l]);
#endif
}

// The parameters at the given lengths along the curve: a bisection of 20
// steps for each, keeping the step of the smallest error. All of them step together, so their
// lengths are worked out four at a time; neighbours still on the same step (the first steps
// are the same for all) share one length.
void ParametersAt(const PowerCurve& curve, const std::vector<float>& distances, std::vector<float>& result) {
    const std::size_t count = distances.size();
    std::vector<float> lo(count, 0), hi(count, 1), mid(count, 0), bestError(count, std::numeric_limits<float>::max());
    std::vector<float> asked, answer;  // the distinct parameters of one step, padded to fours
    std::vector<std::size_t> slot(count);
    std::vector<int> node(count, 1);
    result.assign(count, 0);
    for (int level = 0; level < 20; ++level) {
        asked.clear();
        for (std::size_t i = 0; i < count; ++i) {
            mid[i] = (lo[i] + hi[i]) / 2;
            if (i == 0 || node[i] != node[i - 1]) asked.push_back(mid[i]);
            slot[i] = asked.size() - 1;
        }
        asked.resize((asked.size() + 3) / 4 * 4, 0);
        answer.resize(asked.size());
        for (std::size_t i = 0; i < asked.size(); i += 4) ChordSum4(curve, &asked[i], &answer[i]);
        for (std::size_t i = 0; i < count; ++i) {
            const float d = answer[slot[i]];
            if (const float error = std::fabs(d - distances[i]); error < bestError[i]) {
                bestError[i] = error;
                result[i] = mid[i];
            }
            const bool below = d < distances[i];
            (below ? lo[i] : hi[i]) = mid[i];
            node[i] = 2 * node[i] + (below ? 1 : 0);
        }
    }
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
    ZombieController* units = battle.Units();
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
    ZombieController* units = battle.Units();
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
    out.push_back(GetLineEndPosition(battle.Area(), from, out.back()));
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

Vector3 MagicLaserBullet::GetLineEndPosition(const BattleArea& area, Vector3 fromPos, Vector3 toPos) {
    const Vector3 edge = area.EdgeCrossing(fromPos, toPos);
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
    std::vector<float> distances(static_cast<std::size_t>(n) + 1), t;
    for (int k = 0; k <= n; ++k)
        distances[static_cast<std::size_t>(k)] = static_cast<float>(k) * L / static_cast<float>(n);
    ParametersAt(PowerCurve(p0, p1, p2, p3), distances, t);
    for (const float at : t) list.push_back(CalculateBezierPoint(at, p0, p1, p2, p3));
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
    return ChordSum(PowerCurve(p0, p1, p2, p3), t);
}

float MagicLaserBullet::FindParameterByDistance(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float distance) {
    std::vector<float> t;
    ParametersAt(PowerCurve(p0, p1, p2, p3), {distance}, t);
    return t.front();
}

Vector3 MagicLaserBullet::CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void MagicLaserBullet::HitEnemy(const std::vector<Vector3>& pts) {
    engine::Collider2D* probe = hitCollider.Get();
    if (!probe) return;
    probe->gameObject()->SetActive(true);
    ZombieController* units = battle.Units();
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
    if (ZombieController* units = battle.Units(); units && target && s)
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
