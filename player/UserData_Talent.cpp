// Talent tracks and stages, the talent properties of the experience steps, the manor clocks,
// relic talents and the workers of a battle.
//
// The properties are read every frame by the battle, so the sums are kept for the experience
// they were built from and rebuilt when it changes.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "player/UserData.h"

namespace {

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// A stage is complete when all tracks listed here are at their top, and the same list is used to
// reset the levels. A new track needs an entry here and a case in Column.
constexpr TalentType kTracks[] = {TalentType::WallHp, TalentType::Atk, TalentType::Hp};

float Column(const QuickType::TalentLevel& row, TalentType type) {
    switch (type) {
        case TalentType::WallHp: return row.WallHp;
        case TalentType::Atk: return row.Atk;
        case TalentType::Hp: return row.Hp;
    }
    return 0;
}

}  // namespace

int32_t UserData::GetTalentLv(TalentType type) const {
    const int32_t* lv = talentLv().TryGet(type);
    return lv ? *lv : 0;  // a track missing from the record reads as level 0
}

const QuickType::TalentLevel* UserData::GetTalentLevelConfig(TalentType type) const {
    return Config() ? Config()->GetTalentLevel(talentStage(), GetTalentLv(type)) : nullptr;
}

float UserData::GetTalentLevelContent(TalentType type) const {
    const auto* row = GetTalentLevelConfig(type);
    return row ? Column(*row, type) : 0;
}

// Levels restart with every stage, so the total is the value at the current level plus the top row
// of each stage before it. In stage 3 that adds the top rows of stages 2 and 1.
float UserData::GetAllTalentLevelContent(TalentType type) const {
    float sum = GetTalentLevelContent(type);
    if (!Config()) return sum;
    for (int32_t s = talentStage() - 1; s >= 1; --s)
        if (const auto* row = Config()->GetTalentByStageMaxLevel(s)) sum += Column(*row, type);
    return sum;
}

// The top is found by the absence of a row for the next level. Without a config it also answers
// true, which keeps upgrades closed.
bool UserData::TalentMaxLevel(TalentType type) const {
    return !Config() || !Config()->GetTalentLevel(talentStage(), GetTalentLv(type) + 1);
}

bool UserData::CheckTalentMaxLevel(TalentType type) const { return !GetTalentLevelConfig(type) || TalentMaxLevel(type); }

// The price of the next level stands in the row of the current one, the same row AddTalentLevel
// charges from.
bool UserData::TalentCanUpgrade(TalentType type) const {
    const auto* row = GetTalentLevelConfig(type);
    return row && !TalentMaxLevel(type) && GetMoneyNum(static_cast<int32_t>(MoneyType::Gold)) >= row->Cost;
}

bool UserData::AnyTalentCanUpgrade() const {
    for (TalentType type : kTracks)
        if (TalentCanUpgrade(type)) return true;
    return false;
}

// Raises one track by a level, charges for it and moves to the next stage when all tracks are
// full. Neither the gold nor the top level is tested here, so TalentCanUpgrade has to be asked
// first.
void UserData::AddTalentLevel(TalentType type) {
    auto record = Get<ServerTalentData>();
    if (!record) return;
    // Read before the level goes up; afterwards the lookup would return the row, and so the price,
    // of the following level.
    const auto* row = GetTalentLevelConfig(type);
    const int32_t price = row ? row->Cost : 0;
    record->talentLv[type] = GetTalentLv(type) + 1;
    record->talentExp += 1;
    AddMoney(static_cast<int32_t>(MoneyType::Gold), -price, ItemTransactionPlacement::upgrade_tree);
    CalcTalentExpReward();
    // Checked after the increment, so the upgrade that fills the last track also turns the stage.
    bool complete = true;
    for (TalentType track : kTracks) complete = complete && TalentMaxLevel(track);
    if (complete) {
        record->talentStage += 1;
        const int32_t top = Config() ? Config()->GetManorMaxStage() : 0;
        // On the last stage the number is put back and the levels stay at their top. Only a real
        // move to a new stage sets them to 0.
        if (record->talentStage > top) {
            record->talentStage = top;
        } else {
            for (TalentType track : kTracks) record->talentLv[track] = 0;
        }
    }
    // Has to follow the rise in experience, since ManorLv is derived from it. The upgrade that
    // first brings the manor above level 0 starts its clocks here.
    OpenManorReward();
    if (auto* events = Events()) events->EmitTalentLevelUp(true);
    record->Save();
}

