// The notification badge of the home and meta screens' buttons: shown exactly while one of its
// conditions holds for the player. It evaluates itself whenever its object becomes active and
// whenever one of the events that can change one of its conditions is raised; screens never
// compute badge state themselves.
//
// Design note: every condition is a read-only query of the player data, the configuration and
// the A/B items, evaluated on demand in list order until the first true one. A configuration
// row that a condition needs (the store rows 2, a relic talent's class, a pass point of a
// level-pass step) being absent makes that condition false, with one log line per missing row
// for the whole run, so a badge never takes the screen down.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/UICopy.h"

class EquipData;

enum class RedDotType {
    None = 0,
    Talent = 1,
    Collect = 2,
    Facility = 3,
    Equip = 4,
    PassReward = 5,
    AvoidAdDailyReward = 6,
    DressedEquipCanLevelUp = 7,
    ManorRewardFull = 8,
    EquipAutoMerge = 9,
    Store = 10,
    CanEquipByQuality = 11,
    MonthCardDailyReward = 12,
    FreeDailyReward = 13,
    RaidTicketExchange = 14,
    Raid = 15,
    LifeTimeDailyReward = 16,
    PackFreeDailyReward = 17,
    Lucky = 18,
    LevelPass123 = 19,
    LevelPass456 = 20,
    LevelPass789 = 21,
    BagCard = 22,
    RelicsTalent = 23,
    RelicsTalent1 = 24,
    RelicsTalent2 = 25,
    RelicsTalent3 = 26,
    RelicsTalent4 = 27,
    RelicsTalent5 = 28,
    Gift3D = 29,
    Avatar = 30,
    DiceFund = 31,
    DiceTask = 32,
    DiceGift = 33,
    TrailChallenge = 34,
    EquipManualMerge = 35,
    Announcement = 999,
};

namespace QuickType {
struct RelicsTalent;
}

class RedDot : public engine::Component, public engine::UICopy<RedDot> {
public:
    // Every value of the enum, in value order (tests, tools).
    static const std::vector<RedDotType>& AllTypes();
    // The gem price of the next gems-for-power exchange today; the exchange screen (shop)
    // installs it. Unset: the gem exchange is never counted as affordable.
    static inline std::function<int()> diamondExchangePowerDiamondNum;
    // The conditions of the badge on a home button or tab, by the button's object name; empty
    // for a button without a badge.
    static std::vector<RedDotType> ButtonTypes(std::string_view button);

    std::vector<RedDotType> types;
    // The badge picture, shown and hidden; none: the badge's own object.
    engine::Handle<engine::GameObject> dot;

    void Enable(bool on) { mEnable = on; }
    bool IsEnabled() const { return mEnable; }
    // A free payload; setting it re-evaluates the badge.
    void Data(std::string data);

    void Refresh();
    static bool Show(RedDotType type);
    bool TypeMatch(const std::vector<RedDotType>& list) const;
    static bool RelicsTalent(const std::vector<const QuickType::RelicsTalent*>& talents);
    void OnRefresh(const std::vector<RedDotType>& list);

    // Event handlers: each refreshes once per listed type the badge holds.
    void OnMoneyChanged();
    void OnCollectChanged();
    void OnPassRewardChanged();
    void OnEquipDataChange(EquipData* equip);
    void OnTalentManorRewardChanged();
    void OnStoreVideoChanged();
    void OnVipCardChanged();
    void OnPackStoreChanged();
    void OnLuckyChanged();
    void OnLevelPassChanged();
    void OnRelicsTalentActive(int id);
    void OnGift3DChanged();
    void OnAvatarChanged();
    void OnTaskDataChanged();
    void OnActivityGiftDataChanged();
    void OnTrailGetRewards();
    void OnAnnouncementClaimed();

    void RemapReferences(const engine::CopyMap& map) override { dot = map.Map(dot); }
    // A badge holder over `parent` with its picture at the top right (hidden until a condition
    // holds).
    static RedDot* Build(engine::GameObject* parent, std::vector<RedDotType> types, float size = 36);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void RefreshFor(std::initializer_list<RedDotType> list);
    bool Holds(RedDotType type) const;
    void SetShown(bool shown);
    bool mEnable = true;
    std::string mData;
};
