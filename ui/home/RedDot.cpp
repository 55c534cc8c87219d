/*
 * Decides whether the badge on a button is lit, from the player's data, the configuration and the
 * feature switches. A badge holds a list of types; Refresh asks Show for them in order and lights
 * the badge at the first that holds. From Awake to OnDestroy the badge follows game events, and
 * each handler names the types its change can affect, so that badges without such a type are not
 * worked out again. Nothing is polled: between events a badge keeps its last state until it is
 * enabled, gets new data or is asked by RedDotRefresh.
 */
#include "ui/home/RedDot.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rounding.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UIAvatar.h"

namespace {

using T = RedDotType;

// A row that a condition cannot do without is missing: said once per row for the whole run.
void MissingRow(const std::string& what) {
    static std::set<std::string> said;
    // `insert` reports a new entry only the first time, so the frequent refreshes do not fill the
    // log with the same line.
    if (said.insert(what).second) engine::Log::Warning("RedDot: no " + what + "; its badge stays off");
}

bool HasMoney(const UserData& user, int id) { return user.GetMoneyNum(id) > 0; }

// The card has to be open as well. The EveryDay card in Show skips this helper and asks for the
// reward alone.
bool CardDailyReward(const UserData& user, PrivilegeCardType card) {
    return user.CheckCardOpen(card) && user.CheckPrivilegeCardEveryDayReward(card);
}

// Looks at the facility part first and the equipment part after it, each with the same two
// reasons: one of its two moneys is owned, or fewer videos were watched than the row's AdCount.
// With an AdCount of 3, a count of 2 lights the badge and a count of 3 does not.
bool Store(const UserData& user, int level) {
    if (!Home::Unlocked(Constants::StoreUnlockLevel, level)) return false;
    if (HasMoney(user, 7) || HasMoney(user, 8)) return true;
    const ConfigManager* config = Home::Config();
    const auto* facility = config ? config->GetFacilityStore(2) : nullptr;
    // A missing facility row is only reported, and the equipment part still gets its turn. A
    // missing equipment row further down ends the check, as nothing follows it.
    if (!facility) MissingRow("facility-store row 2");
    else if (user.storeFacilityVideoCount() < facility->AdCount) return true;
    // Below the equipment unlock level, moneys 9 and 10 and the equipment videos do not count,
    // even if the player has some.
    if (!Home::Unlocked(Constants::EquipUnlockLevel, level)) return false;
    if (HasMoney(user, 9) || HasMoney(user, 10)) return true;
    const auto* equip = config ? config->GetEquipStore(2) : nullptr;
    if (!equip) {
        MissingRow("equipment-store row 2");
        return false;
    }
    return user.storeEquipVideoCount() < equip->AdCount;
}

// One worn piece that can be improved is enough. A piece below its maximum level is judged by the
// level-up cost; once at that maximum it is judged by the tier-up cost, unless its tier is at the
// maximum too. A worn id without equipment data is skipped.
bool DressedEquipCanLevelUp(const UserData& user) {
    for (const auto& [part, id] : user.dressedEquips()) {
        const EquipData* equip = user.GetEquipData(id);
        if (!equip) continue;
        if (!equip->CheckMaxLv() && equip->CheckLevelUpByCost()) return true;
        if (equip->CheckMaxLv() && !equip->CheckMaxTier() && equip->CheckTierUpByCost()) return true;
    }
    return false;
}

// Goes through the parts numbered 1 to 6, so a further part would need a higher limit here. A
// filled slot lights the badge when an unworn piece of that part has a higher quality, an empty
// slot when the player has any piece for it.
bool CanEquipByQuality(const UserData& user) {
    for (int p = 1; p <= 6; ++p) {
        const auto part = static_cast<EquipPart>(p);
        if (const EquipData* dressed = user.GetEquipDataByDressedPart(part)) {
            // Strictly lower: a spare of the same quality is no reason to change.
            if (dressed->quality < static_cast<int>(user.GetUndressedEquipMaxQuality(part))) return true;
        } else if (!user.GetEquipDatasByPart(part).empty()) {
            return true;
        }
    }
    return false;
}

// Compares the minutes since the stored reward time with the longest time that earns a reward.
// With a cap of 600, a time 36,060 seconds ago gives 601 minutes and lights the badge; exactly 600
// minutes does not yet. A manor below level 1 has no reward to fill.
bool ManorRewardFull(const UserData& user) {
    if (user.ManorLv() < 1) return false;
    const double minutes = (static_cast<double>(Home::Now()) - user.talentManorRewardTime()) / 60.0;
    // Halves go to the even neighbour, so a sum of 600.5 would give a cap of 600, not 601.
    const double cap = engine::RoundToEven(static_cast<double>(Constants::TalentManorRewardMaxTime + user.AddOfflineRewardMaxTime()));
    return minutes > cap;
}

// A video or daily exchange that is left lights the badge whatever the player owns. The diamond
// exchange also needs the price in money 6, which comes from a callback; while that is not
// installed, this way counts as closed.
bool RaidTicketExchange(const UserData& user) {
    if (user.videoExchangePowerRemainCount() > 0 || user.everydayExchangePowerRemainCount() > 0) return true;
    if (user.diamondExchangePowerRemainCount() < 1 || !RedDot::diamondExchangePowerDiamondNum) return false;
    return user.GetMoneyNum(6) >= RedDot::diamondExchangePowerDiamondNum();
}

// True as soon as one step of one pass has a reward to fetch: its point is reached, the pass is
// open and the reward has not been taken. A missing point is reported and skipped, so the other
// passes of the step are still looked at.
bool LevelPassTest(const UserData& user, int level, const std::vector<int>& passIds) {
    const ConfigManager* config = Home::Config();
    if (!config) return false;
    for (const Structure::LevelPass& row : config->GetLevelPass(passIds)) {
        for (int passId : passIds) {
            // TryGet gives a pointer to the stored pointer, so both the entry and what it holds
            // are tested before use.
            const auto* found = row.passPoints.TryGet(passId);
            const QuickType::PassPoint* point = found ? *found : nullptr;
            if (!point) {
                MissingRow("pass point of pass " + std::to_string(passId) + " in a level-pass step");
                continue;
            }
            // Strictly below the level, the same rule as Home::Unlocked: a point of 10 can be
            // claimed from level 11 on.
            if (point->Point < level && user.CheckPassOpen(point->Type) && !user.CheckPassReward(point->Type, point->Id))
                return true;
        }
    }
    return false;
}

// The gates for passes 1 to 6. Passes 7 to 9 call LevelPassTest from Show directly, because they
// also depend on the relic-talent switch and unlock level.
bool LevelPass(const UserData& user, int level, const std::vector<int>& passIds) {
    if (!GameLanuch::lpabConfig.Open || !Home::Unlocked(Constants::LevelPassUnlockLevel, level)) return false;
    return LevelPassTest(user, level, passIds);
}

// Lights for a head or frame that is unlocked but not yet marked as viewed, so viewing the last
// new one turns the badge off. A missing table is passed over and the other is still checked.
bool Avatar(const UserData& user) {
    const ConfigManager* config = Home::Config();
    if (!config) return false;
    if (const auto* heads = config->GetAvatarHeadData())
        for (const auto& head : *heads)
            if (UIAvatar::CheckUnlock(head.Condition, head.Param.str()).unlocked && !user.GetHeadRedViewed(head.Id))
                return true;
    if (const auto* frames = config->GetAvatarFrameData())
        for (const auto& frame : *frames)
            if (UIAvatar::CheckUnlock(frame.Condition, frame.Param.str()).unlocked && !user.GetFrameRedViewed(frame.Id))
                return true;
    return false;
}

// Resembles LevelPassTest for passes 10 and 11, but the points are measured against the amount of
// money 29 instead of the stage level, and an equal amount is enough: a point of 50 is reached
// with 50. A step without a point for one of the passes is skipped without a warning.
bool DiceFund(const UserData& user) {
    const ConfigManager* config = Home::Config();
    if (user.DiceOpenStatus() != 1 || !config) return false;
    const std::vector<int> passes{10, 11};
    for (const Structure::LevelPass& row : config->GetLevelPass(passes)) {
        for (int passId : passes) {
            const auto* found = row.passPoints.TryGet(passId);
            const QuickType::PassPoint* point = found ? *found : nullptr;
            if (!point) continue;
            if (user.CheckPassOpen(point->Type) && user.GetMoneyNum(29) >= point->Point &&
                !user.CheckPassReward(point->Type, point->Id))
                return true;
        }
    }
    return false;
}

bool DiceTask(const UserData& user) {
    const ConfigManager* config = Home::Config();
    if (user.DiceOpenStatus() != 1 || !config) return false;
    for (const QuickType::Task* task : user.GetTaskList(1)) {
        // A task past the last stage of its type is finished. With a maximum of 3, it is still
        // checked at stage 3 and skipped at stage 4.
        if (user.GetTaskStage(task->Id) > config->GetTaskMaxStage(task->Type)) continue;
        const TaskStruct* data = user.GetTaskData(task->Id);
        // A task without stored data has no progress to compare and cannot light the badge.
        if (data && data->Count >= task->Args) return true;
    }
    return false;
}

bool DiceGift(const UserData& user) {
    const ConfigManager* config = Home::Config();
    if (user.DiceOpenStatus() != 1 || !config) return false;
    // Only gifts of channel 0 or 1 count, and only while the limit is not used up: a limit of 2
    // lights the badge with 0 or 1 bought, a limit of 0 does not light it at all.
    for (const QuickType::ActivityGift* gift : config->GetActivityGifts(1))
        if ((gift->Channel == 0 || gift->Channel == 1) && user.GetActivityGiftBuyCount(gift->Id) < gift->LimitCount)
            return true;
    return false;
}

bool TrailChallenge(const UserData& user, int level) {
    // The level gate is a literal, not one of the Constants: the badge can light from level 4 on.
    if (!GameLanuch::trailChallengeConfig.Open || level <= 3) return false;
    // Two separate reasons: a difficulty whose state is exactly 1, or else a single reward of any
    // difficulty that is not marked as received.
    for (const auto& [diff, state] : user.GetTrailDiffAllWinState())
        if (state == 1) return true;
    for (const auto& [diff, rewards] : user.GetTrailAllDiffRewardState())
        for (const auto& [id, received] : rewards)
            if (!received) return true;
    return false;
}

// Lights for a prop level that is unlocked while its unlock reward has not been fetched.
bool Collect(const UserData& user, int level) {
    const ConfigManager* config = Home::Config();
    if (!Home::Unlocked(Constants::CollectUnlockLevel, level) || !config) return false;
    for (const QuickType::PropLevel* propLevel : config->GetPropLevels())
        if (user.CheckUnlock(*propLevel) && !user.CheckGetUnlockReward(*propLevel)) return true;
    return false;
}

// Both checks have to hold for the same gift, not for two different ones.
bool Gift3D(const UserData& user) {
    for (const QuickType::Gift3D* gift : user.GetUnlockGift3Ds())
        if (user.CheckGiftBuy(gift->Id) && user.CheckGiftGet(gift->Id)) return true;
    return false;
}

// Type 0 stands for the talents of all types, any other number for one type. Without a
// configuration the list is empty, which RedDot::RelicsTalent answers with false.
std::vector<const QuickType::RelicsTalent*> RelicTalents(int type) {
    const ConfigManager* config = Home::Config();
    if (!config) return {};
    return type == 0 ? config->GetRelicsTalentList() : config->GetRelicsTalentList(type);
}

}  // namespace

