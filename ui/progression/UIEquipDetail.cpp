/*
 * Shows one piece of equipment and runs the steps that change it. UpdateData copies the piece it
 * is given into data, and RefreshContent draws the whole popup from that copy after renewing it
 * from the player's own piece, if there is one. The step handlers look the owned piece up through
 * Owned, test it, change it and then call RefreshContent again. Equipment and money events lead to
 * the same redraw while the popup is enabled, so RefreshContent has to stay repeatable and must
 * not change the player's data.
 */
#include "ui/progression/UIEquipDetail.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UIGray.h"
#include "core/UtilsText.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/ui/Layout.h"
#include "player/UserData.h"
#include "ui/common/UIEquipItem.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/UIEquipPropertyItem.h"

namespace {

// A quick level-up never takes more steps than any tier has levels.
constexpr int kMaxQuickSteps = 10000;

// Looks up the text or sprite path for a quality number. A quality the map lacks gives an empty
// string, so a piece with an unlisted quality still gets through RefreshContent.
template <class Map>
std::string At(const Map& map, int32_t quality) {
    const auto it = map.find(static_cast<EquipQuality>(quality));
    return it == map.end() ? std::string() : it->second;
}

}  // namespace

void UIEquipDetail::UpdateData(const ParamArray& param) {
    // The sound comes before the parameter check. Without a piece at [0] the method then returns
    // and leaves data and the drawn content as they were.
    PlaySound("ui_tips");
    const auto* piece = ParamAt<EquipData>(param, 0);
    if (!piece) return;
    data = *piece;
    // The size is tested before [1] is read because callers may pass the piece alone; the tools
    // then stay hidden.
    const bool* tools = param.size() >= 2 ? ParamAt<bool>(param, 1) : nullptr;
    showTool = tools && *tools;
    RefreshContent();
    const UserData* user = Home::User();
    // The tutorial page opens on top of the filled popup, and needs three things together: its
    // KingEquip check is still false, the player holds at least one piece, and his level has
    // reached the equipment unlock.
    if (user && !user->CheckTutorial(static_cast<int32_t>(TutorialType::KingEquip)) && !user->equipDatas().empty() &&
        Home::Unlocked(Constants::EquipUnlockLevel, user->level()))
        Home::OpenUI("Tutorial6_2", {});
}

void UIEquipDetail::OnEnable() {
    // The glow may still be on from a step whose fade had not ended when the popup was disabled,
    // so it is put out at each enable.
    Home::SetActive(go_eff, false);
    if (auto* events = Home::Events(); events && !subscribed_) {
        events->OnEquipDataChange += EventHandler<EquipData*>::Bind(this, &UIEquipDetail::OnEquipDataChange);
        // Money that arrives while the popup is open (a reward, a purchase) changes what it can afford.
        events->MoneyChanged += EventHandler<>::Bind(this, &UIEquipDetail::RefreshContent);
        // Set together with the two subscriptions, so that a second enable without a disable
        // between does not add the handlers twice and redraw twice per event.
        subscribed_ = true;
    }
}

void UIEquipDetail::OnDisable() {
    if (auto* events = Home::Events(); events && subscribed_) {
        events->OnEquipDataChange -= EventHandler<EquipData*>::Bind(this, &UIEquipDetail::OnEquipDataChange);
        events->MoneyChanged -= EventHandler<>::Bind(this, &UIEquipDetail::RefreshContent);
    }
    // Cleared even when the event manager is gone, so that the next OnEnable subscribes again.
    subscribed_ = false;
}

// The pointer belongs to the player's data and is fetched anew for each use instead of being
// stored. A piece with an id of 0 or less is never looked up and counts as not owned.
EquipData* UIEquipDetail::Owned() const {
    UserData* user = Home::User();
    return user && data.id > 0 ? user->GetEquipData(data.id) : nullptr;
}

