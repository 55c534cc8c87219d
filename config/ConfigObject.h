// The root of the configuration document: one property per sheet, in declaration order.
// A sheet is a list of rows, or no value when the document left it out (or wrote null).
//
// Every sheet is declared once, in KEEPLINE_CONFIG_SHEETS: S(record type, Property, "jsonKey").
// The root's members, its sheet visitor and the reader's sheet table all come from that list.
// Adding a sheet: one line there (the key is the property name unless the document spells it
// otherwise). Adding a column or a record: see RecordField.h.
#pragma once

#include <string_view>
#include <type_traits>

#include "config/records/WaveRecords.h"
#include "config/records/SkillRecords.h"
#include "config/records/PropRecords.h"
#include "config/records/CellAndMoneyRecords.h"
#include "config/records/CardRecords.h"
#include "config/records/KitchenRecords.h"
#include "config/records/StageRecords.h"
#include "config/records/EquipRecords.h"
#include "config/records/SkinRecords.h"
#include "config/records/StoreRecords.h"
#include "config/records/ProgressRecords.h"
#include "config/records/EventRecords.h"
#include "config/ConfigTypes.h"

// Declares the whole set of configuration sheets once and builds from it both the storage and a
// way to walk or search it. The list takes another macro as S and applies it to each line, first
// to create one member per sheet in ConfigObject, then to call a visitor with each member's name,
// JSON key and contents. Lookup by name is built on that walk, so a new line becomes storable,
// visitable and searchable together. The order of the lines is the order of members and visits.
// Every line except the last must end in a backslash, or the list stops there.
#define KEEPLINE_CONFIG_SHEETS(S)                                                  \
    S(Buff, Buff, "Buff")                                                          \
    S(Choose, Choose, "Choose")                                                    \
    S(Lm1, Lm1, "Lm1")                                                             \
    S(Lm1, Lm2, "Lm2")                                                             \
    S(Lm1, Lm3, "Lm3")                                                             \
    S(Lm1, Lm4, "Lm4")                                                             \
    S(Lm1, Lm5, "Lm5")                                                             \
    S(Lm1, Lm6, "Lm6")                                                             \
    S(Lm1, Lm7, "Lm7")                                                             \
    S(Lm1, Lm8, "Lm8")                                                             \
    S(Lm1, Lm9, "Lm9")                                                             \
    S(Lm1, Lm10, "Lm10")                                                           \
    S(Lm1, Lm11, "Lm11")                                                           \
    S(Lm1, Lm12, "Lm12")                                                           \
    S(Lm1, Lm13, "Lm13")                                                           \
    S(Lm1, Lm14, "Lm14")                                                           \
    S(Lm1, Lm15, "Lm15")                                                           \
    S(Lm1, Lm16, "Lm16")                                                           \
    S(Lm1, Lm17, "Lm17")                                                           \
    S(Lm1, Lm18, "Lm18")                                                           \
    S(Lm1, Lm19, "Lm19")                                                           \
    S(Lm1, Lm20, "Lm20")                                                           \
    S(Lm1, Lm101, "Lm101")                                                         \
    S(Lm1, Lm102, "Lm102")                                                         \
    S(Lm1, Lm200, "Lm200")                                                         \
    S(Lm1, Lm201, "Lm201")                                                         \
    S(Lm1, Lm202, "Lm202")                                                         \
    S(Lm1, Lm203, "Lm203")                                                         \
    S(Lm1, Lm204, "Lm204")                                                         \
    S(Lm1, Lm205, "Lm205")                                                         \
    S(Lm1, Sheet1, "Sheet1")                                                       \
    S(CellTemplate, CellTemplate, "CellTemplate")                                  \
    S(StageProperty, StageProperty, "stageProperty")                               \
    S(StageProperty, DifficultyStageProperty, "difficultyStageProperty")           \
    S(StageProperty, DifficultyStageProperty3, "difficultyStageProperty3")         \
    S(StageProperty, DifficultyStageProperty4, "difficultyStageProperty4")         \
    S(StagePassReward, StagePassReward, "StagePassReward")                         \
    S(StagePassReward, SweepStagePassReward, "SweepStagePassReward")               \
    S(StageProperty, NewStageProperty, "newStageProperty")                         \
    S(StageProperty, NewDifficultyStageProperty, "newDifficultyStageProperty")     \
    S(StageProperty, NewDifficultyStageProperty3, "newDifficultyStageProperty3")   \
    S(StageProperty, NewDifficultyStageProperty4, "newDifficultyStageProperty4")   \
    S(StageProperty, NewDifficultyStageProperty5, "newDifficultyStageProperty5")   \
    S(StageProperty, NewDifficultyStageProperty6, "newDifficultyStageProperty6")   \
    S(StageProperty, NewDifficultyStageProperty7, "newDifficultyStageProperty7")   \
    S(StageProperty, NewDifficultyStageProperty8, "newDifficultyStageProperty8")   \
    S(StageProperty, NewDifficultyStageProperty9, "newDifficultyStageProperty9")   \
    S(StageProperty, NewDifficultyStageProperty10, "newDifficultyStageProperty10") \
    S(StageProperty, NewDifficultyStageProperty11, "newDifficultyStageProperty11") \
    S(StagePassReward, NewSweepStagePassReward, "newSweepStagePassReward")         \
    S(StagePassReward, NewSweepStagePassReward2, "newSweepStagePassReward2")       \
    S(StagePassReward, NewStagePassReward, "newStagePassReward")                   \
    S(StageProperty, New2DiffStageP4, "new2DiffStageP4")                           \
    S(StageProperty, New2DiffStageP5, "new2DiffStageP5")                           \
    S(StageProperty, New2DiffStageP6, "new2DiffStageP6")                           \
    S(StagePassReward, New2SweepStagePassReward, "new2SweepStagePassRew")          \
    S(StagePassReward, New2StagePassReward, "new2StagePassReward")                 \
    S(StageProperty, StageProperty2, "stageProperty2")                             \
    S(StageProperty, StagePropertyTrail, "stagePropertyTrail")                     \
    S(Talent, Talent, "Talent")                                                    \
    S(Monster, Monster, "monster")                                                 \
    S(PropUpgrades, PropUpgrades, "PropUpgrades")                                  \
    S(Reward, RefreshReward, "RefreshReward")                                      \
    S(Reward, TrailRefreshReward, "TrailRefreshReward")                            \
    S(Reward, WaveReward, "WaveReward")                                            \
    S(FightLevelup, FightLevelup, "FightLevelup")                                  \
    S(Skill, Skill, "Skill")                                                       \
    S(Trap, Trap, "Trap")                                                          \
    S(CellUnlock, CellUnlock, "CellUnlock")                                        \
    S(Relics, Relics, "Relics")                                                    \
    S(RelicsTalent, RelicsTalent, "RelicsTalent")                                  \
    S(RelicsTalentClass, RelicsTalentClass, "RelicsTalentClass")                   \
    S(Prop, Prop, "Prop")                                                          \
    S(PropLevel, PropLevel, "PropLevel")                                           \
    S(MoneyConfig, MoneyConfig, "MoneyConfig")                                     \
    S(BuyCell, BuyCell, "BuyCell")                                                 \
    S(BuyCell, BuyVideoCell, "BuyVideoCell")                                       \
    S(UntypedValue, Block, "Block")                                                \
    S(FoodLevel, FoodLevel, "FoodLevel")                                           \
    S(Food, Food, "Food")                                                          \
    S(SkinNode, SkinNode, "SkinNode")                                              \
    S(Skin, Skin, "Skin")                                                          \
    S(Bone, Bone, "Bone")                                                          \
    S(Equip, Equip, "Equip")                                                       \
    S(EquipProperty, EquipProperty, "EquipProperty")                               \
    S(EquipStage, EquipStage, "EquipStage")                                        \
    S(LevelQualityProperty, TierKingWeaponAtk, "TierKingWeaponAtk")                \
    S(LevelQualityProperty, TierKingOtherAtk, "TierKingOtherAtk")                  \
    S(LevelQualityProperty, TierKingArmorHp, "TierKingArmorHp")                    \
    S(LevelQualityProperty, TierKingOtherHp, "TierKingOtherHp")                    \
    S(LevelQualityProperty, TierMinionAtk, "TierMinionAtk")                        \
    S(LevelQualityProperty, TierMinionOtherAtk, "TierMinionOtherAtk")              \
    S(LevelQualityProperty, TierMinionHp, "TierMinionHp")                          \
    S(LevelQualityProperty, TierMinionOtherHp, "TierMinionOtherHp")                \
    S(EquipUpgrade, EquipUpgrade, "EquipUpgrade")                                  \
    S(LevelQualityProperty, LevelKingWeaponAtk, "LevelKingWeaponAtk")              \
    S(LevelQualityProperty, LevelKingOtherAtk, "LevelKingOtherAtk")                \
    S(LevelQualityProperty, LevelKingArmorHp, "LevelKingArmorHp")                  \
    S(LevelQualityProperty, LevelKingOtherHp, "LevelKingOtherHp")                  \
    S(LevelQualityProperty, LevelMinionAtk, "LevelMinionAtk")                      \
    S(LevelQualityProperty, LevelMinionOtherAtk, "LevelMinionOtherAtk")            \
    S(LevelQualityProperty, LevelMinionHp, "LevelMinionHp")                        \
    S(LevelQualityProperty, LevelMinionOtherHp, "LevelMinionOtherHp")              \
    S(QualityUpgrade, QualityUpgrade, "QualityUpgrade")                            \
    S(LuckyReward, LuckyReward, "LuckyReward")                                     \
    S(LuckyStage, LuckyStage, "LuckyStage")                                        \
    S(LuckyStage, SweepLuckStage, "SweepLuckStage")                                \
    S(VipCard, VipCard, "VipCard")                                                 \
    S(FacilityStore, FacilityStore, "FacilityStore")                               \
    S(EquipStore, EquipStore, "EquipStore")                                        \
    S(EquipTemplate, EquipTemplate, "EquipTemplate")                               \
    S(BuffTemplate, BuffTemplate, "BuffTemplate")                                  \
    S(EverydayStore, EverydayStore, "EverydayStore")                               \
    S(EveryWeekStore, EveryWeekStore, "EveryWeekStore")                            \
    S(EveryMonthStore, EveryMonthStore, "EveryMonthStore")                         \
    S(Recharge, Recharge, "Recharge")                                              \
    S(TalentLevel, TalentLevel, "TalentLevel")                                     \
    S(TalentReward, TalentReward, "TalentReward")                                  \
    S(ManorLevel, ManorLevel, "ManorLevel")                                        \
    S(ManorNode, ManorNode, "ManorNode")                                           \
    S(GachaInfoData, GachaInfoData, "GachaInfoData")                               \
    S(PassPoint, PassPoint, "PassPoint")                                           \
    S(Pass, Pass, "Pass")                                                          \
    S(ChapterPack, ChapterPack, "chapterPack")                                     \
    S(MoneyPack, MoneyPack, "MoneyPack")                                           \
    S(RelicsTemplate, RelicsTemplate, "RelicsTemplate")                            \
    S(Gift3D, Gift3D, "Gift3D")                                                    \
    S(AvatarHead, AvatarHead, "AvatarHead")                                        \
    S(AvatarFrame, AvatarFrame, "AvatarFrame")                                     \
    S(ExchangeStore, ExchangeStore, "ExchangeStore")                               \
    S(DiceBoard, DiceBoard, "DiceBoard")                                           \
    S(Task, Task, "Task")                                                          \
    S(ActivityGift, ActivityGift, "ActivityGift")                                  \
    S(PropSkin, PropSkin, "PropSkin")                                              \
    S(PropSkinLevel, PropSkinLevel, "PropSkinLevel")                               \
    S(TrailChallenge, TrailChallenge, "TrailChallenge")                            \
    S(TrailBuyPlay, TrailBuyPlay, "TrailBuyPlay")                                  \
    S(ChooseWeight, ChooseWeight, "ChooseWeight")

