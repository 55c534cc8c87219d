// The battle's unit controller, one plain object per battle: the unit registry of both camps,
// the stage's wave table and the timeline that spawns each wave, the spawners of props, the
// King and enemy skills, every damage computation and its feedback, the target searches, the
// kill rewards, the end of a wave and the exchange of collected tokens into currencies. The
// trail battles use ZombieController_Trail, one continuous queue of rows.
//
// Design note. The registry is an engine::Dictionary: it enumerates in insertion order, except
// that a unit registered after removals takes the most recently freed position; the queries, RandomMinion and every
// tie-break of target selection follow that order, so the battle is the same for a seed. Unit ids count from 1 and are
// never reused. Randomness comes from the engine's seedable source (RandomSource).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/units/UnitEnums.h"
#include "config/ConfigGameState.h"
#include "config/records/StageRecords.h"
#include "config/records/WaveRecords.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

class BaseSkill;
class BaseBullet;
class BulletData;
class BuffData;
class CrowdSimulation;
class PropObject;
class SkillData;
class Unit;
class UnitGrid;
class ZombieObject;

// One hit: [critical flag, damage, extra damage already in the damage].
struct DamageResult {
    int32_t crit = 0;
    int32_t damage = 0;
    int32_t extra = 0;
};

class ZombieController : public IUnitQueries {
public:
    ZombieController();
    ~ZombieController() override;
    ZombieController(const ZombieController&) = delete;
    ZombieController& operator=(const ZombieController&) = delete;

    // ---- data -------------------------------------------------------------------------------------
    engine::Dictionary<int32_t, engine::Handle<ZombieObject>> zombies;
    const QuickType::List<QuickType::Lm1>* zombiesCfg = nullptr;
    int32_t _curId = 1;
    int32_t wave_ = 1;  // curWave
    MoneyMap exchanges;
    float waveTime = 0;
    MoneyMap rewards;
    bool isWin = false;
    // Set by the GM tab of the debug panel; nothing reads it yet.
    static inline bool DEBUG_SHOW_PLAYER_HIT_NUM = false;
    engine::Dictionary<int32_t, std::vector<const QuickType::Lm1*>> waveZombie;
    engine::Dictionary<int32_t, float> waveMaxTime;
    std::vector<const QuickType::Lm1*> summoned;
    // The crowd the units' navigation agents walk in, stepped in the fixed step.
    std::unique_ptr<CrowdSimulation> crowd;
    engine::Handle<engine::GameObject> crowdStepper;
    // What a wave end reports (the headless run prints it); empty: nothing.
    std::function<void(const std::string&)> report;
    // Enemies spawned and killed in the current wave (the report's counts).
    int32_t waveSpawned = 0, waveKilled = 0;
    // The report's line of the wave now: spawned, killed, wall, gold, rewards and exchanges.
    std::string WaveSummary() const;
    static inline std::function<void(const std::string&)> defaultReport;
    // Every strike that reaches a unit, with its damage (tools print them); empty: nothing.
    static inline std::function<void(const ZombieObject& target, const BaseSkill* skill, int32_t damage)> onStrike;
    // Dresses a King just summoned (from the HUD or at his resurrection) in the player's skins;
    // the running game installs it, unset the King wears his plain figure.
    static inline std::function<void(ZombieObject& king)> dressKing;

    int32_t Wave() const { return wave_; }
    int32_t MaxWaveNumber() const;
    bool IsLastWave() const override { return wave_ == MaxWaveNumber(); }