void UIEquipDetail::OnEquipDataChange(EquipData* piece) {
    // Another piece changing (a merge's material, a dressed piece swapping levels) leaves this
    // popup's piece as it is.
    if (piece && piece->id == data.id) RefreshContent();
}

// An owned piece overwrites data first, so a level gained since the popup opened shows at once.
// Without an owned piece the last copy is drawn, and everything tied to owned (cost, steps, tools)
// is hidden.
void UIEquipDetail::RefreshContent() {
    const EquipData* owned = Owned();
    if (owned) data = *owned;
    const EquipData& p = data;
    const UserData* user = Home::User();
    if (auto* cell = equip_item.Get()) cell->SetData(p, true, true, false, false, true);
    const QuickType::Equip* config = p.Config();
    Home::SetText(txt_name, config ? Utils::GetLanguage(config->Name.str()) : std::string());
    // The parts from Weapon to Ring in enum order take the first pair of stat texts, the rest take
    // the second pair. The test relies on that order, so a part inserted between the two joins the
    // first group.
    const bool attack =
        p.Part() >= static_cast<int32_t>(EquipPart::Weapon) && p.Part() <= static_cast<int32_t>(EquipPart::Ring);
    Home::SetText(txt_lvPropertyName, Utils::FormatLanguage(attack ? "UIEquipDetailScript1" : "UIEquipDetailScript3",
                                                            Utils::FormatNumber(p.GetProperty())));
    Home::SetText(txt_lvProperty1Name, Utils::FormatLanguage(attack ? "UIEquipDetailScript2" : "UIEquipDetailScript4",
                                                             Utils::FormatNumber(p.GetMinionProperty(), "P1")));
    Home::SetText(txt_quality, Utils::GetLanguage(At(Constants::EquipQualityDes, p.quality)));
    UISpriteLoader::Load(img_titlebg1.Get(), At(Constants::EquipQualityDetail1, p.quality));
    UISpriteLoader::Load(img_titlebg2.Get(), At(Constants::EquipQualityDetail2, p.quality));
    Home::SetText(txt_lv, Utils::FormatLanguage("UIEquipDetail6", p.level, p.MaxLv()));

    Home::SetActive(go_tools, showTool && owned);
    Home::SetActive(btn_equip, showTool && owned);
    if (showTool && owned)
        Home::SetText(txt_dressed, Utils::GetLanguage(user && user->CheckEquipDressed(p.id) ? "UIEquipDetailScript5"
                                                                                            : "UIEquipDetailScript6"));

    // Steps exist only for a piece the player owns.
    const bool top = p.CheckMaxLv() && p.CheckMaxTier();
    const auto* levelRow = p.UpgradeConfig();
    const auto* tierRow = p.TierConfig();
    // Decides which row prices the next step. While CheckMaxLv is false that is the level row; at
    // the cap it is the tier row. A missing row gives currency 0 and price 0, and costShown then
    // hides the bar.
    const bool belowCap = !p.CheckMaxLv();
    const int32_t moneyId = belowCap ? (levelRow ? levelRow->MoneyId : 0) : (tierRow ? tierRow->MoneyId : 0);
    const int32_t price = belowCap ? (levelRow ? levelRow->MoneyNum : 0) : (tierRow ? tierRow->MoneyNum : 0);
    const bool costShown = owned && !top && (belowCap ? levelRow != nullptr : tierRow != nullptr);
    Home::SetActive(go_cost, costShown);
    if (costShown) {
        const ConfigManager* cfg = Home::Config();
        const auto* money = cfg ? cfg->GetMoneyConfig(moneyId) : nullptr;
        if (money) UISpriteLoader::Load(img_costIcon.Get(), money->Icon.str());
        // Holding 300 against a price of 500 prints a red 300 followed by /500. Holding exactly
        // 500 is enough and prints white.
        const int32_t held = user ? user->GetMoneyNum(moneyId) : 0;
        Home::SetText(txt_costMoneyNum,
                      engine::Format(held < price ? "<color=#FF0000>{0}</color>/{1}" : "<color=#FFFFFF>{0}</color>/{1}",
                                     held, price));
    }
    Home::SetActive(go_lowerQuality, owned && (p.CheckLowerQuality() || p.CheckLowerLevel()));
    // Shares the CheckMaxLv test with the two upgrade groups below, but negated, so the tier group
    // never appears together with them. At the last level of the last tier all three are hidden.
    Home::SetActive(go_tier, owned && p.CheckMaxLv() && !p.CheckMaxTier());
    Home::SetActive(go_upgrade, owned && belowCap);
    Home::SetActive(go_quickUpgrade, owned && belowCap);
    // The tier button is grayed by its own call, apart from the upgrade buttons, because a press
    // without enough money still has an answer: OnTierUp then opens the acquisition popup.
    if (auto* b = btn_tier.Get()) Utils::UpdateGray(b, !p.CheckTierUpByCost());
    const bool affordable = p.CheckLevelUpByCost();
    for (engine::Button* b : {btn_upgrade.Get(), btn_quickUpgrade.Get()}) Home::SetUsable(b, affordable);
    RefreshProperties(p);
}

