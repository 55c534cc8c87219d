// How to get more of a currency: what the player holds, the way to the chapter packs and the
// stages once those are open, and an offer of the currency's money pack. The offer is hidden
// when the currency has no pack to offer.
#pragma once

#include <vector>

#include "config/records/StoreRecords.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UIDialogBase.h"

class UICommonItemAcquisition : public UIDialogBase {
public:
    static constexpr const char* Key = "UICommonItemAcquisition";

    engine::Handle<engine::Text> txt_name;
    engine::Handle<UICommonItem> item;
    engine::Handle<engine::Text> txt_num;
    engine::Handle<engine::GameObject> go_chapter;
    // The offer section: pack name, contents, price and buy button.
    engine::Handle<engine::GameObject> go_pack;
    std::vector<engine::Handle<UICommonItem>> openItems;
    engine::Handle<engine::Text> txt_packMoney;
    engine::Handle<engine::Text> txt_packName;
    const QuickType::MoneyPack* moneyPack = nullptr;

    // The pack offered for a currency: the unbought non-repeatable pack of smallest Sort, else
    // the last repeatable one, else none.
    static const QuickType::MoneyPack* ChoosePack(int moneyId);

    // [0] currency id (int).
    void UpdateData(const ParamArray& param) override;
    // Starts the purchase of the offered pack when purchases are on; its delivery closes this.
    void OnBuy();
    void OnJumpChapterPack();
    void OnJumpMain();
    static engine::GameObject* Build(engine::GameObject* parent);
};
