/*
 * Forwards the unit's questions to the PropObject on the same game object, fetched anew for each
 * call instead of being kept in a field. Buffs are the state held here: AddBuff takes a pooled
 * object, enters it in buffObjects and shows it, and the removal and lookup calls work on that
 * list. What a buff does at its start or end goes on to the prop.
 */
#include "battle/units/PropUnit.h"

#include "battle/BattleRoot.h"
#include "battle/board/PropObject.h"
#include "battle/rules/BuffData.h"
#include "battle/rules/BuffObject.h"
#include "battle/units/UnitPools.h"
#include "config/ConfigManager.h"
#include "engine/GameObject.h"

// Searches before adding, so that later calls for one prop get the same component and with it the
// same buff list; a second component would start with an empty one.
PropUnit* PropUnit::Of(PropObject& prop) {
    engine::GameObject* go = prop.gameObject();
    if (PropUnit* face = go->GetComponent<PropUnit>()) return face;
    return go->AddComponent<PropUnit>();
}

// Null when the object has no PropObject; the callers test for it and fall back to zero, an empty
// value or doing nothing.
PropObject* PropUnit::Prop() const { return gameObject()->GetComponent<PropObject>(); }

int32_t PropUnit::GetId() { return Prop() ? Prop()->GetId() : 0; }
std::string PropUnit::GetName() { return Prop() ? Prop()->GetName() : std::string(); }
engine::Vector3 PropUnit::GetPos() { return Prop() ? Prop()->GetPos() : engine::Vector3{}; }
engine::Vector3 PropUnit::GetCenterPos() { return Prop() ? Prop()->GetCenterPos() : engine::Vector3{}; }
engine::Vector3 PropUnit::GetBulletStartPos() { return Prop() ? Prop()->GetBulletStartPos() : engine::Vector3{}; }
const QuickType::Monster* PropUnit::GetMonster() { return Prop() ? Prop()->GetMonster() : nullptr; }
MinionType PropUnit::GetMinionType() { return Prop() ? Prop()->GetMinionType() : MinionType::None; }
bool PropUnit::CanRebound() { return Prop() && Prop()->CanRebound(); }
float PropUnit::GetSeekRange() { return Prop() ? Prop()->GetSeekRange() : 0; }
float PropUnit::GetAtkRange() { return Prop() ? Prop()->GetAtkRange() : 0; }
float PropUnit::GetMinAtkRange() { return Prop() ? Prop()->GetMinAtkRange() : 0; }
float PropUnit::GetAtk() { return Prop() ? Prop()->GetAtk() : 0; }
float PropUnit::GetAtkAngle() { return Prop() ? Prop()->GetAtkAngle() : 0; }
int32_t PropUnit::GetCurSkillId() { return Prop() ? Prop()->GetCurSkillId() : 0; }

void PropUnit::OnKillUnit(ZombieData* killed) {
    if (PropObject* p = Prop()) p->OnKillUnit(killed);
}

void PropUnit::AddBuff(const BuffData& b) {
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::Buff* row = config ? config->GetBuff(b.id) : nullptr;
    if (!row || !Prop()) return;
    // Comes after the row check, so an id without a config row leaves the buffs already held as
    // they are.
    RemoveBuff(b.id);
    engine::Transform* holder = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    engine::GameObject* go = unit_pools::Take(unit_pools::Kind::Buff, row->Prefab.str(), holder);
    if (!go) return;
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, -1});
    BuffObject* buff = go->GetComponent<BuffObject>();
    if (!buff) buff = go->AddComponent<BuffObject>();
    buff->poolKey = row->Prefab.str();
    // Entered in the list before Show, which receives this unit, so a lookup made from there
    // already finds the buff.
    buffObjects.emplace_back(buff);
    buff->Show(std::make_shared<BuffData>(b), this);
}

std::shared_ptr<BuffData> PropUnit::RemoveBuff(int32_t id) { return buff_list::Remove(buffObjects, id); }
void PropUnit::RemoveBuff(BuffObject* buff) { buff_list::Forget(buffObjects, buff); }
void PropUnit::RemoveAllBuff() { buff_list::RemoveAll(buffObjects); }
bool PropUnit::ContainsBuff(int32_t id) { return buff_list::Contains(buffObjects, id); }

void PropUnit::OnBuffStartEffect(const std::string& effect, const BuffData& buff) {
    if (PropObject* p = Prop()) p->OnBuffStartEffect(effect, buff);
}

void PropUnit::OnBuffEndEffect(const std::string& effect, const BuffData& buff) {
    if (PropObject* p = Prop()) p->OnBuffEndEffect(effect, buff);
}