// Built once, on the first call, by counting through the numeric values up to EquipManualMerge.
// The enum therefore has to stay without gaps up to there, and a type numbered after it has to be
// added by hand, as Announcement is.
const std::vector<RedDotType>& RedDot::AllTypes() {
    static const std::vector<RedDotType> all = [] {
        std::vector<RedDotType> list;
        for (int i = 0; i <= static_cast<int>(T::EquipManualMerge); ++i) list.push_back(static_cast<T>(i));
        list.push_back(T::Announcement);
        return list;
    }();
    return all;
}

// Finds a button's types by its exact name and returns a copy. An unknown name gives an empty
// list, and a badge with an empty list stays off. The names in the table are views of string
// literals, which live as long as the program.
std::vector<RedDotType> RedDot::ButtonTypes(std::string_view button) {
    static const std::vector<std::pair<std::string_view, std::vector<RedDotType>>> table{
        {"passRewardBtn", {T::PassReward}},
        {"collectBtn", {T::Collect}},
        {"sweepBtn", {T::Raid}},
        {"relicsTalentBtn", {T::RelicsTalent}},
        {"trailChallengeBtn", {T::TrailChallenge}},
        {"announcementBtn", {T::Announcement}},
        {"vipCardBtn", {T::FreeDailyReward, T::MonthCardDailyReward, T::LifeTimeDailyReward}},
        {"noAdBtn", {T::AvoidAdDailyReward}},
        {"luckBtn", {T::Lucky}},
        {"diceBtn", {T::DiceFund, T::DiceTask, T::DiceGift}},
        {"packBtn", {T::PackFreeDailyReward, T::LifeTimeDailyReward}},
        {"levelPassBtn", {T::LevelPass123, T::LevelPass456, T::LevelPass789}},
        {"gift3DBtn", {T::Gift3D}},
        {"ButtonTalent", {T::Talent, T::ManorRewardFull}},
        {"ButtonEquip", {T::DressedEquipCanLevelUp, T::CanEquipByQuality, T::EquipAutoMerge, T::EquipManualMerge}},
        {"ButtonStore", {T::Store}},
        {"ButtonFacility", {T::Facility}},
        {"avatar", {T::Avatar}},
        {"taskBtn", {T::DiceTask}},
    };
    for (const auto& [name, types] : table)
        if (name == button) return types;
    return {};
}

