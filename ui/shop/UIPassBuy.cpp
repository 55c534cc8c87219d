/*
 * Runs the purchase screen of a single pass. UpdateData takes the pass id, fills the texts, glow
 * and rewards from the config and requests the picture; when that has loaded, the reward layout is
 * rebuilt, first by a mark and then by a routine at the end of the frame. OnBuyClick looks the
 * pass up again by the kept id. Build has to wire the handles before any of this can draw.
 */
#include "ui/shop/UIPassBuy.h"

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

// Can be null, so callers check the row before reading it.
const QuickType::Pass* PassRow(int32_t id) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetPass(id) : nullptr;
}

// The glow of each pair of paid passes (2, 3 / 5, 6 / 8, 9); none for other passes.
int EffectOf(int32_t passId) {
    switch (passId) {
        case 2:
        case 3: return 0;
        case 5:
        case 6: return 1;
        case 8:
        case 9: return 2;
        // No glow has index -1, so UpdateData switches them all off. Pass 5, by contrast, gives 1
        // and lights the second glow alone.
        default: return -1;
    }
}

}  // namespace

void UIPassBuy::UpdateData(const ParamArray& param) {
    // When no id is passed, passId keeps its value and the same pass is drawn again.
    if (const int* id = ParamAt<int>(param, 0)) passId = *id;
    const QuickType::Pass* pass = PassRow(passId);
    const int effect = EffectOf(passId);
    for (size_t i = 0; i < pass_eff.size(); ++i) Home::SetActive(pass_eff[i], static_cast<int>(i) == effect);
    const ConfigManager* config = Home::Config();
    // Without a row the list stays empty, which hides all reward slots; name and price are cleared
    // too, so nothing of an earlier pass remains.
    const std::vector<RewardData> rewards = config && pass ? config->GetPassRewards(passId) : std::vector<RewardData>{};
    Home::SetText(txt_name, pass ? Utils::GetLanguage(pass->Name.str()) : std::string());
    if (pass) {
        engine::Handle<UIPassBuy> self(this);
        // The callback may run after the screen is gone, so it holds a handle and stops when that
        // gives null.
        UISpriteLoader::Load(img_icon.Get(), pass->BuyBg.str(), false, [self] {
            auto* s = self.Get();
            if (!s) return;
            for (auto& rect : s->rect_root)
                if (auto* r = rect.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(r);
            // The routine is started on an active screen only; a hidden one is left with the
            // layout mark.
            if (s->gameObject()->activeInHierarchy()) s->StartRoutine(s->RebuildLayouts());
        });
    }
    for (size_t i = 0; i < items.size(); ++i) {
        UICommonItem* cell = items[i].Get();
        if (!cell) continue;
        // The slot goes with its cell, so the rewards stay centred.
        cell->gameObject()->parent()->SetActive(i < rewards.size());
        if (i < rewards.size()) cell->Show(rewards[i], true, true, false);
    }
    Home::SetText(txt_price, pass ? Shop::Price(pass->ProductId.str()) : std::string());
}

engine::Routine UIPassBuy::RebuildLayouts() {
    co_await engine::WaitForEndOfFrame();
    // The handles are read again after the wait, because a rect may have gone in the meantime.
    for (auto& rect : rect_root)
        if (auto* r = rect.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
}

// Does nothing when the pass has no row. The tap itself grants nothing.
void UIPassBuy::OnBuyClick() {
    if (const QuickType::Pass* pass = PassRow(passId)) Shop::StartPurchase(pass->ProductId.str());
}

engine::GameObject* UIPassBuy::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Kept inactive until the last step, so the screen is not enabled before its handles are set.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIPassBuy>();
    screen->layer = 2;
    engine::Handle<UIPassBuy> self(screen);
    Home::Backdrop(root);
    engine::UINode panel = Shop::Card(root, "Panel").Size(900, 1150);
    Home::CloseButton(panel, screen);
    engine::UINode name =
        panel.Text("txt_name", "", 52, kInk).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(-220, 90);
    screen->txt_name = engine::Handle<engine::Text>(name.Align(engine::TextAnchor::MiddleCenter).Get<engine::Text>());
    engine::UINode art = panel.Empty("art").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -130).Size(420, 420);
    const engine::Color glows[] = {{74, 144, 226, 255}, {155, 89, 182, 255}, {245, 154, 46, 255}};
    // The index is the one EffectOf returns, while the node names count from 1. Each entry of
    // pass_eff needs its own colour in glows, which has three.
    for (size_t i = 0; i < screen->pass_eff.size(); ++i) {
        engine::UINode glow =
            art.Image("pass_eff" + std::to_string(i + 1), "Assets/Texture/Effect/ui_getEquip.png", glows[i]);
        // Negative insets let the glow reach 90 past the art on each side: 420 + 2 * 90 = 600. The
        // icon is added after the glows and so lies over them.
        glow.Stretch(-90, -90, -90, -90).RaycastTarget(false).Active(false);
        screen->pass_eff[i] = engine::Handle<engine::GameObject>(glow.go());
    }
    engine::UINode icon = art.Image("img_icon").Stretch().RaycastTarget(false);
    screen->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    panel.Text("get", "", 36, kInk)
        .Key("UIPassBuy1")
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -560)
        .Size(-80, 60)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode grid = panel.Grid("rewards", {150, 150}, {12, 12}, 5).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1});
    // Five columns and two rows with their gaps: 798 by 312, inside the 900 wide panel.
    grid.Pos(0, -630).Size(5 * 150 + 4 * 12, 2 * 150 + 12).ChildAlignment(engine::TextAnchor::UpperCenter);
    // Puts the grid on the list that is rebuilt once the picture has loaded.
    screen->rect_root.push_back(grid.rect());
    for (int i = 0; i < Cells; ++i) {
        engine::UINode slot = grid.Empty("slot" + std::to_string(i)).Size(150, 150);
        UICommonItem* cell = UICommonItem::Build(slot, "item");
        engine::UIBuilder::Wrap(cell->gameObject()).Scale(0.75f);
        screen->items.emplace_back(cell);
    }
    engine::UINode buy =
        Home::Button(panel, "btn_buy", "", {108, 192, 74, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    buy.Pos(0, 50).Size(420, 130).OnClick(engine::Call(self, &UIPassBuy::OnBuyClick));
    screen->txt_price = engine::Handle<engine::Text>(buy.Child("Label").FontSize(44).Get<engine::Text>());
    root.Active(true);
    return root.go();
}
