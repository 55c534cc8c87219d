// The JSON key of every record field, in declaration order. The reader matches row members
// against these tables (exact key first, then letter case ignored); the benchmark and the
// fuzz seeds walk them to write documents.
#pragma once

#include <span>

#include "config/ConfigObject.h"
#include "config/RecordField.h"

namespace QuickType {

// Binds JSON keys to C++ record members at compile time, so generic code can handle a record
// without naming its members. A RecordField<T> row pairs a key with a pointer to a member of T,
// and an array of such rows describes one record type. The FieldsOf<T> specialization after each
// array exposes it as a span called value; code that knows just the type T reaches the rows
// through FieldsOf<T>::value and applies the member pointer to an object of T. The data is
// constant and shared by every file that includes this header, so nothing needs setting up or
// locking before use.
inline constexpr RecordField<Lm1> Lm1Fields[] = {
    {"id", &Lm1::Id},
    {"time", &Lm1::Time},
    {"wave", &Lm1::Wave},
    {"xLeft", &Lm1::XLeft},
    {"xRight", &Lm1::XRight},
    {"yDown", &Lm1::YDown},
    {"yUp", &Lm1::YUp},
    {"count", &Lm1::Count},
    {"monster", &Lm1::Monster},
    {"hpF", &Lm1::HpF},
    {"atkF", &Lm1::AtkF},
    {"rewards", &Lm1::Rewards},
    {"rewardsNum", &Lm1::RewardsNum},
    {"rewards1", &Lm1::Rewards1},
    {"rewardsNum1", &Lm1::RewardsNum1},
    {"rewards2", &Lm1::Rewards2},
    {"rewardsNum2", &Lm1::RewardsNum2},
};
// Explicit specialization that selects the rows for Lm1 by type alone. It must be visible before
// any code uses FieldsOf<Lm1>, because C++ forbids specializing a template after a use that would
// already have instantiated it; include this header ahead of such code. The array has to come
// first too, as value refers to it by name.
template <> struct FieldsOf<Lm1> {
    // The span owns nothing: it stores the address and length of Lm1Fields, which is valid in a
    // constant expression because a namespace-scope array has static storage. The element type is
    // const since a constexpr array is const. The length comes from the array bound, here 17, so
    // adding a row updates it without a count to edit. The extent is dynamic, so the row count is
    // not part of the span's type.
    static constexpr std::span<const RecordField<Lm1>> value = Lm1Fields;
};

// Keys are compared whole, so skillId, specialSkillId and specialSkillId2 stay separate although
// they share text. The same goes for scale at position 10, counting from 0, and scaleX and scaleY
// at positions 34 and 35. The key mId has a capital in the middle: a row member spelled MID fails
// the exact comparison and is then found with case ignored.
inline constexpr RecordField<Monster> MonsterFields[] = {
    {"id", &Monster::Id},
    {"name", &Monster::Name},
    {"showOrder", &Monster::ShowOrder},
    {"mId", &Monster::MId},
    {"minionType", &Monster::MinionType},
    {"skillId", &Monster::SkillId},
    {"specialSkillId", &Monster::SpecialSkillId},
    {"specialSkillId2", &Monster::SpecialSkillId2},
    {"passiveSkillId", &Monster::PassiveSkillId},
    {"passiveSkillId2", &Monster::PassiveSkillId2},
    {"scale", &Monster::Scale},
    {"camp", &Monster::Camp},
    {"tElite", &Monster::TElite},
    {"hpHeight", &Monster::HpHeight},
    {"hp", &Monster::Hp},
    {"hurtReduce", &Monster::HurtReduce},
    {"atk", &Monster::Atk},
    {"speed", &Monster::Speed},
    {"moveConcealed", &Monster::MoveConcealed},
    {"interception", &Monster::Interception},
    {"allowFocus", &Monster::AllowFocus},
    {"exp", &Monster::Exp},
    {"gold", &Monster::Gold},
    {"repelDelta", &Monster::RepelDelta},
    {"slowDelta", &Monster::SlowDelta},
    {"slowCdDelta", &Monster::SlowCdDelta},
    {"reboundDelta", &Monster::ReboundDelta},
    {"critKillDelta", &Monster::CritKillDelta},
    {"dizzMaxTime", &Monster::DizzMaxTime},
    {"iceMaxTime", &Monster::IceMaxTime},
    {"numbMaxTime", &Monster::NumbMaxTime},
    {"ice", &Monster::Ice},
    {"positionX", &Monster::PositionX},
    {"positionY", &Monster::PositionY},
    {"scaleX", &Monster::ScaleX},
    {"scaleY", &Monster::ScaleY},
};
// The specialization is chosen by the exact type. Code working on a Monster gets these 36 rows and
// cannot pick up another record's table, even where both use keys such as id, name or hp.
template <> struct FieldsOf<Monster> {
    static constexpr std::span<const RecordField<Monster>> value = MonsterFields;
};

// There is no id row; level comes first. Generic code that walks FieldsOf<T>::value therefore
// cannot assume that an id key exists or that the first entry identifies the record. Several later
// tables, such as those for StageProperty, Bone and TalentReward, have no id either.
inline constexpr RecordField<FightLevelup> FightLevelupFields[] = {
    {"level", &FightLevelup::Level},
    {"exp", &FightLevelup::Exp},
};
template <> struct FieldsOf<FightLevelup> {
    static constexpr std::span<const RecordField<FightLevelup>> value = FightLevelupFields;
};

// The compiler checks that a named member exists in Skill, but not that it belongs to the key
// beside it. Pairing "atk2" with &Skill::Atk3 would still name a real member, so check both halves
// when editing the numbered rows. The five buff groups repeat the same five keys in the same
// order: counting from 0, buffRatioN sits at 56 + 5 * (N - 1), so buffRatio3 is at 66 and
// buffInteval5 at 80. The row buffId1OverlayNum stands just before the first group, at 55.
inline constexpr RecordField<Skill> SkillFields[] = {
    {"id", &Skill::Id},
    {"level", &Skill::Level},
    {"prefab", &Skill::Prefab},
    {"anim", &Skill::Anim},
    {"rage", &Skill::Rage},
    {"minAtkRange1", &Skill::MinAtkRange1},
    {"atkRange1", &Skill::AtkRange1},
    {"atkRange2", &Skill::AtkRange2},
    {"atkRange", &Skill::AtkRange},
    {"atkAngle", &Skill::AtkAngle},
    {"atkType", &Skill::AtkType},
    {"cdAtk", &Skill::CdAtk},
    {"cdAtk2", &Skill::CdAtk2},
    {"atk", &Skill::Atk},
    {"atk2", &Skill::Atk2},
    {"atk3", &Skill::Atk3},
    {"aoe", &Skill::Aoe},
    {"bombRatio", &Skill::BombRatio},
    {"bombAtk", &Skill::BombAtk},
    {"bombRange", &Skill::BombRange},
    {"roundAtkMax", &Skill::RoundAtkMax},
    {"bombPrefab", &Skill::BombPrefab},
    {"time", &Skill::Time},
    {"interval", &Skill::Interval},
    {"atkSound", &Skill::AtkSound},
    {"bombSound", &Skill::BombSound},
    {"speed", &Skill::Speed},
    {"passRatio", &Skill::PassRatio},
    {"passNum", &Skill::PassNum},
    {"num", &Skill::Num},
    {"passAttenuation", &Skill::PassAttenuation},
    {"reboundRatio", &Skill::ReboundRatio},
    {"reboundNum", &Skill::ReboundNum},
    {"reboundAttenuation", &Skill::ReboundAttenuation},
    {"reboundAtkRange", &Skill::reboundAtkRange},
    {"dirDelta", &Skill::DirDelta},
    {"fireInterval", &Skill::FireInterval},
    {"round", &Skill::Round},
    {"roundInterval", &Skill::RoundInterval},
    {"critRatio", &Skill::CritRatio},
    {"crit", &Skill::Crit},
    {"counter", &Skill::Counter},
    {"jump", &Skill::Jump},
    {"jumpAtk", &Skill::JumpAtk},
    {"split", &Skill::Split},
    {"splitSkill", &Skill::SplitSkill},
    {"trapRatio", &Skill::TrapRatio},
    {"trapLv", &Skill::TrapLv},
    {"param1", &Skill::Param1},
    {"param2", &Skill::Param2},
    {"param3", &Skill::Param3},
    {"param4", &Skill::Param4},
    {"propertyType", &Skill::PropertyType},
    {"propertyRatio", &Skill::PropertyRatio},
    {"propertyBullet", &Skill::PropertyBullet},
    {"buffId1OverlayNum", &Skill::BuffId1OverlayNum},
    {"buffRatio1", &Skill::BuffRatio1},
    {"buffId1", &Skill::BuffId1},
    {"buffTime1", &Skill::BuffTime1},
    {"buffEffect1", &Skill::BuffEffect1},
    {"buffInteval1", &Skill::BuffInteval1},
    {"buffRatio2", &Skill::BuffRatio2},
    {"buffId2", &Skill::BuffId2},
    {"buffTime2", &Skill::BuffTime2},
    {"buffEffect2", &Skill::BuffEffect2},
    {"buffInteval2", &Skill::BuffInteval2},
    {"buffRatio3", &Skill::BuffRatio3},
    {"buffId3", &Skill::BuffId3},
    {"buffTime3", &Skill::BuffTime3},
    {"buffEffect3", &Skill::BuffEffect3},
    {"buffInteval3", &Skill::BuffInteval3},
    {"buffRatio4", &Skill::BuffRatio4},
    {"buffId4", &Skill::BuffId4},
    {"buffTime4", &Skill::BuffTime4},
    {"buffEffect4", &Skill::BuffEffect4},
    {"buffInteval4", &Skill::BuffInteval4},
    {"buffRatio5", &Skill::BuffRatio5},
    {"buffId5", &Skill::BuffId5},
    {"buffTime5", &Skill::BuffTime5},
    {"buffEffect5", &Skill::BuffEffect5},
    {"buffInteval5", &Skill::BuffInteval5},
    {"repelRatio", &Skill::RepelRatio},
    {"repelSpeed", &Skill::RepelSpeed},
    {"killComboRatio", &Skill::KillComboRatio},
    {"comboRatio", &Skill::ComboRatio},
    {"comboAttenuation", &Skill::ComboAttenuation},
    {"comboBulletNum", &Skill::ComboBulletNum},
    {"comboBulletPass", &Skill::ComboBulletPass},
    {"extraAtkRatio", &Skill::ExtraAtkRatio},
    {"extraAtkDelta", &Skill::ExtraAtkDelta},
    {"runRatio", &Skill::RunRatio},
    {"desc", &Skill::Desc},
};
// This table has 92 rows, which matters to code that scans it in order: an exact hit on id is
// found at the first row, one on desc at the last. A key that differs just in case is looked for
// after the exact comparison has failed.
template <> struct FieldsOf<Skill> {
    static constexpr std::span<const RecordField<Skill>> value = SkillFields;
};

// The spellings duriation and buffInteval1 are part of the data format. Ignoring case does not
// bridge a missing or extra letter, so changing the quoted text would stop existing documents from
// matching. The member on the right can be renamed freely as long as the quoted key stays. The
// last five keys equal the first buff group of Skill, but they point into Trap, so a second group
// would need new Trap members and new rows.
inline constexpr RecordField<Trap> TrapFields[] = {
    {"id", &Trap::Id},
    {"desc", &Trap::Desc},
    {"level", &Trap::Level},
    {"prefab", &Trap::Prefab},
    {"range", &Trap::Range},
    {"duriation", &Trap::Duriation},
    {"interval", &Trap::Interval},
    {"atk", &Trap::Atk},
    {"roundAtkMax", &Trap::RoundAtkMax},
    {"buffRatio1", &Trap::BuffRatio1},
    {"buffId1", &Trap::BuffId1},
    {"buffTime1", &Trap::BuffTime1},
    {"buffEffect1", &Trap::BuffEffect1},
    {"buffInteval1", &Trap::BuffInteval1},
};
template <> struct FieldsOf<Trap> {
    static constexpr std::span<const RecordField<Trap>> value = TrapFields;
};

// effect and tickEffect are separate keys, as are pos and offsetY. The keys here carry no number
// or buff prefix: a Skill member such as buffEffect1 matches nothing in this table.
inline constexpr RecordField<Buff> BuffFields[] = {
    {"id", &Buff::Id},
    {"prefab", &Buff::Prefab},
    {"pos", &Buff::Pos},
    {"offsetY", &Buff::OffsetY},
    {"effect", &Buff::Effect},
    {"tickEffect", &Buff::TickEffect},
    {"debuff", &Buff::Debuff},
    {"stackCount", &Buff::StackCount},
};
template <> struct FieldsOf<Buff> {
    static constexpr std::span<const RecordField<Buff>> value = BuffFields;
};

// A row holds a key and a member pointer, with no default value and no mark for required or
// optional. Whatever a missing key should mean for max or scale has to be settled by the record
// type or by the code that reads it, not here.
inline constexpr RecordField<Prop> PropFields[] = {
    {"id", &Prop::Id},
    {"type", &Prop::Type},
    {"level", &Prop::Level},
    {"weight", &Prop::Weight},
    {"name", &Prop::Name},
    {"skinTitle", &Prop::SkinTitle},
    {"desc", &Prop::Desc},
    {"width", &Prop::Width},
    {"height", &Prop::Height},
    {"model", &Prop::Model},
    {"banInTrail", &Prop::BanInTrail},
    {"max", &Prop::Max},
    {"func", &Prop::Func},
    {"scale", &Prop::Scale},
    {"bubble", &Prop::Bubble},
};
template <> struct FieldsOf<Prop> {
    static constexpr std::span<const RecordField<Prop>> value = PropFields;
};

// num and numMax are independent rows; nothing in the table enforces that one stays within the
// other. The same is true of id and level, which both Prop and PropLevel have: the tables do not
// link the two records.
inline constexpr RecordField<PropLevel> PropLevelFields[] = {
    {"id", &PropLevel::Id},
    {"level", &PropLevel::Level},
    {"cd", &PropLevel::Cd},
    {"effect", &PropLevel::Effect},
    {"num", &PropLevel::Num},
    {"numMax", &PropLevel::NumMax},
    {"minion", &PropLevel::Minion},
    {"pos", &PropLevel::Pos},
    {"deltaY", &PropLevel::DeltaY},
    {"prefab", &PropLevel::Prefab},
    {"icon", &PropLevel::Icon},
    {"sell", &PropLevel::Sell},
    {"unlockReward", &PropLevel::UnlockReward},
    {"sort", &PropLevel::Sort},
    {"chooseId", &PropLevel::ChooseId},
};
template <> struct FieldsOf<PropLevel> {
    static constexpr std::span<const RecordField<PropLevel>> value = PropLevelFields;
};

// The numbering is not uniform, so new keys cannot be derived by pattern. The first unlock key has
// no digit (unlockChoose, then unlockChoose2 and unlockChoose3), while the money keys start at 1.
// money1 is followed by money1NumA and money1NumB, but money2 by a single money2Num, so a key such
// as money1Num matches no row.
inline constexpr RecordField<PropUpgrades> PropUpgradesFields[] = {
    {"id", &PropUpgrades::Id},
    {"level", &PropUpgrades::Level},
    {"desc", &PropUpgrades::Desc},
    {"hp", &PropUpgrades::Hp},
    {"atk", &PropUpgrades::Atk},
    {"atkPer", &PropUpgrades::AtkPer},
    {"hpPer", &PropUpgrades::HpPer},
    {"wallHp", &PropUpgrades::WallHp},
    {"wallHpPer", &PropUpgrades::WallHpPer},
    {"unlockChoose", &PropUpgrades::UnlockChoose},
    {"unlockChoose2", &PropUpgrades::UnlockChoose2},
    {"unlockChoose3", &PropUpgrades::UnlockChoose3},
    {"chooseId", &PropUpgrades::ChooseId},
    {"money1", &PropUpgrades::Money1},
    {"money1NumA", &PropUpgrades::Money1NumA},
    {"money1NumB", &PropUpgrades::Money1NumB},
    {"money2", &PropUpgrades::Money2},
    {"money2Num", &PropUpgrades::Money2Num},
    {"property", &PropUpgrades::Property},
};
template <> struct FieldsOf<PropUpgrades> {
    static constexpr std::span<const RecordField<PropUpgrades>> value = PropUpgradesFields;
};

// width, height, model and bubble also occur in Prop. Sharing a key costs nothing, since the
// search runs inside one record's table; the member pointer decides which type's field is meant.
inline constexpr RecordField<CellUnlock> CellUnlockFields[] = {
    {"id", &CellUnlock::Id},
    {"width", &CellUnlock::Width},
    {"height", &CellUnlock::Height},
    {"count", &CellUnlock::Count},
    {"model", &CellUnlock::Model},
    {"bubble", &CellUnlock::Bubble},
    {"icon", &CellUnlock::Icon},
};
template <> struct FieldsOf<CellUnlock> {
    static constexpr std::span<const RecordField<CellUnlock>> value = CellUnlockFields;
};

// gold is a key in Monster and Reward as well, with a separate member in each type. Renaming one
// of them changes the format of that one record and leaves the others as they were.
inline constexpr RecordField<BuyCell> BuyCellFields[] = {
    {"id", &BuyCell::Id},
    {"group", &BuyCell::Group},
    {"type", &BuyCell::Type},
    {"gold", &BuyCell::Gold},
    {"cells", &BuyCell::Cells},
};
template <> struct FieldsOf<BuyCell> {
    static constexpr std::span<const RecordField<BuyCell>> value = BuyCellFields;
};

// Paired keys differ by a prefix, cellProb against adCellProb and cellId against adCellId, and
// both forms need their own row. The digit sits inside the word in type0Prob to type2Prob, counted
// from 0, unlike the suffix numbers from 1 used in Skill. There is no row for a type3Prob.
inline constexpr RecordField<Reward> RewardFields[] = {
    {"id", &Reward::Id},
    {"foodProb", &Reward::FoodProb},
    {"type0Prob", &Reward::Type0Prob},
    {"type1Prob", &Reward::Type1Prob},
    {"type2Prob", &Reward::Type2Prob},
    {"cellProb", &Reward::CellProb},
    {"adCellProb", &Reward::AdCellProb},
    {"foodLevel", &Reward::FoodLevel},
    {"itemLevel", &Reward::ItemLevel},
    {"cellId", &Reward::CellId},
    {"adCellId", &Reward::AdCellId},
    {"gold", &Reward::Gold},
};
template <> struct FieldsOf<Reward> {
    static constexpr std::span<const RecordField<Reward>> value = RewardFields;
};

// type, quality and part are plain keys here; the table says nothing about their permitted values.
// A range or lookup check has to be made where the filled MoneyConfig is used.
inline constexpr RecordField<MoneyConfig> MoneyConfigFields[] = {
    {"id", &MoneyConfig::Id},
    {"name", &MoneyConfig::Name},
    {"desc", &MoneyConfig::Desc},
    {"icon", &MoneyConfig::Icon},
    {"type", &MoneyConfig::Type},
    {"quality", &MoneyConfig::Quality},
    {"max", &MoneyConfig::Max},
    {"equipMaterial", &MoneyConfig::EquipMaterial},
    {"part", &MoneyConfig::Part},
    {"propId", &MoneyConfig::PropId},
};
template <> struct FieldsOf<MoneyConfig> {
    static constexpr std::span<const RecordField<MoneyConfig>> value = MoneyConfigFields;
};

// Both Lv and Level appear in this one table: skinLv, needSkinLv and propLv, but skillLevel and
// typeLevel. Case folding cannot turn one into the other, so propLevel would not match propLv.
// Likewise skinDes and desc are two different keys. Copy the exact text when adding rows or
// preparing data.
inline constexpr RecordField<Choose> ChooseFields[] = {
    {"id", &Choose::Id},
    {"name", &Choose::Name},
    {"icon", &Choose::Icon},
    {"desc", &Choose::Desc},
    {"propId", &Choose::PropId},
    {"needSkinId", &Choose::NeedSkinId},
    {"needSkinLv", &Choose::NeedSkinLv},
    {"banInTrail", &Choose::BanInTrail},
    {"studyNum", &Choose::StudyNum},
    {"func", &Choose::Func},
    {"funcValue", &Choose::FuncValue},
    {"skillId", &Choose::SkillId},
    {"skillLevel", &Choose::SkillLevel},
    {"quality", &Choose::Quality},
    {"videoGet", &Choose::VideoGet},
    {"weight", &Choose::Weight},
    {"skinLv", &Choose::SkinLv},
    {"skinDes", &Choose::SkinDes},
    {"type", &Choose::Type},
    {"effectPrefab", &Choose::EffectPrefab},
    {"typeLevel", &Choose::TypeLevel},
    {"preId", &Choose::PreId},
    {"cardType", &Choose::CardType},
    {"propLvType", &Choose::PropLvType},
    {"propLv", &Choose::PropLv},
};
template <> struct FieldsOf<Choose> {
    static constexpr std::span<const RecordField<Choose>> value = ChooseFields;
};

// The order here is the order in which documents built by walking the table list their members,
// starting with id, type, childType. Moving a row changes that output without changing what can be
// matched, as lookup goes by key rather than by position.
inline constexpr RecordField<Relics> RelicsFields[] = {
    {"id", &Relics::Id},
    {"type", &Relics::Type},
    {"childType", &Relics::ChildType},
    {"cleanTime", &Relics::CleanTime},
    {"name", &Relics::Name},
    {"desc", &Relics::Desc},
    {"width", &Relics::Width},
    {"height", &Relics::Height},
    {"model", &Relics::Model},
    {"scale", &Relics::Scale},
    {"prefab", &Relics::Prefab},
    {"pos", &Relics::Pos},
    {"deltaY", &Relics::DeltaY},
    {"icon", &Relics::Icon},
};
template <> struct FieldsOf<Relics> {
    static constexpr std::span<const RecordField<Relics>> value = RelicsFields;
};

// Singular and plural forms are different keys: moneyNum, moneyIds and moneyWeights each need the
// exact letters. buffMoneyIds and buffMoneyTemplateIds are likewise separate from moneyIds. The
// table does not check that moneyIds and moneyWeights fit together, so code that combines them has
// to do so.
inline constexpr RecordField<RelicsTalent> RelicsTalentFields[] = {
    {"id", &RelicsTalent::Id},
    {"type", &RelicsTalent::Type},
    {"lv", &RelicsTalent::Lv},
    {"col", &RelicsTalent::Col},
    {"name", &RelicsTalent::Name},
    {"chooseId", &RelicsTalent::ChooseId},
    {"icon", &RelicsTalent::Icon},
    {"desc", &RelicsTalent::Desc},
    {"args", &RelicsTalent::Args},
    {"moneyNum", &RelicsTalent::MoneyNum},
    {"moneyIds", &RelicsTalent::MoneyIds},
    {"moneyWeights", &RelicsTalent::MoneyWeights},
    {"buffMoneyIds", &RelicsTalent::BuffMoneyIds},
    {"buffMoneyTemplateIds", &RelicsTalent::BuffMoneyTemplateIds},
    {"silverNum", &RelicsTalent::SilverNum},
    {"rage", &RelicsTalent::Rage},
};
template <> struct FieldsOf<RelicsTalent> {
    static constexpr std::span<const RecordField<RelicsTalent>> value = RelicsTalentFields;
};

// This record uses moneyId where RelicsTalent uses moneyIds. The extra letter means data for one
// does not fill the other, although id, type, col, name, icon and desc are common to both.
inline constexpr RecordField<RelicsTalentClass> RelicsTalentClassFields[] = {
    {"id", &RelicsTalentClass::Id},
    {"type", &RelicsTalentClass::Type},
    {"col", &RelicsTalentClass::Col},
    {"name", &RelicsTalentClass::Name},
    {"icon", &RelicsTalentClass::Icon},
    {"desc", &RelicsTalentClass::Desc},
    {"moneyId", &RelicsTalentClass::MoneyId},
};
template <> struct FieldsOf<RelicsTalentClass> {
    static constexpr std::span<const RecordField<RelicsTalentClass>> value = RelicsTalentClassFields;
};

// foodId1 to foodId5 are five separate members instead of one list, at positions 6 to 10 counting
// from 0, so foodIdN is at 5 + N. A sixth would take a new member in Food as well as a row here. A
// bare foodId, the key used by Facility, matches none of them.
inline constexpr RecordField<Food> FoodFields[] = {
    {"id", &Food::Id},
    {"name", &Food::Name},
    {"desc", &Food::Desc},
    {"icon", &Food::Icon},
    {"degree", &Food::Degree},
    {"facilityId", &Food::FacilityId},
    {"foodId1", &Food::FoodId1},
    {"foodId2", &Food::FoodId2},
    {"foodId3", &Food::FoodId3},
    {"foodId4", &Food::FoodId4},
    {"foodId5", &Food::FoodId5},
    {"skill", &Food::Skill},
    {"width", &Food::Width},
    {"height", &Food::Height},
    {"cells", &Food::Cells},
    {"moveTime", &Food::MoveTime},
};
template <> struct FieldsOf<Food> {
    static constexpr std::span<const RecordField<Food>> value = FoodFields;
};

// atkRange1 and atkRange are both present, as in Skill, but there is no atkRange2 row. A row
// copied from Skill data could therefore fill some of these members and leave others without a
// match.
inline constexpr RecordField<FoodLevel> FoodLevelFields[] = {
    {"id", &FoodLevel::Id},
    {"level", &FoodLevel::Level},
    {"atk", &FoodLevel::Atk},
    {"atkRange1", &FoodLevel::AtkRange1},
    {"atkRange", &FoodLevel::AtkRange},
    {"atkType", &FoodLevel::AtkType},
    {"cdAtk", &FoodLevel::CdAtk},
    {"cookNum", &FoodLevel::CookNum},
    {"timeF", &FoodLevel::TimeF},
    {"bg", &FoodLevel::Bg},
};
template <> struct FieldsOf<FoodLevel> {
    static constexpr std::span<const RecordField<FoodLevel>> value = FoodLevelFields;
};

// unlockType and unlockParam are stored side by side without any rule that joins them. Code that
// interprets the parameter must read the type itself.
inline constexpr RecordField<Chef> ChefFields[] = {
    {"id", &Chef::Id},
    {"name", &Chef::Name},
    {"desc", &Chef::Desc},
    {"prefab", &Chef::Prefab},
    {"icon", &Chef::Icon},
    {"scale", &Chef::Scale},
    {"unlockType", &Chef::UnlockType},
    {"unlockParam", &Chef::UnlockParam},
    {"speed", &Chef::Speed},
};
template <> struct FieldsOf<Chef> {
    static constexpr std::span<const RecordField<Chef>> value = ChefFields;
};

// The key value is just text in a row and does not clash with the static member
// FieldsOf<ChefLevel>::value, which is the name generic code uses to reach the table. prop and
// propNum are whole keys, so the shorter one is not taken for the longer.
inline constexpr RecordField<ChefLevel> ChefLevelFields[] = {
    {"id", &ChefLevel::Id},
    {"level", &ChefLevel::Level},
    {"prop", &ChefLevel::Prop},
    {"propNum", &ChefLevel::PropNum},
    {"gem", &ChefLevel::Gem},
    {"attr", &ChefLevel::Attr},
    {"value", &ChefLevel::Value},
    {"desc", &ChefLevel::Desc},
};
template <> struct FieldsOf<ChefLevel> {
    static constexpr std::span<const RecordField<ChefLevel>> value = ChefLevelFields;
};

// operator is a C++ keyword, yet it can be a JSON key because it appears in quotes. The member is
// Operator with a capital, which is an ordinary identifier. Lowercasing that member to agree with
// its key would not compile.
inline constexpr RecordField<Facility> FacilityFields[] = {
    {"id", &Facility::Id},
    {"level", &Facility::Level},
    {"type", &Facility::Type},
    {"foodId", &Facility::FoodId},
    {"capacity", &Facility::Capacity},
    {"operator", &Facility::Operator},
    {"name", &Facility::Name},
    {"desc", &Facility::Desc},
    {"icon", &Facility::Icon},
    {"prefab", &Facility::Prefab},
    {"time", &Facility::Time},
};
template <> struct FieldsOf<Facility> {
    static constexpr std::span<const RecordField<Facility>> value = FacilityFields;
};

// The leading row is stage, not id. Keys that begin alike remain apart: map and mapName, stage and
// stageMain, rewardsF and rewardsF1. template is a keyword in C++, so the capital in
// StageProperty::Template is needed for the member to be valid. propIds, summonPoint and the
// template keys are listed as plain members, with no link to the records they may refer to.
inline constexpr RecordField<StageProperty> StagePropertyFields[] = {
    {"stage", &StageProperty::Stage},
    {"mapName", &StageProperty::MapName},
    {"map", &StageProperty::Map},
    {"preview", &StageProperty::Preview},
    {"stageMain", &StageProperty::StageMain},
    {"bgEffect", &StageProperty::BgEffect},
    {"fgEffect", &StageProperty::FgEffect},
    {"template", &StageProperty::Template},
    {"hpF", &StageProperty::HpF},
    {"atkF", &StageProperty::AtkF},
    {"specialSkillLevel", &StageProperty::SpecialSkillLevel},
    {"rewardsF", &StageProperty::RewardsF},
    {"rewardsF1", &StageProperty::RewardsF1},
    {"bgm", &StageProperty::Bgm},
    {"propIds", &StageProperty::PropIds},
    {"summonPoint", &StageProperty::SummonPoint},
    {"freeCellTemplates", &StageProperty::FreeCellTemplates},
    {"adCellTemplates", &StageProperty::AdCellTemplates},
    {"blockDataTemplate", &StageProperty::BlockDataTemplate},
    {"relicsTemplates", &StageProperty::RelicsTemplates},
};
template <> struct FieldsOf<StageProperty> {
    static constexpr std::span<const RecordField<StageProperty>> value = StagePropertyFields;
};

// Two rows give a span of length 2. The same pattern serves a record of this size and one with
// dozens of members, so generic code needs no special case for small records.
inline constexpr RecordField<CellTemplate> CellTemplateFields[] = {
    {"id", &CellTemplate::Id},
    {"cellCounts", &CellTemplate::CellCounts},
};
template <> struct FieldsOf<CellTemplate> {
    static constexpr std::span<const RecordField<CellTemplate>> value = CellTemplateFields;
};

// After id come five groups of three keys in a fixed order. Counting from 0, groupIdsN is at 1 + 3
// * (N - 1), relicsIdsN follows it and numN comes after that; num4 is at 1 + 9 + 2 = 12. Nothing
// marks the groups in the data structure, so code that needs group N must name its members or rely
// on this layout, and a row inserted in the middle would shift the later positions.
inline constexpr RecordField<RelicsTemplate> RelicsTemplateFields[] = {
    {"id", &RelicsTemplate::Id},
    {"groupIds1", &RelicsTemplate::GroupIds1},
    {"relicsIds1", &RelicsTemplate::RelicsIds1},
    {"num1", &RelicsTemplate::Num1},
    {"groupIds2", &RelicsTemplate::GroupIds2},
    {"relicsIds2", &RelicsTemplate::RelicsIds2},
    {"num2", &RelicsTemplate::Num2},
    {"groupIds3", &RelicsTemplate::GroupIds3},
    {"relicsIds3", &RelicsTemplate::RelicsIds3},
    {"num3", &RelicsTemplate::Num3},
    {"groupIds4", &RelicsTemplate::GroupIds4},
    {"relicsIds4", &RelicsTemplate::RelicsIds4},
    {"num4", &RelicsTemplate::Num4},
    {"groupIds5", &RelicsTemplate::GroupIds5},
    {"relicsIds5", &RelicsTemplate::RelicsIds5},
    {"num5", &RelicsTemplate::Num5},
};
template <> struct FieldsOf<RelicsTemplate> {
    static constexpr std::span<const RecordField<RelicsTemplate>> value = RelicsTemplateFields;
};

// ids and nums are two independent members to the table. It does not compare their contents, so
// code that pairs an entry of one with an entry of the other must check first that both sides
// exist.
inline constexpr RecordField<StagePassReward> StagePassRewardFields[] = {
    {"id", &StagePassReward::Id},
    {"stage", &StagePassReward::Stage},
    {"wave", &StagePassReward::Wave},
    {"ids", &StagePassReward::Ids},
    {"nums", &StagePassReward::Nums},
};
template <> struct FieldsOf<StagePassReward> {
    static constexpr std::span<const RecordField<StagePassReward>> value = StagePassRewardFields;
};

// func1 to func5 come first and desc1 to desc5 follow, so related numbers are five rows apart:
// counting from 0, funcN is at 7 + N and descN at 12 + N, which puts func3 at 10 and desc3 at 15.
// There is no bare desc row, unlike in many other records, and desc alone matches nothing here.
inline constexpr RecordField<Equip> EquipFields[] = {
    {"id", &Equip::Id},
    {"name", &Equip::Name},
    {"icon", &Equip::Icon},
    {"skinId", &Equip::SkinId},
    {"part", &Equip::Part},
    {"type", &Equip::Type},
    {"skillId", &Equip::SkillId},
    {"specialSkillId", &Equip::SpecialSkillId},
    {"func1", &Equip::Func1},
    {"func2", &Equip::Func2},
    {"func3", &Equip::Func3},
    {"func4", &Equip::Func4},
    {"func5", &Equip::Func5},
    {"desc1", &Equip::Desc1},
    {"desc2", &Equip::Desc2},
    {"desc3", &Equip::Desc3},
    {"desc4", &Equip::Desc4},
    {"desc5", &Equip::Desc5},
};
template <> struct FieldsOf<Equip> {
    static constexpr std::span<const RecordField<Equip>> value = EquipFields;
};

// Many keys share long prefixes, so check them to the last letter: atkDeltaBuff and
// atkDeltaBuffNum, critOverlap and critOverlapMax, ragePropAtkBuff and ragePropCdBuff. onceHpRate,
// rageHpRate and resurrectionHpRate are distinct as well. skillLv is the spelling in this record,
// while Choose uses skillLevel for a key of its own.
inline constexpr RecordField<EquipProperty> EquipPropertyFields[] = {
    {"id", &EquipProperty::Id},
    {"name", &EquipProperty::Name},
    {"choose", &EquipProperty::Choose},
    {"initRage", &EquipProperty::InitRage},
    {"waveHp", &EquipProperty::WaveHp},
    {"onceHpThreshold", &EquipProperty::OnceHpThreshold},
    {"onceHpRate", &EquipProperty::OnceHpRate},
    {"rageHpRate", &EquipProperty::RageHpRate},
    {"critOverlap", &EquipProperty::CritOverlap},
    {"critOverlapMax", &EquipProperty::CritOverlapMax},
    {"atkDeltaBuff", &EquipProperty::AtkDeltaBuff},
    {"atkDeltaBuffNum", &EquipProperty::AtkDeltaBuffNum},
    {"atkDeltaHp", &EquipProperty::AtkDeltaHp},
    {"atkDeltaHpNum", &EquipProperty::AtkDeltaHpNum},
    {"crit", &EquipProperty::Crit},
    {"dodge", &EquipProperty::Dodge},
    {"rageSkillComboRate", &EquipProperty::RageSkillComboRate},
    {"rageAtkDelta", &EquipProperty::RageAtkDelta},
    {"rageHpAtkDelta", &EquipProperty::RageHpAtkDelta},
    {"killRate", &EquipProperty::KillRate},
    {"resurrectionHpRate", &EquipProperty::ResurrectionHpRate},
    {"rebornBuff", &EquipProperty::RebornBuff},
    {"rageMeleeNum", &EquipProperty::RageMeleeNum},
    {"rageMeleeBuff", &EquipProperty::RageMeleeBuff},
    {"rageRemoteNum", &EquipProperty::RageRemoteNum},
    {"rageRemoteBuff", &EquipProperty::RageRemoteBuff},
    {"ragePropAtkNum", &EquipProperty::RagePropAtkNum},
    {"ragePropAtkBuff", &EquipProperty::RagePropAtkBuff},
    {"ragePropCdNum", &EquipProperty::RagePropCdNum},
    {"ragePropCdBuff", &EquipProperty::RagePropCdBuff},
    {"skillId", &EquipProperty::SkillId},
    {"skillLv", &EquipProperty::SkillLv},
    {"killBuff", &EquipProperty::KillBuff},
    {"missBuff", &EquipProperty::MissBuff},
    {"desc", &EquipProperty::Desc},
};
template <> struct FieldsOf<EquipProperty> {
    static constexpr std::span<const RecordField<EquipProperty>> value = EquipPropertyFields;
};

// The q keys do not form a full number range. q10, q20 and q30 stand alone, then come q40 to q42,
// q50 to q53 and q60 to q64, fifteen in total after level. A loop that builds names from 10 to 64
// would produce keys without a row, such as q11 or q43; walk the table instead.
inline constexpr RecordField<LevelQualityProperty> LevelQualityPropertyFields[] = {
    {"level", &LevelQualityProperty::Level},
    {"q10", &LevelQualityProperty::Q10},
    {"q20", &LevelQualityProperty::Q20},
    {"q30", &LevelQualityProperty::Q30},
    {"q40", &LevelQualityProperty::Q40},
    {"q41", &LevelQualityProperty::Q41},
    {"q42", &LevelQualityProperty::Q42},
    {"q50", &LevelQualityProperty::Q50},
    {"q51", &LevelQualityProperty::Q51},
    {"q52", &LevelQualityProperty::Q52},
    {"q53", &LevelQualityProperty::Q53},
    {"q60", &LevelQualityProperty::Q60},
    {"q61", &LevelQualityProperty::Q61},
    {"q62", &LevelQualityProperty::Q62},
    {"q63", &LevelQualityProperty::Q63},
    {"q64", &LevelQualityProperty::Q64},
};
template <> struct FieldsOf<LevelQualityProperty> {
    static constexpr std::span<const RecordField<LevelQualityProperty>> value = LevelQualityPropertyFields;
};

// No id row here either; level leads. moneyId and moneyNum recur in EquipStage, but the member
// pointers belong to different types, so the rows cannot be shared between the tables.
inline constexpr RecordField<EquipUpgrade> EquipUpgradeFields[] = {
    {"level", &EquipUpgrade::Level},
    {"moneyId", &EquipUpgrade::MoneyId},
    {"moneyNum", &EquipUpgrade::MoneyNum},
};
template <> struct FieldsOf<EquipUpgrade> {
    static constexpr std::span<const RecordField<EquipUpgrade>> value = EquipUpgradeFields;
};

// maxLevel takes the place that level has in EquipUpgrade. Since keys are compared whole, a member
// called level is not accepted as maxLevel.
inline constexpr RecordField<EquipStage> EquipStageFields[] = {
    {"id", &EquipStage::Id},
    {"maxLevel", &EquipStage::MaxLevel},
    {"moneyId", &EquipStage::MoneyId},
    {"moneyNum", &EquipStage::MoneyNum},
};
template <> struct FieldsOf<EquipStage> {
    static constexpr std::span<const RecordField<EquipStage>> value = EquipStageFields;
};

// Four keys end in the same letters: quality, nextQuality, mergeQuality and equality. Any lookup
// written against this table must compare the full key; a search by suffix or by contained text
// would confuse them. split, splitNum and splitMaterials need the same care at the front of the
// word.
inline constexpr RecordField<QualityUpgrade> QualityUpgradeFields[] = {
    {"quality", &QualityUpgrade::Quality},
    {"level", &QualityUpgrade::Level},
    {"nextQuality", &QualityUpgrade::NextQuality},
    {"nextLevel", &QualityUpgrade::NextLevel},
    {"mergeQuality", &QualityUpgrade::MergeQuality},
    {"mergeLevel", &QualityUpgrade::MergeLevel},
    {"num", &QualityUpgrade::Num},
    {"split", &QualityUpgrade::Split},
    {"splitNum", &QualityUpgrade::SplitNum},
    {"splitMaterials", &QualityUpgrade::SplitMaterials},
    {"equality", &QualityUpgrade::Equality},
};
template <> struct FieldsOf<QualityUpgrade> {
    static constexpr std::span<const RecordField<QualityUpgrade>> value = QualityUpgradeFields;
};

// A one-letter key works like any other: "s" is an exact match and "S" is found when case is
// ignored. That leaves no room for a second row whose key is the same letter in the other case,
// because the fallback could not tell the two apart.
inline constexpr RecordField<EquipTemplate> EquipTemplateFields[] = {
    {"id", &EquipTemplate::Id},
    {"equipId", &EquipTemplate::EquipId},
    {"quality", &EquipTemplate::Quality},
    {"qualityLv", &EquipTemplate::QualityLv},
    {"level", &EquipTemplate::Level},
    {"tier", &EquipTemplate::Tier},
    {"s", &EquipTemplate::S},
};
template <> struct FieldsOf<EquipTemplate> {
    static constexpr std::span<const RecordField<EquipTemplate>> value = EquipTemplateFields;
};

// These keys have the stems of the buff groups in Skill and Trap without the number. buffRatio1
// does not match buffRatio, so a group taken from those records has to be renamed before it fits
// here. The spelling buffInteval is shared by the three tables.
inline constexpr RecordField<BuffTemplate> BuffTemplateFields[] = {
    {"id", &BuffTemplate::Id},
    {"buffRatio", &BuffTemplate::BuffRatio},
    {"buffId", &BuffTemplate::BuffId},
    {"buffTime", &BuffTemplate::BuffTime},
    {"buffEffect", &BuffTemplate::BuffEffect},
    {"buffInteval", &BuffTemplate::BuffInteval},
};
template <> struct FieldsOf<BuffTemplate> {
    static constexpr std::span<const RecordField<BuffTemplate>> value = BuffTemplateFields;
};

// HurtReduce is the one key in this table that begins with a capital. A row that has hurtReduce,
// the spelling Monster uses, misses the exact comparison and matches when case is ignored.
// Documents written from the table carry the capital form, so lowercasing the key would change the
// output while both spellings would still be readable.
inline constexpr RecordField<Skin> SkinFields[] = {
    {"id", &Skin::Id},
    {"name", &Skin::Name},
    {"mid", &Skin::Mid},
    {"moneyId", &Skin::MoneyId},
    {"icon", &Skin::Icon},
    {"quality", &Skin::Quality},
    {"type", &Skin::Type},
    {"anim", &Skin::Anim},
    {"skinNodeIds", &Skin::SkinNodeIds},
    {"channel", &Skin::Channel},
    {"order", &Skin::Order},
    {"hp", &Skin::Hp},
    {"atk", &Skin::Atk},
    {"speed", &Skin::Speed},
    {"HurtReduce", &Skin::HurtReduce},
    {"critRatio", &Skin::CritRatio},
    {"crit", &Skin::Crit},
};
template <> struct FieldsOf<Skin> {
    static constexpr std::span<const RecordField<Skin>> value = SkinFields;
};

// bone and name are separate members, and the table gives no hint of how bone refers to a Bone
// record. That link, if needed, is made by the code that uses the loaded values.
inline constexpr RecordField<SkinNode> SkinNodeFields[] = {
    {"id", &SkinNode::Id},
    {"bone", &SkinNode::Bone},
    {"name", &SkinNode::Name},
};
template <> struct FieldsOf<SkinNode> {
    static constexpr std::span<const RecordField<SkinNode>> value = SkinNodeFields;
};

// The leading key is mid, and there is no id row, so a member called id finds nothing here.
// Monster spells its similar key mId; ignoring case makes the two equal as text, but they live in
// different tables and do not meet.
inline constexpr RecordField<Bone> BoneFields[] = {
    {"mid", &Bone::Mid},
    {"name", &Bone::Name},
    {"path", &Bone::Path},
};
template <> struct FieldsOf<Bone> {
    static constexpr std::span<const RecordField<Bone>> value = BoneFields;
};

// skinId and propId lead, in place of an id. default is a C++ keyword and is fine as quoted text;
// the member needs its capital D. icon and chooseIcon are separate keys with separate members.
inline constexpr RecordField<PropSkin> PropSkinFields[] = {
    {"skinId", &PropSkin::SkinId},
    {"propId", &PropSkin::PropId},
    {"default", &PropSkin::Default},
    {"name", &PropSkin::Name},
    {"unlockType", &PropSkin::UnlockType},
    {"productId", &PropSkin::ProductId},
    {"moneyId", &PropSkin::MoneyId},
    {"moneyNum", &PropSkin::MoneyNum},
    {"quality", &PropSkin::Quality},
    {"icon", &PropSkin::Icon},
    {"viewPrefab", &PropSkin::ViewPrefab},
    {"minion", &PropSkin::Minion},
    {"desc", &PropSkin::Desc},
    {"chooseIcon", &PropSkin::ChooseIcon},
};
template <> struct FieldsOf<PropSkin> {
    static constexpr std::span<const RecordField<PropSkin>> value = PropSkinFields;
};

// skinId and level open the table and there is no id, so code that wants one identifier for a row
// has to build it from the members it considers unique. The table itself does not demand that any
// value be unique.
inline constexpr RecordField<PropSkinLevel> PropSkinLevelFields[] = {
    {"skinId", &PropSkinLevel::SkinId},
    {"level", &PropSkinLevel::Level},
    {"moneyId", &PropSkinLevel::MoneyId},
    {"moneyNum", &PropSkinLevel::MoneyNum},
    {"forProp", &PropSkinLevel::ForProp},
    {"chooseId", &PropSkinLevel::ChooseId},
    {"desc", &PropSkinLevel::Desc},
};
template <> struct FieldsOf<PropSkinLevel> {
    static constexpr std::span<const RecordField<PropSkinLevel>> value = PropSkinLevelFields;
};

// EverydayStore, EveryWeekStore and EveryMonthStore have the same six keys in the same order. The
// keys alone therefore cannot tell which record a row belongs to; the caller has to choose the
// type before using FieldsOf.
inline constexpr RecordField<EverydayStore> EverydayStoreFields[] = {
    {"id", &EverydayStore::Id},
    {"name", &EverydayStore::Name},
    {"productId", &EverydayStore::ProductId},
    {"ids", &EverydayStore::Ids},
    {"nums", &EverydayStore::Nums},
    {"sort", &EverydayStore::Sort},
};
template <> struct FieldsOf<EverydayStore> {
    static constexpr std::span<const RecordField<EverydayStore>> value = EverydayStoreFields;
};

// The table is separate from EverydayStore's because a pointer to a member is tied to its class.
// When one of these three tables is copied to make a new one, change the type in the array, in the
// member pointers and in the specialization together.
inline constexpr RecordField<EveryWeekStore> EveryWeekStoreFields[] = {
    {"id", &EveryWeekStore::Id},
    {"name", &EveryWeekStore::Name},
    {"productId", &EveryWeekStore::ProductId},
    {"ids", &EveryWeekStore::Ids},
    {"nums", &EveryWeekStore::Nums},
    {"sort", &EveryWeekStore::Sort},
};
template <> struct FieldsOf<EveryWeekStore> {
    static constexpr std::span<const RecordField<EveryWeekStore>> value = EveryWeekStoreFields;
};

// A key added to this table does not appear in the daily or weekly one. If the three records are
// meant to keep the same shape, repeat the change in the other two tables and their types.
inline constexpr RecordField<EveryMonthStore> EveryMonthStoreFields[] = {
    {"id", &EveryMonthStore::Id},
    {"name", &EveryMonthStore::Name},
    {"productId", &EveryMonthStore::ProductId},
    {"ids", &EveryMonthStore::Ids},
    {"nums", &EveryMonthStore::Nums},
    {"sort", &EveryMonthStore::Sort},
};
template <> struct FieldsOf<EveryMonthStore> {
    static constexpr std::span<const RecordField<EveryMonthStore>> value = EveryMonthStoreFields;
};

// Here the key is moneyID with a capital D, where many records use moneyId. With moneyId in the
// data, the exact comparison fails and the match comes from ignoring case. The two groups ids,
// weights and nums are told apart by the final 1 or 2, so an unnumbered ids has no row.
inline constexpr RecordField<FacilityStore> FacilityStoreFields[] = {
    {"id", &FacilityStore::Id},
    {"onePrice", &FacilityStore::OnePrice},
    {"tenPrice", &FacilityStore::TenPrice},
    {"moneyID", &FacilityStore::MoneyID},
    {"ids1", &FacilityStore::Ids1},
    {"weights1", &FacilityStore::Weights1},
    {"nums1", &FacilityStore::Nums1},
    {"ids2", &FacilityStore::Ids2},
    {"weights2", &FacilityStore::Weights2},
    {"nums2", &FacilityStore::Nums2},
    {"exchangeId", &FacilityStore::ExchangeId},
    {"adCount", &FacilityStore::AdCount},
};
template <> struct FieldsOf<FacilityStore> {
    static constexpr std::span<const RecordField<FacilityStore>> value = FacilityStoreFields;
};

// weights, mustWeights and otherMoneyWeights sit beside different keys: equipTemplateIds,
// mustEquipTemplateIds and otherMoneyID with otherMoneyNum. The order shows the grouping to a
// human reader, but no code here enforces it, and a wrong pairing of key and member could go
// unnoticed by the compiler.
inline constexpr RecordField<EquipStore> EquipStoreFields[] = {
    {"id", &EquipStore::Id},
    {"onePrice", &EquipStore::OnePrice},
    {"tenPrice", &EquipStore::TenPrice},
    {"moneyID", &EquipStore::MoneyID},
    {"equipTemplateIds", &EquipStore::EquipTemplateIds},
    {"weights", &EquipStore::Weights},
    {"mustNum", &EquipStore::MustNum},
    {"mustEquipTemplateIds", &EquipStore::MustEquipTemplateIds},
    {"mustWeights", &EquipStore::MustWeights},
    {"otherMoneyID", &EquipStore::OtherMoneyID},
    {"otherMoneyNum", &EquipStore::OtherMoneyNum},
    {"otherMoneyWeights", &EquipStore::OtherMoneyWeights},
    {"exchangeId", &EquipStore::ExchangeId},
    {"adCount", &EquipStore::AdCount},
};
template <> struct FieldsOf<EquipStore> {
    static constexpr std::span<const RecordField<EquipStore>> value = EquipStoreFields;
};

// price is kept apart from moneyNum and bonus as its own member. The table states neither units
// nor format for these values, so check the Recharge type before doing arithmetic with them.
inline constexpr RecordField<Recharge> RechargeFields[] = {
    {"id", &Recharge::Id},
    {"price", &Recharge::Price},
    {"productId", &Recharge::ProductId},
    {"moneyID", &Recharge::MoneyID},
    {"moneyNum", &Recharge::MoneyNum},
    {"bonus", &Recharge::Bonus},
    {"icon", &Recharge::Icon},
    {"desc", &Recharge::Desc},
};
template <> struct FieldsOf<Recharge> {
    static constexpr std::span<const RecordField<Recharge>> value = RechargeFields;
};

// repeate is the literal key, final e included, and data with repeat would not match it. moneyId
// and moneyIds are both rows of this record, so one missing letter s does not produce an unmatched
// key but fills the other member.
inline constexpr RecordField<MoneyPack> MoneyPackFields[] = {
    {"id", &MoneyPack::Id},
    {"moneyId", &MoneyPack::MoneyId},
    {"name", &MoneyPack::Name},
    {"args", &MoneyPack::Args},
    {"repeate", &MoneyPack::Repeate},
    {"moneyIds", &MoneyPack::MoneyIds},
    {"moneyNums", &MoneyPack::MoneyNums},
    {"productId", &MoneyPack::ProductId},
    {"sort", &MoneyPack::Sort},
    {"online", &MoneyPack::Online},
};
template <> struct FieldsOf<MoneyPack> {
    static constexpr std::span<const RecordField<MoneyPack>> value = MoneyPackFields;
};

// moneyIds and moneyNums have the same spelling as in MoneyPack, but there is no singular moneyId
// row in this record, nor a sort or online row.
inline constexpr RecordField<ChapterPack> ChapterPackFields[] = {
    {"id", &ChapterPack::Id},
    {"name", &ChapterPack::Name},
    {"chapterId", &ChapterPack::ChapterId},
    {"moneyIds", &ChapterPack::MoneyIds},
    {"moneyNums", &ChapterPack::MoneyNums},
    {"value", &ChapterPack::Value},
    {"productId", &ChapterPack::ProductId},
    {"bg", &ChapterPack::Bg},
};
template <> struct FieldsOf<ChapterPack> {
    static constexpr std::span<const RecordField<ChapterPack>> value = ChapterPackFields;
};

// The plural money keys are spelled moneyIDs here, with two capitals, against moneyIds in
// MoneyPack. After five leading rows come three groups of three: counting from 0, equipIdsN is at
// 5 + 3 * (N - 1), followed by moneyIDsN and moneyNumsN, so moneyNums2 is at 5 + 3 + 2 = 10.
// productId closes the table at 14. A fourth group belongs before productId if the layout is to
// stay regular.
inline constexpr RecordField<Gift3D> Gift3DFields[] = {
    {"id", &Gift3D::Id},
    {"name", &Gift3D::Name},
    {"args", &Gift3D::Args},
    {"level", &Gift3D::Level},
    {"template", &Gift3D::Template},
    {"equipIds1", &Gift3D::EquipIds1},
    {"moneyIDs1", &Gift3D::MoneyIDs1},
    {"moneyNums1", &Gift3D::MoneyNums1},
    {"equipIds2", &Gift3D::EquipIds2},
    {"moneyIDs2", &Gift3D::MoneyIDs2},
    {"moneyNums2", &Gift3D::MoneyNums2},
    {"equipIds3", &Gift3D::EquipIds3},
    {"moneyIDs3", &Gift3D::MoneyIDs3},
    {"moneyNums3", &Gift3D::MoneyNums3},
    {"productId", &Gift3D::ProductId},
};
template <> struct FieldsOf<Gift3D> {
    static constexpr std::span<const RecordField<Gift3D>> value = Gift3DFields;
};

// moneyId and moneyNum stand beside exchangeMoneyId and exchangeMoneyNum. Swapping the member
// pointers of the two pairs would exchange two amounts when a row is loaded, and the key text
// would give no sign of it.
inline constexpr RecordField<ExchangeStore> ExchangeStoreFields[] = {
    {"id", &ExchangeStore::Id},
    {"sort", &ExchangeStore::Sort},
    {"type", &ExchangeStore::Type},
    {"moneyId", &ExchangeStore::MoneyId},
    {"moneyNum", &ExchangeStore::MoneyNum},
    {"exchangeMoneyId", &ExchangeStore::ExchangeMoneyId},
    {"exchangeMoneyNum", &ExchangeStore::ExchangeMoneyNum},
    {"equipTemplateId", &ExchangeStore::EquipTemplateId},
    {"skinId", &ExchangeStore::SkinId},
    {"limit", &ExchangeStore::Limit},
};
template <> struct FieldsOf<ExchangeStore> {
    static constexpr std::span<const RecordField<ExchangeStore>> value = ExchangeStoreFields;
};

// The number comes in the middle of these keys: money1List and money1ListNum, then money2List and
// money2ListNum. They do not match the money1 or money2Num style used by PropUpgrades.
inline constexpr RecordField<VipCard> VipCardFields[] = {
    {"id", &VipCard::Id},
    {"name", &VipCard::Name},
    {"productId", &VipCard::ProductId},
    {"limit", &VipCard::Limit},
    {"value", &VipCard::Value},
    {"money1List", &VipCard::Money1List},
    {"money1ListNum", &VipCard::Money1ListNum},
    {"money2List", &VipCard::Money2List},
    {"money2ListNum", &VipCard::Money2ListNum},
    {"skins", &VipCard::Skins},
};
template <> struct FieldsOf<VipCard> {
    static constexpr std::span<const RecordField<VipCard>> value = VipCardFields;
};

// The type name ends in Data, and the array and specialization follow it exactly. Naming the array
// after the full type keeps it from colliding with another table in the same namespace.
inline constexpr RecordField<GachaInfoData> GachaInfoDataFields[] = {
    {"id", &GachaInfoData::Id},
    {"type", &GachaInfoData::Type},
    {"icon", &GachaInfoData::Icon},
    {"name", &GachaInfoData::Name},
    {"ratio", &GachaInfoData::Ratio},
};
template <> struct FieldsOf<GachaInfoData> {
    static constexpr std::span<const RecordField<GachaInfoData>> value = GachaInfoDataFields;
};

// weight and pointsMult are read as independent values. The table does not require weights to add
// up to any total, so code that draws by weight should compute the sum from the loaded rows.
inline constexpr RecordField<LuckyReward> LuckyRewardFields[] = {
    {"id", &LuckyReward::Id},
    {"pointsMult", &LuckyReward::PointsMult},
    {"weight", &LuckyReward::Weight},
    {"extraNum", &LuckyReward::ExtraNum},
    {"quality", &LuckyReward::Quality},
};
template <> struct FieldsOf<LuckyReward> {
    static constexpr std::span<const RecordField<LuckyReward>> value = LuckyRewardFields;
};

// stage is the first row and there is no id. moneyNum and goldNum are two amounts with their own
// members, and the background key bg leads to the member Bg.
inline constexpr RecordField<LuckyStage> LuckyStageFields[] = {
    {"stage", &LuckyStage::Stage},
    {"points", &LuckyStage::Points},
    {"pixel", &LuckyStage::Pixel},
    {"moneyId", &LuckyStage::MoneyId},
    {"moneyNum", &LuckyStage::MoneyNum},
    {"goldNum", &LuckyStage::GoldNum},
    {"bg", &LuckyStage::Bg},
};
template <> struct FieldsOf<LuckyStage> {
    static constexpr std::span<const RecordField<LuckyStage>> value = LuckyStageFields;
};

// hp and minionHp are different rows, and a search by contained text would mix them up. level
// comes first, without an id.
inline constexpr RecordField<Talent> TalentFields[] = {
    {"level", &Talent::Level},
    {"gem", &Talent::Gem},
    {"hp", &Talent::Hp},
    {"atk", &Talent::Atk},
    {"minionHp", &Talent::MinionHp},
};
template <> struct FieldsOf<Talent> {
    static constexpr std::span<const RecordField<Talent>> value = TalentFields;
};

// stage and level are both present, so neither should be assumed to identify a row alone. wallHp
// and hp need full-key comparison, as in PropUpgrades.
inline constexpr RecordField<TalentLevel> TalentLevelFields[] = {
    {"stage", &TalentLevel::Stage},
    {"level", &TalentLevel::Level},
    {"cost", &TalentLevel::Cost},
    {"wallHp", &TalentLevel::WallHp},
    {"atk", &TalentLevel::Atk},
    {"hp", &TalentLevel::Hp},
};
template <> struct FieldsOf<TalentLevel> {
    static constexpr std::span<const RecordField<TalentLevel>> value = TalentLevelFields;
};

// The table begins with two pairs of bounds, expMin with expMax and showMin with showMax. No row
// or type here checks that a minimum is not above its maximum; code that tests a value against
// them has to cope with such a row or reject it.
inline constexpr RecordField<TalentReward> TalentRewardFields[] = {
    {"expMin", &TalentReward::ExpMin},
    {"expMax", &TalentReward::ExpMax},
    {"showMin", &TalentReward::ShowMin},
    {"showMax", &TalentReward::ShowMax},
    {"moneyId", &TalentReward::MoneyId},
    {"moneyNum", &TalentReward::MoneyNum},
    {"choose", &TalentReward::Choose},
    {"value", &TalentReward::Value},
    {"manorLevel", &TalentReward::ManorLevel},
    {"name", &TalentReward::Name},
    {"icon", &TalentReward::Icon},
    {"desc", &TalentReward::Desc},
    {"format", &TalentReward::Format},
};
template <> struct FieldsOf<TalentReward> {
    static constexpr std::span<const RecordField<TalentReward>> value = TalentRewardFields;
};

// node occurs here and in ManorNode, as the second row of both tables. That is a match of key
// text, and the tables neither compare the values nor resolve one record from the other.
inline constexpr RecordField<ManorLevel> ManorLevelFields[] = {
    {"level", &ManorLevel::Level},
    {"node", &ManorLevel::Node},
    {"res", &ManorLevel::Res},
    {"coin", &ManorLevel::Coin},
    {"gem", &ManorLevel::Gem},
};
template <> struct FieldsOf<ManorLevel> {
    static constexpr std::span<const RecordField<ManorLevel>> value = ManorLevelFields;
};

// default is handled as in PropSkin: a keyword inside quotes on the left, the ordinary identifier
// Default on the right. Whether several rows may set it is not decided by this table.
inline constexpr RecordField<ManorNode> ManorNodeFields[] = {
    {"id", &ManorNode::Id},
    {"node", &ManorNode::Node},
    {"default", &ManorNode::Default},
};
template <> struct FieldsOf<ManorNode> {
    static constexpr std::span<const RecordField<ManorNode>> value = ManorNodeFields;
};

inline constexpr RecordField<Pass> PassFields[] = {
    {"id", &Pass::Id},
    {"name", &Pass::Name},
    {"productId", &Pass::ProductId},
    {"buyBg", &Pass::BuyBg},
};
template <> struct FieldsOf<Pass> {
    static constexpr std::span<const RecordField<Pass>> value = PassFields;
};

// point is singular here, while LuckyStage uses points, so the two spellings are not
// interchangeable between the records. skinId is a member separate from ids.
inline constexpr RecordField<PassPoint> PassPointFields[] = {
    {"id", &PassPoint::Id},
    {"sort", &PassPoint::Sort},
    {"point", &PassPoint::Point},
    {"type", &PassPoint::Type},
    {"ids", &PassPoint::Ids},
    {"nums", &PassPoint::Nums},
    {"skinId", &PassPoint::SkinId},
};
template <> struct FieldsOf<PassPoint> {
    static constexpr std::span<const RecordField<PassPoint>> value = PassPointFields;
};

// The key Name is written with a capital, unlike the name key of other records, so a row with name
// is matched through the case-ignoring step. The member sys, on the other hand, is lowercase in
// C++. A member pointer needs the exact C++ spelling, so &Task::Sys would not compile unless the
// type changed as well.
inline constexpr RecordField<Task> TaskFields[] = {
    {"id", &Task::Id},
    {"Name", &Task::Name},
    {"sys", &Task::sys},
    {"type", &Task::Type},
    {"stage", &Task::Stage},
    {"args", &Task::Args},
    {"ids", &Task::Ids},
    {"nums", &Task::Nums},
};
template <> struct FieldsOf<Task> {
    static constexpr std::span<const RecordField<Task>> value = TaskFields;
};

// The key sys fills the member System, so key and member differ by more than case. Do not derive
// one name from the other: a row with system in full matches nothing here. excId and excNum lead
// to Excid and Excnum, which differ in case alone, but the pointer must still use the member's
// spelling.
inline constexpr RecordField<ActivityGift> ActivityGiftFields[] = {
    {"id", &ActivityGift::Id},
    {"name", &ActivityGift::Name},
    {"serial", &ActivityGift::Serial},
    {"sys", &ActivityGift::System},
    {"channel", &ActivityGift::Channel},
    {"limit", &ActivityGift::Limit},
    {"limitCount", &ActivityGift::LimitCount},
    {"excId", &ActivityGift::Excid},
    {"excNum", &ActivityGift::Excnum},
    {"productId", &ActivityGift::ProductId},
    {"ids", &ActivityGift::Ids},
    {"nums", &ActivityGift::Nums},
};
template <> struct FieldsOf<ActivityGift> {
    static constexpr std::span<const RecordField<ActivityGift>> value = ActivityGiftFields;
};

// bg points to BG here and to Bg in LuckyStage. The JSON text is the same in both, so the
// difference matters just to C++ code that names the member.
inline constexpr RecordField<DiceBoard> DiceBoardFields[] = {
    {"id", &DiceBoard::Id},
    {"type", &DiceBoard::Type},
    {"moneyId", &DiceBoard::MoneyId},
    {"moneyNum", &DiceBoard::MoneyNum},
    {"goldNum", &DiceBoard::GoldNum},
    {"bg", &DiceBoard::BG},
};
template <> struct FieldsOf<DiceBoard> {
    static constexpr std::span<const RecordField<DiceBoard>> value = DiceBoardFields;
};

// theme, diff and stage lead, with no id. rewards and winReward differ in number as well as
// prefix, so a key winRewards has no match, and neither does a bare reward.
inline constexpr RecordField<TrailChallenge> TrailChallengeFields[] = {
    {"theme", &TrailChallenge::Theme},
    {"diff", &TrailChallenge::Diff},
    {"stage", &TrailChallenge::Stage},
    {"rewards", &TrailChallenge::Rewards},
    {"rewardsNum", &TrailChallenge::RewardsNum},
    {"winReward", &TrailChallenge::WinReward},
    {"winRewardNum", &TrailChallenge::WinRewardNum},
};
template <> struct FieldsOf<TrailChallenge> {
    static constexpr std::span<const RecordField<TrailChallenge>> value = TrailChallengeFields;
};

// The array bound is taken from the initializer list, so this pattern needs at least one row: C++
// has no arrays of size zero. Two rows are enough here, and a record without any members to load
// would need a specialization with an empty span instead.
inline constexpr RecordField<TrailBuyPlay> TrailBuyPlayFields[] = {
    {"moneyId", &TrailBuyPlay::MoneyId},
    {"moneyNum", &TrailBuyPlay::MoneyNum},
};
template <> struct FieldsOf<TrailBuyPlay> {
    static constexpr std::span<const RecordField<TrailBuyPlay>> value = TrailBuyPlayFields;
};

// After level, six groups repeat placed, unput and other. Counting from 0, placedN is at 1 + 3 *
// (N - 1), so other4 is at 1 + 9 + 2 = 12 and other6 at 18. unputBarracks, unputBuilding and
// unputOther follow at 19 to 21 and are outside the numbering; unputOther is not a variant of
// otherN or unputN.
inline constexpr RecordField<ChooseWeight> ChooseWeightFields[] = {
    {"level", &ChooseWeight::Level},
    {"placed1", &ChooseWeight::Placed1},
    {"unput1", &ChooseWeight::Unput1},
    {"other1", &ChooseWeight::Other1},
    {"placed2", &ChooseWeight::Placed2},
    {"unput2", &ChooseWeight::Unput2},
    {"other2", &ChooseWeight::Other2},
    {"placed3", &ChooseWeight::Placed3},
    {"unput3", &ChooseWeight::Unput3},
    {"other3", &ChooseWeight::Other3},
    {"placed4", &ChooseWeight::Placed4},
    {"unput4", &ChooseWeight::Unput4},
    {"other4", &ChooseWeight::Other4},
    {"placed5", &ChooseWeight::Placed5},
    {"unput5", &ChooseWeight::Unput5},
    {"other5", &ChooseWeight::Other5},
    {"placed6", &ChooseWeight::Placed6},
    {"unput6", &ChooseWeight::Unput6},
    {"other6", &ChooseWeight::Other6},
    {"unputBarracks", &ChooseWeight::UnputBarracks},
    {"unputBuilding", &ChooseWeight::UnputBuilding},
    {"unputOther", &ChooseWeight::UnputOther},
};
template <> struct FieldsOf<ChooseWeight> {
    static constexpr std::span<const RecordField<ChooseWeight>> value = ChooseWeightFields;
};

// condition and param are loaded as separate members, and the meaning of param has to be worked
// out by code that has looked at condition. bg leads to BG, as in DiceBoard.
inline constexpr RecordField<AvatarHead> AvatarHeadFields[] = {
    {"id", &AvatarHead::Id},
    {"name", &AvatarHead::Name},
    {"bg", &AvatarHead::BG},
    {"desc", &AvatarHead::Desc},
    {"condition", &AvatarHead::Condition},
    {"param", &AvatarHead::Param},
};
template <> struct FieldsOf<AvatarHead> {
    static constexpr std::span<const RecordField<AvatarHead>> value = AvatarHeadFields;
};

// Same keys as AvatarHead except that bg is absent, so a bg member in a frame row matches nothing.
// The remaining five keep the same relative order.
inline constexpr RecordField<AvatarFrame> AvatarFrameFields[] = {
    {"id", &AvatarFrame::Id},
    {"name", &AvatarFrame::Name},
    {"desc", &AvatarFrame::Desc},
    {"condition", &AvatarFrame::Condition},
    {"param", &AvatarFrame::Param},
};
// A new record follows the same steps: define its array, then specialize FieldsOf inside this
// namespace, since an explicit specialization has to be declared in a scope that encloses the
// primary template. An array without its specialization compiles, but generic code that looks up
// FieldsOf for that type cannot reach it.
template <> struct FieldsOf<AvatarFrame> {
    static constexpr std::span<const RecordField<AvatarFrame>> value = AvatarFrameFields;
};

}  // namespace QuickType
