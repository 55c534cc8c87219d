// The revive offer when the wall falls: by video or by gems (the opener decides), or give up.
// It holds the battle's pause; a revive replays the wave after a new edit phase.
#pragma once

#include <cstdint>

#include "battle/BattleCommand.h"
#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

class UIReborn : public UIBase {
public:
    static constexpr const char* Key = "UIReborn";
    engine::Handle<engine::Text> txt_remainTime, txt_gemRebornNum;
    engine::Handle<engine::GameObject> go_gem, gem_rv;
    int32_t remianTime = 0;

    static engine::GameObject* Build(engine::GameObject* parent);
    // [showGem]
    void UpdateData(const ParamArray& param) override;
    // The buttons: each applies its battle command (which the screen takes, below).
    void OnRebornBtnClick();
    void OnGemRebornBtnClick();
    void OnExitClick();

protected:
    void OnDisable() override;

private:
    battle::Refusal CheckGems(const battle::BattleCommand&) const;
    void ReviveByVideo(const battle::BattleCommand&);
    void ReviveForGems(const battle::BattleCommand&);
    void Decline(const battle::BattleCommand&);
    // The battle is lost (declined, or the countdown ran out).
    void GiveUp();
    void Revive();
    void CoolDown();
};
