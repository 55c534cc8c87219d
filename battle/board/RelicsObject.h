// The relic objects on locked cells. A relic to clear (RelicsObject, Relics.Type 0) is worked
// off by the workers the player assigns during the waves; tapped in the edit phase once done,
// it falls, pays one reward (a shelf item or gold), returns its workers and leaves the board.
// A benefit relic (BenefitRelicsObject, Type 2) never leaves: each time its work is done it
// plays its production, pays one weighted outcome (coins, stage gold, rage for the King, a buff)
// and starts the next cycle.
//
// Design note. The work time runs on battle time during waves. Workers speed the work up as the
// remaining time shown says: the record's RemainTime is workTime × (1 − 0.2 × (workers − 1)),
// so each frame lowers workTime by dt ÷ (1 − 0.2 × (workers − 1)) and the shown time runs at
// real time; a factor of 0 or less finishes at once. Animations run on real time.
#pragma once

#include <memory>
#include <string>

#include "battle/BusSubscriptions.h"
#include "battle/board/BaseObject.h"
#include "battle/board/BaseObjectData.h"
#include "battle/units/UnitEnums.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/RenderComponents.h"
#include "engine/Routine.h"


class RelicsObject : public BaseObject {
public:
    RelicsObject();

    // ---- set in the template ----------------------------------------------------------------
    engine::Handle<engine::SpriteRenderer> spRenderer;
    engine::Handle<engine::GameObject> slider;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::WorldText> txt_time;

    std::shared_ptr<RelicsData> relicsData;
    bool isEdit = true;

    void Init(std::shared_ptr<RelicsData> data);
    void Move(const PutPos& putPos);
    void Move(int32_t startX, int32_t startY);
    void RemoveMapData();
    void PutBack() override;
    void OnClick() override;
    virtual void RefreshAnim();
    void UpdateTime();
    // Seconds as whole minutes and seconds, two digits each ("01:05"); hours are not shown.
    static std::string TimeLabel(float seconds);
    void EnableCollider(bool enable);
    void ShowAddEffect(AddEffectType type, int32_t num);
    void ShowReward();
    // One frame of work of dt battle seconds (the per-frame step; tests drive it directly).
    virtual void Work(float dt);
    // The work time left after dt seconds with this many workers.
    static float WorkTimeAfter(float workTime, int32_t workers, float dt);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void Play(const std::string& state, bool randomStart);
    void ShowLabel(bool shown);
    // Calls back once the animator's current state has played through on real time.
    void AfterState(const std::string& state, std::function<void()> done);

private:
    void OnEnterEdit();
    void OnExitEdit();
    bool cleared_ = false;
    BusSubscriptions events_;
};

class BenefitRelicsObject : public RelicsObject {
public:
    void OnClick() override;
    void RefreshAnim() override;
    void Work(float dt) override;
    // Status Effect and the production animation.
    void Effect();
    // One production outcome (raised by the production animation).
    void TriggerEvent();
};
