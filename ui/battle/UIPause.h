// The pause screen of a battle: sound, music and vibration switches, continue and quit. It holds
// the battle's pause while open; closing it leaves time stopped under any other holder.
#pragma once

#include "core/UIBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"

class UIPause : public UIBase {
public:
    static constexpr const char* Key = "UIPause";
    engine::Handle<engine::Button> sound, music, vibrate;

    static engine::GameObject* Build(engine::GameObject* parent);
    void Refresh();
    void OnExitClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