// True when at least one of the given talents can be activated now: it is not active yet, the
// talent one level below it in the same type and column is, and the player can pay for it. The
// list may hold null entries, which are skipped.
bool RedDot::RelicsTalent(const std::vector<const QuickType::RelicsTalent*>& talents) {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    const int level = Home::Level();
    if (!user || !config || !GameLanuch::rmConfig.Open || !Home::Unlocked(Constants::RelicsTalentUnlockLevel, level) ||
        talents.empty())
        return false;
    for (const QuickType::RelicsTalent* t : talents) {
        if (!t || user->CheckRelicsTalent(t->Id)) continue;
        // For a talent of level 3 this finds level 2 of the same column, which must be active. A
        // talent of level 1 has nothing below it, so the test after this lets it through whatever
        // the lookup gives.
        const auto* previous = config->GetRelicsTalentByTypeAndColAndLv(t->Type, t->Col, t->Lv - 1);
        const bool previousActive = previous && user->CheckRelicsTalent(previous->Id);
        if (t->Lv != 1 && !previousActive) continue;
        const auto* cls = config->GetRelicsTalentClassByTypeAndCol(t->Type, t->Col);
        if (!cls) {
            MissingRow("relic-talent class of type " + std::to_string(t->Type) + " column " + std::to_string(t->Col));
            continue;
        }
        // The kind of money comes from the column's class row, the price from the talent itself.
        if (user->GetMoneyNum(cls->MoneyId) >= t->MoneyNum) return true;
    }
    return false;
}

