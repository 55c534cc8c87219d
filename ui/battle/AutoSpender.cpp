/*
 * Spends a save's tickets, gems and gold by fixed rules and tallies what was bought. Each pass
 * opens boxes first, then merges and dresses equipment, so that the gold upgrades that follow go
 * to the pieces now worn; tier-ups come last. Passes repeat because one purchase can make another
 * possible. All steps change the same UserData and add to one tally, and nothing here saves the
 * data, so the caller has to.
 */
#include "ui/battle/AutoSpender.h"

#include <optional>
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/ConfigManager.h"
#include "player/UserData.h"
#include "ui/progression/UIEquipMerge.h"
#include "ui/shop/StoreBoxSection.h"
#include "ui/shop/StoreBoxes.h"

namespace {

constexpr int32_t kGold = static_cast<int32_t>(MoneyType::Gold);
constexpr int32_t kGems = static_cast<int32_t>(MoneyType::Gem);
// Every loop below spends or stops; the cap only guards against a configuration that pays back.
constexpr int kMaxSteps = 10000;

// Tickets are the items named by each row's ExchangeId, and a box costs one of them, hence the
// same number as price and count. A refusal ends that row's loop before anything is tallied.
void OpenWithTickets(UserData& user, const ConfigManager& config, AutoSpender::Spent& spent) {
    for (int row : {1, 2}) {
        if (const QuickType::EquipStore* es = config.GetEquipStore(row); es && es->ExchangeId > 0)
            for (int i = 0; i < kMaxSteps && user.GetMoneyNum(es->ExchangeId) > 0; ++i) {
                // Row 1 opens singly; row 2 asks again each round, as the tickets left decide how
                // many boxes go at once.
                const int times = row == 1 ? 1 : StoreBoxSection::SecondBoxTimes(user.GetMoneyNum(es->ExchangeId));
                if (StoreBoxes::BuyEquip(user, config, *es, es->ExchangeId, times, times, row == 1).refused !=
                    StoreBoxes::Refusal::None)
                    break;
                spent.equipBoxes += times;
            }
        if (const QuickType::FacilityStore* fs = config.GetFacilityStore(row); fs && fs->ExchangeId > 0)
            for (int i = 0; i < kMaxSteps && user.GetMoneyNum(fs->ExchangeId) > 0; ++i) {
                const int times = row == 1 ? 1 : StoreBoxSection::SecondBoxTimes(user.GetMoneyNum(fs->ExchangeId));
                if (StoreBoxes::BuyFacility(user, config, *fs, fs->ExchangeId, times, times, row == 1 ? 1 : 0)
                        .refused != StoreBoxes::Refusal::None)
                    break;
                spent.facilityBoxes += times;
            }
    }
}

// Equipment boxes come first, so facility boxes get only the gems left over. With 250 gems and a
// price of 80, three boxes take 240 and 10 remain. The price must be above 0, or the balance test
// would hold until the step cap.
void BuyWithGems(UserData& user, const ConfigManager& config, AutoSpender::Spent& spent) {
    if (const QuickType::EquipStore* es = config.GetEquipStore(1); es && es->MoneyID == kGems && es->OnePrice > 0)
        for (int i = 0; i < kMaxSteps && user.GetMoneyNum(kGems) >= es->OnePrice; ++i) {
            if (StoreBoxes::BuyEquip(user, config, *es, kGems, es->OnePrice, 1, true).refused !=
                StoreBoxes::Refusal::None)
                break;
            ++spent.equipBoxes;
            spent.gems += es->OnePrice;
        }
    if (const QuickType::FacilityStore* fs = config.GetFacilityStore(1); fs && fs->MoneyID == kGems && fs->OnePrice > 0)
        for (int i = 0; i < kMaxSteps && user.GetMoneyNum(kGems) >= fs->OnePrice; ++i) {
            if (StoreBoxes::BuyFacility(user, config, *fs, kGems, fs->OnePrice, 1, 1).refused !=
                StoreBoxes::Refusal::None)
                break;
            ++spent.facilityBoxes;
            spent.gems += fs->OnePrice;
        }
}

void WearBest(UserData& user, AutoSpender::Spent& spent) {
    for (int32_t part = 1; part <= 6; ++part) {
        EquipData* best = nullptr;
        // Compared left to right: a piece of quality 3 at level 1 beats one of quality 2 at level
        // 30. The negated id lets the lower id win a full tie, so repeated passes settle on the
        // same piece.
        auto rank = [](const EquipData& e) { return std::make_tuple(e.quality, e.qualityLv, e.level, -e.id); };
        for (EquipData* e : user.GetEquipDatasByPart(static_cast<EquipPart>(part)))
            if (!best || rank(*e) > rank(*best)) best = e;
        // Only a real change is dressed and counted; Spend repeats while worn is above 0, so
        // counting a piece already on would keep the passes going.
        if (best && !user.CheckEquipDressed(best->id)) {
            user.DressedEquip(best->id);
            ++spent.worn;
        }
    }
}

// The cheapest gold upgrade within reach, as a price and the step that buys it.
struct Upgrade {
    int32_t price = 0;
    int kind = 0;  // 0 talent, 1 facility, 2 equipment level
    // Read according to kind: a TalentType value, a prop id or the id of an equipment piece.
    int32_t id = 0;
};

// Gathers one offer for each talent, facility and worn piece that can go up now, and returns
// nothing when there is none, which ends the gold loop.
std::optional<Upgrade> Cheapest(UserData& user, const ConfigManager& config) {
    std::optional<Upgrade> best;
    auto offer = [&best](Upgrade u) {
        // The strict comparison keeps the earlier offer on a tie: with a talent at 500, a facility
        // at 300 and a piece at 300, the facility wins.
        if (!best || u.price < best->price) best = u;
    };
    for (TalentType type : {TalentType::WallHp, TalentType::Atk, TalentType::Hp})
        if (user.TalentCanUpgrade(type))
            if (const auto* row = user.GetTalentLevelConfig(type)) offer({row->Cost, 0, static_cast<int32_t>(type)});
    if (const auto* props = config.GetProps())
        for (const QuickType::Prop& prop : *props)
            if (prop.Weight > 0 && user.FacilityCanUpgrade(prop.Id, &prop))
                if (const auto* row = user.GetFacilityUpgradePrice(prop.Id); row && row->Money1 == kGold)
                    offer({row->Money1Num(), 1, prop.Id});
    // Only worn pieces are offered, so WearBest has to run before this; rows priced in other money
    // are left out because their prices can't be compared with gold.
    for (EquipData* e : user.GetDressedEquipDatas())
        if (e->CheckLevelUpByTier())
            if (const auto* row = e->UpgradeConfig(); row && row->MoneyId == kGold) offer({row->MoneyNum, 2, e->id});
    return best;
}

}  // namespace

