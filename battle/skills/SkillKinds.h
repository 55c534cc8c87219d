// The skill classes the skill factory makes. Until a kind gets its own class, it is a stand-in
// that honours the skill contract (cooldown, readiness, rounds, the end of a firing) and
// strikes nothing; a kind's own header replaces its line in the list below.
#pragma once

#include "battle/skills/ArrowSkill.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/Boss1CaiTa.h"
#include "battle/skills/Boss2JiGuang.h"
#include "battle/skills/Boss3SnowStorm.h"
#include "battle/skills/Boss7WeiYi.h"
#include "battle/skills/DeadBombSkill.h"
#include "battle/skills/DeadSummonSkill.h"
#include "battle/skills/DiCiSkill.h"
#include "battle/skills/FireBallSkill.h"
#include "battle/skills/FlyStoneSkill.h"
#include "battle/skills/MeleeSkill.h"
#include "battle/skills/ZhiZhuDanWuDiSkill.h"
#include "battle/skills/ZhiZhuDanSummonSkill.h"
#include "battle/skills/DeadSummonSkill.h"
#include "battle/skills/RollingwoodSkill.h"
#include "battle/skills/SeesawSkill.h"
#include "battle/skills/LongJuanFengSkill.h"
#include "battle/skills/SummonSkill.h"
#include "battle/skills/DeadBombSkill.h"
#include "battle/skills/LaserSkill.h"
#include "battle/skills/LightningSkill.h"
#include "battle/skills/LongJuanFengSkill.h"
#include "battle/skills/LuoLeiSkill.h"
#include "battle/skills/MeleeSkill.h"
#include "battle/skills/ShengGuangSkill.h"
#include "battle/skills/ChongFengSkill.h"
#include "battle/skills/DeadPassiveEliteDunBing.h"
#include "battle/skills/DeadPassiveEnemyBuffSkill.h"
#include "battle/skills/DeadPassiveKingBuffSkill.h"
#include "battle/skills/EquipWeaponAxeRageSkill.h"
#include "battle/skills/EquipWeaponBowRageSkill.h"
#include "battle/skills/EquipWeaponStaffRageSkill.h"
#include "battle/skills/EquipWeaponSwordRageSkill.h"
#include "battle/skills/HealSkill.h"
#include "battle/skills/JianYuSkill.h"
#include "battle/skills/MoFaDunSKill.h"
#include "battle/skills/MoFaShiEliteSplitSkill.h"
#include "battle/skills/MoFaShiEliteTrapSkill.h"
#include "battle/skills/XuanFengZhanSkill.h"
#include "battle/skills/SummonSkill.h"
#include "battle/skills/YunShiSkill.h"
#include "battle/skills/ZhiZhuDanSummonSkill.h"
#include "battle/skills/ZhiZhuDanWuDiSkill.h"

// A kind without its own attacks yet: a trigger starts a firing that ends after its rounds, and
// each round strikes the owner's current target (or, for an enemy, the wall) once, as a plain
// melee blow or arrow would.
class StandInSkill : public BaseSkill {
public:
    void OnTrigger() override {
        BaseSkill::OnTrigger();
        StartFire();
    }
    void RoundFinished() override {
        if (isFiring) Strike();
        BaseSkill::RoundFinished();
    }
    // The round's one hit.
    void Strike();
};

// The kinds still standing in, one to a line: a kind that gets its own class leaves this list,
// its header is included above and its maker joins KEEPLINE_BUILT_SKILL_KINDS.
// X(class name)
#define KEEPLINE_SKILL_KINDS(X) \
    /* end */

// The kinds with their own class, one to a line.
#define KEEPLINE_BUILT_SKILL_KINDS(X) \
    X(SeesawSkill) \
    X(ArrowSkill) \
    X(FireBallSkill) \
    X(FlyStoneSkill) \
    X(Boss7FlyStoneSkill) \
    X(LongJuanFengSkill) \
    X(SummonSkill) \
    X(DeadBombSkill) \
    X(MeleeSkill) \
    X(ZhiZhuDanWuDiSkill) \
    X(ZhiZhuDanSummonSkill) \
    X(DeadSummonSkill) \
    X(LaserSkill) \
    X(LightningSkill) \
    X(LuoLeiSkill) \
    X(ShengGuangSkill) \
    X(ChongFengSkill) \
    X(XuanFengZhanSkill) \
    X(EquipWeaponSwordRageSkill) \
    X(EquipWeaponBowRageSkill) \
    X(EquipWeaponAxeRageSkill) \
    X(EquipWeaponStaffRageSkill) \
    X(HealSkill) \
    X(MoFaDunSKill) \
    X(DeadPassiveKingBuffSkill) \
    X(DeadPassiveEliteDunBing) \
    X(DeadPassiveEnemyBuffSkill) \
    X(MoFaShiEliteSplitSkill) \
    X(MoFaShiEliteTrapSkill) \
    X(Boss1CaiTa) \
    X(Boss7WeiYi) \
    X(DiCiSkill) \
    X(Boss3SnowStorm) \
    X(YunShiSkill) \
    X(Boss2JiGuang) \
    X(JianYuSkill) \
    /* end */

#define KEEPLINE_DECLARE_STAND_IN(name)                           \
    class name : public StandInSkill {                            \
    public:                                                       \
        const char* KindName() const override { return #name; }   \
    };
KEEPLINE_SKILL_KINDS(KEEPLINE_DECLARE_STAND_IN)
#undef KEEPLINE_DECLARE_STAND_IN
