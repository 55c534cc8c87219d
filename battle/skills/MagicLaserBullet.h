// The staff beam of the King's staff rage skill: shown once, it plans a path from the King
// through its first target and on through further enemies found one after another near each
// other (ordered nearest-first), out to the battle area's edge or the first wall in the way;
// smooths it into cubic Bezier pieces resampled every 0.3 units along their length, draws it as
// a line, and strikes at once the enemies the path crosses, each at most once per life of the
// King (StaffHits::HitList). It stays at full width for 1 s and fades out in 0.2 s.
//
// Design note: the smoothing tangent at a path point runs from its predecessor to its
// successor; a piece's handles are h = L × min(0.65, 0.05 L + 0.5) long. The last piece bends
// only in its first half and runs straight to the end point, and each curve piece repeats its
// own first point, so the join of two curve pieces stands twice in the points. Arc lengths are
// sums of 85 chords; a curve parameter for a length comes from 20 bisection steps.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/skills/BaseBullet.h"

// The class-wide memory of the enemies struck by staff beams: the staff rage skill empties it
// when a King's staff is set up and when its owner dies.
struct StaffHits {
    static inline std::vector<int32_t> HitList;
};

class MagicLaserBullet : public BaseBullet {
public:
    static constexpr float LINE_WIDTH = 0.2f;
    static constexpr float FULL_TIME = 1.2f;
    static constexpr float KEEP_TIME = 1.0f;
    static constexpr int SAMPLE_COUNT = 85;
    static constexpr float LINE_STEP_LENGTH = 0.3f;

    engine::Handle<engine::LineRenderer> line;
    engine::Handle<engine::Collider2D> hitCollider;
    engine::Handle<engine::Transform> transStart;
    engine::Handle<engine::Transform> transEnd;
    float time = 0;
    // The planned path (King, targets in order, end point) and its resampled points.
    std::vector<engine::Vector3> path, points;

    void ReadTemplate(const nlohmann::json& row) override;
    void Show(BaseSkill* skill, const BulletData& bulletData, engine::Vector2 dir, const std::string& key) override;
    void OnHit(float atkF, ZombieObject* target, BaseSkill* skill) override;
    using BaseBullet::OnHit;

    // The path from the King's bullet start through the first target and the further ones.
    std::vector<engine::Vector3> PlanPath(ZombieObject& king, ZombieObject& first) const;
    static int GetNextAtkTarget(engine::Vector3 fromPos, const std::vector<engine::Vector3>& list);
    // Where the beam from `fromPos` through `toPos` ends: a wall in its way, else the area's edge.
    static engine::Vector3 GetLineEndPosition(const BattleArea& area, engine::Vector3 fromPos, engine::Vector3 toPos);
    static std::vector<engine::Vector3> GenLineBezier(const std::vector<engine::Vector3>& path);
    static void AddUniformCurveSegment(std::vector<engine::Vector3>& list, engine::Vector3 p0, engine::Vector3 p1,
                                       engine::Vector3 p2, engine::Vector3 p3);
    static void AddStraightSegment(engine::Vector3 start, engine::Vector3 end, std::vector<engine::Vector3>& list);
    static float CalculateArcLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    static float FindParameterByDistance(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                         float distance);
    static float GetDistanceAtParameter(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                        float t);
    static engine::Vector3 CalculateBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                engine::Vector3 p3);
    // Strikes the enemies met along the points (the last, at the edge or wall, is not probed).
    void HitEnemy(const std::vector<engine::Vector3>& points);

protected:
    void Update() override;

private:
    void Fade(float width, float scale);
};