// Works the answer out anew on each call and stores none of it. Without player data no type holds.
// Most unlock gates sit in the cases here, the rest inside the helpers, so a new type needs its
// gate in one of the two places.
bool RedDot::Show(RedDotType type) {
    const UserData* u = Home::User();
    if (!u) return false;
    const UserData& user = *u;
    const int level = Home::Level();
    switch (type) {
        case T::Talent:
            return Home::Unlocked(Constants::TalentUnlockLevel, level) &&
                   user.CheckTutorial(static_cast<int>(TutorialType::Talent)) && user.AnyTalentCanUpgrade();
        case T::Collect: return Collect(user, level);
        // No unlock level is tested here: the answer rests on the two player-data checks alone.
        case T::Facility: return user.FacilityCanUpgrade() || user.FacilitySkinCanUpgrade();
        case T::PassReward: return Home::Unlocked(Constants::PassRewardUnLockLevel, level) && user.CheckPassReward();
        // Three card variants share this type, and a waiting reward of any one of them is enough.
        case T::AvoidAdDailyReward:
            return Home::Unlocked(Constants::NoAdUnlockLevel, level) &&
                   (CardDailyReward(user, PrivilegeCardType::AvoidAd) || CardDailyReward(user, PrivilegeCardType::AvoidAd1) ||
                    CardDailyReward(user, PrivilegeCardType::AvoidAd2499));
        case T::DressedEquipCanLevelUp:
            return Home::Unlocked(Constants::EquipUnlockLevel, level) && DressedEquipCanLevelUp(user);
        case T::ManorRewardFull: return ManorRewardFull(user);
        case T::EquipAutoMerge: return user.CheckAutoMergeEquip();
        case T::Store: return Store(user, level);
        case T::CanEquipByQuality: return Home::Unlocked(Constants::EquipUnlockLevel, level) && CanEquipByQuality(user);
        case T::MonthCardDailyReward:
            return Home::Unlocked(Constants::NoAdUnlockLevel, level) && GameLanuch::samcConfig.SweepAndMonthCard &&
                   CardDailyReward(user, PrivilegeCardType::Month);
        case T::FreeDailyReward:
            return Home::Unlocked(Constants::NoAdUnlockLevel, level) &&
                   user.CheckPrivilegeCardEveryDayReward(PrivilegeCardType::EveryDay);
        case T::RaidTicketExchange: return RaidTicketExchange(user);
        case T::Raid: return user.GetMoneyNum(14) > 0;
        case T::LifeTimeDailyReward:
            return Home::Unlocked(Constants::PackUnlockLevel, level) && GameLanuch::samcConfig.SweepAndMonthCard &&
                   CardDailyReward(user, PrivilegeCardType::LifeTime);
        case T::PackFreeDailyReward:
            return Home::Unlocked(Constants::PackUnlockLevel, level) && user.CheckEverydayStore(1);
        case T::Lucky:
            // Once the maximum is reached, neither free turns nor money light the badge. Before
            // that, one free turn or the money for a single draw at the default cost will do.
            return user.luckyStatus() == 1 && !user.CheckLuckyMax() &&
                   (user.luckyFreeCount() > 0 || user.GetMoneyNum(Constants::LuckyMoneyId) >= Constants::LuckyDefaultCost);
        case T::LevelPass123: return LevelPass(user, level, {1, 2, 3});
        case T::LevelPass456: return LevelPass(user, level, {4, 5, 6});
        case T::LevelPass789:
            return GameLanuch::rmConfig.Open && GameLanuch::lpabConfig.Open &&
                   Home::Unlocked(Constants::LevelPassUnlockLevel, level) &&
                   Home::Unlocked(Constants::RelicsTalentUnlockLevel, level) && LevelPassTest(user, level, {7, 8, 9});
        case T::BagCard: return user.GetMoneyNum(22) > 0;
        case T::RelicsTalent: return RelicsTalent(RelicTalents(0));
        case T::RelicsTalent1:
        case T::RelicsTalent2:
        case T::RelicsTalent3:
        case T::RelicsTalent4:
        case T::RelicsTalent5:
            // Turns the enum value into a talent type from 1 to 5: RelicsTalent3 gives 2 + 1 = 3.
            // The five values must stay consecutive and in this order.
            return RelicsTalent(RelicTalents(static_cast<int>(type) - static_cast<int>(T::RelicsTalent1) + 1));
        case T::Gift3D: return Gift3D(user);
        case T::Avatar: return Avatar(user);
        case T::DiceFund: return DiceFund(user);
        case T::DiceTask: return DiceTask(user);
        case T::DiceGift: return DiceGift(user);
        case T::TrailChallenge: return TrailChallenge(user, level);
        case T::EquipManualMerge: return user.CheckManualMergeEquip();
        case T::Announcement: return !user.AnnouncementRewardClaimed();
        // These two have no condition of their own. The return after the switch answers for a
        // value that matches no case.
        case T::None:
        case T::Equip: return false;
    }
    return false;
}