// Pays the experience rewards that were reached but not yet paid. talentRewardMaxExp is the
// highest step already paid: with experience 10, mark 5 and steps 5, 8, 10 and 15, steps 8 and 10
// are paid and the mark ends at 10.
void UserData::CalcTalentExpReward() {
    auto record = Get<ServerTalentData>();
    if (!record || !Config()) return;
    for (const auto* row : Config()->GetTalentRewards()) {
        // The rows must come in rising order of ExpMax. Once a higher step has moved the mark, a
        // lower one that follows is skipped.
        if (record->talentExp < row->ExpMax || record->talentRewardMaxExp >= row->ExpMax) continue;
        record->talentRewardMaxExp = row->ExpMax;
        record->Save();
        // Credited with its mark and only shown by the popup: a popup that never opens or is
        // closed early loses nothing, and the mark keeps it from being paid twice.
        if (row->MoneyId > 0) AddMoney(row->MoneyId, row->MoneyNum, ItemTransactionPlacement::talent_reward);
        if (row->MoneyId > 0 || !row->Choose.empty() || row->ManorLevel > 0)
            OpenScreen("UITalentRewardPop", ParamArray{row});
    }
}

// Sums the values of all steps reached, grouped by property. An exp of 0 or less stands for the
// player's own experience. If two steps at 5 and 12 give 0.1 and 0.2 of the same property,
// experience 11 yields 0.1 and 12 yields 0.3.
std::map<TalentPropertyType, float> UserData::GetTalentProperty(int32_t exp) const {
    if (exp <= 0) exp = talentExp();
    // Keyed by the document's serial: a new document may take the old one's address.
    const uint64_t document = Config() ? Config()->DocumentSerial() : 0;
    auto& cache = talentPropertyCache_;
    // The cache holds a single result, so asking for another experience replaces it.
    if (cache.document == document && cache.exp == exp) return cache.sums;
    std::map<TalentPropertyType, float> sums;
    if (Config())
        for (const auto* row : Config()->GetTalentRewards())
            if (row->ExpMax <= exp && !row->Choose.empty()) sums[ParseTalentPropertyType(row->Choose.str())] += row->Value;
    cache = {document, exp, sums};
    return sums;
}

// Generates one getter per property, each reading the sum at the player's own experience and
// giving 0 if no step has granted it.
#define KEEPLINE_TALENT_VALUE(Name, Member)                                  \
    float UserData::Name() const {                                           \
        const auto sums = GetTalentProperty(0);                              \
        const auto it = sums.find(TalentPropertyType::Member);               \
        return it == sums.end() ? 0.0f : it->second;                         \
    }
// The method name and the property can differ: AddSummonPointDropRatio reads SummonPointDropRatio,
// and AddOfflineRewardMaxTime reads OfflineRewardMaxTime.
KEEPLINE_TALENT_VALUE(AddExpDelta, AddExpDelta)
KEEPLINE_TALENT_VALUE(AddWallHpByWaveEnd, AddWallHpByWaveEnd)
KEEPLINE_TALENT_VALUE(AddWaveReward, AddWaveReward)
KEEPLINE_TALENT_VALUE(AddBattleGoldDelta, AddBattleGoldDelta)
KEEPLINE_TALENT_VALUE(AddBattleLuckyGrassDelta, AddBattleLuckyGrassDelta)
KEEPLINE_TALENT_VALUE(AddBattleStoneDelta, AddBattleStoneDelta)
KEEPLINE_TALENT_VALUE(AddSummonPointDropRatio, SummonPointDropRatio)
KEEPLINE_TALENT_VALUE(AddOfflineRewardMaxTime, OfflineRewardMaxTime)
KEEPLINE_TALENT_VALUE(AddKingAtkBy1in3Count, AddKingAtkBy1in3Count)
KEEPLINE_TALENT_VALUE(AddKingHpBy1in3Count, AddKingHpBy1in3Count)
#undef KEEPLINE_TALENT_VALUE

int32_t UserData::FreeReroll() const {
    const auto sums = GetTalentProperty(0);
    const auto it = sums.find(TalentPropertyType::AddFreeReroll);
    return it == sums.end() ? 0 : RoundHalfEven(it->second);
}

int32_t UserData::BattleInitAddLevel() const {
    const auto sums = GetTalentProperty(0);
    const auto it = sums.find(TalentPropertyType::BattleInitAddLevel);
    return it == sums.end() ? 0 : RoundHalfEven(it->second);
}

int32_t UserData::ManorLv() const { return Config() ? Config()->GetManorLevelByExp(talentExp()) : 0; }

