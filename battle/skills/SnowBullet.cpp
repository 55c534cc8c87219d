#include "battle/skills/SnowBullet.h"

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

void SnowBullet::OnMoveEnd() {
    BaseBullet::OnMoveEnd();
    Burst();
    Remove();
}

void SnowBullet::Burst() {
    BaseSkill* s = skill.Get();
    if (!s || !s->data) return;
    const std::string key = s->data->BombPrefab.str();
    engine::GameObject* go = Take(key, kBlastLayer, {});
    BombObject* blast = go ? go->GetComponent<BombObject>() : nullptr;
    if (!blast) {
        Release(key, go);
        return;
    }
    go->transform()->SetPosition({bulletData.targetPos.x, bulletData.targetPos.y, 0});
    blast->SetSize(s->data->BombRange);
    // The blast strikes on its own event, after this ball has gone back to its pool.
    ShotView view(this);
    SkillRef ref(s);
    blast->On("atk", [view, ref, b = engine::Handle<BombObject>(blast)](const std::string&) mutable {
        BaseSkill* owner = ref.Get();
        BombObject* area = b.Get();
        if (!owner || !area) return;
        for (ZombieObject* u : area->Enemies(owner->campType)) {
            BulletData& data = view.Data();
            const engine::Vector3 from = view.Position(), to = u->GetPos();
            data.movedir = {to.x - from.x, to.y - from.y};
            owner->BulletAttackMinion(data, u, owner, data.comboNum, -1);
        }
    });
    blast->Show(key, {});
}
