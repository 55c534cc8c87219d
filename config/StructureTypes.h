// Small value types shared between the configuration and the rules that read it: the king's
// skin bonus, store-box candidates, card-slot weights, the king's summon state and one level
// of a combined pass track.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/OrderedMap.h"
#include "config/records/EventRecords.h"
#include "config/records/ProgressRecords.h"
#include "config/records/SkinRecords.h"

namespace Structure {

class SkinProperty {
public:
    int32_t Hp = 0;
    int32_t Atk = 0;
    float Speed = 0;
    float HurtReduce = 0;
    float CritRatio = 0;
    float Crit = 0;

    SkinProperty() = default;
    // The bonus of one skin.
    explicit SkinProperty(const QuickType::Skin& skin)
        : Hp(skin.Hp), Atk(skin.Atk), Speed(skin.Speed), HurtReduce(skin.HurtReduce), CritRatio(skin.CritRatio),
          Crit(skin.Crit) {}
    friend SkinProperty operator+(const SkinProperty& a, const SkinProperty& b) {
        SkinProperty sum;
        sum.Hp = a.Hp + b.Hp;
        sum.Atk = a.Atk + b.Atk;
        sum.Speed = a.Speed + b.Speed;
        sum.HurtReduce = a.HurtReduce + b.HurtReduce;
        sum.CritRatio = a.CritRatio + b.CritRatio;
        sum.Crit = a.Crit + b.Crit;
        return sum;
    }
};

enum class RanodmType { Item = 0, Equip = 1 };

// One weighted candidate of a store-box roll.
class RandomData {
public:
    int32_t id = 0;
    int32_t weight = 0;
    RanodmType type = RanodmType::Item;
    int32_t num = 0;
    float ratio = 0;  // weight over the pool's total, filled in where the odds are shown
};

struct ChooseCardWeight {
    int32_t Placed = 0;
    int32_t Unput = 0;
    int32_t Other = 0;
};

struct ChooseCardData {
    int32_t unputBarracks = 0;
    int32_t unputBuilding = 0;
    int32_t unputOther = 0;
    std::vector<ChooseCardWeight> chooseWeights;  // card slots 1 to 6

    ChooseCardData() = default;
    explicit ChooseCardData(const QuickType::ChooseWeight& row)
        : unputBarracks(row.UnputBarracks), unputBuilding(row.UnputBuilding), unputOther(row.UnputOther),
          chooseWeights{{row.Placed1, row.Unput1, row.Other1}, {row.Placed2, row.Unput2, row.Other2},
                        {row.Placed3, row.Unput3, row.Other3}, {row.Placed4, row.Unput4, row.Other4},
                        {row.Placed5, row.Unput5, row.Other5}, {row.Placed6, row.Unput6, row.Other6}} {}
};

enum class KingStatus { Stay = 0, CanSummon = 1, Summoned = 2, Dead = 3 };

// One level of a combined pass track: the pass of the first listed id that has the level, and
// each pass's row of it.
struct LevelPass {
    const QuickType::Pass* pass = nullptr;
    engine::OrderedMap<int32_t, const QuickType::PassPoint*> passPoints;
};

}  // namespace Structure
