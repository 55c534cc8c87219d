// A player with a small equipment configuration: five equipment types over four parts, three
// tiers, a quality ladder with both kinds of raise, stat sheets whose sums land on halves,
// material currencies 41-46, weapon skins and effects granting attribute keys. The facade is
// the current one and the starting items are cleared.
#pragma once

#include <string>
#include <vector>

#include "tests/player/PlayerFixture.h"

namespace playertest {

// Gives equipment tests a small configuration and a current player who owns no items, wears none
// and has no money. SetUp loads the sheets through LoadEquipConfig, then empties the player's
// records; tests fill them with Own and compare lists through Ids. This text is a fragment without
// outer braces, which LoadEquipConfig adds. A stat column joins quality and step, so q30 serves
// quality 3 at step 0. The material lists go by part: part 4 takes the fourth entry, 44. Weapon
// sums land on halves: 1.25 + 1.25 = 2.5 gives 2, and 1.25 + 2.25 = 3.5 gives 4.
inline const char* kEquipSheets = R"(
    "Equip": [{"id":11,"part":1,"name":"Sword11","skinId":[401,402,403,404,405,406],
               "func1":101,"func2":102,"func3":103,"func4":104,"func5":105},
              {"id":12,"part":1,"name":"Bow12"},{"id":21,"part":2,"name":"Neck21"},
              {"id":41,"part":4,"name":"Armor41"},{"id":51,"part":5,"name":"Helm51"}],
    "EquipUpgrade": [{"level":1,"moneyId":2,"moneyNum":10},{"level":2,"moneyId":2,"moneyNum":20},
                     {"level":3,"moneyId":3,"moneyNum":5},{"level":4,"moneyId":2,"moneyNum":1}],
    "EquipStage": [{"id":1,"maxLevel":3,"moneyId":4,"moneyNum":7},{"id":2,"maxLevel":5,"moneyId":4,"moneyNum":9},
                   {"id":3,"maxLevel":10,"moneyId":2,"moneyNum":1}],
    "QualityUpgrade": [
        {"quality":1,"level":0,"nextQuality":2,"nextLevel":0,"mergeQuality":1,"mergeLevel":0,"num":2,
         "splitMaterials":[41,42,43,44,45,46],"equality":0},
        {"quality":2,"level":0,"nextQuality":3,"nextLevel":0,"mergeQuality":2,"mergeLevel":0,"num":2,
         "split":1,"splitNum":2,"splitMaterials":[41,42,43,44,45,46],"equality":0},
        {"quality":3,"level":0,"nextQuality":4,"nextLevel":0,"mergeQuality":3,"mergeLevel":0,"num":2,"equality":1},
        {"quality":4,"level":0,"nextQuality":4,"nextLevel":1,"mergeQuality":4,"mergeLevel":0,"num":1,"equality":1},
        {"quality":4,"level":1,"nextQuality":5,"nextLevel":0,"mergeQuality":4,"mergeLevel":1,"num":1,
         "split":1,"splitNum":3,"splitMaterials":[41,42,43,44,45,46],"equality":0},
        {"quality":6,"level":4,"nextQuality":0,"nextLevel":0,"num":0}],
    "LevelKingWeaponAtk": [{"level":1,"q10":1.25,"q30":1.25,"q41":40},{"level":2,"q10":3}],
    "TierKingWeaponAtk": [{"level":1,"q10":1.25,"q30":2.25}],
    "LevelKingOtherAtk": [{"level":1,"q10":1.25}],
    "TierKingOtherAtk": [{"level":1,"q10":1.25}],
    "LevelMinionAtk": [{"level":1,"q10":0.5,"q30":0.5}],
    "TierMinionAtk": [{"level":1,"q10":0.25,"q30":0.25}],
    "LevelKingArmorHp": [{"level":1,"q10":100}],
    "LevelMinionHp": [{"level":1,"q10":10.5}],
    "EquipProperty": [{"id":101,"choose":501},{"id":102,"choose":502},{"id":103,"choose":503}],
    "Choose": [{"id":501,"func":"Atk","funcValue":"5"},{"id":502,"func":"Atk,Hp","funcValue":"2,7"},
               {"id":503,"func":"Hp","funcValue":"1"}],
    "Skin": [{"id":1,"type":0},{"id":101,"type":1},{"id":201,"type":2},{"id":301,"type":3},
             {"id":401,"type":3},{"id":403,"type":3},{"id":701,"type":4},
             {"id":900,"type":1,"hp":5,"atk":2,"speed":0.5},{"id":901,"type":2,"hp":1,"crit":0.25}])";

