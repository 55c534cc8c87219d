// The pass purchase popup "UIPassBuy": one paid pass's artwork, everything it pays over all its
// rows (equal rewards summed), its price and the buy button. The level pass and the event fund
// open it; the purchase delivery closes it once the pass is bought, a failed purchase leaves it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/UICommonItem.h"

class UIPassBuy : public UIBase {
public:
    static constexpr const char* Key = "UIPassBuy";
    static constexpr int Cells = 10;

    int32_t passId = 0;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::Text> txt_name, txt_price;
    std::vector<engine::Handle<engine::RectTransform>> rect_root;
    std::array<engine::Handle<engine::GameObject>, 3> pass_eff;
    std::vector<engine::Handle<UICommonItem>> items;

    // [0] the pass id.
    void UpdateData(const ParamArray& param) override;
    void OnBuyClick();
    static engine::GameObject* Build(engine::GameObject* parent);

private:
    engine::Routine RebuildLayouts();
};
