/*
 * Maps skill ids to factory functions through one constant table, which Of scans from the top
 * before falling back to the melee kind. A lookup creates nothing: it returns a row, and the
 * caller runs that row's make to get a new skill. The skill headers are included here because Make
 * must see each class complete to construct it.
 */
#include "battle/skills/SkillKinds.h"

#include "battle/skills/ArrowSkill.h"
#include "battle/skills/Boss1CaiTa.h"
#include "battle/skills/Boss2JiGuang.h"
#include "battle/skills/Boss3SnowStorm.h"
#include "battle/skills/Boss7WeiYi.h"
#include "battle/skills/ChongFengSkill.h"
#include "battle/skills/DeadBombSkill.h"
#include "battle/skills/DeadPassiveEliteDunBing.h"
#include "battle/skills/DeadPassiveEnemyBuffSkill.h"
#include "battle/skills/DeadPassiveKingBuffSkill.h"
#include "battle/skills/DeadSummonSkill.h"
#include "battle/skills/DiCiSkill.h"
#include "battle/skills/EquipWeaponAxeRageSkill.h"
#include "battle/skills/EquipWeaponBowRageSkill.h"
#include "battle/skills/EquipWeaponStaffRageSkill.h"
#include "battle/skills/EquipWeaponSwordRageSkill.h"
#include "battle/skills/FireBallSkill.h"
#include "battle/skills/FlyStoneSkill.h"
#include "battle/skills/HealSkill.h"
#include "battle/skills/JianYuSkill.h"
#include "battle/skills/LaserSkill.h"
#include "battle/skills/LightningSkill.h"
#include "battle/skills/LongJuanFengSkill.h"
#include "battle/skills/LuoLeiSkill.h"
#include "battle/skills/MeleeSkill.h"
#include "battle/skills/MoFaDunSKill.h"
#include "battle/skills/MoFaShiEliteSplitSkill.h"
#include "battle/skills/MoFaShiEliteTrapSkill.h"
#include "battle/skills/RollingwoodSkill.h"
#include "battle/skills/SeesawSkill.h"
#include "battle/skills/ShengGuangSkill.h"
#include "battle/skills/SummonSkill.h"
#include "battle/skills/XuanFengZhanSkill.h"
#include "battle/skills/YunShiSkill.h"
#include "battle/skills/ZhiZhuDanSummonSkill.h"
#include "battle/skills/ZhiZhuDanWuDiSkill.h"

