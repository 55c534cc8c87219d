// Every hit of the battle: skill and bullet hits on units, enemy hits on the wall, buff ticks and
// traps, with their floating numbers and hit effects.
//
// Design note. No computed damage is ever below 0: an overflowing product, a negative factor of
// the configuration or a saturated conversion reads as 0, so a hit can never heal its target
// through AddHp. Every buff handed to a unit is a fresh copy (BuffData::Clone), so no record is
// shared between units.
#include <algorithm>
#include <cmath>

#include "battle/BattleMath.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/BuffData.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/HitNum.h"
#include "battle/units/UnitPools.h"
#include "battle/units/ZombieObject.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/RandomSource.h"
#include "engine/GameObject.h"

namespace {

constexpr const char* kHitEffect = "Assets/Prefab/Game/Effect/Skill/Hit.prefab";
constexpr const char* kWallHitEffect = "Assets/Prefab/Game/Effect/Skill/Hit2.prefab";

engine::Color ToColor(const ConstantColor& c) { return engine::Color::FromFloats(c.r, c.g, c.b, c.a); }

// Reads one bonus of the skill store. Without a skill controller it yields 0, which is neutral in
// the formulas below because they add 1 to the bonus or use it as a chance.
float Store(UnitType ut, MinionType mt, AttributeType at) {
    const SkillController* skills = BattleRoot::Current().skillController;
    return skills ? skills->GetAttribute(ut, mt, at) : 0.0f;
}

float Roll(IRandomSource& random) { return random.Value(); }

// Damage is a count of hit points taken: never negative.
int32_t NonNegative(double value) { return std::max(0, battle::SaturatingInt(value)); }
int32_t RoundedDamage(double value) { return std::max(0, battle::RoundToInt(value)); }

BuffData FromSeed(const Structure::BuffSeed& s) { return BuffData(s.id, s.ratio, s.time, s.effect, s.interval); }

}  // namespace

