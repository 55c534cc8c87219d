#include "battle/skills/DeadBombSkill.h"

#include "battle/BattleRoot.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/BombObject.h"
#include "battle/units/ZombieObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace {

// The dead unit as the blast's event sees it: its live values while its object still carries
// it, else those it had when it died (its object went back to its pool meanwhile).
struct Body {
    engine::Handle<ZombieObject> unit;
    int32_t id = 0;
    engine::Vector3 pos;
    float atk = 0;

    ZombieObject* Same() const {
        ZombieObject* u = unit.Get();
        return u && u->id() == id ? u : nullptr;
    }
    engine::Vector3 Pos() const { return Same() ? Same()->GetPos() : pos; }
    float Atk() const { return Same() && Same()->Data() ? static_cast<float>(Same()->Data()->Atk()) : atk; }
};

}  // namespace

void DeadBombSkill::OnDead(engine::Vector3 pos) {
    BaseSkill::OnDead(pos);
    engine::Log::Info("skill " + std::to_string(skillId) + ": death blast");
    ZombieController* units = battle.Units();
    const engine::Handle<ZombieObject>* registered = units ? units->zombies.TryGet(originId) : nullptr;
    ZombieObject* dead = registered ? registered->Get() : nullptr;
    if (!dead || !data) return;
    const std::string key = data->BombPrefab.str();
    BombObject* blast = BaseBullet::TakeBlast(key, BaseBullet::kFlyLayer);
    if (!blast) return;
    const Body body{engine::Handle<ZombieObject>(dead), dead->id(), dead->GetPos(),
                    dead->Data() ? static_cast<float>(dead->Data()->Atk()) : 0};
    blast->transform()->SetPosition(body.pos);
    blast->SetSize(data->BombRange);
    SkillRef self(this);
    blast->On("atk", [self, body, b = engine::Handle<BombObject>(blast)](const std::string&) {
        BaseSkill* skill = self.Get();
        BombObject* here = b.Get();
        if (!skill || !here) return;
        const engine::Vector3 from = body.Pos();
        for (ZombieObject* unit : here->Enemies(skill->campType)) {
            BulletData shot;
            shot.originId = skill->originId;
            shot.atkF = body.Atk();
            shot.Cfg = skill->Cfg;
            shot.unitType = skill->unitType;
            shot.minionType = skill->minionType;
            shot.comboNum = skill->comboNum;
            const engine::Vector3 to = unit->GetPos();
            shot.movedir = {to.x - from.x, to.y - from.y};
            // Counted: the one blast strikes at most RoundAtkMax enemies, as nothing starts a
            // new round for a passive skill.
            skill->BulletAttackMinion(shot, unit, skill, skill->comboNum, -1);
        }
    });
    blast->Show(key, {});
}
