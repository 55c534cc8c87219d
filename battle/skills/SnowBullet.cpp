/*
 * Turns a straight flight into a delayed area strike. Drop copies the firing skill's identity into
 * a BulletData and fires the ball, Show aims it, and OnMoveEnd bursts it on arrival. The burst
 * borrows a separate blast object and leaves it a handler, so the damage lands later, when the
 * blast raises its own event.
 */
#include "battle/skills/SnowBullet.h"

#include <cmath>

#include "battle/skills/BombObject.h"
#include "battle/units/ZombieObject.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void SnowBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    FaceTo(dir);
    updateHit = false;
    targetMove = true;
}

SnowBullet* SnowBullet::Drop(BaseSkill* s, float atkF, engine::Vector2 from, engine::Vector2 land) {
    BulletData shot;
    shot.startPos = from;
    shot.targetPos = land;
    shot.originId = s->originId;
    shot.forceWindow = false;
    shot.onlyTarget = false;
    shot.Cfg = s->Cfg;
    shot.unitType = s->unitType;
    shot.minionType = s->minionType;
    shot.atkF = atkF;
    shot.comboNum = s->comboNum;
    const float dx = land.x - from.x, dy = land.y - from.y, len = std::sqrt(dx * dx + dy * dy);
    // Start and landing on the same spot give a zero direction instead of a division by zero. A
    // fall by (-5, -10) has length 11.18 and gives (-0.45, -0.89).
    const engine::Vector2 dir = len < 1e-5f ? engine::Vector2{0, 0} : engine::Vector2{dx / len, dy / len};
    return Fire<SnowBullet>(s, s->data->Prefab.str(), from, shot, dir);
}

void SnowBullet::OnMoveEnd() {
    BaseBullet::OnMoveEnd();
    // Burst reads skill and bulletData, so it has to run before Remove gives the ball up.
    Burst();
    Remove();
}

void SnowBullet::Burst() {
    BaseSkill* s = skill.Get();
    if (!s || !s->data) return;
    const std::string key = s->data->BombPrefab.str();
    BombObject* blast = TakeBlast(key, kBlastLayer);
    if (!blast) return;
    blast->transform()->SetPosition({bulletData.targetPos.x, bulletData.targetPos.y, 0});
    blast->SetSize(s->data->BombRange);
    // The blast strikes on its own event, after this ball has gone back to its pool.
    ShotView view(this);
    SkillRef ref(s);
    // Subscribed before Show starts the blast, so the event can't be missed. Skill and blast are
    // held by handles and looked up again, as either may be gone by then.
    blast->On("atk", [view, ref, b = engine::Handle<BombObject>(blast)](const std::string&) mutable {
        BaseSkill* owner = ref.Get();
        BombObject* area = b.Get();
        if (!owner || !area) return;
        for (ZombieObject* u : area->Enemies(owner->campType)) {
            BulletData& data = view.Data();
            const engine::Vector3 from = view.Position(), to = u->GetPos();
            // Rewritten for each unit struck, so every hit pushes outward from the ball's
            // position; it isn't normalised.
            data.movedir = {to.x - from.x, to.y - from.y};
            owner->BulletAttackMinion(data, u, owner, data.comboNum, -1);
        }
    });
    blast->Show(key, {});
}