// Works out one hit without touching the target's hit points; Attack applies the result. The
// random draws come in a fixed order (crit, spread, extra damage), so moving one changes the
// results that a given random sequence produces.
DamageResult ZombieController::CalculateAtk(int32_t originId, float baseAtk, UnitType ut, MinionType mt,
                                            ZombieObject* target, BaseSkill* skill, int32_t combo, int32_t area) {
    DamageResult result;
    // A missing target, skill or record gives a default result and uses up no random draw.
    if (!target || !target->Data() || !skill || !skill->data) return result;
    BattleRoot& root = BattleRoot::Current();
    const GameData* game = root.gameData;
    const SkillData& s = *skill->data;
    // The attacker may already be gone while its hit still lands. Its equipment, skin and elite
    // terms then stay at 0 and the rest of the formula still works.
    ZombieObject* attacker = FindMinion(originId);
    const ZombieData* a = attacker ? attacker->Data() : nullptr;
    const bool enemyTarget = target->campType() == CampType::Enemy;
    // U is flat attack, Ud a share of the base attack, A the store's attack bonus, E equipment
    // plus talent, S the summed situational bonuses, C the added crit chance, X an elite addition
    // to the skill factor, P a low-health bonus, W the wave bonus. Zero is neutral for each of
    // them.
    double U = 0, Ud = 0, A = 0, E = 0, S = 0, C = 0, X = 0, P = 0, W = 0;
    IBattlePlayer& player = root.Player();
    const std::vector<BattleEquipPiece> worn = player.GetDressedEquips();
    auto isAtkPart = [](int32_t part) {
        return part == static_cast<int32_t>(EquipPart::Weapon) || part == static_cast<int32_t>(EquipPart::Ring) ||
               part == static_cast<int32_t>(EquipPart::Necklace);
    };
    // These bonuses count against enemies only. For another camp U to W keep their zeros, while
    // the base attack, the skill's factors and the target's hurtDelta still apply.
    if (enemyTarget) {
        if ((ut == UnitType::Minion || ut == UnitType::Prop) && game) {
            U = game->GetPropUpgradeAtk(mt);
            Ud = game->GetPropUpgradeAtkDelta(mt);
        }
        A = Store(ut, mt, AttributeType::Atk);
        for (const BattleEquipPiece& piece : worn)
            if (isAtkPart(piece.part)) E += piece.minionProperty;
        if (game) E += game->talentAtk;
        if (ut == UnitType::Prop) {
            const SkillController* skills = root.skillController;
            const float wallShare = skills ? skills->GetSpecialAttribute("DoubleAtkByWallHealth") : 0.0f;
            // This assigns S rather than adding to it, which loses nothing because S is still 0
            // here. Keep it ahead of the additions below.
            if (game && game->HpRate() < wallShare) S = Constants::AtkRatioByWallHeath;
            const int32_t n = root.gameController ? root.gameController->GetPropNum(static_cast<int32_t>(mt)) : 0;
            // The bonus grows with the number of props of this type: 0.1 each with 3 of them gives
            // 0.3. Without a board controller the count is 0 and so is the bonus.
            const double allAtk = Store(UnitType::Prop, mt, AttributeType::AllAtkDelta) * n;
            const double allCrit = Store(UnitType::Prop, mt, AttributeType::AllCritDelta) * n;
            if (allAtk > 0) S += allAtk;
            if (allCrit > 0) C = allCrit;
        }
        if (a) {
            for (int32_t buffId : a->equipData.AtkDeltaBuffIds)
                if (target->ContainsBuff(buffId)) {
                    S += a->equipData.AtkDeltaBuffNum;
                    // One matching buff is enough. A target carrying several of the listed buffs
                    // still adds the bonus once.
                    break;
                }
            if (target->Data()->HpRate() < a->equipData.AtkDeltaHp) S += a->equipData.AtkDeltaHpNum;
            if (s.Rage == 1) S += a->equipData.RageAtkDelta;
            if (a->elite) {
                const int amt = static_cast<int>(a->minionType);
                X = Structure::OneFloatOverlay::Get(amt, "EliteDataAtkExtra");
                const float interval = Structure::OneFloatOverlay::Get(amt, "EliteAtkDeltaAddInteval");
                // An interval of 0 means no growth and must not reach the division. With an
                // interval of 10, a SurvivalTime of 35 gives 3 full steps; at 0.2 a step with a
                // ceiling of 0.5, X grows by 0.5 and not by 0.6.
                if (interval > 0) {
                    const double k = std::floor(attacker->SurvivalTime / interval);
                    const Structure::TwoFloatOverlay grow =
                        Structure::TwoFloatOverlay::Get(amt, "EliteDataAtkExtraByTime");
                    if (k >= 1) X += std::min(grow.param1 * k, static_cast<double>(grow.param2));
                }
            }
            const Structure::TwoFloatOverlay byHp =
                Structure::TwoFloatOverlay::Get(static_cast<int>(mt), "AtkDeltaByHp");
            // This looks at the attacker's own health share, while AtkDeltaHp above looks at the
            // target's. P enters the single-target formula and not the area one.
            if (a->HpRate() < byHp.param1) P = byHp.param2;
        }
        if (root.skillController) W = root.skillController->GetWaveDelta(wave_, AttributeType::AtkDelta);
    }
    double D = 0;
    // The King has his own attack sum: worn pieces, base attack and skin, raised by a bonus for
    // the weapon type. U, Ud and E do not enter it. Without a weapon weaponType stays -1 and G is
    // 0.
    if (mt == MinionType::King) {
        double K = 0;
        int32_t weaponType = -1;
        for (const BattleEquipPiece& piece : worn) {
            if (isAtkPart(piece.part)) K += piece.property;
            if (piece.part == static_cast<int32_t>(EquipPart::Weapon)) weaponType = piece.weaponType;
        }
        const double Sk = a ? a->skinProperty.Atk : 0;
        const double G =
            weaponType >= 0 ? Structure::OneFloatOverlay::Get("KingAtkWithWeapon" + std::to_string(weaponType)) : 0;
        // With G 0.2, pieces worth 30, a base of 100 and a skin bonus of 10 this is 1.2 * 140 =
        // 168.
        D = (G + 1) * (K + baseAtk + Sk);
        if (enemyTarget && game) S += player.AddKingAtkBy1in3Count() * game->ChooseNum;
    } else {
        // U is added last, so equipment and talent do not multiply it. A base of 100 with Ud 0.2,
        // E 0.5 and U 10 gives 1.5 * 120 + 10 = 190.
        D = (E + 1) * ((Ud + 1) * baseAtk) + U;
    }
    const double h = target->Data()->hurtDelta();
    const double F = (W + 1) * D;
    // An area hit uses BombAtk and leaves out P and X. Take Atk3 * Atk2 = 1, F 190, A 0.1, S 0.5
    // and h 0. An area hit with BombAtk 2 gives 1.1 * 190 * 1.5 * 2 = 627; a single hit with P
    // 0.2, X 0.5 and Atk 1 gives 1.3 * 190 * 1.5 * 1.5 = 555.75.
    const double R = area != 0 ? s.Atk3 * s.Atk2 * (A + 1) * F * (S + 1 + h) * s.BombAtk
                               : s.Atk3 * s.Atk2 * (P + A + 1) * F * (S + 1 + h) * (X + s.Atk);
    double H = 0;
    if (a) {
        C += a->equipData.Crit + a->skinProperty.CritRatio;
        // The enemies are counted (a walk over every unit) only where they count: without the
        // equipment's overlap the product is its zero.
        const float overlap = a->equipData.CritOverlap;
        // The part that grows with the enemy count is capped, the skin's share is added outside
        // the cap. An overlap of 0.05 with 8 enemies is 0.4, which a maximum of 0.3 cuts to 0.3.
        H = std::min<double>(a->equipData.CritOverlapMax, overlap == 0 ? overlap : overlap * ZombieCount()) +
            a->skinProperty.Crit;
    }
    const float battleCritRatio = game ? game->propAttris.critRatio : 0.0f;
    const float battleCrit = game ? game->propAttris.crit : 0.0f;
    // All crit chances are summed into one threshold for a single roll.
    const bool crit = Roll(Random()) <= C + Constants::CRIT_RATIO + s.CritRatio + battleCritRatio;
    // The product becomes a whole number of at least 0 before crit and spread are applied, so both
    // work on that number and not on R itself.
    const double truncated = NonNegative(R);
    // The four crit terms add up to one multiplier: if they sum to 2, a hit of 555 becomes 1110.
    const double V = crit ? (H + Constants::CRIT + s.Crit + battleCrit) * truncated : truncated;
    const float spread = Random().Range(Constants::ATTACK_RANDOM[0], Constants::ATTACK_RANDOM[1]);
    int32_t damage = RoundedDamage(V * spread);
    // Each further combo step multiplies by the attenuation again and the result is rounded up. At
    // 0.5, combo 2 turns 101 into 25.25 and then 26.
    if (combo >= 1) damage = std::max(0, battle::CeilToInt(std::pow(s.ComboAttenuation, combo) * damage));
    int32_t x = 0;
    if (Roll(Random()) < s.ExtraAtkRatio) {
        // The extra damage is a share of the target's maximum health, limited to twice the raw
        // base attack. A share of 0.25 of 1000 is 250, but a base of 100 limits it to 200. Crit,
        // spread and combo do not change it.
        x = RoundedDamage(s.ExtraAtkDelta * target->Data()->mHpMax);
        if (x > 2.0 * baseAtk) x = std::max(0, battle::CeilToInt(2.0 * baseAtk));
        // The returned damage already contains the extra part. Attack subtracts it again for
        // display, so the two fields must not be added together.
        damage = battle::SaturatingInt(static_cast<double>(damage) + x);
    }
    result.crit = crit ? 1 : 0;
    result.damage = damage;
    result.extra = x;
    return result;
}