// Starts the gold and gem clocks once the manor has a level. A value of -1 marks a clock that is
// not running. A running clock is left alone, so the call after each talent upgrade does not cost
// the player any waiting time.
void UserData::OpenManorReward() {
    auto record = Get<ServerTalentData>();
    if (!record) return;
    if (ManorLv() <= 0) {
        record->talentManorRewardTime = -1;
        record->talentManorRewardGemTime = -1;
        return;
    }
    const auto now = static_cast<int32_t>(services_.clock.NowSeconds());
    if (record->talentManorRewardTime < 0) record->talentManorRewardTime = now;
    if (record->talentManorRewardGemTime < 0) record->talentManorRewardGemTime = now;
    record->Save();
}

// Restarts both clocks after a claim. Gold is paid by the full minute and gems by the full hour,
// so below the cap each clock goes back to the start of the current minute or hour. A gem clock at
// 10:00 claimed at 11:59 pays one hour and restarts at 11:00, keeping the other 59 minutes.
void UserData::ResetTalentManorRewardTime() {
    auto record = Get<ServerTalentData>();
    if (!record) return;
    if (ManorLv() <= 0) {
        record->talentManorRewardTime = -1;
        record->talentManorRewardGemTime = -1;
        return;
    }
    const auto now = static_cast<int32_t>(services_.clock.NowSeconds());
    const int64_t cap = ManorCapMinutes();
    const auto minutesSince = [now](int32_t since) { return (int64_t{now} - since) / 60; };
    // At the cap the clock starts from now, because the time beyond it earns nothing.
    record->talentManorRewardTime =
        minutesSince(record->talentManorRewardTime) >= cap ? now : Utils::GetMinuteStartTimestamp(now);
    record->talentManorRewardGemTime =
        minutesSince(record->talentManorRewardGemTime) >= cap ? now : Utils::GetHourStartTimestamp(now);
    if (auto* events = Events()) events->EmitTalentManorRewardChanged();
    record->Save();
}

int32_t UserData::ManorCapMinutes() const {
    return Constants::TalentManorRewardMaxTime + RoundHalfEven(AddOfflineRewardMaxTime());
}

// Works out what a claim would pay now without changing anything, so it can be called freely for
// display. Below manor level 1 the result stays empty.
UserData::ManorIncome UserData::GetManorIncome() const {
    ManorIncome income;
    const auto* row = Config() ? Config()->GetManorLevel(ManorLv()) : nullptr;
    if (!row || ManorLv() <= 0) return income;
    const int64_t now = services_.clock.NowSeconds();
    const int64_t cap = int64_t{ManorCapMinutes()} * 60;
    // The lower bound covers a device clock that was set back: the span is then 0 instead of
    // negative.
    const auto span = [now, cap](int32_t since) { return std::clamp<int64_t>(now - since, 0, cap); };
    income.goldSeconds = span(talentManorRewardTime());
    income.gemSeconds = span(talentManorRewardGemTime());
    income.coin = row->Coin;
    income.gem = row->Gem;
    // In 64 bits: a large rate times a full span stays exact before it is cut to the wallet's size.
    const auto pay = [](int64_t units, int32_t rate) {
        return static_cast<int32_t>(std::clamp<int64_t>(units * rate, 0, INT32_MAX));
    };
    // Whole units only. After 7830 seconds and a Coin rate of 20, 130 minutes pay 2600 gold; the
    // same span holds 2 full hours for gems.
    income.gold = pay(income.goldSeconds / 60, row->Coin);
    income.gems = pay(income.gemSeconds / 3600, row->Gem);
    return income;
}

std::vector<RewardData> UserData::ClaimManorIncome() {
    const ManorIncome income = GetManorIncome();
    std::vector<RewardData> paid;
    // With nothing due the clocks are not reset, so the time gathered so far keeps counting.
    if (income.gold <= 0 && income.gems <= 0) return paid;
    const auto placement = ItemTransactionPlacement::manor_reward;
    if (income.gold > 0) {
        AddMoney(static_cast<int32_t>(MoneyType::Gold), income.gold, placement);
        paid.emplace_back(static_cast<int32_t>(MoneyType::Gold), income.gold);
    }
    if (income.gems > 0) {
        AddMoney(static_cast<int32_t>(MoneyType::Gem), income.gems, placement);
        paid.emplace_back(static_cast<int32_t>(MoneyType::Gem), income.gems);
    }
    // Comes last, because the amounts were computed from the old clock values. It resets both
    // clocks even when just one currency was paid.
    ResetTalentManorRewardTime();
    return paid;
}

