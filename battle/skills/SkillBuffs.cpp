#include "battle/skills/SkillBuffs.h"

#include <vector>

#include "battle/units/ZombieObject.h"
#include "core/RandomSource.h"

namespace skill_buffs {

void Roll(ZombieObject& unit, const engine::Dictionary<int32_t, BuffData>& records, std::optional<float> atk) {
    // A buff taking hold may reach back into the records' owner: roll over a copy.
    std::vector<BuffData> list;
    for (const auto& [id, buff] : records) list.push_back(buff);
    for (const BuffData& buff : list) {
        if (buff.id <= 0 || !(unit.battle.Random().Value() < buff.ratio)) continue;
        BuffData copy = buff.Clone();
        if (atk) copy.atk = *atk;
        unit.AddBuff(copy);
    }
}

}  // namespace skill_buffs