// Without a separate dot, the badge's own object is switched instead. Nothing is done when the
// state is already right, so repeated refreshes cause no needless activation.
void RedDot::SetShown(bool shown) {
    engine::GameObject* target = dot ? dot.Get() : gameObject();
    if (target && target->activeSelf() != shown) target->SetActive(shown);
}

// A badge that is switched off by `mEnable` is hidden whatever its types say. Otherwise the first
// type that holds ends the search, and with no types at all the badge goes dark.
void RedDot::Refresh() {
    if (!mEnable) {
        SetShown(false);
        return;
    }
    for (RedDotType type : types) {
        if (Show(type)) {
            SetShown(true);
            return;
        }
    }
    SetShown(false);
}

void RedDot::Data(std::string data) {
    mData = std::move(data);
    Refresh();
}

// An empty list on either side is no match, so a refresh request without types reaches no badge.
bool RedDot::TypeMatch(const std::vector<RedDotType>& list) const {
    if (types.empty() || list.empty()) return false;
    return std::any_of(list.begin(), list.end(), [this](RedDotType t) { return Holds(t); });
}

bool RedDot::Holds(RedDotType type) const { return std::find(types.begin(), types.end(), type) != types.end(); }

// The list only decides whether to refresh; Refresh then asks about all types of the badge. A
// badge with Talent and ManorRewardFull thus stays lit when a money change ends the first reason
// but the second still holds.
void RedDot::RefreshFor(std::initializer_list<RedDotType> list) {
    if (!mEnable || types.empty()) return;
    for (RedDotType type : list)
        if (Holds(type)) Refresh();
}