namespace QuickType {

// Holds all sheets by value, so pointers to a sheet or its rows last no longer than this object.
// Property names are also used as text: the stage code asks for names such as "New2DiffStageP4",
// and a stage row's Template column names its wave sheet. Renaming a property therefore still
// compiles while those text lookups begin to return null, so names used as text must be changed
// along with it.
struct ConfigObject {
// The record type must be qualified because many properties have the same name as their type.
// S(Lm1, Lm2, "Lm2") becomes a member Lm2 of type List<QuickType::Lm1>; without the qualifier, Lm1
// would by then mean the member declared one line earlier and the class would not compile. The key
// is not used in this expansion.
#define KEEPLINE_CONFIG_SHEET_MEMBER(R, property, key) List<QuickType::R> property;
    // Expands to one member per line of the list. Two lines with the same property name would
    // declare a member twice, so the compiler rejects them; a repeated JSON key is not caught
    // here. The semicolon is part of the member macro, so none follows. The helper macro is
    // undefined right afterwards, which keeps its name out of the files that include this header.
    KEEPLINE_CONFIG_SHEETS(KEEPLINE_CONFIG_SHEET_MEMBER)
#undef KEEPLINE_CONFIG_SHEET_MEMBER

    // Calls visit(propertyName, jsonKey, sheet) for every sheet, in declaration order.
    template <class Visitor>
    void ForEachSheet(Visitor&& visit) { VisitSheets(*this, visit); }
    // The const version hands out the sheets as const, so the visitor can read them but not
    // replace or fill them. SheetByName is const and goes through this one. Both versions pass on
    // to VisitSheets, so the list is expanded for visiting in one place and the two cannot differ
    // in order or content.
    template <class Visitor>
    void ForEachSheet(Visitor&& visit) const { VisitSheets(*this, visit); }

