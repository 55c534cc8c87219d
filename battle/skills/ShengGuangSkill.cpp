/*
 * Has a chance, when the default skill triggers, to buff the living units of the player's camp and
 * drop lights on wounded ones. StartFire rolls the buffs and gathers the wounded in one pass, then
 * calls Light for the first few. Light takes a pooled object and hooks its animation events:
 * "Show" heals the unit and "Hide" returns the object. In rows with BombAtk above 0 it also
 * strikes the other camp under the light, at once and not on an event.
 */
#include "battle/skills/ShengGuangSkill.h"

#include <set>
#include <string>
#include <vector>

#include "battle/BattleMath.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/AnimEventRelease.h"
#include "battle/skills/BaseBullet.h"
#include "battle/skills/SkillOwner.h"
#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"

namespace {

// One warning for each part a light asset lacks, not one per light.
void WarnOnce(const std::string& what) {
    static std::set<std::string> warned;
    if (warned.insert(what).second) engine::Log::Warning(what + ": missing on the holy light; skipped");
}

// Looks at the object itself and then its direct children, no deeper; the first animator found
// wins.
engine::Animator* AnimatorOf(engine::GameObject* go) {
    if (auto* a = go->GetComponent<engine::Animator>()) return a;
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (auto* a = go->transform()->GetChild(i)->gameObject()->GetComponent<engine::Animator>()) return a;
    return nullptr;
}

engine::GameObject* Child(engine::GameObject* go, const char* name) {
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (engine::GameObject* c = go->transform()->GetChild(i)->gameObject(); c->name() == name) return c;
    return nullptr;
}

}  // namespace

void ShengGuangSkill::Init(int32_t id, UnitType unitType_, MinionType minionType_, int32_t skillId_, CampType camp,
                           const QuickType::Lm1* cfg) {
    BaseSkill::Init(id, unitType_, minionType_, skillId_, camp, cfg);
    Melee = false;
}

void ShengGuangSkill::OnDefaultSkillTrigger() {
    // With RunRatio 0.3 a roll of 0.29 starts the skill and one of 0.3 does not.
    if (battle.Random().Value() < data->RunRatio) OnTrigger();
}

void ShengGuangSkill::OnTrigger() {
    BaseSkill::OnTrigger();
    StartFire();
}

void ShengGuangSkill::StartFire() {
    BaseSkill::StartFire();
    PlayOnce(data->AtkSound);
    ZombieController* units = battle.Units();
    if (!units) return;
    const int32_t count = battle::RoundToInt(data->Param1);
    // Handles, because the strike of one light may change the field before the next is placed;
    // each is checked again on its turn.
    std::vector<engine::Handle<ZombieObject>> wounded;
    for (const auto& [id, handle] : units->zombies) {
        ZombieObject* z = handle.Get();
        if (!z || z->IsDead() || z->campType() != CampType::Player) continue;
        // Each buff is rolled separately for each unit, and a clone is handed over so that units
        // do not share the row's own buff.
        for (const auto& [buffId, buff] : data->selfBuffs)
            if (buff.id > 0 && battle.Random().Value() < buff.ratio) z->AddBuff(buff.Clone());
        // Read after the buffs were added; a unit at full health keeps its buffs but gets no
        // light.
        if (z->Data()->mHp < z->Data()->mHpMax) wounded.emplace_back(z);
    }
    // Takes the wounded in the order they were gathered, not the worst hurt first: a count of 2
    // with five wounded lights the first two.
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(wounded.size()); ++i)
        if (ZombieObject* z = wounded[i].Get()) Light(*z);
}

void ShengGuangSkill::Light(ZombieObject& unit) {
    const std::string key = data->Prefab.str();
    const engine::Vector3 at = unit.GetPos();
    engine::GameObject* light = BaseBullet::Take(key, BaseBullet::kFlyLayer, {at.x, at.y, at.y});
    if (!light) return;
    auto* relay = light->GetComponent<AnimEventRelease>();
    // A reused light may already have its relay; its callbacks are set anew because they belong to
    // this cast and unit.
    if (!relay) relay = light->AddComponent<AnimEventRelease>();
    // The id is kept instead of the pointer, since the unit may be gone by "Show"; Heal looks it
    // up again and does nothing if it is not found.
    const int32_t unitId = unit.id();
    relay->SetOnEvent("Show", [this, life = SkillRef(this), unitId] {
        if (life) Heal(unitId);
    });
    // The light goes back to its pool here and nowhere else in this skill, so its animation has to
    // raise "Hide".
    relay->SetOnEvent("Hide", [key, light] { BaseBullet::Release(key, light); });
    engine::Animator* animator = AnimatorOf(light);
    const bool bomb = data->BombAtk > 0;
    const char* state = bomb ? "bomb" : "hp";
    if (animator && animator->HasState(state))
        animator->Play(state);
    else
        WarnOnce(key + " state " + state);
    engine::GameObject* shape = Child(light, "bomb");
    if (!shape) {
        if (bomb) WarnOnce(key + " child bomb");
        return;
    }
    // Set both ways, as a pooled light may still have the shape as its last use left it.
    shape->SetActive(bomb);
    if (!bomb) return;
    // The size must be set before the overlap is read, since it decides who is struck.
    shape->transform()->SetLocalScale({data->BombRange, data->BombRange, 1});
    auto* collider = shape->GetComponent<engine::Collider2D>();
    ZombieController* units = battle.Units();
    if (!collider || !units) return;
    const float atk = SkillOwner::Of(*this).Atk();  // the prop's attack
    const engine::Vector3 from = light->transform()->position();
    for (engine::Collider2D* c : collider->OverlapAll()) {
        ZombieObject* z = c->gameObject()->GetComponentInParent<ZombieObject>();
        if (!z || z->IsDead() || z->campType() == campType) continue;
        BulletData record;
        record.originId = originId;
        record.targetId = z->id();
        record.targetPos = {at.x, at.y};
        record.atkF = atk;
        record.unitType = unitType;
        record.minionType = minionType;
        record.comboNum = comboNum;
        record.Cfg = Cfg;
        record.bomb = true;
        const engine::Vector3 to = z->GetPos();
        // Points from the light outwards to the struck unit.
        record.movedir = {to.x - from.x, to.y - from.y};
        units->BulletAttackMinion(record, z, this, comboNum, 1, 1);
    }
}

void ShengGuangSkill::Heal(int32_t unitId) {
    ZombieController* units = battle.Units();
    ZombieObject* z = units ? units->FindMinion(unitId) : nullptr;
    if (!z) return;
    // Param2 is a share of full health, not of what is missing: 0.1 of a maximum of 250 heals 25,
    // and that number is shown above the unit.
    const int32_t amount = battle::RoundToInt(data->Param2 * static_cast<float>(z->Data()->mHpMax));
    units->ShowStr(z->GetPos(), "+" + std::to_string(amount), engine::Color::FromFloats(0, 1, 0, 1));
    z->AddHp(amount);
}
