// Activity gifts, the dice board, trail mode, card-slot weights, avatar heads and frames.
// Plain rows of the configuration document; JSON keys are in RecordFields.h.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigTypes.h"

namespace QuickType {

// Rows of the sheet ActivityGift.
struct ActivityGift {
    int32_t Id = 0;
    Text Name;
    Text Serial;
    int32_t System = 0;  // key "sys"
    int32_t Channel = 0;
    int32_t Limit = 0;
    int32_t LimitCount = 0;
    int32_t Excid = 0;  // key "excId"
    int32_t Excnum = 0;  // key "excNum"
    Text ProductId;
    List<int32_t> Ids;
    List<int32_t> Nums;
};

// Rows of the sheet DiceBoard.
struct DiceBoard {
    int32_t Id = 0;
    int32_t Type = 0;
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
    float GoldNum = 0.0f;
    Text BG;  // key "bg"
};

// Rows of the sheet TrailChallenge.
struct TrailChallenge {
    int32_t Theme = 0;
    int32_t Diff = 0;
    int32_t Stage = 0;
    List<int32_t> Rewards;
    List<int32_t> RewardsNum;
    int32_t WinReward = 0;
    int32_t WinRewardNum = 0;
};

// Rows of the sheet TrailBuyPlay.
struct TrailBuyPlay {
    int32_t MoneyId = 0;
    int32_t MoneyNum = 0;
};

// Rows of the sheet ChooseWeight.
struct ChooseWeight {
    int32_t Level = 0;
    int32_t Placed1 = 0;
    int32_t Unput1 = 0;
    int32_t Other1 = 0;
    int32_t Placed2 = 0;
    int32_t Unput2 = 0;
    int32_t Other2 = 0;
    int32_t Placed3 = 0;
    int32_t Unput3 = 0;
    int32_t Other3 = 0;
    int32_t Placed4 = 0;
    int32_t Unput4 = 0;
    int32_t Other4 = 0;
    int32_t Placed5 = 0;
    int32_t Unput5 = 0;
    int32_t Other5 = 0;
    int32_t Placed6 = 0;
    int32_t Unput6 = 0;
    int32_t Other6 = 0;
    int32_t UnputBarracks = 0;
    int32_t UnputBuilding = 0;
    int32_t UnputOther = 0;
};

// Rows of the sheet AvatarHead.
struct AvatarHead {
    int32_t Id = 0;
    Text Name;
    Text BG;  // key "bg"
    Text Desc;
    List<int32_t> Condition;
    Text Param;
};

// Rows of the sheet AvatarFrame.
struct AvatarFrame {
    int32_t Id = 0;
    Text Name;
    Text Desc;
    List<int32_t> Condition;
    Text Param;
};

}  // namespace QuickType