    // ---- IUnitQueries -------------------------------------------------------------------------
    int32_t curWave() const override { return wave_; }
    int32_t MaxWave() const override { return MaxWaveNumber(); }
    std::vector<ZombieData*> GetZombieByConfigId(std::string_view id) override;
    void AddHp(int32_t unitId, int32_t hp) override;
    void ShowEffect(int32_t unitId, const std::string& key) override;
    void Init() override;
    void Update() override;
    void ExitGame() override;
    void SettleExchanges() override;
    bool IsLivingPlayerUnit(engine::GameObject* go) const override;
    bool GetMinion(int32_t id) const override { return FindMinion(id) != nullptr; }
    int32_t FindTarget(PropObject& prop, int32_t targetType, const std::vector<int32_t>& excluded) override;
    engine::Vector3 GetUnitLocalPosition(int32_t id) const override;
    bool Summon(PropObject& prop, bool elite) override { return SummonFromProp(prop, elite); }
    void SummonKing(int32_t hp, int32_t rage, bool resurrection) override;
    std::vector<std::pair<int32_t, int32_t>> Rewards() const override;
    bool Won() const override { return isWin; }
    ZombieController* AsUnitController() override { return this; }
    void AddReward(int32_t moneyId, int32_t amount) override;
    void AddKingRage(int32_t amount, engine::Vector3 from) override;
    void FlyRelicBuff(int32_t moneyId, const BuffData& buff, engine::Vector3 from) override;
    void AddPropBuff(PropObject& prop, const BuffData& buff) override;
    // The rage cast's prop buffs: the first `count` placed props of the board (buildings only
    // when asked) get, each on its own roll, a fresh record of every seed. Player camp only.
    void BuffPlacedProps(CampType camp, bool buildingsOnly, int32_t count,
                         const std::vector<Structure::BuffSeed>& seeds);

    // ---- timeline and spawning ----------------------------------------------------------------
    virtual float GetSummonBaseY() const { return 10.24f; }
    virtual float GetBossAttackWallRatio() const;
    void SummonZombies(const QuickType::Lm1* row);
    // One minion (sometimes two) of the prop; false when none was made (the first second of a
    // wave and the edit phase make none).
    bool SummonFromProp(PropObject& prop, bool isElite);
    ZombieObject* Summon(const QuickType::Monster* monster, bool isElite, float x, float y, int32_t propId, int32_t hp,
                         int32_t rage, bool resurrection);
    ZombieObject* SummonZombie(const std::string& monsterId, float x, float y, const QuickType::Lm1* row);
    int32_t GetIncreaseId() { return _curId++; }

    // ---- registry queries -----------------------------------------------------------------------
    ZombieObject* FindMinion(int32_t id) const;
    std::vector<ZombieObject*> GetMinionByCampType(CampType camp) const;
    std::vector<ZombieObject*> GetZombieObjectsByConfigId(std::string_view id) const;
    int32_t ZombieCount() const;
    ZombieObject* RandomMinion() const;
    void RecycleZombie();
    void RecyleMinion();

    // ---- kills, wave end, rewards ----------------------------------------------------------------
    void RemoveZombie(ZombieObject* unit);
    void GetReward(ZombieObject* unit);
    virtual void CheckWaveFinished();
    void WaveFinished(bool restore) override;
    // Turns the exchangeable amounts into the player's facility currencies, adding to `rewards`
    // (the player rules' one implementation).
    static void ExchangeMoney(const MoneyMap& exchanges, MoneyMap& rewards);

    // ---- damage ----------------------------------------------------------------------------------
    DamageResult CalculateAtk(int32_t originId, float baseAtk, UnitType ut, MinionType mt, ZombieObject* target,
                              BaseSkill* skill, int32_t combo, int32_t area);
    bool Attack(int32_t originId, UnitType ut, MinionType mt, ZombieObject* target, BaseSkill* skill, int32_t combo,
                int32_t area, float baseAtk, engine::Vector2 dir, SkillPropertyType property);
    bool BulletAttackMinion(const BulletData& bullet, ZombieObject* target, BaseSkill* skill, int32_t combo,
                            int32_t area, float ratio);
    void AttackPlayer(const SkillData& skill, float factor, ZombieObject* attacker, AtkType type, engine::Vector3 from,
                      const QuickType::Lm1* row);
    DamageResult CalculateBuffAtk(ZombieObject* target, const BuffData& buff, float ratio);
    void BuffHit(float ratio, ZombieObject* target, const BuffData& buff);
    DamageResult CalculateTrapAtk(int32_t originId, float baseAtk, UnitType ut, MinionType mt, ZombieObject* target,
                                  const SkillData& skill);
    void TrapAttack(int32_t originId, float baseAtk, UnitType ut, MinionType mt, engine::Vector2 dir,
                    ZombieObject* target, const SkillData& skill);
    void ShowHitNum(engine::Vector3 pos, int32_t damage, bool crit);
    void ShowStr(engine::Vector3 pos, const std::string& text, engine::Color color);
    void ShowHealNum(engine::Vector3 pos, int32_t amount);
    void ShowHitEffect(const std::string& key, engine::GameObject* parent, engine::Vector3 world);
    // A hit number `raise` above the point, second style.
    void FloatText(engine::Vector3 at, float raise, const std::string& text, engine::Color color);

