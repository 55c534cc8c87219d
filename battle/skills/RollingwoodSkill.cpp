/*
 * Checks how near enemies are to the wall line and, on a trigger, lays a centred row of logs there
 * that share one attack value. Each log then runs on its own: Show starts it in a straight line,
 * OnHit and OnHitOB decide whether it ends, and Stop plays the end animation before the log is
 * removed. The jump flag marks a stopped log, which strikes nothing further.
 */
#include "battle/skills/RollingwoodSkill.h"

#include "battle/AnimWaits.h"
#include "battle/BattleRoot.h"
#include "battle/board/GameData.h"
#include "battle/board/Map.h"
#include "battle/rules/ZombieController.h"
#include "battle/units/ZombieObject.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "engine/Animator.h"
#include "engine/Transform.h"

namespace {

float DeskY() {
    Map* map = BattleRoot::Current().map.Get();
    engine::Transform* desk = map ? map->deskYTrans.Get() : nullptr;
    return desk ? desk->position().y : 0;
}

}  // namespace

void RollingwoodSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                            const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
}

bool RollingwoodSkill::IsTargetReady() {
    ZombieController* units = battle.Units();
    if (!units || !data) return false;
    // With ranges 4 and 1.5 the reach is 6: for a wall at y -3 an enemy at 2.9 triggers the logs
    // and one at 3 does not. An enemy below the wall line has a negative distance and counts as
    // near.
    const float reach = data->AtkRange1 * data->AtkRange2, wall = DeskY();
    for (const auto& [id, handle] : units->zombies) {
        const ZombieObject* u = handle.Get();
        if (u && u->campType() == CampType::Enemy && u->transform()->position().y - wall < reach) return true;
    }
    return false;
}

void RollingwoodSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void RollingwoodSkill::StartFire() {
    BaseSkill::StartFire();
    AddBullet();
}

float RollingwoodSkill::LogAtk() {
    const BattleRoot& root = BattleRoot::Current();
    const ConfigManager* config = root.Config();
    const QuickType::Monster* king = config ? config->GetZombie("k1") : nullptr;
    const float a = king ? static_cast<float>(king->Atk) : 0;
    // The lost share of the wall, from 0 for a whole wall to 1 at no health; it stays 0 when there
    // is no maximum to divide by.
    float lost = 0;
    if (const GameData* game = root.gameData; game && game->mHpMax > 0)
        lost = static_cast<float>(game->mHpMax - game->mHp) / static_cast<float>(game->mHpMax);
    // The bonus grows smoothly, not in steps: with King attack 200, half the wall lost and an
    // attribute of 0.01 it is 0.01 * 0.5 / 0.02 = 0.25, so a log gets 200 * 0.5 * 1.25 = 125.
    const float bonus = Structure::OneFloatOverlay::Get("WallCostHpRollingWoodAtkDelta") * lost / 0.02f;
    return a * 0.5f * (1 + bonus);
}

std::vector<BaseBullet*> RollingwoodSkill::AddBullet() {
    if (!data) return {};
    const int32_t n = data->GetBulletNum(false);
    const float w = bulletScaleX + bulletOffset;
    engine::Transform* layer = BattleRoot::Current().Layer(BaseBullet::kBlastLayer);
    // Logs are placed in the layer's own space, so the wall's world height is converted first.
    const float wallY = layer ? layer->InverseTransformPoint({0, DeskY(), 0}).y : DeskY();
    const std::string key = data->Prefab.str();
    const float atkF = LogAtk();
    for (int32_t i = 0; i < n; ++i) {
        // Centres the row on x 0: with the default width and gap w is 1.63, and three logs stand
        // at -1.63, 0 and 1.63.
        const float x = w * static_cast<float>(i) - w * 0.5f * static_cast<float>(n - 1);
        engine::GameObject* go = BaseBullet::Take(key, BaseBullet::kBlastLayer, {x, wallY + 0.5f, -200});
        RollingwoodBullet* log = go ? go->GetComponent<RollingwoodBullet>() : nullptr;
        // A failed log leaves a gap; the others keep their places.
        if (!log) {
            BaseBullet::Release(key, go);
            continue;
        }
        go->transform()->SetLocalScale({data->BombRange, data->BombRange, 1});
        BulletData shot;
        shot.Cfg = Cfg;
        shot.originId = originId;
        shot.targetId = 1;
        shot.unitType = UnitType::None;
        shot.minionType = MinionType::King;
        shot.atkF = atkF;
        log->Show(this, shot, {0, 1}, key);
    }
    return {};
}

void RollingwoodBullet::Show(BaseSkill* s, const BulletData& data, engine::Vector2 dir, const std::string& key) {
    // Set ahead of the base call so that the base Show already finds it.
    loopAudio = true;
    BaseBullet::Show(s, data, dir, key);
    moveDir = dir;
    FaceTo(dir);
    // Logs are reused from a pool, so the marks of the last run are cleared; a jump left true
    // would make the new log strike nothing.
    jump = false;
    lineMove = true;
    updateHit = true;
    dying_ = {};
}

void RollingwoodBullet::OnHit(float atkF, ZombieObject* target, BaseSkill* s) {
    BaseBullet::OnHit(atkF, target, s);
    if (jump || !target) return;
    // The strike carries the rolling direction, not the line from log to target.
    bulletData.movedir = moveDir;
    if (ZombieController* units = battle.Units())
        units->BulletAttackMinion(bulletData, target, s, bulletData.comboNum, -1, 1);
    // A log already used up by its pierce allowance has gone back to its pool: nothing to stop.
    if (removed) return;
    const QuickType::Monster* m = target->Data() ? target->Data()->zombie : nullptr;
    // The blocker has already been struck above; it ends the log unless the IgnoreInterception
    // roll succeeds.
    if (m && m->Interception == 1 && !Structure::OneFloatOverlay::RandomAll("IgnoreInterception")) Stop();
}

void RollingwoodBullet::OnHitOB(engine::GameObject* obstacle) {
    BaseBullet::OnHitOB(obstacle);
    // A log that is already stopping must not restart its sound and end animation.
    if (!jump) Stop();
}

void RollingwoodBullet::Stop() {
    jump = true;
    moveDir = {0, 0};
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("skill_gunmu2", true, false);
    engine::Animator* animator = spriteRenderer ? spriteRenderer->gameObject()->GetComponent<engine::Animator>() : nullptr;
    // With no "die" state there is no animation end to wait for, so the log goes at once.
    if (!animator || !animator->HasState("die")) {
        Remove();
        return;
    }
    animator->Play("die", 0, 0);
    engine::Handle<BaseBullet> self(this);
    dying_ = StartRoutine(battle::AnimComplete(engine::Handle<engine::Animator>(animator), "die", [self] {
        if (BaseBullet* b = self.Get()) b->Remove();
    }, 1, battle::AnimClock::Game));
}
