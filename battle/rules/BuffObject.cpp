/*
 * Runs a buff from Show, which binds a record to a unit and fires the start effects, through Tick,
 * which advances two clocks, to Remove, which fires the end effects and gives the object back to
 * its pool. A non-null buffData is the sign that the buff is running: Tick and Remove return at
 * once without it. The buff_list functions search or empty a list of handles and end buffs through
 * Remove.
 */
#include "battle/rules/BuffObject.h"

#include <vector>

#include "battle/BattleRoot.h"
#include "battle/rules/BuffData.h"
#include "battle/units/UnitPools.h"
#include "battle/units/ZombieObject.h"
#include "config/ConfigManager.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

Unit* BuffObject::GetUnit() const { return dynamic_cast<Unit*>(unit_.Get()); }

void BuffObject::Show(std::shared_ptr<BuffData> data, Unit* unit) {
    AniRecyle = false;
    dt = interval = 0;
    buffData = std::move(data);
    unit_ = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(unit));
    const ConfigManager* config = BattleRoot::Current().Config();
    buff = config && buffData ? config->GetBuff(buffData->id) : nullptr;
    isDebuff = buff && buff->Debuff == 1;
    if (!buff || !unit || !buffData) return;
    // Names and record are copied first, so a callback that ends this buff and clears buffData
    // leaves the loop's arguments valid.
    const std::vector<std::string> names(buff->Effect.begin(), buff->Effect.end());
    const BuffData record = *buffData;
    for (const std::string& name : names) {
        if (name == "MagicShield") AniRecyle = true;
        unit->OnBuffStartEffect(name, record);
    }
}

void BuffObject::Update() { Tick(engine::Time::deltaTime()); }

void BuffObject::Tick(float frameTime) {
    if (!buffData) return;
    interval += frameTime;
    if (interval >= buffData->interval) {
        // The overshoot is dropped, not carried over: with an interval of 0.5 and frames of 0.2,
        // effects fire near 0.6 and then 1.2.
        interval = 0;
        if (Unit* unit = GetUnit(); unit && buff) {
            const std::vector<std::string> names(buff->TickEffect.begin(), buff->TickEffect.end());
            const BuffData record = *buffData;
            for (const std::string& name : names) {
                unit->OnBuffIntervalEffect(name, record);
                if (!buffData) return;  // the tick ended the unit's buffs (its death)
            }
        }
    }
    dt += frameTime;
    if (ZombieObject* z = dynamic_cast<ZombieObject*>(GetUnit()); z && z->Data()) {
        if (buffData->id == 2) z->Data()->iceDt += frameTime;
        if (buffData->id == 3) z->Data()->dizzDt += frameTime;
        if (buffData->id == 4) z->Data()->numbDt += frameTime;
    }
    // Tested after the interval effects, so a tick falling due in the expiry frame still fires.
    if (dt >= buffData->time) Remove();
}

std::shared_ptr<BuffData> BuffObject::Remove(bool chain) {
    if (!buffData) return nullptr;
    // Moving the record out first makes a nested Remove return null, while the end effects still
    // have a record to read.
    std::shared_ptr<BuffData> removed = std::move(buffData);
    buffData = nullptr;
    Unit* unit = GetUnit();
    if (unit && buff) {
        const std::vector<std::string> names(buff->Effect.begin(), buff->Effect.end());
        for (const std::string& name : names) unit->OnBuffEndEffect(name, *removed);
        // The random draw happens only when chaining is on and an end buff exists. A draw of 0.2
        // passes a ratio of 0.25; 0.25 itself fails.
        if (chain && removed->endBuff && BattleRoot::Current().Random().Value() < removed->endBuff->ratio)
            unit->AddBuff(removed->endBuff->Clone());
    }
    dt = interval = 0;
    if (unit) unit->RemoveBuff(this);
    unit_.Reset();
    unit_pools::Give(unit_pools::Kind::Buff, poolKey, gameObject());
    return removed;
}

namespace buff_list {

std::shared_ptr<BuffData> Remove(std::vector<engine::Handle<BuffObject>>& list, int32_t id) {
    const std::vector<engine::Handle<BuffObject>> copy = list;
    for (const auto& handle : copy)
        if (BuffObject* buff = handle.Get(); buff && buff->buffData && buff->buffData->id == id) return buff->Remove();
    return nullptr;
}

// Also sweeps out handles whose object is gone.
void Forget(std::vector<engine::Handle<BuffObject>>& list, BuffObject* buff) {
    std::erase_if(list, [buff](const engine::Handle<BuffObject>& h) { return !h || h.Get() == buff; });
}

void RemoveAll(std::vector<engine::Handle<BuffObject>>& list) {
    const std::vector<engine::Handle<BuffObject>> copy = list;
    for (const auto& handle : copy)
        if (BuffObject* buff = handle.Get()) buff->Remove();
}

bool Contains(const std::vector<engine::Handle<BuffObject>>& list, int32_t id) {
    for (const auto& handle : list)
        if (BuffObject* buff = handle.Get(); buff && buff->buffData && buff->buffData->id == id) return true;
    return false;
}

}  // namespace buff_list
