/*
 * Paints one skin cell from a config row and the player's data, and hands its taps to the owner's
 * callback. Build makes the widgets and wires the button, but nothing is painted until SetData
 * stores the row and runs RefreshUsing and RefreshCost. Those two work from the stored row, so
 * they can be called again alone when the player's data changes. The row is held by pointer and
 * must stay valid while the cell uses it. The highlight is separate: SetData leaves it as it was.
 */
#include "ui/progression/UIFacilityDetailSkinItem.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"

int32_t UIFacilityDetailSkinItem::SkinId() const { return propSkin ? propSkin->SkinId : 0; }

// A null skin clears the row but leaves the old pictures and marks in place; SkinId then gives 0
// and taps do nothing, because OnClickSelect tests propSkin too.
void UIFacilityDetailSkinItem::SetData(const QuickType::PropSkin* skin, std::function<void(int32_t)> select) {
    propSkin = skin;
    selectCallback = std::move(select);
    if (!skin) return;
    const auto frame = Constants::MoneyQuality.find(skin->Quality);
    if (auto* q = imgQuality.Get()) q->SetSpriteKey(frame != Constants::MoneyQuality.end() ? frame->second : "");
    FacilityTalentUi::SetIcon(imgIcon.Get(), skin->Icon.str());
    RefreshUsing();
    RefreshCost();
}

void UIFacilityDetailSkinItem::SetSelect(bool on) { Home::SetActive(goSelect, on); }

// The mark goes off when there is no row or no user; otherwise it compares this skin with the one
// chosen for its own facility.
void UIFacilityDetailSkinItem::RefreshUsing() {
    UserData* user = Home::User();
    Home::SetActive(goUsing, propSkin && user && user->GetFacilitySelectSkin(propSkin->PropId) == propSkin->SkinId);
}

void UIFacilityDetailSkinItem::RefreshCost() {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!propSkin || !user || !config) return;
    // Shared by the owned and locked paths. The badge needs both the caller's consent and enough
    // money: 300 held against a price of 300 lights it, 299 does not.
    const auto showPrice = [&](int32_t moneyId, int32_t price, bool badge) {
        Home::SetActive(goMoney, true);
        FacilityTalentUi::SetIcon(imgMoney.Get(), FacilityTalentUi::MoneyIcon(moneyId));
        const int32_t held = user->GetMoneyNum(moneyId);
        Home::SetText(txtMoney, FacilityTalentUi::HeldOf(held, price));
        Home::SetActive(goRedDot, badge && held >= price);
    };
    // A default skin counts as owned even if the player data does not report it as unlocked.
    if (user->IsFacilitySkinUnlock(propSkin->SkinId) || propSkin->Default == 1) {
        Home::SetActive(goLock, false);
        const int32_t level = user->GetFacilitySkinLevel(propSkin->SkinId);
        // A star's price sits on the row of the level it leads to: at level 2 the cell shows the
        // cost from row 3. A missing row is treated as the top level, which also keeps next from
        // being read while null.
        const QuickType::PropSkinLevel* next = config->GetPropSkinLevel(propSkin->SkinId, level + 1);
        if (level >= config->GetPropSkinMaxLevel(propSkin->SkinId) || !next) {
            Home::SetActive(goMaxLevel, true);
            Home::SetActive(goMoney, false);
            Home::SetActive(goRedDot, false);
            return;
        }
        Home::SetActive(goMaxLevel, false);
        showPrice(next->MoneyId, next->MoneyNum, true);
        return;
    }
    Home::SetActive(goLock, true);
    Home::SetActive(goMaxLevel, false);
    // These two unlock types take the price from the level 1 row and get no badge, however much is
    // held; other types show the skin's own price and may badge it.
    if (propSkin->UnlockType == 0 || propSkin->UnlockType == 2) {
        const QuickType::PropSkinLevel* first = config->GetPropSkinLevel(propSkin->SkinId, 1);
        if (first)
            showPrice(first->MoneyId, first->MoneyNum, false);
        else
            Home::SetActive(goMoney, false);
        // Needed when there is no level 1 row: showPrice has not run then, and a badge from an
        // earlier skin would stay lit.
        Home::SetActive(goRedDot, false);
        return;
    }
    showPrice(propSkin->MoneyId, propSkin->MoneyNum, true);
}