// Unlocks the talent without charging; BuyRelicsTalent takes the price first. An id that is
// already unlocked returns early, so the list holds no duplicates.
void UserData::ActiveRelicsTalent(int32_t id) {
    auto record = Get<ServerRelicsData>();
    if (!record || CheckRelicsTalent(id)) return;
    const auto* talent = Config() ? Config()->GetRelicsTalent(id) : nullptr;
    if (talent)
        if (const auto* cls = Config()->GetRelicsTalentClassByTypeAndCol(talent->Type, talent->Col))
            SetTalentRelicsClassLevel(cls->Id, talent->Lv);
    record->relicsTalentUnlocked.push_back(id);
    if (auto* events = Events()) events->EmitOnRelicsTalentActive(id);
    record->Save();
}

// Talents of one Type and Col form a chain by Lv. Level 1 is open from the start, and level 3
// becomes available once level 2 is unlocked. An unknown id reads as Locked.
UserData::RelicsTalentState UserData::GetRelicsTalentState(int32_t id) const {
    const auto* talent = Config() ? Config()->GetRelicsTalent(id) : nullptr;
    if (!talent) return RelicsTalentState::Locked;
    if (CheckRelicsTalent(id)) return RelicsTalentState::Unlocked;
    if (talent->Lv <= 1) return RelicsTalentState::Unlockable;
    const auto* above = Config()->GetRelicsTalentByTypeAndColAndLv(talent->Type, talent->Col, talent->Lv - 1);
    return above && CheckRelicsTalent(above->Id) ? RelicsTalentState::Unlockable : RelicsTalentState::Locked;
}

RewardData UserData::GetRelicsTalentPrice(int32_t id) const {
    const auto* talent = Config() ? Config()->GetRelicsTalent(id) : nullptr;
    const auto* cls = talent ? Config()->GetRelicsTalentClassByTypeAndCol(talent->Type, talent->Col) : nullptr;
    if (!cls) return {};
    // The currency comes from the class, the amount from the talent itself.
    return {cls->MoneyId, talent->MoneyNum};
}

UserData::RelicsTalentBuy UserData::BuyRelicsTalent(int32_t id) {
    switch (GetRelicsTalentState(id)) {
        case RelicsTalentState::Unlocked: return RelicsTalentBuy::AlreadyUnlocked;
        // GetRelicsTalentState says Locked for unknown ids too, so the config is asked again to
        // tell the two apart.
        case RelicsTalentState::Locked: return Config() && Config()->GetRelicsTalent(id) ? RelicsTalentBuy::Locked : RelicsTalentBuy::Unknown;
        case RelicsTalentState::Unlockable: break;
    }
    const RewardData price = GetRelicsTalentPrice(id);
    if (price.id == 0) return RelicsTalentBuy::Unknown;
    if (GetMoneyNum(price.id) < price.num) return RelicsTalentBuy::TooPoor;
    AddMoney(price.id, -price.num, ItemTransactionPlacement::relics_talent);
    ActiveRelicsTalent(id);
    return RelicsTalentBuy::Bought;
}

// Keeps the highest level, so unlocking a lower talent later cannot reduce it. It does not save;
// ActiveRelicsTalent does that afterwards.
void UserData::SetTalentRelicsClassLevel(int32_t id, int32_t lv) {
    auto& levels = relicsTalentClassLevel();
    if (int32_t* stored = levels.TryGet(id)) {
        if (*stored < lv) *stored = lv;
    } else {
        levels[id] = lv;
    }
}

bool UserData::CheckRelicsTalent(int32_t id) const {
    const auto& list = relicsTalentUnlocked();
    return std::find(list.begin(), list.end(), id) != list.end();
}

int32_t UserData::GetTalentRelicsClassLevel(int32_t id) const {
    const int32_t* lv = relicsTalentClassLevel().TryGet(id);
    return lv ? *lv : 1;
}

void UserData::AddOpenBagCardCount(int32_t num) {
    if (auto record = Get<ServerRelicsData>()) {
        record->openBagCardCount += num;
        record->Save();
    }
}

int32_t UserData::GetOpenBagCardCount() const { return openBagCardCount(); }

// The bonus is the largest one among the thresholds reached, not their sum. With thresholds 10 and
// 30 giving 1 and 2 workers, 35 opened bags add 2.
int32_t UserData::GetWorkerNum() const {
    int32_t extra = 0;
    for (const auto& [bags, workers] : Constants::WorkerAddByBagCardOpenCount)
        if (bags <= openBagCardCount()) extra = std::max(extra, workers);
    return Constants::StartWorkerNum + extra;
}