// Tests may change the configuration, the player's records and the items directly, because SetUp
// builds this state again for each test.
class EquipFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        LoadEquipConfig("");
        // The facade gets a plain pointer and does not own the player, so TearDown has to take it
        // back.
        UserData::SetCurrent(user.get());
        user->equipDatas().clear();
        user->dressedEquips().clear();
        user->moneys().clear();
        // Empties the save queue, so that a later Queued check sees only what the test itself
        // caused.
        Tick();
    }
    void TearDown() override {
        // Must come before the base TearDown, so that the facade does not keep pointing at a
        // player who is being taken down.
        UserData::SetCurrent(nullptr);
        PlayerFixture::TearDown();
    }
    // The equipment sheets plus money rows 1-30 and the material currencies 41-46.
    void LoadEquipConfig(const std::string& extra) {
        std::string money = "\"MoneyConfig\":[";
        // Each row ends with a comma, which is valid only because the material rows always follow.
        for (int id = 1; id <= 30; ++id) money += "{\"id\":" + std::to_string(id) + "},";
        // Materials 41 and 43 share part 1, and 42 and 43 share quality 2, so sorting by either
        // key meets ties. 45 and 46 name no quality or part.
        money += R"({"id":41,"equipMaterial":1,"quality":1,"part":1},{"id":42,"equipMaterial":1,"quality":2,"part":2},
                    {"id":43,"equipMaterial":1,"quality":2,"part":1},{"id":44,"equipMaterial":1,"quality":1,"part":4},
                    {"id":45,"equipMaterial":1},{"id":46,"equipMaterial":1}])";
        // Each call starts from a new manager, so nothing loaded earlier remains. Row pointers
        // taken from the earlier one, such as those from GetSkin, must not be used afterwards.
        config = std::make_unique<ConfigManager>();
        // The extra text goes directly behind the last sheet, so it must be empty or start with a
        // comma.
        const std::string doc = "{" + money + "," + kEquipSheets + extra + "}";
        // On failure ASSERT_TRUE leaves only this helper, and the caller carries on in a test
        // already marked as failed. It also requires the helper to return void.
        ASSERT_TRUE(config->LoadConfigText(doc)) << (config->LastError() ? config->LastError()->ToString() : "");
    }
    // Stores an item under a chosen id.
    EquipData& Own(int32_t id, int32_t equipId, int32_t quality, int32_t qualityLv = 0, int32_t level = 1,
                   int32_t tier = 1, bool s = false) {
        EquipData e;
        e.id = id;
        e.equipId = equipId;
        e.quality = quality;
        e.qualityLv = qualityLv;
        e.level = level;
        e.tier = tier;
        e.S = s;
        // The assignment yields the stored item, not the local one, so a test can go on changing
        // it through the reference. An item already under this id is overwritten, and AddNewEquip
        // with its choice of a free id is bypassed.
        return user->equipDatas()[id] = e;
    }
    // Keeps the order of the list, which the sorting tests depend on. The list must hold no null
    // pointers.
    static std::vector<int32_t> Ids(const std::vector<EquipData*>& list) {
        std::vector<int32_t> out;
        for (const EquipData* e : list) out.push_back(e->id);
        return out;
    }
};

}  // namespace playertest
