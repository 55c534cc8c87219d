// The small types of the player's state: talent tracks, tutorials, task kinds, equipment sort
// orders, the privilege card and task progress values kept inside the save records, and the
// JSON forms of the enum map keys and of the equipment item.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "config/ConfigEnums.h"
#include "config/EquipData.h"
#include "online/ServerBaseData.h"
#include "player/SaveJson.h"

// Numbering starts at 1, so a zeroed integer is none of the tracks. This enum is the key type of
// the `talentLv` map in OldUserData.
enum class TalentType : int32_t { WallHp = 1, Atk = 2, Hp = 3 };

// The values are spelled out so that inserting a tutorial cannot shift the numbers of those after
// it.
enum class TutorialType : int32_t {
    None = 0,
    Play = 1,
    Talent = 2,
    GiftBox = 3,
    Reroll = 4,
    Facility = 5,
    KingEquip = 6,
    SummonPoint = 7,
    SummonKing = 8,
    RelicsTalent = 9,
    CleanRelics = 10,
    CleanRelicsEnd = 11,
};

// TaskStruct::Type holds these as plain integers, so a renumbered member would turn existing
// progress into that of another task. 0 is not a task kind.
enum class TaskType : int32_t {
    Login = 1,
    ConsumptionGem = 2,
    PlayLevel = 3,
    Sweep = 4,
    KillZombie = 5,
    KillBoss = 6,
    OpenFacilityStore = 7,
    OpenEquipStore = 8,
    BuyCard = 9,
    WatchAd = 10,
    UpgradeEquip = 11,
    MergeEquip = 12,
};

// The win-reward state of a trail difficulty.
enum class ERewardState : int32_t { Lock = 0, CanGet = 1, Got = 2 };

// An integer left at 0 reads as Quality.
enum class SortType : int32_t { Quality = 0, Level = 1, Part = 2 };

// The strings are the key texts of maps keyed by the enum. A changed string no longer matches the
// keys of existing saves, even when the enum value stays the same.
template <>
struct EnumNames<TalentType> {
    // The array size is written by hand. A size larger than the list would compile and add entries
    // with value 0 and an empty name.
    static constexpr std::array<std::pair<TalentType, std::string_view>, 3> names{{
        {TalentType::WallHp, "WallHp"}, {TalentType::Atk, "Atk"}, {TalentType::Hp, "Hp"}}};
};

// AvoidAd, AvoidAd1 and AvoidAd2499 are separate cards, so each needs a distinct text.
template <>
struct EnumNames<PrivilegeCardType> {
    static constexpr std::array<std::pair<PrivilegeCardType, std::string_view>, 8> names{{
        {PrivilegeCardType::EveryDay, "EveryDay"},
        {PrivilegeCardType::AvoidAd, "AvoidAd"},
        {PrivilegeCardType::Month, "Month"},
        {PrivilegeCardType::LifeTime, "LifeTime"},
        {PrivilegeCardType::StarterPack, "StarterPack"},
        {PrivilegeCardType::AvoidAd1, "AvoidAd1"},
        {PrivilegeCardType::AvoidAd2499, "AvoidAd2499"},
        {PrivilegeCardType::InterstitialSkip, "InterstitialSkip"},
    }};
};

// Pairs carry the enum value explicitly, so their order here need not follow the numbering of
// EquipPart.
template <>
struct EnumNames<EquipPart> {
    static constexpr std::array<std::pair<EquipPart, std::string_view>, 6> names{{
        {EquipPart::Weapon, "Weapon"},
        {EquipPart::Necklace, "Necklace"},
        {EquipPart::Ring, "Ring"},
        {EquipPart::Armor, "Armor"},
        {EquipPart::Helmet, "Helmet"},
        {EquipPart::Shoes, "Shoes"},
    }};
};

// "Weapon" is also the text of an EquipPart. The two do not clash, since each enum has its own
// specialization.
template <>
struct EnumNames<SkinPos> {
    static constexpr std::array<std::pair<SkinPos, std::string_view>, 5> names{{
        {SkinPos::Suit, "Suit"},
        {SkinPos::Head, "Head"},
        {SkinPos::Back, "Back"},
        {SkinPos::Weapon, "Weapon"},
        {SkinPos::Face, "Face"},
    }};
};

// Texts have to stay letter for letter as they are, unusual spellings such as "IronOreOre"
// included, because they serve as saved keys.
template <>
struct EnumNames<MoneyType> {
    // A new money type needs an entry here and a size raised from 30; one entry too many for the
    // size fails to compile.
    static constexpr std::array<std::pair<MoneyType, std::string_view>, 30> names{{
        {MoneyType::None, "None"},
        {MoneyType::Coin, "Coin"},
        {MoneyType::Gold, "Gold"},
        {MoneyType::ChallengeTicket, "ChallengeTicket"},
        {MoneyType::Wood, "Wood"},
        {MoneyType::Power, "Power"},
        {MoneyType::Gem, "Gem"},
        {MoneyType::GoldenKey, "GoldenKey"},
        {MoneyType::SilverKey, "SilverKey"},
        {MoneyType::GoldenCrystal, "GoldenCrystal"},
        {MoneyType::Crystal, "Crystal"},
        {MoneyType::LuckyGrass, "LuckyGrass"},
        {MoneyType::PowerStone, "PowerStone"},
        {MoneyType::GradeStone, "GradeStone"},
        {MoneyType::SweepTicket, "SweepTicket"},
        {MoneyType::UniversalShard, "UniversalShard"},
        {MoneyType::IronOreOre, "IronOreOre"},
        {MoneyType::TungstenOre, "TungstenOre"},
        {MoneyType::Piranha, "Piranha"},
        {MoneyType::DogFish, "DogFish"},
        {MoneyType::SeaBass, "SeaBass"},
        {MoneyType::JuamZhou, "JuamZhou"},
        {MoneyType::JuZi, "JuZi"},
        {MoneyType::GaoTou, "GaoTou"},
        {MoneyType::TieChan, "TieChan"},
        {MoneyType::YuGou, "YuGou"},
        {MoneyType::ChuiZi, "ChuiZi"},
        {MoneyType::Dice, "Dice"},
        {MoneyType::Shell, "Shell"},
        {MoneyType::Pearl, "Pearl"},
    }};
};

// One privilege card owned; `got` is cleared by the daily refresh.
class PrivilegeCard {
public:
    // Kept as an integer, so an id without a matching enum member can still be held.
    int32_t id = 0;  // PrivilegeCardType
    int32_t endTime = 0;
    bool got = false;

    // The cast does not check `id`. A default card has id 0, so test for a known kind before
    // relying on the result.
    PrivilegeCardType type() const { return static_cast<PrivilegeCardType>(id); }
};
// Names the fields that make up the saved form of the card; the list has to be kept in step with
// the class.
KEEPLINE_SAVE_VALUE(PrivilegeCard, id, endTime, got)

// Progress of one task kind inside one task system.
class TaskStruct {
public:
    // Stages count from 1 while Count starts at 0, so a new entry stands at the beginning of its
    // first stage.
    int32_t Stage = 1;
    int32_t Count = 0;
    int32_t System = 1;
    // The default 1 is TaskType::Login, so set the kind explicitly for any other task.
    int32_t Type = 1;  // TaskType
};
KEEPLINE_SAVE_VALUE(TaskStruct, Stage, Count, System, Type)

KEEPLINE_SAVE_VALUE(EquipData, id, equipId, level, tier, quality, qualityLv, S)
