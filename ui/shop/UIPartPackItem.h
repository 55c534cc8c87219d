// One stage pack of the pack shop's grid: the stage it follows, its value, its goods and its
// picture, and the price or the bought mark. A pack is bought once, for real money.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UICommonItem.h"

namespace QuickType {
struct ChapterPack;
}

class UIPartPackItem : public engine::Component {
public:
    static constexpr int Cells = 3;
    static constexpr float Width = 500;
    static constexpr float Height = 560;

    int32_t packId = 0;
    engine::Handle<engine::Text> txt_name, txt_rate, txt_price;
    std::vector<engine::Handle<UICommonItem>> items;
    engine::Handle<engine::UIImage> img_bg;
    engine::Handle<engine::GameObject> go_buy, go_bought;

    void Show(const QuickType::ChapterPack& pack);
    void OnBuyBtnClick();
    static engine::GameObject* Build(engine::GameObject* parent);
};
