// The popup of one relic talent: its icon, its description with its arguments, its price in the
// currency of its branch, and the unlock button while it can be bought.
#pragma once

#include <cstdint>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace QuickType {
struct RelicsTalent;
struct MoneyConfig;
}  // namespace QuickType
namespace engine {
class GameObject;
}

class UIRelicsTalentInfo : public UIBase {
public:
    static constexpr const char* Key = "UIRelicsTalentInfo";

    const QuickType::RelicsTalent* rt = nullptr;
    const QuickType::MoneyConfig* money = nullptr;
    int32_t moneyNum = 0;
    engine::Handle<engine::UIImage> img_icon, img_money;
    engine::Handle<engine::Text> txt_name, txt_desc, txt_money;
    engine::Handle<engine::GameObject> go_unlock, go_locked, go_unlocked, btn_active;

    // [int talent id]
    void UpdateData(const ParamArray& param) override;
    void OnClick();
    static engine::GameObject* Build(engine::GameObject* parent);
};