// Runs a whole hit: dodge, damage, instant kill, numbers, health, then either the kill rewards or
// the buffs, knockback and rebound. It returns true when the target is dead at the end; a refused
// or dodged hit returns false.
bool ZombieController::Attack(int32_t originId, UnitType ut, MinionType mt, ZombieObject* target, BaseSkill* skill,
                              int32_t combo, int32_t area, float baseAtk, engine::Vector2 dir,
                              SkillPropertyType property) {
    if (!target || !target->Data() || target->IsDead() || target->Concealed() || !skill || !skill->data) return false;
    const SkillData& s = *skill->data;
    ZombieData& t = *target->Data();
    const engine::Vector3 at = target->transform()->position();
    // The dodge is rolled before any damage is computed, so a miss ends here. The Dodge flag stays
    // on the unit and strengthens a later hit with its default skill, further down in this method.
    if (Roll(Random()) < Store(UnitType::Minion, t.minionType, AttributeType::DodgeRatio) + t.equipData.Dodge) {
        t.Dodge = true;
        ShowStr(at, "Miss", ToColor(Constants::MissColor));
        // Each seed gets a roll of its own, so one miss can grant several buffs. Seeds with an id
        // below 1 are skipped without a roll.
        for (const Structure::BuffSeed& seed : t.equipData.GetMissBuffDatas())
            if (seed.id >= 1 && Roll(Random()) < seed.ratio) target->AddBuff(FromSeed(seed));
        return false;
    }
    // A negative area leaves the choice to the skill's own Aoe setting. This must be settled
    // before CalculateAtk, which treats any value other than 0 as an area hit.
    if (area < 0) area = s.Aoe;
    DamageResult r = CalculateAtk(originId, baseAtk, ut, mt, target, skill, combo, area);
    ZombieObject* attacker = FindMinion(originId);
    bool instant = false;
    // There are two separate ways to an instant kill. A crit rolls the store's chance, raised by
    // the target's CritKillDelta: 0.05 with a delta of 1 is 0.1. A hit without crit can use the
    // attacker's KillRate, but not with a Rage skill or on an elite.
    if (r.crit == 1) {
        if (attacker && t.zombie &&
            Roll(Random()) < Store(UnitType::Minion, attacker->minionType(), AttributeType::CritKillRatio) *
                                 (t.zombie->CritKillDelta + 1))
            instant = true;
    } else if (s.Rage != 1 && t.campType == CampType::Enemy && !t.elite && attacker && attacker->Data() &&
               Roll(Random()) < attacker->Data()->equipData.KillRate) {
        // These buffs go to the attacker, not to the target, and are granted before the killing
        // damage is applied.
        for (const Structure::BuffSeed& seed : attacker->Data()->equipData.GetKillBuffDatas())
            if (seed.id >= 1 && Roll(Random()) < seed.ratio) attacker->AddBuff(FromSeed(seed));
        instant = true;
    }
    if (instant) {
        // Twice the maximum health replaces the computed damage. The kill then takes the same path
        // as an ordinary hit, so the kill callbacks below run for it too.
        r.damage = battle::SaturatingInt(2.0 * t.mHpMax);
        ShowStr(at, "Kill", ToColor(Constants::KillColor));
    }
    if (r.damage > 0) {
        const engine::Vector3 centre = target->GetCenterPos();
        engine::GameObject* parent = nullptr;
        // The effect goes under the Root4 object two levels above the unit if there is one,
        // otherwise under layer 0. With neither, parent stays null and ShowHitEffect does nothing.
        if (engine::Transform* layer = target->transform()->parent())
            if (engine::Transform* above = layer->parent())
                if (engine::GameObject* root4 = above->gameObject()->FindChild("Root4")) parent = root4;
        if (!parent)
            if (engine::Transform* layer0 = BattleRoot::Current().Layer(0)) parent = layer0->gameObject();
        ShowHitEffect(kHitEffect, parent, {centre.x, centre.y, 0});
    }
    // An instant kill has already shown its own text, and hits on other camps show no number here.
    if (!instant && t.campType == CampType::Enemy) {
        // The attacker's earlier dodge pays off once: its next hit with the default skill on an
        // enemy is raised and the flag is cleared. A delta of 0.5 turns 101 into 151.5, rounded up
        // to 152.
        if (attacker && attacker->Data() && attacker->Data()->Dodge && attacker->defauleSkill &&
            attacker->defauleSkill->skillId == skill->skillId) {
            r.damage = battle::CeilToInt(
                (Store(UnitType::Minion, attacker->minionType(), AttributeType::DodgedAtkDelta) + 1) * r.damage);
            r.damage = std::max(0, r.damage);
            attacker->Data()->Dodge = false;
        }
        // The extra part gets its own text, so a hit of 300 with 200 extra shows 100 and 200. This
        // has to follow the dodge bonus, or the number would differ from the health taken.
        ShowHitNum(at, r.damage - r.extra, r.crit == 1);
        if (r.extra >= 1) ShowStr(at, std::to_string(r.extra), ToColor(Constants::ExtraAtkColor));
    }
    if (!target->IsDead()) {
        // The listener runs before the health is taken and so sees the target as it was before the
        // hit.
        if (onStrike) onStrike(*target, skill, r.damage);
        target->AddHp(-r.damage);
        // A true result from OnHit is treated as the kill. A hit of 0 does not call it and goes on
        // to the buffs.
        if (r.damage >= 1 && target->OnHit(false)) {
            // Kill credit goes to minions that are still on the field. A kill by a prop, or by an
            // attacker that has already left, skips these callbacks.
            if (ut == UnitType::Minion && attacker) {
                attacker->OnKillUnit(target->Data());
                // The curse comes from the victim's own default skill and lands on its killer.
                if (target->defauleSkill && target->defauleSkill->data)
                    for (const auto& [id, curse] : target->defauleSkill->data->curseBuffs)
                        if (curse.id >= 1 && Roll(Random()) < curse.ratio) attacker->AddBuff(curse.Clone());
                attacker->OnKillTarget();
            }
        } else {
            int32_t applied = 0;
            for (const auto& [id, buff] : s.buffs) {
                // The limit counts buffs that were applied, not buffs that were tried. With a
                // limit of 1, failed rolls move on to the next buff and the first success ends the
                // loop.
                if (applied >= s.BuffId1OverlayNum) break;
                if (Roll(Random()) < buff.ratio) {
                    BuffData copy = buff.Clone();
                    // The buff keeps the base attack of this hit, from which CalculateBuffAtk
                    // later works out its ticks. It is set on the copy so that the skill's own
                    // record stays unchanged.
                    copy.atk = baseAtk;
                    target->AddBuff(copy);
                    ++applied;
                }
            }
            // Buffs tied to the hit's property need no roll and do not count towards the limit
            // above.
            for (const BuffData& buff : s.GetPropertyBuff(property)) {
                BuffData copy = buff.Clone();
                copy.atk = baseAtk;
                target->AddBuff(copy);
            }
            if (Roll(Random()) < s.RepelRatio) target->Repel({dir.x, dir.y, 0}, s.RepelSpeed);
            const float rb = Store(UnitType::Minion, t.minionType, AttributeType::AtkReboundDelta);
            const float rq = Store(UnitType::Minion, t.minionType, AttributeType::AtkReboundRatio);
            // The rebound roll is drawn only if the target has a rebound share at all. A share of
            // 0.25 of 101 damage with a ReboundDelta of 1 is 50.5, so the attacker loses 51.
            if (rb > 0 && rq > Roll(Random()) && attacker && attacker->GetMonster()) {
                const int32_t d =
                    std::max(0, battle::CeilToInt(rb * r.damage * (attacker->GetMonster()->ReboundDelta + 1)));
                attacker->AddHp(-d);
                ShowHitNum(attacker->transform()->position(), d, false);
                if (d >= 1) attacker->OnHit(false);
            }
        }
        // Runs after a kill as well as after a hit the target survived, with the damage that was
        // applied.
        if (attacker) attacker->OnBuffHit(r.damage);
    }
    return target->IsDead();
}

