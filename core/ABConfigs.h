// The remote A/B items: 33 small records through which the publisher's remote tuning switches
// features and variants per player. Each record's member initialisers are its defaults (what a
// player without a remote item gets); GameLanuch holds the live instance of each.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

// Holds remote switches as plain structs that the nlohmann macro converts to and from JSON objects
// keyed by the member names, case included. A read assigns each listed member, from its key if
// present and otherwise from a default-constructed record, so a second read keeps nothing of the
// first. A member left out of the macro's list is neither read nor written, as with the static
// TypeName. A value of the wrong JSON type makes the read throw, for example the number 1 for a
// bool. The enum is only declared here, which is enough to pass it by value in a signature.
enum class InterstitialType;

// Difficulty is a bool here and an integer in the difficulty records that follow, so the payloads
// are not interchangeable: Difficulty 4, fine for NewDifficultyConfig, throws when read into this
// record.
struct ModuleConfig {
    // Static, so it can be read from the type without an instance and takes no room in a record.
    // It is a hand-written copy of the struct's name, so renaming the struct does not change it.
    static constexpr const char* TypeName = "ModuleConfig";
    bool Difficulty = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ModuleConfig, Difficulty)
};

// The four integer difficulty records differ only in type name and default: 4 here, then 5, 9 and
// 11. Without a remote value each yields its own number, and changing one default leaves the
// others as they are.
struct NewDifficultyConfig {
    static constexpr const char* TypeName = "NewDifficultyConfig";
    int32_t Difficulty = 4;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(NewDifficultyConfig, Difficulty)
};

struct DifficultyConfigureV3ABConfig {
    static constexpr const char* TypeName = "DifficultyConfigureV3ABConfig";
    int32_t Difficulty = 5;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DifficultyConfigureV3ABConfig, Difficulty)
};

struct DifficultyConfigureV4ABConfig {
    static constexpr const char* TypeName = "DifficultyConfigureV4ABConfig";
    int32_t Difficulty = 9;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DifficultyConfigureV4ABConfig, Difficulty)
};

struct DifficultyConfigureV5ABConfig {
    static constexpr const char* TypeName = "DifficultyConfigureV5ABConfig";
    int32_t Difficulty = 11;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DifficultyConfigureV5ABConfig, Difficulty)
};

// The key is SweepAndMonthCard, not the Open used by many records below. Unknown keys are ignored,
// so a payload holding only Open false leaves this switch at true.
struct SweepAndMonthCardConfig {
    static constexpr const char* TypeName = "SweepAndMonthCardConfig";
    bool SweepAndMonthCard = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SweepAndMonthCardConfig, SweepAndMonthCard)
};

struct NewLevelConfig {
    static constexpr const char* TypeName = "NewLevelConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(NewLevelConfig, Open)
};

struct DesertMapABConfig {
    static constexpr const char* TypeName = "DesertMapABConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DesertMapABConfig, Open)
};

struct LuckySpinStatusConfig {
    static constexpr const char* TypeName = "LuckySpinStatusConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LuckySpinStatusConfig, Open)
};

// The three switches are independent and a payload may name just some of them: TakeAll true alone
// gives TakeAll true, DoubleReward true and Reborn false.
struct NewRVPointABConfig {
    static constexpr const char* TypeName = "NewRVPointABConfig";
    bool TakeAll = false;
    bool DoubleReward = true;
    bool Reborn = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(NewRVPointABConfig, TakeAll, DoubleReward, Reborn)
};

struct NewRVPointV2ABConfig {
    static constexpr const char* TypeName = "NewRVPointV2ABConfig";
    // One number picks the variant for both queries below. At the default 1 ShowGem is false and
    // ShowReward depends on the player's flag.
    int32_t Select = 1;
    // Select 2, or Select 1 for a player flagged as a day-3 non-payer.
    bool ShowReward() const;
    // Narrower than ShowReward: Select 2 makes both true, and a value other than 1 or 2 makes both
    // false.
    bool ShowGem() const { return Select == 2; }
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(NewRVPointV2ABConfig, Select)
};

struct LevelPassABConfig {
    static constexpr const char* TypeName = "LevelPassABConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelPassABConfig, Open)
};

