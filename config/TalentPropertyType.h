// The talent properties a talent-experience step may raise, named in TalentReward.Choose.
#pragma once

#include <string_view>

enum class TalentPropertyType {
    None = 0,
    BattleInitAddLevel = 3,
    AddFreeReroll = 4,
    AddWallHpByWaveEnd = 5,
    AddWaveReward = 6,
    AddExpDelta = 7,
    AddBattleGoldDelta = 8,
    AddBattleLuckyGrassDelta = 9,
    SummonPointDropRatio = 10,
    OfflineRewardMaxTime = 11,
    AddBattleStoneDelta = 12,
    AddKingAtkBy1in3Count = 13,
    AddKingHpBy1in3Count = 14,
};

// The member whose name equals the text exactly; None for any other text.
TalentPropertyType ParseTalentPropertyType(std::string_view name);
