// The text of the toast the screens under test opened, read once the toast is up; the toast is
// closed after, so the next refusal shows on its own.
#pragma once

#include <functional>
#include <string>

#include "core/UIBase.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

inline std::string ToastText(UIManager& ui, const std::function<void(int)>& frames) {
    frames(2);
    UIBase* tip = ui.GetUI("UITip");
    engine::GameObject* text = tip ? tip->gameObject()->FindChild("Bar/Text") : nullptr;
    std::string shown = text ? text->GetComponent<engine::Text>()->text() : "<no toast>";
    ui.CloseUI("UITip");
    frames(1);
    return shown;
}