// The one handler whose types come with the event, so other code can ask for any badge to be
// worked out again.
void RedDot::OnRefresh(const std::vector<RedDotType>& list) {
    if (mEnable && TypeMatch(list)) Refresh();
}

// A condition that depends on an amount of money belongs in this list. Left out, its badge would
// keep its old state after a purchase until something else refreshes it.
void RedDot::OnMoneyChanged() {
    RefreshFor({T::Talent, T::Facility, T::Store, T::RaidTicketExchange, T::Raid, T::DressedEquipCanLevelUp, T::Lucky,
                T::BagCard, T::RelicsTalent, T::RelicsTalent1, T::RelicsTalent2, T::RelicsTalent3, T::RelicsTalent4,
                T::RelicsTalent5, T::DiceFund});
}
void RedDot::OnCollectChanged() { RefreshFor({T::Collect}); }
void RedDot::OnPassRewardChanged() { RefreshFor({T::PassReward}); }
// The changed piece is not used: the conditions look through the player's equipment again.
void RedDot::OnEquipDataChange(EquipData*) {
    RefreshFor({T::EquipAutoMerge, T::DressedEquipCanLevelUp, T::CanEquipByQuality});
}
void RedDot::OnTalentManorRewardChanged() { RefreshFor({T::ManorRewardFull}); }
void RedDot::OnStoreVideoChanged() { RefreshFor({T::Store}); }
void RedDot::OnVipCardChanged() { RefreshFor({T::AvoidAdDailyReward, T::MonthCardDailyReward, T::FreeDailyReward}); }
// Serves the daily, weekly and monthly store events alike.
void RedDot::OnPackStoreChanged() { RefreshFor({T::PackFreeDailyReward}); }
void RedDot::OnLuckyChanged() { RefreshFor({T::Lucky}); }
// DiceFund is listed because it reads passes 10 and 11 through the same open and reward checks as
// the level passes.
void RedDot::OnLevelPassChanged() {
    RefreshFor({T::LevelPass123, T::LevelPass456, T::LevelPass789, T::DiceFund, T::Avatar});
}
void RedDot::OnRelicsTalentActive(int) {
    RefreshFor({T::RelicsTalent, T::RelicsTalent1, T::RelicsTalent2, T::RelicsTalent3, T::RelicsTalent4,
                T::RelicsTalent5});
}
void RedDot::OnGift3DChanged() { RefreshFor({T::Gift3D}); }
// Bound to four events: chapter packs, finished videos, viewed avatars and card changes.
void RedDot::OnAvatarChanged() { RefreshFor({T::Avatar}); }
void RedDot::OnTaskDataChanged() { RefreshFor({T::DiceTask}); }
void RedDot::OnActivityGiftDataChanged() { RefreshFor({T::DiceGift}); }
void RedDot::OnTrailGetRewards() { RefreshFor({T::TrailChallenge}); }
void RedDot::OnAnnouncementClaimed() { RefreshFor({T::Announcement}); }