namespace {

// Each class gets its own instantiation with the same signature, so its address fits
// SkillKind::make and can stand in a constexpr table. T must derive from BaseSkill and have a
// default constructor; the id, owner and row data are not passed here, so a fresh skill still
// needs its Init.
template <class T>
std::unique_ptr<BaseSkill> Make() {
    return std::make_unique<T>();
}

// The class argument gives both the name text and the factory, so the two cannot disagree: (1021,
// 1023, ArrowSkill) becomes 1021, 1023, "ArrowSkill", &Make<ArrowSkill>. A single id is written as
// a range with equal ends.
#define KEEPLINE_SKILL_KIND(first, last, T) \
    SkillKind { first, last, #T, &Make<T> }

// clang-format off
constexpr SkillKind kTable[] = {
    KEEPLINE_SKILL_KIND(1011, 1011, ArrowSkill),
    KEEPLINE_SKILL_KIND(1021, 1023, ArrowSkill),
    KEEPLINE_SKILL_KIND(2011, 2016, ArrowSkill),
    KEEPLINE_SKILL_KIND(110101, 110101, ArrowSkill),
    KEEPLINE_SKILL_KIND(1031, 1033, FlyStoneSkill),
    KEEPLINE_SKILL_KIND(2004, 2004, FlyStoneSkill),
    KEEPLINE_SKILL_KIND(2061, 2061, FlyStoneSkill),
    KEEPLINE_SKILL_KIND(30007, 30007, FlyStoneSkill),
    KEEPLINE_SKILL_KIND(1041, 1041, FireBallSkill),
    KEEPLINE_SKILL_KIND(2021, 2024, FireBallSkill),
    KEEPLINE_SKILL_KIND(1051, 1051, LightningSkill),
    KEEPLINE_SKILL_KIND(1071, 1071, LaserSkill),
    KEEPLINE_SKILL_KIND(1081, 1081, SeesawSkill),
    KEEPLINE_SKILL_KIND(10011, 10011, ChongFengSkill),
    KEEPLINE_SKILL_KIND(10012, 10012, DeadPassiveKingBuffSkill),
    KEEPLINE_SKILL_KIND(10413, 10413, DeadPassiveKingBuffSkill),
    KEEPLINE_SKILL_KIND(10013, 10013, DeadPassiveEliteDunBing),
    KEEPLINE_SKILL_KIND(10021, 10021, XuanFengZhanSkill),
    KEEPLINE_SKILL_KIND(10022, 10022, DeadPassiveEnemyBuffSkill),
    KEEPLINE_SKILL_KIND(10112, 10112, DeadPassiveEnemyBuffSkill),
    KEEPLINE_SKILL_KIND(10111, 10111, JianYuSkill),
    KEEPLINE_SKILL_KIND(10411, 10411, YunShiSkill),
    KEEPLINE_SKILL_KIND(10412, 10412, MoFaDunSKill),
    KEEPLINE_SKILL_KIND(10414, 10414, MoFaShiEliteSplitSkill),
    KEEPLINE_SKILL_KIND(10415, 10415, MoFaShiEliteTrapSkill),
    KEEPLINE_SKILL_KIND(10512, 10512, LuoLeiSkill),
    KEEPLINE_SKILL_KIND(120301, 120301, LuoLeiSkill),
    KEEPLINE_SKILL_KIND(10712, 10712, ShengGuangSkill),
    KEEPLINE_SKILL_KIND(20011, 20011, DeadBombSkill),
    KEEPLINE_SKILL_KIND(20311, 20311, Boss1CaiTa),
    KEEPLINE_SKILL_KIND(20321, 20321, Boss2JiGuang),
    KEEPLINE_SKILL_KIND(20331, 20331, Boss3SnowStorm),
    KEEPLINE_SKILL_KIND(20341, 20341, Boss7WeiYi),
    KEEPLINE_SKILL_KIND(20342, 20342, Boss7FlyStoneSkill),
    KEEPLINE_SKILL_KIND(20411, 20411, DiCiSkill),
    KEEPLINE_SKILL_KIND(20511, 20511, DiCiSkill),
    KEEPLINE_SKILL_KIND(20611, 20611, SummonSkill),
    KEEPLINE_SKILL_KIND(30001, 30001, HealSkill),
    KEEPLINE_SKILL_KIND(30006, 30006, LongJuanFengSkill),
    KEEPLINE_SKILL_KIND(110002, 110002, EquipWeaponSwordRageSkill),
    KEEPLINE_SKILL_KIND(110102, 110102, EquipWeaponBowRageSkill),
    KEEPLINE_SKILL_KIND(110202, 110202, EquipWeaponAxeRageSkill),
    KEEPLINE_SKILL_KIND(110302, 110302, EquipWeaponStaffRageSkill),
    KEEPLINE_SKILL_KIND(200131, 200131, DeadSummonSkill),
    KEEPLINE_SKILL_KIND(203001, 203001, ZhiZhuDanSummonSkill),
    KEEPLINE_SKILL_KIND(203002, 203002, ZhiZhuDanWuDiSkill),
    KEEPLINE_SKILL_KIND(990001, 990001, RollingwoodSkill),
};
// clang-format on

constexpr SkillKind kMelee = KEEPLINE_SKILL_KIND(0, -1, MeleeSkill);

#undef KEEPLINE_SKILL_KIND

}  // namespace

// The span views static storage and stays valid for the whole run. The melee kind is not in it, so
// code that walks the table to cover every class has to add Melee() itself.
std::span<const SkillKind> SkillKinds::Table() { return kTable; }

// The first matching row wins, so row order does not matter while the ranges are disjoint. Nothing
// here checks that: an overlapping row would be hidden silently behind the earlier one. Id 1022
// lies in 1021 to 1023 and gives ArrowSkill, while 1024 lies in no row and gives melee. The
// reference points to static data and may be kept.
const SkillKind& SkillKinds::Of(int32_t id) {
    for (const SkillKind& kind : kTable)
        if (id >= kind.firstId && id <= kind.lastId) return kind;
    // An unlisted id is not reported: a mistyped id or a forgotten row shows up in play as a melee
    // attack.
    return kMelee;
}

// Its range, 0 to -1, is empty, so it could not match an id even if it were tested like a table
// row.
const SkillKind& SkillKinds::Melee() { return kMelee; }