// Counts of zero are left out, while both moneys show as soon as one is spent: two equipment boxes
// for 160 gems read "equipment boxes 2 (gold 0, gems 160)".
std::string AutoSpender::Spent::Text() const {
    std::string out;
    auto add = [&out](int n, const char* what) {
        if (n != 0) out += (out.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(n);
    };
    add(equipBoxes, "equipment boxes");
    add(facilityBoxes, "facility boxes");
    add(merges, "merges");
    add(worn, "worn");
    add(talents, "talents");
    add(facilities, "facilities");
    add(equipLevels, "equipment levels");
    add(tiers, "tiers");
    if (gold || gems) out += " (gold " + std::to_string(gold) + ", gems " + std::to_string(gems) + ")";
    return out.empty() ? "nothing" : out;
}

// A new field of Spent has to be added here too, or Spend loses it when it sums the passes.
AutoSpender::Spent& AutoSpender::Spent::operator+=(const Spent& o) {
    equipBoxes += o.equipBoxes;
    facilityBoxes += o.facilityBoxes;
    merges += o.merges;
    worn += o.worn;
    talents += o.talents;
    facilities += o.facilities;
    equipLevels += o.equipLevels;
    tiers += o.tiers;
    gold += o.gold;
    gems += o.gems;
    return *this;
}

static AutoSpender::Spent SpendOnce(UserData& user, const ConfigManager& config) {
    AutoSpender::Spent spent;
    OpenWithTickets(user, config, spent);
    BuyWithGems(user, config, spent);
    if (user.CheckAutoMergeEquip()) {
        std::vector<RewardData> refunds;
        spent.merges += static_cast<int>(UIEquipMerge::QuickMerge(refunds).size());
    }
    WearBest(user, spent);
    // One upgrade is bought per round and the offers are then made afresh, since each purchase
    // changes both the gold left and the next price.
    for (int i = 0; i < kMaxSteps; ++i) {
        const std::optional<Upgrade> next = Cheapest(user, config);
        if (!next) break;
        const int32_t before = user.GetMoneyNum(kGold);
        if (next->kind == 0) {
            user.AddTalentLevel(static_cast<TalentType>(next->id));
            ++spent.talents;
        } else if (next->kind == 1) {
            // A refused purchase changes nothing, so Cheapest would offer the same step again; the
            // loop ends instead.
            if (!user.BuyFacilityUpgrade(next->id, false)) break;
            ++spent.facilities;
        } else if (EquipData* e = user.GetEquipData(next->id)) {
            e->LevelUp();
            ++spent.equipLevels;
        }
        // Measured from the balance rather than taken from the offer, so gold that a step hands
        // back lowers the tally: a price of 100 with 40 returned counts as 60.
        const int32_t paid = before - user.GetMoneyNum(kGold);
        if (paid <= 0) break;  // a step that costs nothing would never end
        spent.gold += paid;
    }
    // Money used by tier-ups is not added to the tally, only their number; that number alone
    // brings on another pass, in which levels are offered again.
    for (EquipData* e : user.GetDressedEquipDatas())
        for (int i = 0; i < kMaxSteps && e->CheckTier(); ++i) {
            e->TierUp();
            ++spent.tiers;
        }
    return spent;
}

AutoSpender::Spent AutoSpender::Spend(UserData& user, const ConfigManager& config) {
    // An upgrade can pay back (a facility's unlock gems, a talent's reward), and what it pays may
    // buy another box: spend again until a pass buys nothing.
    Spent spent;
    for (int pass = 0; pass < 16; ++pass) {
        const Spent more = SpendOnce(user, config);
        spent += more;
        // Talents, facilities and equipment levels are covered by the gold they cost. The other
        // counts are tested because they can rise without gold or gems: a pass that only opens two
        // ticket boxes has a money sum of 0 and still leads to another.
        if (more.gold + more.gems == 0 && more.merges + more.worn + more.tiers + more.equipBoxes + more.facilityBoxes == 0)
            break;
    }
    return spent;
}