// The 24 followed events, subscribed and unsubscribed alike.
#define KEEPLINE_REDDOT_EVENTS(X)                                              \
    X(RedDotRefresh, OnRefresh, const std::vector<RedDotType>&)                \
    X(MoneyChanged, OnMoneyChanged)                                            \
    X(CollectChanged, OnCollectChanged)                                        \
    X(PassRewardChanged, OnPassRewardChanged)                                  \
    X(OnEquipDataChange, OnEquipDataChange, EquipData*)                        \
    X(TalentManorRewardChanged, OnTalentManorRewardChanged)                    \
    X(StoreVideoChanged, OnStoreVideoChanged)                                  \
    X(OnVipCardChanged, OnVipCardChanged)                                      \
    X(OnEverydayStoreChanged, OnPackStoreChanged)                              \
    X(OnEveryWeekStoreChanged, OnPackStoreChanged)                             \
    X(OnEveryMonthStoreChanged, OnPackStoreChanged)                            \
    X(LuckyFreeChange, OnLuckyChanged)                                         \
    X(LuckyStageChanged, OnLuckyChanged)                                       \
    X(OnLevelPassChanged, OnLevelPassChanged)                                  \
    X(OnRelicsTalentActive, OnRelicsTalentActive, int)                         \
    X(OnGift3DChanged, OnGift3DChanged)                                        \
    X(OnChapterPackChanged, OnAvatarChanged)                                   \
    X(OnViewVideoComplete, OnAvatarChanged)                                    \
    X(OnAvatarUnlockViewed, OnAvatarChanged)                                   \
    X(CardChange, OnAvatarChanged)                                             \
    X(OnTaskDataChanged, OnTaskDataChanged)                                    \
    X(OnActivityGiftDataChanged, OnActivityGiftDataChanged)                    \
    X(OnTrailGetRewards, OnTrailGetRewards)                                    \
    X(AnnouncementClaimed, OnAnnouncementClaimed)

// Subscribes once for the whole life of the badge, so events also reach it while its object is
// inactive. Without an event manager the badge follows nothing and is worked out only through
// OnEnable and Data.
void RedDot::Awake() {
    auto* events = EventManager::Instance();
    if (!events) return;
// Becomes one subscription for each entry of the event list. The types after the handler's name
// are the event's arguments and are left empty for an event that has none.
#define KEEPLINE_REDDOT_ADD(event, handler, ...) \
    events->event += EventHandler<__VA_ARGS__>::Bind(this, &RedDot::handler);
    KEEPLINE_REDDOT_EVENTS(KEEPLINE_REDDOT_ADD)
#undef KEEPLINE_REDDOT_ADD
}

// Goes through the same list as Awake, so an event added there is released here as well. Binding
// the same object and method again names the handler to remove; a subscription left behind would
// call into a destroyed badge.
void RedDot::OnDestroy() {
    auto* events = EventManager::Instance();
    if (!events) return;
#define KEEPLINE_REDDOT_REMOVE(event, handler, ...) \
    events->event -= EventHandler<__VA_ARGS__>::Bind(this, &RedDot::handler);
    KEEPLINE_REDDOT_EVENTS(KEEPLINE_REDDOT_REMOVE)
#undef KEEPLINE_REDDOT_REMOVE
}

// Catches up with changes that raised none of the followed events while the object was inactive.
void RedDot::OnEnable() { Refresh(); }

// Makes two objects: a holder that covers the parent and carries the component, and the picture
// below it as the dot. Hiding the badge switches only the picture, so the holder with the
// component stays active.
RedDot* RedDot::Build(engine::GameObject* parent, std::vector<RedDotType> types, float size) {
    // Set up while inactive: the badge's first refresh comes with its activation below.
    engine::UINode holder = engine::UIBuilder::Node("RedDot", parent).Stretch();
    holder.Active(false);
    auto* badge = holder.go()->AddComponent<RedDot>();
    badge->types = std::move(types);
    // The picture's centre lies a third of its size inside the parent's top right corner. At a
    // size of 36 the offset is -12, while half the picture is 18, so it sticks out by 6 at the top
    // and the right. Being no raycast target, it leaves taps to the button under it.
    engine::UINode picture = holder.Image("dot", "Assets/Texture/UI/red_dot.png", {230, 40, 40, 255})
                                 .Anchors({1, 1}, {1, 1})
                                 .Pivot({0.5f, 0.5f})
                                 .Pos(-size / 3, -size / 3)
                                 .Size(size, size)
                                 .RaycastTarget(false);
    // Hidden from the start, so the dot appears only once a condition has been found to hold.
    picture.Active(false);
    badge->dot = engine::Handle<engine::GameObject>(picture.go());
    // Has to come after `types` and `dot` are set, as the refresh it sets off reads both.
    holder.Active(true);
    return badge;
}