// Reuses the rows by index. With three rows made and two properties to show, the third row is
// switched off; with five properties, property3 and property4 are added first.
void UIEquipDetail::RefreshProperties(const EquipData& piece) {
    auto* parent = trans_propertyItemParent.Get();
    auto* templ = go_propertyItem.Get();
    if (!parent || !templ) return;
    const std::vector<EquipQualityProperty> properties = piece.Propertys();
    std::vector<UIEquipPropertyItem*> rows = PropertyRows();
    // Rows are made as a piece needs them and kept: they remember the quality they showed.
    while (rows.size() < properties.size()) {
        engine::GameObject* row = engine::Instantiate(templ, parent->gameObject());
        row->SetName("property" + std::to_string(rows.size()));
        rows.push_back(row->GetComponent<UIEquipPropertyItem>());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        UIEquipPropertyItem* row = rows[i];
        if (!row) continue;
        row->gameObject()->SetActive(i < properties.size());
        if (i >= properties.size()) continue;
        // Runs after the row is switched on, and only for indexes below properties.size(), since
        // rows may be longer than the property list.
        row->Show(piece, properties[i]);
        if (auto* text = row->gameObject()->FindChild("Property"))
            engine::LayoutRebuilder::MarkLayoutForRebuild(engine::RectTransform::Of(text));
    }
    // The routine is started only on an active object; UpdateData may fill the popup before it is
    // shown.
    if (gameObject()->activeInHierarchy()) StartRoutine(RebuildProperties());
}

