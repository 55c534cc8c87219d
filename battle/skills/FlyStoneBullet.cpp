/*
 * Show picks a picture and sets up the curve, and the end of the curve leads to Land. Land either
 * strikes one unit directly or takes a blast object and hangs the remaining work on its "atk" and
 * "trap" events. Those run later, so they reach the stone, the skill and the blast through
 * references that are checked or asked again. The "atk" handler gathers the ids of the units
 * struck, which SplitStones reads to choose other targets.
 */
#include "battle/skills/FlyStoneBullet.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BombObject.h"
#include "battle/skills/ShotRules.h"
#include "battle/skills/TrapObject.h"
#include "battle/units/ZombieObject.h"
#include "config/Constants.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace {

// The split stones of a blast that struck: at further units, never at those struck so far.
void SplitStones(BaseSkill* skill, BulletData& data, engine::Vector3 at) {
    const std::shared_ptr<QuickType::Skill>& s = skill->data->splitData;
    ZombieController* units = skill->battle.Units();
    if (!s || !units) return;
    engine::Log::Info("skill " + std::to_string(skill->skillId) + ": the stone splits");
    std::vector<int32_t> excluded;
    for (int32_t id : data.hited)
        if (ZombieObject* u = units->FindMinion(id)) {
            const engine::Vector3 c = u->GetCenterPos();
            if ((c.x - at.x) * (c.x - at.x) + (c.y - at.y) * (c.y - at.y) >= 1e-10f) excluded.push_back(id);
        }
    const engine::Transform* layer = BattleRoot::Current().Layer(BaseBullet::kFlyLayer);
    // Fire gets its start in the fly layer's local space, while the target search and the
    // direction work with world points, so both forms are kept.
    const engine::Vector3 local = layer ? layer->InverseTransformPoint(at) : at;
    for (int32_t j = 0; j < skill->data->Split; ++j) {
        ZombieObject* target =
            units->GetRandomZombie(skill->skillId, static_cast<int32_t>(skill->campType), {at.x, at.y}, s->MinAtkRange1,
                                   s->AtkRange2 * s->AtkRange1, 0, s->AtkRange, &excluded);
        // Running out of targets ends the whole split. With Split at 3 and only two free units in
        // range, two stones fly.
        if (!target) return;
        // Keeps the next stones of this split off the same unit.
        excluded.push_back(target->id());
        const engine::Vector3 c = target->GetCenterPos();
        BulletData shot;
        shot.originId = data.originId;
        shot.targetId = target->id();
        shot.targetPos = {c.x, c.y};
        // The factors multiply the parent's current attack: 100 with factors 0.5, 1 and 1 gives
        // 50. An attack already weakened by a bounce passes that on, since the "atk" handler
        // writes it back before splitting.
        shot.atkF = data.atkF * s->Atk * s->Atk2 * s->Atk3;
        shot.Cfg = data.Cfg;
        shot.unitType = data.unitType;
        shot.minionType = data.minionType;
        shot.comboNum = data.comboNum;
        shot.canRebound = data.canRebound;
        shot.bomb = skill->battle.Random().Value() < s->BombRatio;
        // Makes the landing take its blast range from the split row instead of the skill's own.
        shot.isSplit = true;
        const engine::Vector2 d{c.x - at.x, c.y - at.y};
        // A target exactly at the split point has no direction; the stone is then aimed up, which
        // avoids dividing by zero.
        const float len = d.Magnitude();
        const engine::Vector2 dir =
            shot_rules::FanDirection(len > 0 ? d / len : engine::Vector2{0, 1}, j, skill->data->DirDelta);
        BaseBullet::Fire<FlyStoneBullet>(skill, s->Prefab.str(), {local.x, local.y}, shot, dir);
    }
}

}  // namespace

void FlyStoneBullet::ReadTemplate(const nlohmann::json& row) {
    // Cleared first so that reading a row again does not add to the old list. Entries that are not
    // strings are skipped.
    bullets.clear();
    if (auto it = row.find("sprites"); it != row.end() && it->is_array())
        for (const auto& key : *it)
            if (key.is_string()) bullets.push_back(key.get<std::string>());
}

void FlyStoneBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    ShowOnArc(s, data, dir, key);
    if (!bullets.empty()) {
        const std::string& picture =
            bullets[static_cast<std::size_t>(battle.Random().Range(0, static_cast<int>(bullets.size())))];
        // The shadow gets the same picture, so its outline matches the stone.
        if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetSpriteKey(picture);
        if (engine::SpriteRenderer* shadow = shadowRenderer.Get()) shadow->SetSpriteKey(picture);
    }
    CalcBezierCurve();
}