struct RelicsModuleConfig {
    static constexpr const char* TypeName = "RelicsModuleConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(RelicsModuleConfig, Open)
};

// False by default, so a player without this item is not flagged.
struct D3NonPayerConfig {
    static constexpr const char* TypeName = "D3NonPayerConfig";
    bool Value = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(D3NonPayerConfig, Value)
};

struct FirstChargeABConfig {
    static constexpr const char* TypeName = "FirstChargeABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(FirstChargeABConfig, Open)
};

// A missing key gives 6, not 0, so testing Id for 0 does not detect an absent item.
struct AvoidCardABConfig {
    static constexpr const char* TypeName = "AvoidCardABConfig";
    int32_t Id = 6;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AvoidCardABConfig, Id)
};

// The default is true, the reverse of D3NonPayerConfig: an empty payload sets this flag and clears
// that one.
struct Lv21NonPayer {
    static constexpr const char* TypeName = "Lv21NonPayer";
    bool Value = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Lv21NonPayer, Value)
};

// This record and the V2, V4 and V5 ones have the same shape but are separate types, so opening
// one leaves the others closed. V6 has no Open and uses a switch per trigger instead.
struct InterstitialABConfig {
    static constexpr const char* TypeName = "InterstitialABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InterstitialABConfig, Open)
};

struct InterstitialV2ABConfig {
    static constexpr const char* TypeName = "InterstitialV2ABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InterstitialV2ABConfig, Open)
};

struct InterstitialV4ABConfig {
    static constexpr const char* TypeName = "InterstitialV4ABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InterstitialV4ABConfig, Open)
};

struct InterstitialV5ABConfig {
    static constexpr const char* TypeName = "InterstitialV5ABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InterstitialV5ABConfig, Open)
};

struct InterstitialV6ABConfig {
    static constexpr const char* TypeName = "InterstitialV6ABConfig";
    int32_t Chapter = 0;
    int32_t DaySinceInstall = 0;
    // A trigger missing from the payload stays on: GamePlayTrigger false alone switches off that
    // one and leaves the other two true.
    bool EndGameTrigger = true;
    bool GamePlayTrigger = true;
    bool ForceExitGameTrigger = true;
    // EndGame 0, GamePlay 1, ForceExitGame 2; false for any other type.
    bool CheckOpen(InterstitialType type) const;
    // All five members have to be listed; one missing here would keep its default whatever the
    // remote item says.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(InterstitialV6ABConfig, Chapter, DaySinceInstall, EndGameTrigger, GamePlayTrigger, ForceExitGameTrigger)
};

struct DiyFacilityABConfig {
    static constexpr const char* TypeName = "DiyFacilityABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DiyFacilityABConfig, Open)
};

struct BuyCellABConfig {
    static constexpr const char* TypeName = "BuyCellABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BuyCellABConfig, Open)
};

struct PropUpgradeABConfig {
    static constexpr const char* TypeName = "PropUpgradeABConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(PropUpgradeABConfig, Open)
};

struct ChooseCardVideoABConfig {
    static constexpr const char* TypeName = "ChooseCardVideoABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChooseCardVideoABConfig, Open)
};

struct DiceActivityABConfig {
    static constexpr const char* TypeName = "DiceActivityABConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DiceActivityABConfig, Open)
};

struct TrailChallengeABConfig {
    static constexpr const char* TypeName = "TrailChallengeABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TrailChallengeABConfig, Open)
};

struct ChooseCountABConfig {
    static constexpr const char* TypeName = "ChooseCountABConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ChooseCountABConfig, Open)
};

struct BossChooseCardABConfig {
    static constexpr const char* TypeName = "BossChooseCardABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BossChooseCardABConfig, Open)
};

struct GetChooseABConfig {
    static constexpr const char* TypeName = "GetChooseABConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GetChooseABConfig, Open)
};

struct BattleRecordABConfig {
    static constexpr const char* TypeName = "BattleRecordABConfig";
    bool Open = true;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(BattleRecordABConfig, Open)
};

// Off by default while DiceActivityABConfig is on, so without remote values the two differ and one
// cannot stand in for the other.
struct DiceActivityFirstABConfig {
    static constexpr const char* TypeName = "DiceActivityFirstABConfig";
    bool Open = false;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DiceActivityFirstABConfig, Open)
};
