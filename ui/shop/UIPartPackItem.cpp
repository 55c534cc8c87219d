/*
 * Fills a stage pack card from its config row and starts the purchase on a tap. Show keeps just
 * the pack's id, and OnBuyBtnClick finds the row again through it. Show also sets everything that
 * differs between packs, so one card can be filled again for another pack. The bought state is
 * read from the user data and not changed here, so a card drawn before a purchase needs another
 * Show to get its mark.
 */
#include "ui/shop/UIPartPackItem.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

// Walks the sheet and returns the first row with the id, or null when there is no config or no
// such row. The row belongs to the config.
const QuickType::ChapterPack* Pack(int32_t id) {
    const ConfigManager* config = Home::Config();
    if (!config) return nullptr;
    for (const QuickType::ChapterPack* pack : config->GetChapterPack())
        if (pack->Id == id) return pack;
    return nullptr;
}

}  // namespace

void UIPartPackItem::Show(const QuickType::ChapterPack& pack) {
    // The id is kept rather than the address of pack, so a later tap does not rely on the row
    // passed here still being there.
    packId = pack.Id;
    gameObject()->SetName("UIPartPackItem" + std::to_string(pack.Id));
    Home::SetText(txt_name, Utils::FormatLanguage(pack.Name.str(), pack.ChapterId));
    Home::SetText(txt_rate, Utils::GetLanguage(pack.Value.str()));
    Home::SetText(txt_price, Shop::Price(pack.ProductId.str()));
    for (size_t i = 0; i < items.size(); ++i) {
        UICommonItem* cell = items[i].Get();
        if (!cell) continue;
        // A pack with two MoneyIds fills the first two slots and hides the third. A good without a
        // matching count is shown with 0.
        const bool shown = i < pack.MoneyIds.size();
        cell->gameObject()->parent()->SetActive(shown);
        if (shown)
            cell->Show(RewardData(pack.MoneyIds[i], i < pack.MoneyNums.size() ? pack.MoneyNums[i] : 0), true, true,
                       false);
    }
    const UserData* user = Home::User();
    // Without user data the pack counts as not bought, so the price button shows; OnBuyBtnClick
    // then ignores the tap.
    const bool bought = user && user->CheckChapterPack(pack.Id);
    Home::SetActive(go_bought, bought);
    Home::SetActive(go_buy, !bought);
    UISpriteLoader::Load(img_bg.Get(), pack.Bg.str());
}

// Checks the bought state again, since the button may have been drawn before the pack was bought.
// A failed check ends the tap without a message.
void UIPartPackItem::OnBuyBtnClick() {
    const QuickType::ChapterPack* pack = Pack(packId);
    const UserData* user = Home::User();
    if (!pack || !user || user->CheckChapterPack(pack->Id)) return;
    Shop::StartPurchase(pack->ProductId.str());
}

engine::GameObject* UIPartPackItem::Build(engine::GameObject* parent) {
    engine::UINode card = Shop::Card(engine::UIBuilder::Wrap(parent), "UIPartPackItem").Size(Width, Height);
    auto* item = card.go()->AddComponent<UIPartPackItem>();
    engine::Handle<UIPartPackItem> self(item);
    engine::UINode name =
        card.Text("txt_name", "", 40, kInk).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(-40, 60);
    name.Align(engine::TextAnchor::MiddleCenter);
    item->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode bg = card.Image("img_bg").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -84).Size(170, 170);
    bg.RaycastTarget(false);
    item->img_bg = engine::Handle<engine::UIImage>(bg.Get<engine::UIImage>());
    engine::UINode rate =
        card.Panel("rate", {226, 82, 74, 255}).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Pos(-16, -90).Size(150, 60);
    rate.Sprite("Assets/Texture/UI/Common/button.png").Sliced().RaycastTarget(false);
    engine::UINode rateText = rate.Text("txt_rate", "", 24).Stretch(6, 0, 6, 0).Align(engine::TextAnchor::MiddleCenter);
    rateText.Preset("Outline");
    item->txt_rate = engine::Handle<engine::Text>(rateText.Get<engine::Text>());
    // Three slots of 140 and two gaps of 12 take 444 of the 460 width. Child sizes are left alone,
    // so the slots keep their 140.
    engine::UINode row =
        card.Row("items", 12).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -270).Size(460, 140);
    row.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleCenter);
    for (int i = 0; i < Cells; ++i) {
        engine::UINode slot = row.Empty("slot" + std::to_string(i)).Size(140, 140);
        UICommonItem* cell = UICommonItem::Build(slot, "item");
        // Scales the cell, not the slot: 200 * 0.7 = 140 for a cell 200 wide.
        engine::UIBuilder::Wrap(cell->gameObject()).Scale(0.7f);
        item->items.emplace_back(cell);
    }
    engine::UINode buy =
        Home::Button(card, "go_buy", "", {108, 192, 74, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    buy.Pos(0, 28).Size(300, 100).OnClick(engine::Call(self, &UIPartPackItem::OnBuyBtnClick));
    item->go_buy = engine::Handle<engine::GameObject>(buy.go());
    item->txt_price = engine::Handle<engine::Text>(buy.Child("Label").FontSize(38).Get<engine::Text>());
    // Has the same anchors, offset and size as go_buy. The two share one place, and Show activates
    // exactly one of them.
    engine::UINode bought =
        card.Empty("go_bought").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 28).Size(300, 100);
    Shop::HeldMark(bought, "UIPack5");
    item->go_bought = engine::Handle<engine::GameObject>(bought.go());
    return card.go();
}
