// A skin's cell in the facility skin tab: its quality frame and picture, a lock until it is
// owned, the "in use" mark, and its next price (the unlock price, or the next star's) with a
// badge while that price is held; tapping it selects the skin.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct PropSkin;
}

class UIFacilityDetailSkinItem : public engine::Component {
public:
    static constexpr float Width = 200, Height = 250;

    const QuickType::PropSkin* propSkin = nullptr;
    std::function<void(int32_t)> selectCallback;
    engine::Handle<engine::GameObject> goSelect, goLock, goUsing, goMoney, goMaxLevel, goRedDot;
    engine::Handle<engine::UIImage> imgQuality, imgIcon, imgMoney;
    engine::Handle<engine::Text> txtMoney;

    int32_t SkinId() const;
    void SetData(const QuickType::PropSkin* skin, std::function<void(int32_t)> select);
    void SetSelect(bool on);
    void RefreshUsing();
    void RefreshCost();
    void OnClickSelect();
    static UIFacilityDetailSkinItem* Build(engine::UINode parent, const std::string& name);
};