void FlyStoneBullet::OnBezierEnd() {
    // Land must come before the base call, because it reads reboundNum as it was before this
    // landing. If the skill or its row is gone, the flight still ends but the landing has no
    // effect.
    if (BaseSkill* s = skill.Get(); s && s->data) Land(s);
    BaseBullet::OnBezierEnd();
}

void FlyStoneBullet::Land(BaseSkill* s) {
    ZombieController* units = battle.Units();
    if (!bulletData.bomb) {
        // Without a bomb only the first unit in the hit list is struck, and nothing splits or
        // leaves a trap.
        if (CheckHit() && !hited.empty() && units)
            if (ZombieObject* u = units->FindMinion(hited.front()))
                units->Attack(bulletData.originId, bulletData.unitType, bulletData.minionType, u, s,
                              bulletData.comboNum, -1, bulletData.atkF, bulletData.movedir, SkillPropertyType::None);
        return;
    }
    const std::string key = s->data->BombPrefab.str();
    BombObject* blast = TakeBlast(key, kBlastLayer);
    // Without a blast object this landing deals no damage, but the base call that follows still
    // runs.
    if (!blast) return;
    blast->transform()->SetPosition(transform()->position());
    // The blast shrinks with each bounce. Were the scale 0.8, the factors would be 1, 0.8 and 0.64
    // for reboundNum 0, 1 and 2.
    const float f = reboundNum < 1 ? 1.0f : std::pow(Constants::FlyStone_ReboundScale, static_cast<float>(reboundNum));
    const float range = bulletData.isSplit && s->data->splitData ? s->data->splitData->BombRange : s->data->BombRange;
    blast->SetSize(f * range);
    // The landings counted when the blast fires: the base counts this one right after.
    const int32_t landings = reboundMaxNum > 0 ? reboundNum + 1 : 0;
    ShotView view(this);
    SkillRef ref(s);
    blast->On("atk", [view, ref, landings, blast = engine::Handle<BombObject>(blast)](const std::string&) mutable {
        BaseSkill* skill_ = ref.Get();
        BombObject* b = blast.Get();
        if (!skill_ || !skill_->data || !b) return;
        BulletData& data = view.Data();
        if (landings > 0)
            data.atkF = static_cast<float>(
                data.atkF * std::pow(static_cast<double>(skill_->data->ReboundAttenuation), landings - 1));
        // Each blast counts its hits from zero.
        skill_->roundAtkNum = 0;
        const engine::Vector3 at = view.Position();
        for (engine::GameObject* go : b->Overlaps()) {
            auto* u = go->GetComponent<ZombieObject>();
            if (u && !u->IsDead() && u->campType() != skill_->campType) {
                BulletData& live = view.Data();
                const engine::Vector3 p = u->GetPos();
                // Points from the blast to the unit and keeps its length: a blast at (0, 0) and a
                // unit at (3, 4) give (3, 4).
                live.movedir = {p.x - at.x, p.y - at.y};
                live.hited.push_back(u->id());
                skill_->BulletAttackMinion(live, u, skill_, live.comboNum, -1);
            } else if (go->name() == "WallBottom" && skill_->campType == CampType::Enemy) {
                // Only an enemy's blast harms the wall, and only if the view still yields the
                // stone.
                if (BaseBullet* stone = view.Same()) stone->HitWall(skill_);
            }
        }
        BulletData& after = view.Data();
        // With no unit in the hit list there is no split, whatever Split says.
        if (after.canSplit && !after.hited.empty() && skill_->data->Split > 0) SplitStones(skill_, after, at);
    });
    blast->On("trap", [view, ref](const std::string&) mutable {
        BaseSkill* skill_ = ref.Get();
        if (!skill_ || !skill_->data) return;
        engine::Log::Info("skill " + std::to_string(skill_->skillId) + ": trap roll");
        // A TrapRatio of 0.3 lays the trap on a roll of 0.25 and not on 0.31.
        if (skill_->battle.Random().Value() > skill_->data->TrapRatio) return;
        const engine::Vector3 at = view.Position();
        TrapObject::Place(*skill_, {at.x, at.y, at.y}, view.Data().atkF, skill_->campType);
    });
    // Shown last, so both handlers are in place before the animation can raise its events.
    blast->Show(key, {});
}
