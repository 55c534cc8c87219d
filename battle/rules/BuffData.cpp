/*
 * Copies buffs and stacks a new one onto its predecessor, within the StackCount of the Buff row.
 */
#include "battle/rules/BuffData.h"

#include "battle/BattleRoot.h"
#include "config/ConfigManager.h"
#include "engine/Format.h"

BuffData BuffData::Clone() const {
    BuffData copy(id, ratio, time, effect, interval);
    copy.atk = atk;
    // A new object, since sharing the pointer would let changes reach the source's follow-up.
    if (endBuff)
        copy.endBuff =
            std::make_shared<BuffData>(endBuff->id, endBuff->ratio, endBuff->time, endBuff->effect, endBuff->interval);
    return copy;
}

void BuffData::TryStack(const BuffData* originBuff) {
    if (!originBuff || originBuff->id != id) return;
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::Buff* row = config ? config->GetBuff(id) : nullptr;
    const int32_t s = row ? row->StackCount : 0;
    // With StackCount 3, an origin at count 1 and effect 10 turns a new effect of 5 into count 2,
    // effect 15.
    if (s > 0 && originBuff->stackCount < s - 1) {
        stackCount = originBuff->stackCount + 1;
        effect += originBuff->effect;
    }
}

std::string BuffData::ToString() const {
    return engine::Format("id:{0},ratio:{1},time:{2},effect:{3},interval:{4},atk:{5}", id, ratio, time, effect,
                          interval, atk);
}
