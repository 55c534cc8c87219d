// The root of the configuration document: one property per sheet, in declaration order.
// A sheet is a list of rows, or no value when the document left it out (or wrote null).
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

namespace QuickType {

struct ConfigObject {
    List<QuickType::Buff> Buff;
    List<QuickType::Choose> Choose;
    List<QuickType::Lm1> Lm1;
    List<QuickType::Lm1> Lm2;
    List<QuickType::Lm1> Lm3;
    List<QuickType::Lm1> Lm4;
    List<QuickType::Lm1> Lm5;
    List<QuickType::Lm1> Lm6;
    List<QuickType::Lm1> Lm7;
    List<QuickType::Lm1> Lm8;
    List<QuickType::Lm1> Lm9;
    List<QuickType::Lm1> Lm10;
    List<QuickType::Lm1> Lm11;
    List<QuickType::Lm1> Lm12;
    List<QuickType::Lm1> Lm13;
    List<QuickType::Lm1> Lm14;
    List<QuickType::Lm1> Lm15;
    List<QuickType::Lm1> Lm16;
    List<QuickType::Lm1> Lm17;
    List<QuickType::Lm1> Lm18;
    List<QuickType::Lm1> Lm19;
    List<QuickType::Lm1> Lm20;
    List<QuickType::Lm1> Lm101;
    List<QuickType::Lm1> Lm102;
    List<QuickType::Lm1> Lm200;
    List<QuickType::Lm1> Lm201;
    List<QuickType::Lm1> Lm202;
    List<QuickType::Lm1> Lm203;
    List<QuickType::Lm1> Lm204;
    List<QuickType::Lm1> Lm205;
    List<QuickType::Lm1> Sheet1;
    List<QuickType::CellTemplate> CellTemplate;
    List<QuickType::StageProperty> StageProperty;  // key "stageProperty"
    List<QuickType::StageProperty> DifficultyStageProperty;  // key "difficultyStageProperty"
    List<QuickType::StageProperty> DifficultyStageProperty3;  // key "difficultyStageProperty3"
    List<QuickType::StageProperty> DifficultyStageProperty4;  // key "difficultyStageProperty4"
    List<QuickType::StagePassReward> StagePassReward;
    List<QuickType::StagePassReward> SweepStagePassReward;
    List<QuickType::StageProperty> NewStageProperty;  // key "newStageProperty"
    List<QuickType::StageProperty> NewDifficultyStageProperty;  // key "newDifficultyStageProperty"
    List<QuickType::StageProperty> NewDifficultyStageProperty3;  // key "newDifficultyStageProperty3"
    List<QuickType::StageProperty> NewDifficultyStageProperty4;  // key "newDifficultyStageProperty4"
    List<QuickType::StageProperty> NewDifficultyStageProperty5;  // key "newDifficultyStageProperty5"
    List<QuickType::StageProperty> NewDifficultyStageProperty6;  // key "newDifficultyStageProperty6"
    List<QuickType::StageProperty> NewDifficultyStageProperty7;  // key "newDifficultyStageProperty7"
    List<QuickType::StageProperty> NewDifficultyStageProperty8;  // key "newDifficultyStageProperty8"
    List<QuickType::StageProperty> NewDifficultyStageProperty9;  // key "newDifficultyStageProperty9"
    List<QuickType::StageProperty> NewDifficultyStageProperty10;  // key "newDifficultyStageProperty10"
    List<QuickType::StageProperty> NewDifficultyStageProperty11;  // key "newDifficultyStageProperty11"
    List<QuickType::StagePassReward> NewSweepStagePassReward;  // key "newSweepStagePassReward"
    List<QuickType::StagePassReward> NewSweepStagePassReward2;  // key "newSweepStagePassReward2"
    List<QuickType::StagePassReward> NewStagePassReward;  // key "newStagePassReward"
    List<QuickType::StageProperty> New2DiffStageP4;  // key "new2DiffStageP4"
    List<QuickType::StageProperty> New2DiffStageP5;  // key "new2DiffStageP5"
    List<QuickType::StageProperty> New2DiffStageP6;  // key "new2DiffStageP6"
    List<QuickType::StagePassReward> New2SweepStagePassReward;  // key "new2SweepStagePassRew"
    List<QuickType::StagePassReward> New2StagePassReward;  // key "new2StagePassReward"
    List<QuickType::StageProperty> StageProperty2;  // key "stageProperty2"
    List<QuickType::StageProperty> StagePropertyTrail;  // key "stagePropertyTrail"
    List<QuickType::Talent> Talent;
    List<QuickType::Monster> Monster;  // key "monster"
    List<QuickType::PropUpgrades> PropUpgrades;
    List<QuickType::Reward> RefreshReward;
    List<QuickType::Reward> TrailRefreshReward;
    List<QuickType::Reward> WaveReward;
    List<QuickType::FightLevelup> FightLevelup;
    List<QuickType::Skill> Skill;
    List<QuickType::Trap> Trap;
    List<QuickType::CellUnlock> CellUnlock;
    List<QuickType::Relics> Relics;
    List<QuickType::RelicsTalent> RelicsTalent;
    List<QuickType::RelicsTalentClass> RelicsTalentClass;
    List<QuickType::Prop> Prop;
    List<QuickType::PropLevel> PropLevel;
    List<QuickType::MoneyConfig> MoneyConfig;
    List<QuickType::BuyCell> BuyCell;
    List<QuickType::BuyCell> BuyVideoCell;
    List<QuickType::UntypedValue> Block;
    List<QuickType::FoodLevel> FoodLevel;
    List<QuickType::Food> Food;
    List<QuickType::SkinNode> SkinNode;
    List<QuickType::Skin> Skin;
    List<QuickType::Bone> Bone;
    List<QuickType::Equip> Equip;
    List<QuickType::EquipProperty> EquipProperty;
    List<QuickType::EquipStage> EquipStage;
    List<QuickType::LevelQualityProperty> TierKingWeaponAtk;
    List<QuickType::LevelQualityProperty> TierKingOtherAtk;
    List<QuickType::LevelQualityProperty> TierKingArmorHp;
    List<QuickType::LevelQualityProperty> TierKingOtherHp;
    List<QuickType::LevelQualityProperty> TierMinionAtk;
    List<QuickType::LevelQualityProperty> TierMinionOtherAtk;
    List<QuickType::LevelQualityProperty> TierMinionHp;
    List<QuickType::LevelQualityProperty> TierMinionOtherHp;
    List<QuickType::EquipUpgrade> EquipUpgrade;
    List<QuickType::LevelQualityProperty> LevelKingWeaponAtk;
    List<QuickType::LevelQualityProperty> LevelKingOtherAtk;
    List<QuickType::LevelQualityProperty> LevelKingArmorHp;
    List<QuickType::LevelQualityProperty> LevelKingOtherHp;
    List<QuickType::LevelQualityProperty> LevelMinionAtk;
    List<QuickType::LevelQualityProperty> LevelMinionOtherAtk;
    List<QuickType::LevelQualityProperty> LevelMinionHp;
    List<QuickType::LevelQualityProperty> LevelMinionOtherHp;
    List<QuickType::QualityUpgrade> QualityUpgrade;
    List<QuickType::LuckyReward> LuckyReward;
    List<QuickType::LuckyStage> LuckyStage;
    List<QuickType::LuckyStage> SweepLuckStage;
    List<QuickType::VipCard> VipCard;
    List<QuickType::FacilityStore> FacilityStore;
    List<QuickType::EquipStore> EquipStore;
    List<QuickType::EquipTemplate> EquipTemplate;
    List<QuickType::BuffTemplate> BuffTemplate;
    List<QuickType::EverydayStore> EverydayStore;
    List<QuickType::EveryWeekStore> EveryWeekStore;
    List<QuickType::EveryMonthStore> EveryMonthStore;
    List<QuickType::Recharge> Recharge;
    List<QuickType::TalentLevel> TalentLevel;
    List<QuickType::TalentReward> TalentReward;
    List<QuickType::ManorLevel> ManorLevel;
    List<QuickType::ManorNode> ManorNode;
    List<QuickType::GachaInfoData> GachaInfoData;
    List<QuickType::PassPoint> PassPoint;
    List<QuickType::Pass> Pass;
    List<QuickType::ChapterPack> ChapterPack;  // key "chapterPack"
    List<QuickType::MoneyPack> MoneyPack;
    List<QuickType::RelicsTemplate> RelicsTemplate;
    List<QuickType::Gift3D> Gift3D;
    List<QuickType::AvatarHead> AvatarHead;
    List<QuickType::AvatarFrame> AvatarFrame;
    List<QuickType::ExchangeStore> ExchangeStore;
    List<QuickType::DiceBoard> DiceBoard;
    List<QuickType::Task> Task;
    List<QuickType::ActivityGift> ActivityGift;
    List<QuickType::PropSkin> PropSkin;
    List<QuickType::PropSkinLevel> PropSkinLevel;
    List<QuickType::TrailChallenge> TrailChallenge;
    List<QuickType::TrailBuyPlay> TrailBuyPlay;
    List<QuickType::ChooseWeight> ChooseWeight;