void UIFacilityDetailSkinItem::OnClickSelect() {
    if (selectCallback && propSkin) selectCallback(propSkin->SkinId);
}

UIFacilityDetailSkinItem* UIFacilityDetailSkinItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode cell = parent.Empty(name).Size(Width, Height).Layout(Width, Height);
    auto* item = cell.go()->AddComponent<UIFacilityDetailSkinItem>();
    engine::Handle<UIFacilityDetailSkinItem> self(item);
    cell.go()->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0};
    // The click holds a handle, not the raw pointer, so a tap after the cell is gone does nothing.
    cell.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->OnClickSelect();
    });
    engine::UINode select = cell.Panel("goSelect", {255, 214, 90, 255}).Stretch(-8, -8, -8, -8);
    select.Sprite("Assets/Texture/UI/Common/panel.png").Sliced().RaycastTarget(false).Active(false);
    item->goSelect = engine::Handle<engine::GameObject>(select.go());
    // Anchored across the top with its height set to Width, the frame is a 200 by 200 square; the
    // 50 left of the cell's 250 hold the 44 high strip at the bottom.
    engine::UINode frame = cell.Image("imgQuality").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, Width).Sliced();
    frame.RaycastTarget(false);
    item->imgQuality = engine::Handle<engine::UIImage>(frame.Get<engine::UIImage>());
    engine::UINode icon = frame.Image("imgIcon").Stretch(22, 22, 22, 22).RaycastTarget(false);
    item->imgIcon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode lock = frame.Panel("goLock", {10, 10, 16, 140}).Stretch(8, 8, 8, 8).RaycastTarget(false);
    lock.Image("lock", "Assets/Texture/UI/lock.png").Size(76, 76).RaycastTarget(false);
    item->goLock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode using_ = frame.Image("goUsing", "Assets/Texture/UI/tick.png").Anchors({1, 1}, {1, 1}).Pivot({1, 1});
    using_.Pos(-6, -6).Size(56, 56).RaycastTarget(false);
    item->goUsing = engine::Handle<engine::GameObject>(using_.go());
    engine::UINode dot = frame.Image("goRedDot", "Assets/Texture/UI/red_dot.png").Anchors({0, 1}, {0, 1}).Pivot({0, 1});
    dot.Pos(4, -4).Size(34, 34).RaycastTarget(false);
    item->goRedDot = engine::Handle<engine::GameObject>(dot.go());
    engine::UINode money =
        cell.Panel("goMoney", {28, 34, 52, 230}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 44);
    money.Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced().RaycastTarget(false);
    item->goMoney = engine::Handle<engine::GameObject>(money.go());
    engine::UINode moneyIcon =
        money.Image("imgMoney").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(4, 0).Size(40, 40);
    moneyIcon.RaycastTarget(false);
    item->imgMoney = engine::Handle<engine::UIImage>(moneyIcon.Get<engine::UIImage>());
    engine::UINode price =
        money.Text("txtMoney", "", 24).Stretch(46, 0, 4, 0).Align(engine::TextAnchor::MiddleCenter).Wrap(false);
    price.Preset("Outline");
    item->txtMoney = engine::Handle<engine::Text>(price.Get<engine::Text>());
    // Shares the bottom strip with goMoney; RefreshCost must keep at most one of them visible.
    engine::UINode maxLevel = cell.Text("goMaxLevel", "", 30, {255, 220, 120, 255}).Key("UIFacilityItemScript2");
    maxLevel.Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(0, 44)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    item->goMaxLevel = engine::Handle<engine::GameObject>(maxLevel.go());
    return item;
}
