// The scene object of one facility of the battle, on the shelf or on the grid. It binds its
// record to its sprites, collider, drag handle and animator; placed on the grid it is a unit of
// the player's camp that runs its facility function on a cooldown cycle (attack with its default
// skill, train minions, shield or heal the wall); "WaveGold" facilities pay when an edit phase
// opens with the gift box. While another prop is dragged it shows merge and cooldown hints, and
// a tap opens its info screen.
//
// Design note. The cycle runs on battle time (it stands still in the edit phase); the attack
// waits for its animation through a routine on real time at the battle speed. Unit answers
// (ranges, target, attack) read the lead skill: the default skill, else the first passive one.
// Target selection and summoning go through the unit controller's seam (BattleRoot).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "battle/board/BaseObject.h"
#include "battle/board/BaseObjectData.h"
#include "battle/units/UnitEnums.h"
#include "battle/board/DragItem.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/RenderComponents.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace QuickType {
struct Monster;
}
class BaseSkill;
class BuffData;
class SkillData;
class ZombieData;

class PropObject : public BaseObject {
public:
    // The hint templates made under every prop.
    static constexpr const char* kMergeHintKey = "Assets/Prefab/Game/Effect/Ui/Hechengts.prefab";
    static constexpr const char* kCdHintKey = "Assets/Prefab/Game/Effect/Ui/CdDeltats.prefab";

    PropObject();
    ~PropObject() override;

    // ---- set in the template ----------------------------------------------------------------
    engine::Handle<engine::SpriteRenderer> spRenderer;
    engine::Handle<engine::SpriteRenderer> atkRange;
    engine::Handle<engine::Transform> bulletStartPos;
    engine::Handle<engine::GameObject> slider;  // the cooldown bar, optional
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::WorldText> levelText;  // the level badge, optional

    // ---- bound ----------------------------------------------------------------------------------
    engine::Handle<DragItem> dragItem;
    std::shared_ptr<PropData> propData;
    std::unique_ptr<BaseSkill> defaultSkill;
    std::vector<std::unique_ptr<BaseSkill>> passiveSkill;
    engine::RoutineHandle atkCoroutine;
    engine::Handle<engine::Transform> gunDir;
    float angle = 0;
    CampType camp = CampType::Player;
    UnitType unitType = UnitType::Prop;
    float dt = 0;
    engine::Handle<engine::GameObject> upAni;
    engine::Handle<engine::GameObject> cdDeltaAnim;
    engine::Handle<engine::GameObject> go_bubble;
    float curAngle = 0;
    std::string lastAnim = "idle";

    void Init(std::shared_ptr<PropData> data);
    // Stores the footprint in the record, then re-marks the grid.
    void Move(const PutPos& putPos);
    void Move(int32_t startX, int32_t startY);
    const PutPos& pos() const { return propData->pos; }
    void RemoveMapData();
    void PutBack() override;
    void OnClick() override;
    void EnableColliders(bool enable);
    void EnableCollider(bool enable);
    void EnableDrag(bool enable);
    void ShowEffect(const std::string& key);
    void ShowAddEffect(AddEffectType type, int32_t num);
    int32_t GetNumMax() const;
    void RefreshAnim();
    void AnimEvent(const std::string& name);

    // ---- answers as a unit ------------------------------------------------------------------
    int32_t GetId() const { return propData ? propData->id : 0; }
    std::string GetName() const;
    engine::Vector3 GetPos() const;
    engine::Vector3 GetCenterPos() const;
    engine::Vector3 GetBulletStartPos() const;
    int32_t GetTargetId(const std::vector<int32_t>& excluded = {});
    engine::Vector3 GetTargetPos();
    const QuickType::Monster* GetMonster() const { return propData ? propData->monster : nullptr; }
    CampType GetCampType() const { return CampType::Player; }
    UnitType GetUnitType() const { return UnitType::Prop; }
    float GetHpRate() const { return 1; }
    MinionType GetMinionType() const;
    bool CanRebound() const { return propData && propData->level > 2; }
    bool DeadState() const { return false; }
    float GetSeekRange() const;
    float GetAtkRange() const;
    float GetMinAtkRange() const;
    float GetAtk() const { return propData ? propData->Atk() : 0; }
    float GetAtkAngle() const;
    int32_t GetCurSkillId() const;
    void OnKillUnit(ZombieData* killed);
    void OnBuffStartEffect(const std::string& name, const BuffData& data);
    void OnBuffEndEffect(const std::string& name, const BuffData& data);
    void OnBuffIntervalEffect(const std::string&, const BuffData&) {}

    // The function of one due cycle; true when it fired.
    bool FunctionEffect();
    // The function's own step (shield, heal, minions), which FunctionEffect plays in a tween.
    void PlayFunctionStep();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    BaseSkill* LeadSkill() const;
    const SkillData* LeadData() const;
    void CooldownCycle();
    bool Attack();
    void Shield();
    void HealWall();
    engine::Routine GenerateMinions();
    void ScaleRange();
    void TurretStep();
    bool OnBoard() const { return propData && !propData->IsFree(); }

    void OnEnterEdit();
    void OnExitEdit();
    void OnPropSelect(PropData* data, bool selected);
    void OnPropUpdate(int id);
    void OnDragPos(PutPos* putPos, BaseObjectData* data);
    void OnWaveAddGold();
    void OnPropClick(bool enable);
    BusSubscriptions events_;
};