    // ---- target selection ------------------------------------------------------------------------
    ZombieObject* FindTarget(Unit& unit, int32_t targetType, int32_t campType, float minAtkRange, float atkRange,
                             float seekRange, std::optional<engine::Vector3> startPos,
                             const std::vector<int32_t>* excluded);
    ZombieObject* GetNearZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange, float atkRange,
                                float atkAngle, float targetRange, const std::vector<int32_t>* excluded);
    ZombieObject* GetFarZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange, float atkRange,
                               float atkAngle, float targetRange, const std::vector<int32_t>* excluded);
    ZombieObject* GetRandomZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange, float atkRange,
                                  float atkAngle, float targetRange, const std::vector<int32_t>* excluded);
    ZombieObject* GetHpMinZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange, float atkRange,
                                 float atkAngle, float targetRange, const std::vector<int32_t>* excluded);
    ZombieObject* GetHpMaxZombie(int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange, float atkRange,
                                 float atkAngle, float targetRange, const std::vector<int32_t>* excluded);
    static bool CheckAtkAngle(int32_t fromCamp, int32_t targetCamp, engine::Vector2 fromPos, engine::Vector2 targetPos,
                              float atkAngle, float dis);
    static bool CheckAttackTarget(const ZombieObject* target, int32_t skillId, bool isRandom);
    bool CanAttack(Unit& unit, ZombieObject* target, const std::vector<int32_t>* excluded);
    ZombieObject* FindTargetInSeekRange(Unit& unit);
    // The seek search without its range: the nearest attackable unit anywhere on the field.
    ZombieObject* FindTargetOnField(Unit& unit);
    ZombieObject* FindTargetInAtkRange(Unit& unit);
    ZombieObject* FindTargetInAtkRange(Unit& unit, BaseSkill& skill, const std::vector<int32_t>* excluded);

    // The fixed step of the crowd (the root's fixed step; tests call it).
    void FixedStep(float dt);

    // The battle as the units this controller makes reach it (taken when the timeline is set up).
    BattleContext battle;
    // The context a unit made now gets: the controller's own, else the installed battle's.
    BattleContext UnitContext() const { return battle.Bound() ? battle : BattleContext::Installed(); }
    // The battle's random stream (the controller's own battle, else the installed one).
    IRandomSource& Random() const { return battle.Random(); }

protected:
    const QuickType::StageProperty* Stage() const;
    void StartCrowd();
    ZombieObject* MakeUnit(const QuickType::Monster* monster);
    void Register(ZombieObject* unit);
    ZombieObject* HpExtremeZombie(bool lowest, int32_t skillId, int32_t ct, engine::Vector2 start, float minAtkRange,
                                  float atkRange, float atkAngle, float targetRange,
                                  const std::vector<int32_t>* excluded);
    // `place`: the unit's world position where the caller has it (z not needed).
    bool Eligible(ZombieObject* z, int32_t ct, engine::Vector2 start, float minAtkRange,
                  const std::vector<int32_t>* excluded, float& d, engine::Vector3& p,
                  const engine::Vector2* place = nullptr) const;
    ZombieObject* OwnSearch(Unit& unit, float range, int32_t skillId, float angle, float minRange,
                            const std::vector<int32_t>* excluded);
    // The units that may stand within `radius` of `at`, in registry order (the grid's list).
    const std::vector<ZombieObject*>& Near(engine::Vector2 at, float radius);
    std::unique_ptr<UnitGrid> grid_;
    void Report(const std::string& line) const;
};

// Trail battles: one continuous queue of rows, no wave end.
class ZombieController_Trail : public ZombieController {
public:
    int32_t waitLmCount = 0;
    std::vector<const QuickType::Lm1*> waitLmList;
    int32_t trailDiff = 0;
    bool waitFirstProp = true;

    void Init() override;
    void Update() override;
    void ExitGame() override;
    float GetSummonBaseY() const override { return 7.74f; }
    float GetBossAttackWallRatio() const override;
    void CheckWaveFinished() override;
    void WaveFinished(bool) override {}
    void OnDragEnd();

private:
    std::function<void()> dropDragEnd_;
};