    // The sheet whose property name is exactly `name` (letter case included, the JSON key plays
    // no part), when it holds rows of type R; otherwise none.
    template <class R>
    const List<R>* SheetByName(std::string_view name) const {
        // Stays null unless both the name and the row type match. The walk has no return value of
        // its own, so the result has to be carried out through this variable, which the visitor
        // captures by reference.
        const List<R>* found = nullptr;
        // The sheet parameter is generic because the walk passes lists of many record types, and
        // the body is compiled for each of them. The second text, the JSON key, is left unnamed
        // because it is not compared. The walk does not stop at a match: each lookup passes over
        // the whole list, so code that needs a sheet repeatedly does better to keep the pointer.
        ForEachSheet([&](std::string_view property, std::string_view, const auto& sheet) {
            // This has to be decided at compile time: assigning the address of a List<Prop> to a
            // pointer to List<Reward> would not compile, so the branch must vanish for other row
            // types. decay_t removes the const and the reference, without which the types would
            // never compare equal. Asking for Reward rows under the name "Lm1" therefore gives
            // null, although a sheet of that name exists.
            if constexpr (std::is_same_v<std::decay_t<decltype(sheet)>, List<R>>) {
                // The whole name is compared, so "Lm1" does not match "Lm10". Testing found first
                // keeps the earliest match and skips the text comparison once there is one.
                if (!found && property == name) found = &sheet;
            }
        });
        // A result that is not null proves only that such a property is declared with this row
        // type. A sheet the document left out is still a member, so its address is returned and
        // callers must be ready for a list without rows. The pointer refers to the member itself,
        // not to a copy.
        return found;
    }

private:
    // Static, with the object as a template parameter, so one body serves both versions of
    // ForEachSheet: Self becomes ConfigObject or const ConfigObject, and the sheets follow it. The
    // visitor is taken by reference and called for sheet after sheet on the same object, so
    // anything it collects on the way is still there at the end. It is not forwarded, because it
    // must remain usable after the first call.
    template <class Self, class Visitor>
    static void VisitSheets(Self& self, Visitor& visit) {
// The # turns the property into text, so the visited name cannot drift from the member's name. The
// key is passed separately because the two can differ: the line for New2SweepStagePassReward calls
// visit("New2SweepStagePassReward", "new2SweepStagePassRew", self.New2SweepStagePassReward). The
// record type is not needed here, since the visitor learns it from the sheet's own type.
#define KEEPLINE_CONFIG_SHEET_VISIT(R, property, key) visit(#property, key, self.property);
        // Expands to one call after another, in list order, with no loop and no early exit. A
        // visitor must accept every list type that occurs, UntypedValue rows included, or the walk
        // does not compile; a generic parameter like the one in SheetByName meets this. Whatever
        // the visitor returns is dropped.
        KEEPLINE_CONFIG_SHEETS(KEEPLINE_CONFIG_SHEET_VISIT)
#undef KEEPLINE_CONFIG_SHEET_VISIT
    }
};

}  // namespace QuickType