// The ratio scales the base attack and not the finished damage, so it also lowers the limit on
// extra damage and the attack stored in buffs. An atkF of 80 at 0.5 hits with a base of 40.
bool ZombieController::BulletAttackMinion(const BulletData& bullet, ZombieObject* target, BaseSkill* skill,
                                          int32_t combo, int32_t area, float ratio) {
    return Attack(bullet.originId, bullet.unitType, bullet.minionType, target, skill, combo, area, bullet.atkF * ratio,
                  bullet.movedir, bullet.propertyType);
}

// An enemy hit on the wall. A missing unit row or stage counts as factor 1. A type that is neither
// Remote nor Melee deals 0, yet the number, effect and sound still play.
void ZombieController::AttackPlayer(const SkillData& s, float factor, ZombieObject* attacker, AtkType type,
                                    engine::Vector3 from, const QuickType::Lm1* row) {
    BattleRoot& root = BattleRoot::Current();
    const QuickType::StageProperty* stage = Stage();
    // Single precision throughout, as every other hit's numbers.
    const float rowF = row ? row->AtkF : 1.0f, stageF = stage ? stage->AtkF : 1.0f;
    const SkillController* skills = root.skillController;
    int32_t damage = 0;
    float halving = 0;
    if (type == AtkType::Remote) {
        damage = RoundedDamage(s.Atk3 * s.Atk2 * rowF * s.Atk * stageF * factor);
        halving = skills ? skills->GetFuncAttr("RemoteAtkDeltaRatio") : 0.0f;
    } else if (type == AtkType::Melee) {
        const float atk = s.Aoe == 1 ? s.BombAtk : s.Atk;
        damage = RoundedDamage(s.Atk3 * s.Atk2 * rowF * atk * stageF * factor);
        halving = skills ? skills->GetFuncAttr("MeleeAtkDeltaRatio") : 0.0f;
    }
    // The ratio is the chance of halving, not the amount taken off: a hit of 40 either stays 40 or
    // becomes 20.
    if (Roll(Random()) < halving) damage = RoundedDamage(static_cast<float>(damage) * 0.5f);
    // The boss ratio comes after the halving and is applied to the rounded number.
    if (attacker && attacker->GetMonster() && attacker->GetMonster()->TElite == 2)
        damage = RoundedDamage(GetBossAttackWallRatio() * damage);
    if (GameData* game = root.gameData) game->AttackPlayer(damage);
    const engine::Vector3 p = attacker ? attacker->transform()->localPosition() : from;
    engine::Transform* layer0 = root.Layer(0);
    if (engine::GameObject* num = unit_pools::Take(unit_pools::Kind::Other, HitNum::kKey, layer0)) {
        // Depth follows height: at y 2 the number sits at y 1.5 and z -52.5.
        num->transform()->SetLocalPosition({p.x, p.y - 0.5f, -50 - p.y - 0.5f});
        HitNum* hit = num->GetComponent<HitNum>();
        // Pooled objects come back with their components, so one is added only if none is found.
        if (!hit) hit = num->AddComponent<HitNum>();
        hit->SetColor(ToColor(Constants::WallAtkColor));
        hit->Show(-damage);
        hit->Anim();
    }
    if (engine::GameObject* fx = unit_pools::Take(unit_pools::Kind::Other, kWallHitEffect, layer0)) {
        fx->transform()->SetLocalPosition({p.x, p.y - 0.5f, p.y - 0.5f});
        DelayRelease::On(fx, kWallHitEffect);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("hit_wall", false, false);
}

// Damage of one buff tick, from the attack stored in the buff. No attacker is looked up, so later
// changes to its equipment do not matter. An attack of 100 without crit, with bonuses of 0.3 in
// all, a spread of 1 and a ratio of 0.5 gives 65.
DamageResult ZombieController::CalculateBuffAtk(ZombieObject* target, const BuffData& buff, float ratio) {
    DamageResult r;
    if (!target || !target->Data()) return r;
    const GameData* game = BattleRoot::Current().gameData;
    const float critRatio = game ? game->propAttris.critRatio : 0.0f;
    const float crit = game ? game->propAttris.crit : 0.0f;
    double a = NonNegative(buff.atk);
    if (Roll(Random()) <= Constants::CRIT_RATIO + critRatio) {
        r.crit = 1;
        a = NonNegative(buff.atk) * (Constants::CRIT + crit);
    }
    double b = (game ? game->talentAtk : 0.0f);
    // Only a positive damageExtra counts, while hurtDelta is added below with whatever sign it
    // has.
    if (target->Data()->damageExtra > 0) b += target->Data()->damageExtra;
    if (target->GetMonster() && target->GetMonster()->TElite == 2 && game) b += game->propAttris.bossDamage;
    const float spread = Random().Range(0.95f, 1.05f);
    r.damage = RoundedDamage((a + a * (b + target->Data()->hurtDelta())) * spread * ratio);
    return r;
}

// Unlike Attack, a tick shows its number and calls OnHit even at 0 damage. It ignores the result
// of OnHit, so nobody is credited with a kill here.
void ZombieController::BuffHit(float ratio, ZombieObject* target, const BuffData& buff) {
    if (!target || target->IsDead() || target->Concealed()) return;
    const DamageResult r = CalculateBuffAtk(target, buff, ratio);
    ShowHitNum(target->transform()->position(), r.damage, r.crit == 1);
    target->AddHp(-r.damage);
    target->OnHit(false);
}

// The trap's variant of CalculateAtk. The origin id is not used, so no equipment or skin of the
// attacker counts, and the wave bonus applies to any camp.
DamageResult ZombieController::CalculateTrapAtk(int32_t, float baseAtk, UnitType ut, MinionType mt,
                                                ZombieObject* target, const SkillData& s) {
    DamageResult r;
    if (!target || !target->Data()) return r;
    BattleRoot& root = BattleRoot::Current();
    const GameData* game = root.gameData;
    double U = 0, A = 0, T = 0;
    if (target->campType() == CampType::Enemy) {
        if (ut == UnitType::Minion && game) U = game->GetPropUpgradeAtk(mt);
        A = Store(ut, mt, AttributeType::Atk);
        T = game ? game->talentAtk : 0.0f;
        const SkillController* skills = root.skillController;
        if (ut == UnitType::Prop && game && skills &&
            game->HpRate() < skills->GetSpecialAttribute("DoubleAtkByWallHealth"))
            T += Constants::AtkRatioByWallHeath;
    }
    const double W = root.skillController ? root.skillController->GetWaveDelta(wave_, AttributeType::AtkDelta) : 0.0;
    const double trapAtk = s.trapData ? s.trapData->Atk : 0.0;
    // The upgrade attack joins the base before multiplying. With Atk3 * Atk2 = 1, U 10, base 90, W
    // 0.1, T 0.5, no hurtDelta, A 0.2 and a trap Atk of 0.3 this is 100 * 1.1 * 1.5 * 0.5 = 82.5.
    const double R = s.Atk3 * s.Atk2 * (U + baseAtk) * (W + 1) * (T + 1 + target->Data()->hurtDelta()) * (A + trapAtk);
    const float critRatio = game ? game->propAttris.critRatio : 0.0f;
    const float crit = game ? game->propAttris.crit : 0.0f;
    double V = NonNegative(R);
    if (Roll(Random()) <= Constants::CRIT_RATIO + s.CritRatio + critRatio) {
        r.crit = 1;
        V = V * (s.Crit + Constants::CRIT + crit);
    }
    r.damage = RoundedDamage(V * Random().Range(0.95f, 1.05f));
    return r;
}

// Applies a trap hit without a dodge roll. The effect and number come before the check for a dead
// target, so they can appear on a unit that takes no more damage.
void ZombieController::TrapAttack(int32_t originId, float baseAtk, UnitType ut, MinionType mt, engine::Vector2 dir,
                                  ZombieObject* target, const SkillData& s) {
    if (!target || !target->Data()) return;
    const DamageResult r = CalculateTrapAtk(originId, baseAtk, ut, mt, target, s);
    const engine::Vector3 at = target->transform()->position();
    if (r.damage >= 1) {
        engine::Transform* layer0 = BattleRoot::Current().Layer(0);
        ShowHitEffect(kHitEffect, layer0 ? layer0->gameObject() : nullptr, target->GetCenterPos());
        if (target->campType() == CampType::Enemy) ShowHitNum(at, r.damage, r.crit == 1);
    }
    if (target->IsDead()) return;
    target->AddHp(-r.damage);
    if (r.damage >= 1 && target->OnHit(false)) {
        ZombieObject* attacker = FindMinion(originId);
        if (ut == UnitType::Minion && attacker) attacker->OnKillUnit(target->Data());
        // A killed unit gets neither the trap's buff nor the knockback.
        return;
    }
    if (s.trapData && s.trapData->BuffId1 >= 1 && Roll(Random()) < s.trapData->BuffRatio1) {
        // The ratio passed on is 0 because the chance has just been rolled here. The buff's attack
        // is the trap's own Atk, not the base attack of the hit.
        BuffData buff(s.trapData->BuffId1, 0, s.trapData->BuffTime1, s.trapData->BuffEffect1, s.trapData->BuffInteval1);
        buff.atk = static_cast<float>(s.trapData->Atk);
        target->AddBuff(buff);
    }
    if (Roll(Random()) < s.RepelRatio) target->Repel({dir.x, dir.y, 0}, s.RepelSpeed);
}

// ---- feedback -----------------------------------------------------------------------------------

void ZombieController::ShowHitNum(engine::Vector3 pos, int32_t damage, bool crit) {
    ShowStr(pos, HitNum::ShortForm(damage), ToColor(crit ? Constants::CritAtkColor : Constants::NormalAtkColor));
}

void ZombieController::ShowStr(engine::Vector3 pos, const std::string& text, engine::Color color) {
    FloatText(pos, 0.5f, text, color);
}

void ZombieController::ShowHealNum(engine::Vector3 pos, int32_t amount) {
    FloatText(pos, 1.0f, "+" + std::to_string(amount), ToColor(Constants::HealColor));
}

// Shared by damage, text and heals; heals pass a larger raise and so start higher. Before the
// jitter, a unit at y 2 with a raise of 0.5 gets its number at y 2.5 and z -51.
void ZombieController::FloatText(engine::Vector3 at, float raise, const std::string& text, engine::Color color) {
    IRandomSource& random = Random();
    // The jitter is drawn before the layer check, so the random sequence advances equally whether
    // or not the number can be shown.
    const float j1 = random.Range(-0.05f, 0.05f), j2 = random.Range(-0.05f, 0.05f);
    engine::Transform* layer0 = BattleRoot::Current().Layer(0);
    if (!layer0) return;
    engine::GameObject* go = unit_pools::Take(unit_pools::Kind::Other, HitNum::kKey, layer0);
    // The number's depth follows the unit's height on the field.
    go->transform()->SetLocalPosition({at.x, at.y + raise + j1, -50 - at.y + 1 + j2});
    HitNum* hit = go->GetComponent<HitNum>();
    if (!hit) hit = go->AddComponent<HitNum>();
    hit->SetColor(color);
    hit->Show(text);
    hit->Anim1();
}

void ZombieController::ShowHitEffect(const std::string& key, engine::GameObject* parent, engine::Vector3 world) {
    if (!parent) return;
    engine::GameObject* go = unit_pools::Take(unit_pools::Kind::Other, key, parent->transform());
    go->transform()->SetPosition(world);
    // The local position is known only once the world position is set under the new parent. The
    // depth is then replaced by the local height minus 2, so a local y of 3 gives z 1.
    engine::Vector3 local = go->transform()->localPosition();
    go->transform()->SetLocalPosition({local.x, local.y, local.y - 2});
    Hit::On(go, key);
}
