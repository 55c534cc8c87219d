/*
 * Takes a piece's levels or its quality level back and returns the materials. UpdateData stores
 * the piece and connects the tabs, Show draws the result and the gains of the chosen mode, and
 * OnClickLowerQuality carries it out on the owned piece. The refund is always read before the
 * piece is lowered, then paid, and the popup gives way to the reward popup. Leaving without
 * lowering goes back to UIEquipDetail through ClosePanel.
 */
#include "ui/progression/UIEquipLowerQuality.h"

#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/EquipLayout.h"

namespace {
// The number of gains Show can draw. The payout walks the full list and does not depend on it.
constexpr int kRewardCells = 4;
constexpr engine::Color kInk{62, 39, 25, 255};
}  // namespace

// Gives null for an id of 0 or less and for a piece the player does not hold; the screen then
// shows data with no gains and an unusable button.
EquipData* UIEquipLowerQuality::Owned() const {
    UserData* user = Home::User();
    return user && data.id > 0 ? user->GetEquipData(data.id) : nullptr;
}

void UIEquipLowerQuality::UpdateData(const ParamArray& param) {
    engine::Handle<UIEquipLowerQuality> self(this);
    // Set before OnSelect is called at the end, so the handler is in place for the first
    // selection. It holds a handle because the tabs keep the function.
    if (auto* tabs = uiTypeSwitch.Get())
        tabs->OnItemSelect = [self](int id) {
            if (auto* s = self.Get()) {
                s->switchType = static_cast<EquipDownType>(id);
                s->Show(s->switchType);
            }
        };
    if (const auto* piece = ParamAt<EquipData>(param, 0)) data = *piece;
    // The parameter is a copy made by the caller; the owned piece replaces it so that the current
    // values are shown.
    if (const EquipData* owned = Owned()) data = *owned;
    if (auto* cell = item.Get()) cell->SetData(data, false, true, false, false, true);
    // Called directly as well, so the page is filled even when there is no tab group. switchType
    // is not reset here, so the page opens on the mode it holds.
    Show(switchType);
    if (auto* tabs = uiTypeSwitch.Get()) tabs->OnSelect(static_cast<int>(switchType));
}

// Lists what lowering in this mode would return, without changing anything. Level refunds arrive
// as RewardData and are converted, so that Show handles one type for both modes.
std::vector<ItemData> UIEquipLowerQuality::Gains(EquipDownType mode) const {
    const EquipData* piece = Owned();
    if (!piece) return {};
    if (mode == EquipDownType::Level) {
        std::vector<ItemData> out;
        for (const RewardData& r : piece->GetLevelDownMaterial()) out.emplace_back(r.id, r.num);
        return out;
    }
    // Nothing to split back while the quality level is 0.
    return piece->CheckLowerQuality() ? piece->GetSplitMaterials() : std::vector<ItemData>{};
}

void UIEquipLowerQuality::Show(EquipDownType mode) {
    // The mode is used as an index just below and may come from a tab id, so other values leave
    // the page as it is.
    if (mode != EquipDownType::Quality && mode != EquipDownType::Level) return;
    const auto index = static_cast<size_t>(mode);
    auto text = [&](const engine::Handle<engine::Text>& t, const std::vector<std::string>& keys) {
        Home::SetText(t, index < keys.size() ? Utils::GetLanguage(keys[index]) : std::string());
    };
    text(txt_t1, str_t1);
    text(txt_t2, str_t2);
    text(txt_t3, str_t3);
    const EquipData* piece = Owned();
    // The preview is lowered on a clone, so the owned piece stays untouched until the button is
    // pressed.
    EquipData copy = piece ? piece->Clone() : data;
    bool available = false;
    if (mode == EquipDownType::Level) {
        // A level 25, tier 3 piece is previewed at level 1, tier 1 with its quality level kept.
        // The other mode does the reverse: level and tier stay and the quality level becomes 0.
        copy.level = 1;
        copy.tier = 1;
        available = piece && piece->CheckLowerLevel();
    } else {
        copy.qualityLv = 0;
        available = piece && piece->CheckLowerQuality();
    }
    if (auto* cell = splitEquipItem.Get()) cell->SetData(copy, false, true, false, false, true);
    const std::vector<ItemData> gains = Gains(mode);
    for (size_t i = 0; i < splitItems.size(); ++i) {
        UICommonItem* cell = splitItems[i].Get();
        if (!cell) continue;
        // With two gains, cells 0 and 1 are filled and shown and the others are hidden, clearing
        // what the other tab had left there.
        if (i < gains.size()) cell->Show(gains[i], true, true, false);
        cell->gameObject()->SetActive(i < gains.size());
    }
    Home::SetUsable(btn_lowerQuality.Get(), available);
}

