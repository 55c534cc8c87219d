// The revive offer when the wall falls: by video or by gems (the opener decides), or give up.
// It holds the battle's pause; a revive replays the wave after a new edit phase.
#pragma once

#include <cstdint>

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
    void OnRebornBtnClick();
    void OnGemRebornBtnClick();
    void OnExitClick();

protected:
    void OnDisable() override;

private:
    void Revive();
    void CoolDown();
};
