// The skin tab of a barracks' detail: its skins as cells, the selected skin's picture, name and
// stars, what each star level grants, and the buttons that unlock it (free, for a money, or for
// real money through the store purchase), put it in use, and buy its next star. The rules behind
// them are the player data's (TryFacilitySkinUnlock, FacilitySkinLevelUp, SetFacilitySelectSkin);
// a bought skin arrives by the purchase delivery and the OnFacilitySkinUnlock event.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "ui/progression/UIFacilityDetailSkinItem.h"
#include "ui/progression/UIFacilityDetailSkinProperty.h"

namespace QuickType {
struct Prop;
struct PropSkin;
}  // namespace QuickType

class UIFacilityDetailSkin : public engine::Component {
public:
    static constexpr float PROPERTY_PADDING_TOP = 10;

    const QuickType::Prop* prop = nullptr;
    engine::Handle<engine::UIImage> rawSkin, imgQuality, imgUpgradeMoney, imgUnlockMoney;
    engine::Handle<engine::Text> txtName, txtDesc, txtUpgradeMoney, txtPurchase, txtUnlockMoney;
    engine::Handle<engine::GameObject> transStarRoot, goStar, transSkinItemContent, transPropertyContent;
    std::vector<engine::Handle<engine::GameObject>> starList;
    std::vector<engine::Handle<UIFacilityDetailSkinItem>> skinItemList;
    std::vector<engine::Handle<UIFacilityDetailSkinProperty>> propertyItemList;
    engine::Handle<engine::RectTransform> transPropertySize;
    engine::Handle<engine::GameObject> goLock, goUnlock, goUsing, goCanUse, goUnlockBuy, goUnlockMoney;
    engine::Handle<engine::Button> btnUpgrade, btnUpgradeTips, btnMax, btnUnlock, btnUnlockTips;
    int32_t selectSkin = 0;
    const QuickType::PropSkin* propSkin = nullptr;
    int32_t level = 0, maxLevel = 0;

    void UpdateSkinData(const QuickType::Prop* facility);
    void RefreshShow(bool isInit);
    void MoveProperty();
    void OnSkinSelect(int32_t skinId);
    void OnClickUnlock();
    void OnClickUnlockTips();
    void OnClickUpgrade();
    void OnClickUpgradeTips();
    void OnClickMax();
    void OnClickUse();
    void OnSkinUnlock();
    void OnLevelUp();
    static UIFacilityDetailSkin* Build(engine::UINode parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshStars();
    void HideHighlights();
    void ShowHighlight(int32_t star);
    void RefreshProperties(bool isInit);
    void RefreshUsingMarks();
    engine::Routine ScrollToLevel();
    bool listening_ = false;
};
