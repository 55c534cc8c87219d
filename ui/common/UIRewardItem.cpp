/*
 * Fills a reward cell with an icon and amount and opens the currency detail when tapped. Build
 * makes an inactive cell, Show stores the id and number and activates it, and the first activation
 * runs Awake, which wires the button to OnClick.
 */
#include "ui/common/UIRewardItem.h"

#include "config/ConfigManager.h"
#include "core/UIManager.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UISpriteLoader.h"

namespace {
constexpr int32_t kGold = 2;
}

void UIRewardItem::Awake() {
    // Needs the button to be on the object already; Build adds it before this component.
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    engine::Handle<UIRewardItem> self(this);
    button->onClick.AddListener([self] {
        if (auto* me = self.Get()) me->OnClick();
    });
}

void UIRewardItem::Show(int32_t id, int32_t num) {
    moneyId = id;
    moneyNum = num;
    UISpriteLoader::Load(image.Get(), UICommonItem::IconOf(id), true);
    // With 1500, id 2 gives "x1.50K" and other ids give "x1500".
    if (auto* t = numTxt.Get()) t->SetText("x" + (id == kGold ? Utils::FormatNumber(num) : std::to_string(num)));
    gameObject()->SetActive(true);
}

void UIRewardItem::OnClick() {
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UIMoneyInfo", {static_cast<int>(moneyId)});
}

void UIRewardItem::RemapReferences(const engine::CopyMap& map) {
    // Points a copy at its own icon and text; otherwise Show on the copy would change the source
    // cell.
    image = map.Map(image);
    numTxt = map.Map(numTxt);
}

UIRewardItem* UIRewardItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode cell = parent.Panel(name, {0, 0, 0, 1}).Size(180, 200);
    cell.go()->AddComponent<engine::Button>();
    // Inactive before the component goes on, so it wakes (and wires its button) when first shown.
    cell.Active(false);
    auto* item = cell.go()->AddComponent<UIRewardItem>();
    item->image = engine::Handle<engine::UIImage>(cell.Image("icon").Pos(0, 20).Size(140, 140).Get<engine::UIImage>());
    engine::UINode num = cell.Text("num", "", 34).Pos(0, -75).Size(180, 48).Align(engine::TextAnchor::MiddleCenter);
    item->numTxt = engine::Handle<engine::Text>(num.Preset("Outline").Get<engine::Text>());
    return item;
}
