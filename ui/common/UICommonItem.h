// A reward cell: a currency's icon in its quality frame with "x" and the amount, optionally
// marked as got; a tap can open the currency's detail. Built as
//   <name>/go (button)/root/{quality, icon, num, got}
// which is also the layout the reward list fills by path.
#pragma once

#include <string>

#include "config/RewardData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UICopy.h"

class UICommonItem : public engine::Component, public engine::UICopy<UICommonItem> {
public:
    static constexpr float CellSize = 200;
    static constexpr const char* kUnknownIcon = "Assets/Texture/Icon/Money/unknown.png";
    static constexpr const char* kUnknownFrame = "Assets/Texture/UI/Quality/unknown.png";
    // The icon of a reward id: its currency's, else the equipment's when the id is an equipment
    // template, else a placeholder (a reward without a currency row still draws a cell).
    static std::string IconOf(int32_t id);

    engine::Handle<engine::Button> btn;
    engine::Handle<engine::UIImage> img_quality, img_icon;
    engine::Handle<engine::Text> txt_num;
    engine::Handle<engine::GameObject> go_got;
    ItemData data;
    // The reward last shown through the reward form.
    RewardData reward;

    // showNum false or got true hide the amount; openDetail makes a tap open "UIMoneyInfo".
    void Show(const ItemData& item, bool openDetail, bool showNum, bool got);
    // The same for a reward entry, with gold in the short number form (1.50K).
    void Show(const RewardData& reward, bool openDetail, bool showNum, bool got);
    void RemapReferences(const engine::CopyMap& map) override;
    static UICommonItem* Build(engine::UINode parent, const std::string& name);
};