    // Calls visit(propertyName, jsonKey, sheet) for every sheet, in declaration order.
    template <class Visitor>
    void ForEachSheet(Visitor&& visit) { VisitSheets(*this, visit); }
    template <class Visitor>
    void ForEachSheet(Visitor&& visit) const { VisitSheets(*this, visit); }

    // The sheet whose property name is exactly `name` (letter case included, the JSON key plays
    // no part), when it holds rows of type R; otherwise none.
    template <class R>
    const List<R>* SheetByName(std::string_view name) const {
        const List<R>* found = nullptr;
        ForEachSheet([&](std::string_view property, std::string_view, const auto& sheet) {
            if constexpr (std::is_same_v<std::decay_t<decltype(sheet)>, List<R>>) {
                if (!found && property == name) found = &sheet;
            }
        });
        return found;
    }

private:
    template <class Self, class Visitor>
    static void VisitSheets(Self& self, Visitor& visit) {
        visit("Buff", "Buff", self.Buff);
        visit("Choose", "Choose", self.Choose);
        visit("Lm1", "Lm1", self.Lm1);
        visit("Lm2", "Lm2", self.Lm2);
        visit("Lm3", "Lm3", self.Lm3);
        visit("Lm4", "Lm4", self.Lm4);
        visit("Lm5", "Lm5", self.Lm5);
        visit("Lm6", "Lm6", self.Lm6);
        visit("Lm7", "Lm7", self.Lm7);
        visit("Lm8", "Lm8", self.Lm8);
        visit("Lm9", "Lm9", self.Lm9);
        visit("Lm10", "Lm10", self.Lm10);
        visit("Lm11", "Lm11", self.Lm11);
        visit("Lm12", "Lm12", self.Lm12);
        visit("Lm13", "Lm13", self.Lm13);
        visit("Lm14", "Lm14", self.Lm14);
        visit("Lm15", "Lm15", self.Lm15);
        visit("Lm16", "Lm16", self.Lm16);
        visit("Lm17", "Lm17", self.Lm17);
        visit("Lm18", "Lm18", self.Lm18);
        visit("Lm19", "Lm19", self.Lm19);
        visit("Lm20", "Lm20", self.Lm20);
        visit("Lm101", "Lm101", self.Lm101);
        visit("Lm102", "Lm102", self.Lm102);
        visit("Lm200", "Lm200", self.Lm200);
        visit("Lm201", "Lm201", self.Lm201);
        visit("Lm202", "Lm202", self.Lm202);
        visit("Lm203", "Lm203", self.Lm203);
        visit("Lm204", "Lm204", self.Lm204);
        visit("Lm205", "Lm205", self.Lm205);
        visit("Sheet1", "Sheet1", self.Sheet1);
        visit("CellTemplate", "CellTemplate", self.CellTemplate);
        visit("StageProperty", "stageProperty", self.StageProperty);
        visit("DifficultyStageProperty", "difficultyStageProperty", self.DifficultyStageProperty);
        visit("DifficultyStageProperty3", "difficultyStageProperty3", self.DifficultyStageProperty3);
        visit("DifficultyStageProperty4", "difficultyStageProperty4", self.DifficultyStageProperty4);
        visit("StagePassReward", "StagePassReward", self.StagePassReward);
        visit("SweepStagePassReward", "SweepStagePassReward", self.SweepStagePassReward);
        visit("NewStageProperty", "newStageProperty", self.NewStageProperty);
        visit("NewDifficultyStageProperty", "newDifficultyStageProperty", self.NewDifficultyStageProperty);
        visit("NewDifficultyStageProperty3", "newDifficultyStageProperty3", self.NewDifficultyStageProperty3);
        visit("NewDifficultyStageProperty4", "newDifficultyStageProperty4", self.NewDifficultyStageProperty4);
        visit("NewDifficultyStageProperty5", "newDifficultyStageProperty5", self.NewDifficultyStageProperty5);
        visit("NewDifficultyStageProperty6", "newDifficultyStageProperty6", self.NewDifficultyStageProperty6);
        visit("NewDifficultyStageProperty7", "newDifficultyStageProperty7", self.NewDifficultyStageProperty7);
        visit("NewDifficultyStageProperty8", "newDifficultyStageProperty8", self.NewDifficultyStageProperty8);
        visit("NewDifficultyStageProperty9", "newDifficultyStageProperty9", self.NewDifficultyStageProperty9);
        visit("NewDifficultyStageProperty10", "newDifficultyStageProperty10", self.NewDifficultyStageProperty10);
        visit("NewDifficultyStageProperty11", "newDifficultyStageProperty11", self.NewDifficultyStageProperty11);
        visit("NewSweepStagePassReward", "newSweepStagePassReward", self.NewSweepStagePassReward);
        visit("NewSweepStagePassReward2", "newSweepStagePassReward2", self.NewSweepStagePassReward2);
        visit("NewStagePassReward", "newStagePassReward", self.NewStagePassReward);
        visit("New2DiffStageP4", "new2DiffStageP4", self.New2DiffStageP4);
        visit("New2DiffStageP5", "new2DiffStageP5", self.New2DiffStageP5);
        visit("New2DiffStageP6", "new2DiffStageP6", self.New2DiffStageP6);
        visit("New2SweepStagePassReward", "new2SweepStagePassRew", self.New2SweepStagePassReward);
        visit("New2StagePassReward", "new2StagePassReward", self.New2StagePassReward);
        visit("StageProperty2", "stageProperty2", self.StageProperty2);
        visit("StagePropertyTrail", "stagePropertyTrail", self.StagePropertyTrail);
        visit("Talent", "Talent", self.Talent);
        visit("Monster", "monster", self.Monster);
        visit("PropUpgrades", "PropUpgrades", self.PropUpgrades);
        visit("RefreshReward", "RefreshReward", self.RefreshReward);
        visit("TrailRefreshReward", "TrailRefreshReward", self.TrailRefreshReward);
        visit("WaveReward", "WaveReward", self.WaveReward);
        visit("FightLevelup", "FightLevelup", self.FightLevelup);
        visit("Skill", "Skill", self.Skill);
        visit("Trap", "Trap", self.Trap);
        visit("CellUnlock", "CellUnlock", self.CellUnlock);
        visit("Relics", "Relics", self.Relics);
        visit("RelicsTalent", "RelicsTalent", self.RelicsTalent);
        visit("RelicsTalentClass", "RelicsTalentClass", self.RelicsTalentClass);
        visit("Prop", "Prop", self.Prop);
        visit("PropLevel", "PropLevel", self.PropLevel);
        visit("MoneyConfig", "MoneyConfig", self.MoneyConfig);
        visit("BuyCell", "BuyCell", self.BuyCell);
        visit("BuyVideoCell", "BuyVideoCell", self.BuyVideoCell);
        visit("Block", "Block", self.Block);
        visit("FoodLevel", "FoodLevel", self.FoodLevel);
        visit("Food", "Food", self.Food);
        visit("SkinNode", "SkinNode", self.SkinNode);
        visit("Skin", "Skin", self.Skin);
        visit("Bone", "Bone", self.Bone);
        visit("Equip", "Equip", self.Equip);
        visit("EquipProperty", "EquipProperty", self.EquipProperty);
        visit("EquipStage", "EquipStage", self.EquipStage);
        visit("TierKingWeaponAtk", "TierKingWeaponAtk", self.TierKingWeaponAtk);
        visit("TierKingOtherAtk", "TierKingOtherAtk", self.TierKingOtherAtk);
        visit("TierKingArmorHp", "TierKingArmorHp", self.TierKingArmorHp);
        visit("TierKingOtherHp", "TierKingOtherHp", self.TierKingOtherHp);
        visit("TierMinionAtk", "TierMinionAtk", self.TierMinionAtk);
        visit("TierMinionOtherAtk", "TierMinionOtherAtk", self.TierMinionOtherAtk);
        visit("TierMinionHp", "TierMinionHp", self.TierMinionHp);
        visit("TierMinionOtherHp", "TierMinionOtherHp", self.TierMinionOtherHp);
        visit("EquipUpgrade", "EquipUpgrade", self.EquipUpgrade);
        visit("LevelKingWeaponAtk", "LevelKingWeaponAtk", self.LevelKingWeaponAtk);
        visit("LevelKingOtherAtk", "LevelKingOtherAtk", self.LevelKingOtherAtk);
        visit("LevelKingArmorHp", "LevelKingArmorHp", self.LevelKingArmorHp);
        visit("LevelKingOtherHp", "LevelKingOtherHp", self.LevelKingOtherHp);
        visit("LevelMinionAtk", "LevelMinionAtk", self.LevelMinionAtk);
        visit("LevelMinionOtherAtk", "LevelMinionOtherAtk", self.LevelMinionOtherAtk);
        visit("LevelMinionHp", "LevelMinionHp", self.LevelMinionHp);
        visit("LevelMinionOtherHp", "LevelMinionOtherHp", self.LevelMinionOtherHp);
        visit("QualityUpgrade", "QualityUpgrade", self.QualityUpgrade);
        visit("LuckyReward", "LuckyReward", self.LuckyReward);
        visit("LuckyStage", "LuckyStage", self.LuckyStage);
        visit("SweepLuckStage", "SweepLuckStage", self.SweepLuckStage);
        visit("VipCard", "VipCard", self.VipCard);
        visit("FacilityStore", "FacilityStore", self.FacilityStore);
        visit("EquipStore", "EquipStore", self.EquipStore);
        visit("EquipTemplate", "EquipTemplate", self.EquipTemplate);
        visit("BuffTemplate", "BuffTemplate", self.BuffTemplate);
        visit("EverydayStore", "EverydayStore", self.EverydayStore);
        visit("EveryWeekStore", "EveryWeekStore", self.EveryWeekStore);
        visit("EveryMonthStore", "EveryMonthStore", self.EveryMonthStore);
        visit("Recharge", "Recharge", self.Recharge);
        visit("TalentLevel", "TalentLevel", self.TalentLevel);
        visit("TalentReward", "TalentReward", self.TalentReward);
        visit("ManorLevel", "ManorLevel", self.ManorLevel);
        visit("ManorNode", "ManorNode", self.ManorNode);
        visit("GachaInfoData", "GachaInfoData", self.GachaInfoData);
        visit("PassPoint", "PassPoint", self.PassPoint);
        visit("Pass", "Pass", self.Pass);
        visit("ChapterPack", "chapterPack", self.ChapterPack);
        visit("MoneyPack", "MoneyPack", self.MoneyPack);
        visit("RelicsTemplate", "RelicsTemplate", self.RelicsTemplate);
        visit("Gift3D", "Gift3D", self.Gift3D);
        visit("AvatarHead", "AvatarHead", self.AvatarHead);
        visit("AvatarFrame", "AvatarFrame", self.AvatarFrame);
        visit("ExchangeStore", "ExchangeStore", self.ExchangeStore);
        visit("DiceBoard", "DiceBoard", self.DiceBoard);
        visit("Task", "Task", self.Task);
        visit("ActivityGift", "ActivityGift", self.ActivityGift);
        visit("PropSkin", "PropSkin", self.PropSkin);
        visit("PropSkinLevel", "PropSkinLevel", self.PropSkinLevel);
        visit("TrailChallenge", "TrailChallenge", self.TrailChallenge);
        visit("TrailBuyPlay", "TrailBuyPlay", self.TrailBuyPlay);
        visit("ChooseWeight", "ChooseWeight", self.ChooseWeight);
    }
};

}  // namespace QuickType
