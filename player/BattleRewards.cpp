/*
 * Settles battle money in two independent steps: one spreads exchange currencies over the player's
 * facility currencies, the other scales a reward map by the player's bonuses. Neither changes the
 * user. Both draw from the current random source, so a seeded run repeats only while the order of
 * map entries and the number of draws stay the same.
 */
#include "player/BattleRewards.h"

#include <algorithm>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/Constants.h"
#include "core/GameLanuch.h"
#include "core/RandomSource.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Rounding.h"
#include "player/UserData.h"

namespace {

bool Holds(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The distinct eligible currencies an exchange currency's row draws, at most the row's counts.
std::vector<int32_t> DrawTargets(const std::map<int, std::vector<int>>& row, const std::vector<int32_t>& eligible) {
    IRandomSource& random = RandomSource::Current();
    std::vector<int32_t> chosen;
    // The chosen list is shared by all entries and the map runs in rising count, so counts are
    // totals, not sums: with entries for 1 and 2, the second adds one more target, not two.
    for (const auto& [count, candidates] : row) {
        if (candidates.empty()) continue;
        // The budget ends the loop when too few candidates are eligible; a count of 2 allows 202
        // draws.
        for (int budget = count * 100 + 2; static_cast<int>(chosen.size()) < count && budget > 0; --budget) {
            const int32_t drawn = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
            if (Holds(eligible, drawn) && !Holds(chosen, drawn)) chosen.push_back(drawn);
        }
    }
    return chosen;
}

// amount × factor in single precision, widened and rounded half to even.
int Scaled(int amount, float factor) { return engine::RoundToInt(static_cast<double>(static_cast<float>(amount) * factor)); }

}  // namespace

void BattleRewards::ExchangeMoney(const UserData& user, const MoneyMap& exchanges, MoneyMap& rewards) {
    const std::vector<int32_t> eligible = user.GetFacilityUpgradeMoneyIds();
    IRandomSource& random = RandomSource::Current();
    for (const auto& [currency, amount] : exchanges) {
        const auto row = Constants::MoneyExchange.find(currency);
        const std::vector<int32_t> chosen =
            row == Constants::MoneyExchange.end() ? std::vector<int32_t>{} : DrawTargets(row->second, eligible);
        if (chosen.empty()) {
            engine::Log::Info(engine::Format("ExchangeMoney: no facility currency of the player takes money {0}; its {1} "
                                             "units are not paid",
                                             currency, amount));
            continue;
        }
        // Each unit draws its own target, so 10 units over two currencies may split 6 and 4, but
        // always add up to 10. An amount of zero or less pays nothing.
        for (int unit = 0; unit < amount; ++unit) {
            const int32_t target = chosen[static_cast<std::size_t>(random.Range(0, static_cast<int>(chosen.size())))];
            rewards[target] += 1;
        }
    }
}

MoneyMap BattleRewards::CalcRewards(const UserData& user, const MoneyMap& rewards) {
    MoneyMap out;
    for (const auto& [id, amount] : rewards) {
        int n = amount;
        switch (static_cast<MoneyType>(id)) {
            // Halves go to the even neighbour: 10 stones with a bonus of 0.25 make 12.5 and pay
            // 12.
            case MoneyType::PowerStone: n = Scaled(amount, 1 + user.AddBattleStoneDelta()); break;
            case MoneyType::LuckyGrass: {
                const auto& range = Constants::LevelRandomLuckyGrassRange;
                const float r = RandomSource::Current().Range(range[0], range[1]);
                // Rounded here and again after the random factor: 10 with a bonus of 0.25 gives
                // 12, and a factor of 1.5 then gives 18, where one rounding of 18.75 would give
                // 19.
                const int m = Scaled(amount, 1 + user.AddBattleLuckyGrassDelta());
                n = Scaled(m, r);
                break;
            }
            case MoneyType::Gold: {
                // The lifetime card's 0.1 is added to the other bonus, not multiplied with it: 100
                // gold with a bonus of 0.2 becomes 130.
                const float lifetime = user.CheckCardOpened(PrivilegeCardType::LifeTime) ? 0.1f : 0.0f;
                n = Scaled(amount, lifetime + 1 + user.AddBattleGoldDelta());
                break;
            }
            default: break;
        }
        out[id] = n;
    }
    // The level must be above the unlock level; a player exactly at it gets none. The entry goes
    // only after the loop, so its random draw has already been made.
    const bool luckySpinRuns = GameLanuch::lssConfig.Open && user.level() > Constants::LuckySpinUnlockLevel &&
                               user.luckyStatus() == 1;
    if (!luckySpinRuns) out.erase(Constants::LuckyMoneyId);
    return out;
}
