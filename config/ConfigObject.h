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
    void ForEachSheet(Visitor&& visit) {
        visit("Buff", "Buff", Buff);
        visit("Choose", "Choose", Choose);
        visit("Lm1", "Lm1", Lm1);
        visit("Lm2", "Lm2", Lm2);
        visit("Lm3", "Lm3", Lm3);
        visit("Lm4", "Lm4", Lm4);
        visit("Lm5", "Lm5", Lm5);
        visit("Lm6", "Lm6", Lm6);
        visit("Lm7", "Lm7", Lm7);
        visit("Lm8", "Lm8", Lm8);
        visit("Lm9", "Lm9", Lm9);
        visit("Lm10", "Lm10", Lm10);
        visit("Lm11", "Lm11", Lm11);
        visit("Lm12", "Lm12", Lm12);
        visit("Lm13", "Lm13", Lm13);
        visit("Lm14", "Lm14", Lm14);
        visit("Lm15", "Lm15", Lm15);
        visit("Lm16", "Lm16", Lm16);
        visit("Lm17", "Lm17", Lm17);
        visit("Lm18", "Lm18", Lm18);
        visit("Lm19", "Lm19", Lm19);
        visit("Lm20", "Lm20", Lm20);
        visit("Lm101", "Lm101", Lm101);
        visit("Lm102", "Lm102", Lm102);
        visit("Lm200", "Lm200", Lm200);
        visit("Lm201", "Lm201", Lm201);
        visit("Lm202", "Lm202", Lm202);
        visit("Lm203", "Lm203", Lm203);
        visit("Lm204", "Lm204", Lm204);
        visit("Lm205", "Lm205", Lm205);
        visit("Sheet1", "Sheet1", Sheet1);
        visit("CellTemplate", "CellTemplate", CellTemplate);
        visit("StageProperty", "stageProperty", StageProperty);
        visit("DifficultyStageProperty", "difficultyStageProperty", DifficultyStageProperty);
        visit("DifficultyStageProperty3", "difficultyStageProperty3", DifficultyStageProperty3);
        visit("DifficultyStageProperty4", "difficultyStageProperty4", DifficultyStageProperty4);
        visit("StagePassReward", "StagePassReward", StagePassReward);
        visit("SweepStagePassReward", "SweepStagePassReward", SweepStagePassReward);
        visit("NewStageProperty", "newStageProperty", NewStageProperty);
        visit("NewDifficultyStageProperty", "newDifficultyStageProperty", NewDifficultyStageProperty);
        visit("NewDifficultyStageProperty3", "newDifficultyStageProperty3", NewDifficultyStageProperty3);
        visit("NewDifficultyStageProperty4", "newDifficultyStageProperty4", NewDifficultyStageProperty4);
        visit("NewDifficultyStageProperty5", "newDifficultyStageProperty5", NewDifficultyStageProperty5);
        visit("NewDifficultyStageProperty6", "newDifficultyStageProperty6", NewDifficultyStageProperty6);
        visit("NewDifficultyStageProperty7", "newDifficultyStageProperty7", NewDifficultyStageProperty7);
        visit("NewDifficultyStageProperty8", "newDifficultyStageProperty8", NewDifficultyStageProperty8);
        visit("NewDifficultyStageProperty9", "newDifficultyStageProperty9", NewDifficultyStageProperty9);
        visit("NewDifficultyStageProperty10", "newDifficultyStageProperty10", NewDifficultyStageProperty10);
        visit("NewDifficultyStageProperty11", "newDifficultyStageProperty11", NewDifficultyStageProperty11);
        visit("NewSweepStagePassReward", "newSweepStagePassReward", NewSweepStagePassReward);
        visit("NewSweepStagePassReward2", "newSweepStagePassReward2", NewSweepStagePassReward2);
        visit("NewStagePassReward", "newStagePassReward", NewStagePassReward);
        visit("New2DiffStageP4", "new2DiffStageP4", New2DiffStageP4);
        visit("New2DiffStageP5", "new2DiffStageP5", New2DiffStageP5);
        visit("New2DiffStageP6", "new2DiffStageP6", New2DiffStageP6);
        visit("New2SweepStagePassReward", "new2SweepStagePassRew", New2SweepStagePassReward);
        visit("New2StagePassReward", "new2StagePassReward", New2StagePassReward);
        visit("StageProperty2", "stageProperty2", StageProperty2);
        visit("StagePropertyTrail", "stagePropertyTrail", StagePropertyTrail);
        visit("Talent", "Talent", Talent);
        visit("Monster", "monster", Monster);
        visit("PropUpgrades", "PropUpgrades", PropUpgrades);
        visit("RefreshReward", "RefreshReward", RefreshReward);
        visit("TrailRefreshReward", "TrailRefreshReward", TrailRefreshReward);
        visit("WaveReward", "WaveReward", WaveReward);
        visit("FightLevelup", "FightLevelup", FightLevelup);
        visit("Skill", "Skill", Skill);
        visit("Trap", "Trap", Trap);
        visit("CellUnlock", "CellUnlock", CellUnlock);
        visit("Relics", "Relics", Relics);
        visit("RelicsTalent", "RelicsTalent", RelicsTalent);
        visit("RelicsTalentClass", "RelicsTalentClass", RelicsTalentClass);
        visit("Prop", "Prop", Prop);
        visit("PropLevel", "PropLevel", PropLevel);
        visit("MoneyConfig", "MoneyConfig", MoneyConfig);
        visit("BuyCell", "BuyCell", BuyCell);
        visit("BuyVideoCell", "BuyVideoCell", BuyVideoCell);
        visit("Block", "Block", Block);
        visit("FoodLevel", "FoodLevel", FoodLevel);
        visit("Food", "Food", Food);
        visit("SkinNode", "SkinNode", SkinNode);
        visit("Skin", "Skin", Skin);
        visit("Bone", "Bone", Bone);
        visit("Equip", "Equip", Equip);
        visit("EquipProperty", "EquipProperty", EquipProperty);
        visit("EquipStage", "EquipStage", EquipStage);
        visit("TierKingWeaponAtk", "TierKingWeaponAtk", TierKingWeaponAtk);
        visit("TierKingOtherAtk", "TierKingOtherAtk", TierKingOtherAtk);
        visit("TierKingArmorHp", "TierKingArmorHp", TierKingArmorHp);
        visit("TierKingOtherHp", "TierKingOtherHp", TierKingOtherHp);
        visit("TierMinionAtk", "TierMinionAtk", TierMinionAtk);
        visit("TierMinionOtherAtk", "TierMinionOtherAtk", TierMinionOtherAtk);
        visit("TierMinionHp", "TierMinionHp", TierMinionHp);
        visit("TierMinionOtherHp", "TierMinionOtherHp", TierMinionOtherHp);
        visit("EquipUpgrade", "EquipUpgrade", EquipUpgrade);
        visit("LevelKingWeaponAtk", "LevelKingWeaponAtk", LevelKingWeaponAtk);
        visit("LevelKingOtherAtk", "LevelKingOtherAtk", LevelKingOtherAtk);
        visit("LevelKingArmorHp", "LevelKingArmorHp", LevelKingArmorHp);
        visit("LevelKingOtherHp", "LevelKingOtherHp", LevelKingOtherHp);
        visit("LevelMinionAtk", "LevelMinionAtk", LevelMinionAtk);
        visit("LevelMinionOtherAtk", "LevelMinionOtherAtk", LevelMinionOtherAtk);
        visit("LevelMinionHp", "LevelMinionHp", LevelMinionHp);
        visit("LevelMinionOtherHp", "LevelMinionOtherHp", LevelMinionOtherHp);
        visit("QualityUpgrade", "QualityUpgrade", QualityUpgrade);
        visit("LuckyReward", "LuckyReward", LuckyReward);
        visit("LuckyStage", "LuckyStage", LuckyStage);
        visit("SweepLuckStage", "SweepLuckStage", SweepLuckStage);
        visit("VipCard", "VipCard", VipCard);
        visit("FacilityStore", "FacilityStore", FacilityStore);
        visit("EquipStore", "EquipStore", EquipStore);
        visit("EquipTemplate", "EquipTemplate", EquipTemplate);
        visit("BuffTemplate", "BuffTemplate", BuffTemplate);
        visit("EverydayStore", "EverydayStore", EverydayStore);
        visit("EveryWeekStore", "EveryWeekStore", EveryWeekStore);
        visit("EveryMonthStore", "EveryMonthStore", EveryMonthStore);
        visit("Recharge", "Recharge", Recharge);
        visit("TalentLevel", "TalentLevel", TalentLevel);
        visit("TalentReward", "TalentReward", TalentReward);
        visit("ManorLevel", "ManorLevel", ManorLevel);
        visit("ManorNode", "ManorNode", ManorNode);
        visit("GachaInfoData", "GachaInfoData", GachaInfoData);
        visit("PassPoint", "PassPoint", PassPoint);
        visit("Pass", "Pass", Pass);
        visit("ChapterPack", "chapterPack", ChapterPack);
        visit("MoneyPack", "MoneyPack", MoneyPack);
        visit("RelicsTemplate", "RelicsTemplate", RelicsTemplate);
        visit("Gift3D", "Gift3D", Gift3D);
        visit("AvatarHead", "AvatarHead", AvatarHead);
        visit("AvatarFrame", "AvatarFrame", AvatarFrame);
        visit("ExchangeStore", "ExchangeStore", ExchangeStore);
        visit("DiceBoard", "DiceBoard", DiceBoard);
        visit("Task", "Task", Task);
        visit("ActivityGift", "ActivityGift", ActivityGift);
        visit("PropSkin", "PropSkin", PropSkin);
        visit("PropSkinLevel", "PropSkinLevel", PropSkinLevel);
        visit("TrailChallenge", "TrailChallenge", TrailChallenge);
        visit("TrailBuyPlay", "TrailBuyPlay", TrailBuyPlay);
        visit("ChooseWeight", "ChooseWeight", ChooseWeight);
    }
    template <class Visitor>
    void ForEachSheet(Visitor&& visit) const {
        visit("Buff", "Buff", Buff);
        visit("Choose", "Choose", Choose);
        visit("Lm1", "Lm1", Lm1);
        visit("Lm2", "Lm2", Lm2);
        visit("Lm3", "Lm3", Lm3);
        visit("Lm4", "Lm4", Lm4);
        visit("Lm5", "Lm5", Lm5);
        visit("Lm6", "Lm6", Lm6);
        visit("Lm7", "Lm7", Lm7);
        visit("Lm8", "Lm8", Lm8);
        visit("Lm9", "Lm9", Lm9);
        visit("Lm10", "Lm10", Lm10);
        visit("Lm11", "Lm11", Lm11);
        visit("Lm12", "Lm12", Lm12);
        visit("Lm13", "Lm13", Lm13);
        visit("Lm14", "Lm14", Lm14);
        visit("Lm15", "Lm15", Lm15);
        visit("Lm16", "Lm16", Lm16);
        visit("Lm17", "Lm17", Lm17);
        visit("Lm18", "Lm18", Lm18);
        visit("Lm19", "Lm19", Lm19);
        visit("Lm20", "Lm20", Lm20);
        visit("Lm101", "Lm101", Lm101);
        visit("Lm102", "Lm102", Lm102);
        visit("Lm200", "Lm200", Lm200);
        visit("Lm201", "Lm201", Lm201);
        visit("Lm202", "Lm202", Lm202);
        visit("Lm203", "Lm203", Lm203);
        visit("Lm204", "Lm204", Lm204);
        visit("Lm205", "Lm205", Lm205);
        visit("Sheet1", "Sheet1", Sheet1);
        visit("CellTemplate", "CellTemplate", CellTemplate);
        visit("StageProperty", "stageProperty", StageProperty);
        visit("DifficultyStageProperty", "difficultyStageProperty", DifficultyStageProperty);
        visit("DifficultyStageProperty3", "difficultyStageProperty3", DifficultyStageProperty3);
        visit("DifficultyStageProperty4", "difficultyStageProperty4", DifficultyStageProperty4);
        visit("StagePassReward", "StagePassReward", StagePassReward);
        visit("SweepStagePassReward", "SweepStagePassReward", SweepStagePassReward);
        visit("NewStageProperty", "newStageProperty", NewStageProperty);
        visit("NewDifficultyStageProperty", "newDifficultyStageProperty", NewDifficultyStageProperty);
        visit("NewDifficultyStageProperty3", "newDifficultyStageProperty3", NewDifficultyStageProperty3);
        visit("NewDifficultyStageProperty4", "newDifficultyStageProperty4", NewDifficultyStageProperty4);
        visit("NewDifficultyStageProperty5", "newDifficultyStageProperty5", NewDifficultyStageProperty5);
        visit("NewDifficultyStageProperty6", "newDifficultyStageProperty6", NewDifficultyStageProperty6);
        visit("NewDifficultyStageProperty7", "newDifficultyStageProperty7", NewDifficultyStageProperty7);
        visit("NewDifficultyStageProperty8", "newDifficultyStageProperty8", NewDifficultyStageProperty8);
        visit("NewDifficultyStageProperty9", "newDifficultyStageProperty9", NewDifficultyStageProperty9);
        visit("NewDifficultyStageProperty10", "newDifficultyStageProperty10", NewDifficultyStageProperty10);
        visit("NewDifficultyStageProperty11", "newDifficultyStageProperty11", NewDifficultyStageProperty11);
        visit("NewSweepStagePassReward", "newSweepStagePassReward", NewSweepStagePassReward);
        visit("NewSweepStagePassReward2", "newSweepStagePassReward2", NewSweepStagePassReward2);
        visit("NewStagePassReward", "newStagePassReward", NewStagePassReward);
        visit("New2DiffStageP4", "new2DiffStageP4", New2DiffStageP4);
        visit("New2DiffStageP5", "new2DiffStageP5", New2DiffStageP5);
        visit("New2DiffStageP6", "new2DiffStageP6", New2DiffStageP6);
        visit("New2SweepStagePassReward", "new2SweepStagePassRew", New2SweepStagePassReward);
        visit("New2StagePassReward", "new2StagePassReward", New2StagePassReward);
        visit("StageProperty2", "stageProperty2", StageProperty2);
        visit("StagePropertyTrail", "stagePropertyTrail", StagePropertyTrail);
        visit("Talent", "Talent", Talent);
        visit("Monster", "monster", Monster);
        visit("PropUpgrades", "PropUpgrades", PropUpgrades);
        visit("RefreshReward", "RefreshReward", RefreshReward);
        visit("TrailRefreshReward", "TrailRefreshReward", TrailRefreshReward);
        visit("WaveReward", "WaveReward", WaveReward);
        visit("FightLevelup", "FightLevelup", FightLevelup);
        visit("Skill", "Skill", Skill);
        visit("Trap", "Trap", Trap);
        visit("CellUnlock", "CellUnlock", CellUnlock);
        visit("Relics", "Relics", Relics);
        visit("RelicsTalent", "RelicsTalent", RelicsTalent);
        visit("RelicsTalentClass", "RelicsTalentClass", RelicsTalentClass);
        visit("Prop", "Prop", Prop);
        visit("PropLevel", "PropLevel", PropLevel);
        visit("MoneyConfig", "MoneyConfig", MoneyConfig);
        visit("BuyCell", "BuyCell", BuyCell);
        visit("BuyVideoCell", "BuyVideoCell", BuyVideoCell);
        visit("Block", "Block", Block);
        visit("FoodLevel", "FoodLevel", FoodLevel);
        visit("Food", "Food", Food);
        visit("SkinNode", "SkinNode", SkinNode);
        visit("Skin", "Skin", Skin);
        visit("Bone", "Bone", Bone);
        visit("Equip", "Equip", Equip);
        visit("EquipProperty", "EquipProperty", EquipProperty);
        visit("EquipStage", "EquipStage", EquipStage);
        visit("TierKingWeaponAtk", "TierKingWeaponAtk", TierKingWeaponAtk);
        visit("TierKingOtherAtk", "TierKingOtherAtk", TierKingOtherAtk);
        visit("TierKingArmorHp", "TierKingArmorHp", TierKingArmorHp);
        visit("TierKingOtherHp", "TierKingOtherHp", TierKingOtherHp);
        visit("TierMinionAtk", "TierMinionAtk", TierMinionAtk);
        visit("TierMinionOtherAtk", "TierMinionOtherAtk", TierMinionOtherAtk);
        visit("TierMinionHp", "TierMinionHp", TierMinionHp);
        visit("TierMinionOtherHp", "TierMinionOtherHp", TierMinionOtherHp);
        visit("EquipUpgrade", "EquipUpgrade", EquipUpgrade);
        visit("LevelKingWeaponAtk", "LevelKingWeaponAtk", LevelKingWeaponAtk);
        visit("LevelKingOtherAtk", "LevelKingOtherAtk", LevelKingOtherAtk);
        visit("LevelKingArmorHp", "LevelKingArmorHp", LevelKingArmorHp);
        visit("LevelKingOtherHp", "LevelKingOtherHp", LevelKingOtherHp);
        visit("LevelMinionAtk", "LevelMinionAtk", LevelMinionAtk);
        visit("LevelMinionOtherAtk", "LevelMinionOtherAtk", LevelMinionOtherAtk);
        visit("LevelMinionHp", "LevelMinionHp", LevelMinionHp);
        visit("LevelMinionOtherHp", "LevelMinionOtherHp", LevelMinionOtherHp);
        visit("QualityUpgrade", "QualityUpgrade", QualityUpgrade);
        visit("LuckyReward", "LuckyReward", LuckyReward);
        visit("LuckyStage", "LuckyStage", LuckyStage);
        visit("SweepLuckStage", "SweepLuckStage", SweepLuckStage);
        visit("VipCard", "VipCard", VipCard);
        visit("FacilityStore", "FacilityStore", FacilityStore);
        visit("EquipStore", "EquipStore", EquipStore);
        visit("EquipTemplate", "EquipTemplate", EquipTemplate);
        visit("BuffTemplate", "BuffTemplate", BuffTemplate);
        visit("EverydayStore", "EverydayStore", EverydayStore);
        visit("EveryWeekStore", "EveryWeekStore", EveryWeekStore);
        visit("EveryMonthStore", "EveryMonthStore", EveryMonthStore);
        visit("Recharge", "Recharge", Recharge);
        visit("TalentLevel", "TalentLevel", TalentLevel);
        visit("TalentReward", "TalentReward", TalentReward);
        visit("ManorLevel", "ManorLevel", ManorLevel);
        visit("ManorNode", "ManorNode", ManorNode);
        visit("GachaInfoData", "GachaInfoData", GachaInfoData);
        visit("PassPoint", "PassPoint", PassPoint);
        visit("Pass", "Pass", Pass);
        visit("ChapterPack", "chapterPack", ChapterPack);
        visit("MoneyPack", "MoneyPack", MoneyPack);
        visit("RelicsTemplate", "RelicsTemplate", RelicsTemplate);
        visit("Gift3D", "Gift3D", Gift3D);
        visit("AvatarHead", "AvatarHead", AvatarHead);
        visit("AvatarFrame", "AvatarFrame", AvatarFrame);
        visit("ExchangeStore", "ExchangeStore", ExchangeStore);
        visit("DiceBoard", "DiceBoard", DiceBoard);
        visit("Task", "Task", Task);
        visit("ActivityGift", "ActivityGift", ActivityGift);
        visit("PropSkin", "PropSkin", PropSkin);
        visit("PropSkinLevel", "PropSkinLevel", PropSkinLevel);
        visit("TrailChallenge", "TrailChallenge", TrailChallenge);
        visit("TrailBuyPlay", "TrailBuyPlay", TrailBuyPlay);
        visit("ChooseWeight", "ChooseWeight", ChooseWeight);
    }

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
};

}  // namespace QuickType
