// The privilege cards: the screen "UIVipCard" with a daily-reward panel and a list of card
// offers, the daily-reward panel UIVipCardEveryDay, and the offer panel UIVipCardItem (king
// preview, name, value, duration, buy / renew / claim, opening and daily rewards), which other
// screens embed and fill with Init.
#pragma once

#include <cstdint>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/common/UICommonItem.h"

namespace QuickType {
struct VipCard;
}

namespace Home {
// The day's reward of a card: paid, recorded as taken, shown in the reward popup.
void ClaimCardDailyReward(PrivilegeCardType type);
// Fills reward cells from entries; cells beyond the entries are hidden.
void ShowRewards(const std::vector<engine::Handle<UICommonItem>>& cells, const std::vector<ItemData>& entries);
}  // namespace Home

class UIVipCardEveryDay : public engine::Component {
public:
    PrivilegeCardType type = PrivilegeCardType::EveryDay;
    engine::Handle<engine::Button> btn_get;
    engine::Handle<engine::Text> txt_expireTime, txt_name, txt_btnContent;
    engine::Handle<engine::GameObject> go_expire;
    std::vector<engine::Handle<UICommonItem>> everyDayItems;
    const QuickType::VipCard* card = nullptr;

    void Init();
    void GetEveryDayReward();
    // A panel under `parent` for the card type.
    static UIVipCardEveryDay* Build(engine::UINode parent, PrivilegeCardType type);

protected:
    void Update() override;
};

class UIVipCardItem : public engine::Component {
public:
    PrivilegeCardType type = PrivilegeCardType::Month;
    engine::Handle<engine::Text> txt_name, txt_expireTime, txt_fullTime, txt_open, txt_mul, txt_price, txt_reprice,
        txt_btnContent;
    engine::Handle<engine::GameObject> go_buy, go_get, go_renew;
    engine::Handle<engine::Button> btn_get;
    std::vector<engine::Handle<UICommonItem>> openItems, everyDayItems;
    engine::Handle<engine::RawImage> img_hero;
    const QuickType::VipCard* card = nullptr;
    std::vector<engine::Handle<engine::RectTransform>> layouts;

    void Init();
    void OnGetEveryDayReward();
    void OnOpenCard();
    void OnRenewCard();
    void OnCardChange();
    // A panel under `parent` for the card type.
    static UIVipCardItem* Build(engine::UINode parent, PrivilegeCardType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RebuildLayouts();
};

class UIVipCard : public UIBase {
public:
    static constexpr const char* Key = "UIVipCard";
    engine::Handle<UIVipCardEveryDay> every;
    std::vector<engine::Handle<UIVipCardItem>> items;

    void UpdateData(const ParamArray& param) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};
