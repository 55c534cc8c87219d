// The logo screen: shows the game's logo for two seconds of game time, then starts the home
// loading and closes.
#pragma once

#include "core/UIBase.h"
#include "engine/Routine.h"

class UILogo : public UIBase {
public:
    static constexpr const char* Key = "UILogo";
    static constexpr float ShowSeconds = 2;

    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Start() override;

private:
    engine::Routine ShowThenLoad();
};