void UIEquipLowerQuality::OnClickLowerQuality() {
    UserData* user = Home::User();
    EquipData* piece = Owned();
    if (!user || !piece) return;
    if (switchType == EquipDownType::Level) {
        // Checked again at the press, because the button's state dates from the last Show and the
        // piece may have changed since.
        if (!piece->CheckLowerLevel()) return;
        // Read while the piece still has its levels. After LowerLevel there would be nothing left
        // to work the refund out from.
        const std::vector<RewardData> refunds = piece->GetLevelDownMaterial();
        piece->LowerLevel();
        for (const RewardData& r : refunds) user->AddMoney(r.id, r.num, ItemTransactionPlacement::level_down, true);
        Close();
        Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), refunds});
        return;
    }
    if (switchType != EquipDownType::Quality || !piece->CheckLowerQuality()) return;
    const std::vector<ItemData> items = piece->GetSplitMaterials();
    piece->LowerQuality();
    // The same gains in the type the level branch hands to UICommonReward, collected while they
    // are paid.
    std::vector<RewardData> given;
    for (const ItemData& i : items) {
        user->AddMoney(i.id, i.num, ItemTransactionPlacement::quality_down, true);
        given.emplace_back(i.id, i.num);
    }
    Close();
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), given});
    // Sent in the quality mode alone, as the level branch has returned by now, and after the piece
    // is lowered and the materials are paid, so listeners see the final state.
    if (auto* events = Home::Events()) events->EmitEquipLowerQuality();
}

// Returns to the detail popup with the piece's current values and its tools on. The copy is made
// before Close. A completed lowering uses plain Close instead and leads to the reward popup.
void UIEquipLowerQuality::ClosePanel() {
    const EquipData* owned = Owned();
    const EquipData piece = owned ? *owned : data;
    Close();
    Home::OpenUI("UIEquipDetail", {piece, true});
}

engine::GameObject* UIEquipLowerQuality::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIEquipLowerQuality>();
    screen->layer = 2;
    // In these three lists the position is the mode's number: entry 0 of each belongs to the first
    // tab, entry 1 to the second. A new mode needs an entry in all three, or its texts stay empty.
    screen->str_t1 = {"UIEquipLowerQualityScript1", "UIEquipLowerQualityScript4"};
    screen->str_t2 = {"UIEquipLowerQualityScript2", "UIEquipLowerQualityScript5"};
    screen->str_t3 = {"UIEquipLowerQualityScript3", "UIEquipLowerQualityScript6"};
    engine::Handle<UIEquipLowerQuality> self(screen);
    auto on = [self](void (UIEquipLowerQuality::*fn)()) { return engine::Call(self, fn); };
    Home::Backdrop(root).go()->AddComponent<engine::Button>()->onClick.AddListener(
        on(&UIEquipLowerQuality::ClosePanel));
    engine::UINode panel = root.Panel("Panel", {255, 255, 255, 255}).Size(960, 1180);
    panel.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    engine::UINode close = Home::CloseButton(panel, screen);
    // The shared close button comes wired to its own action; that is removed so that a press runs
    // ClosePanel and nothing else.
    close.Get<engine::Button>()->onClick.RemoveAllListeners();
    close.OnClick(on(&UIEquipLowerQuality::ClosePanel));

    engine::UINode tabs =
        panel.Row("uiTypeSwitch", 20).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -30).Size(-220, 100);
    tabs.ControlChildSize(true, true).ExpandChildren(true, true);
    auto* group = tabs.go()->AddComponent<UISwitch>();
    screen->uiTypeSwitch = engine::Handle<UISwitch>(group);
    // The tab ids 0 and 1 are cast to EquipDownType when selected, so they must match its values.
    // Their labels are keys Script7 and Script8.
    for (int id = 0; id < 2; ++id) EquipLayout::Tab(tabs, group, id, "UIEquipLowerQualityScript" + std::to_string(7 + id));
    auto text = [&](const char* name, float y, float height, int size) {
        engine::UINode t =
            panel.Text(name, "", size, kInk).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, y).Size(-80, height);
        t.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
        return engine::Handle<engine::Text>(t.Get<engine::Text>());
    };
    screen->txt_t1 = text("txt_t1", -150, 70, 44);
    screen->txt_t2 = text("txt_t2", -220, 100, 32);
    screen->item = EquipLayout::FramedCell(panel, "item", -230, -340, 230);
    screen->splitEquipItem = EquipLayout::FramedCell(panel, "splitEquipItem", 230, -340, 230);
    EquipLayout::Arrow(panel, -405);
    screen->txt_t3 = text("txt_t3", -600, 60, 34);
    engine::UINode rewards =
        panel.Row("splitItems", 20).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -670).Size(-80, 190);
    // The row leaves the cells at their own size. Four cells of 180 with three gaps of 20 take 780
    // of the 880 available, and fewer visible cells are centred.
    rewards.ChildAlignment(engine::TextAnchor::MiddleCenter)
        .ControlChildSize(false, false)
        .ExpandChildren(false, false);
    for (int i = 0; i < kRewardCells; ++i) {
        UICommonItem* reward = UICommonItem::Build(rewards, "item" + std::to_string(i));
        // Built inactive, so no empty cell appears before Show has gains to put in it.
        engine::UIBuilder::Wrap(reward->gameObject()).Size(180, 180).Active(false);
        screen->splitItems.emplace_back(reward);
    }
    engine::UINode confirm = Home::Button(panel, "btn_lowerQuality", "UIEquipLowerQualityScript9", {180, 90, 60, 255});
    confirm.Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 60)
        .Size(420, 120)
        .OnClick(on(&UIEquipLowerQuality::OnClickLowerQuality));
    screen->btn_lowerQuality = engine::Handle<engine::Button>(confirm.Get<engine::Button>());
    return root.go();
}