// Waits for the end of the frame so that the new texts are in place before the column is measured.
// The parent is read through its handle after the wait, as the popup can be destroyed meanwhile.
engine::Routine UIEquipDetail::RebuildProperties() {
    co_await engine::WaitForEndOfFrame();
    if (auto* parent = trans_propertyItemParent.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

// Finds the rows among the column's children instead of keeping a list. Children already
// destroyed, or without the row component, are left out.
std::vector<UIEquipPropertyItem*> UIEquipDetail::PropertyRows() const {
    std::vector<UIEquipPropertyItem*> out;
    if (auto* parent = trans_propertyItemParent.Get())
        for (engine::GameObject* child : parent->gameObject()->children())
            if (auto* row = child->IsAlive() ? child->GetComponent<UIEquipPropertyItem>() : nullptr) out.push_back(row);
    return out;
}

// Punches the cell's scale by strength and, when that ends, shows the glow and fades it out over
// another PunchSeconds, about one second together. Both run on unscaled time, so a changed time
// scale does not slow them.
void UIEquipDetail::PlayStepEffect(float strength) {
    auto* cell = equip_item.Get();
    if (!cell) return;
    engine::Transform* t = cell->transform();
    // Ends a punch still running on this cell, so that quick presses do not stack two scale
    // tweens. The glow is hidden after this, ready for the new run.
    engine::Tweens::Kill(t, true);
    Home::SetActive(go_eff, false);
    // The callbacks capture handles, not this, because the tween can outlive the popup.
    engine::Handle<UIEquipDetail> self(this);
    engine::Tweens::PunchScale(t, {strength, strength, strength}, PunchSeconds, 0, 0.2f)
        .SetUnscaled()
        .OnComplete([self] {
            auto* screen = self.Get();
            auto* eff = screen ? screen->go_eff.Get() : nullptr;
            if (!eff) return;
            eff->SetActive(true);
            if (auto* image = eff->GetComponent<engine::UIImage>()) {
                // The previous fade left the alpha at 0, so it is set back before fading again.
                image->color = image->color.WithAlpha(1.0f);
                engine::Handle<engine::GameObject> held(eff);
                engine::Tweens::Fade(image, 0, PunchSeconds).SetUnscaled().OnComplete([held] {
                    if (auto* g = held.Get()) g->SetActive(false);
                });
            }
        });
}

void UIEquipDetail::OnLevelUp() {
    EquipData* piece = Owned();
    if (!piece || !piece->CheckLevelUpByTier()) return;
    PlaySound("ui_levleFac");
    PlayStepEffect(LevelPunch);
    piece->LevelUp();
    RefreshContent();
}

// Levels up until CheckLevelUpByTier refuses. If two steps are possible, the loop raises the piece
// twice and leaves at the third check.
void UIEquipDetail::OnQuickLevelUp() {
    EquipData* piece = Owned();
    if (!piece || !piece->CheckLevelUpByCost()) return;
    // Sound and punch play once for the whole run, not once per level.
    if (piece->CheckLevelUpByTier()) {
        PlaySound("ui_levleFac");
        PlayStepEffect(LevelPunch);
    }
    for (int step = 0; step < kMaxQuickSteps; ++step) {
        // The piece is looked up again for every step, so no pointer is carried across LevelUp and
        // the redraw.
        piece = Owned();
        if (!piece || !piece->CheckLevelUpByTier()) break;
        piece->LevelUp();
        RefreshContent();
    }
}

void UIEquipDetail::OnTierUp() {
    EquipData* piece = Owned();
    if (!piece) return;
    if (piece->CheckTier()) {
        PlaySound("ui_levleFac");
        PlayStepEffect(TierPunch);
        piece->TierUp();
        RefreshContent();
        return;
    }
    // Where to get the currency this tier's step asks for.
    const auto* row = piece->TierConfig();
    // Opened only when the cost is what fails. A tier step refused for another reason does
    // nothing.
    if (row && !piece->CheckTierUpByCost()) Home::OpenUI("UICommonItemAcquisition", {row->MoneyId});
}

void UIEquipDetail::OnDressedOrUndressed() {
    UserData* user = Home::User();
    const EquipData* piece = Owned();
    if (!user || !piece) return;
    // The id is copied so that nothing below reads the piece after the dressing has changed.
    const int32_t id = piece->id;
    if (user->CheckEquipDressed(id)) {
        PlaySound("ui_unequip");
        user->UndressedEquip(id);
        Home::SetText(txt_dressed, Utils::GetLanguage("UIEquipDetailScript6"));
    } else {
        PlaySound("ui_equip");
        user->DressedEquip(id);
        Home::SetText(txt_dressed, Utils::GetLanguage("UIEquipDetailScript5"));
    }
    Close();
}

void UIEquipDetail::OnMinusQualityBtn() {
    // Copied before Close, so the next popup's parameter does not depend on this one's state.
    // UIEquipLowerQuality renews it from the owned piece.
    const EquipData piece = data;
    Close();
    Home::OpenUI("UIEquipLowerQuality", {piece});
}
