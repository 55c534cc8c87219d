/*
 * Runs the equipment screen: a gear tab and a skin tab around one preview of the dressed king.
 * UpdateData wires the switches and the grid, then picks the tab; from there OnTabSelect fills the
 * gear side or hands on to the position switch. Events subscribed in OnEnable and dropped in
 * OnDisable rebuild the gear side from the player's data instead of patching it. On the skin side
 * pos chooses which skins are listed, and skinId is the one being looked at, which may differ from
 * the one dressed.
 */
#include "ui/progression/UIEquip.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/CustomSkin.h"
#include "ui/common/KingPreview.h"
#include "ui/common/UIEquipItem.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UITop.h"
#include "ui/progression/EquipList.h"
#include "ui/progression/UIEquipSkinItem.h"

namespace {

constexpr int kSkinColumns = 4;
constexpr float kSkinCell = 190;
// Indexed by the SortType value, so the order of the keys must follow that enum.
const char* const kSortKeys[] = {"UIEquipScript1", "UIEquipScript2", "UIEquipScript3"};

// Builds a separate list of position and skin id, which OnSkinClick can alter for a preview
// without touching the player's data.
std::vector<std::pair<SkinPos, int32_t>> Dressed(const UserData& user) {
    std::vector<std::pair<SkinPos, int32_t>> out;
    for (const auto& [p, id] : user.dressedSkins()) out.emplace_back(p, id);
    return out;
}

}  // namespace

void UIEquip::UpdateData(const ParamArray&) {
    if (auto* root = GameRoot::Instance())
        for (auto* image : {img_hero.Get(), img_skinHero.Get()})
            if (image) image->renderTexture = root->rt;
    if (auto* top = goTop.Get())
        top->Init({static_cast<int32_t>(MoneyType::Gem), static_cast<int32_t>(MoneyType::Gold)}, false);
    // The callbacks below hold a handle, not this, and do nothing once the screen is gone.
    engine::Handle<UIEquip> self(this);
    if (auto* s = uiSkinPosSwitch.Get())
        s->OnItemSelect = [self](int id) {
            if (auto* screen = self.Get()) screen->OnSkinPosSelect(id);
        };
    if (auto* s = uiEquipSwitch.Get())
        s->OnItemSelect = [self](int id) {
            if (auto* screen = self.Get()) screen->OnTabSelect(id);
        };
    pos = SkinPos::Face;
    customSkin = engine::Handle<CustomSkin>(KingPreview::Get());
    skins.clear();
    if (const ConfigManager* config = Home::Config())
        for (const auto* row : config->GetSkinByType(static_cast<int>(pos))) skins.push_back(row->Id);
    if (auto* grid = skinList.Get())
        grid->InitGrid(static_cast<int>(skins.size()), kSkinColumns, kSkinCell, 24,
                       [self](engine::RecyclingGridView& g, int index, int, int) -> engine::GameObject* {
                           auto* screen = self.Get();
                           return screen ? screen->ProvideSkin(g, index) : nullptr;
                       });
    // Comes after the handlers and the grid are set up, since a selection reported through
    // OnItemSelect leads to OnTabSelect and, on the skin tab, on to the grid.
    if (auto* s = uiEquipSwitch.Get()) s->OnSelect(static_cast<int>(switchType));
    RefreshDressedEquip();
    const UserData* user = Home::User();
    // The tutorial opens only while it is not yet done, with at least one piece of gear owned and
    // the unlock level reached, so it has something to point at.
    if (user && !user->CheckTutorial(static_cast<int32_t>(TutorialType::KingEquip)) && !user->equipDatas().empty() &&
        Home::Unlocked(Constants::EquipUnlockLevel, user->level()))
        Home::OpenUI("Tutorial6_1", {});
}

void UIEquip::OnEnable() {
    if (subscribed_) return;
    auto* events = Home::Events();
    if (!events) return;
    // Set only once the events exist; after an enable without them the next one tries again, and
    // OnDisable has nothing to take off.
    subscribed_ = true;
    events->OnDressedEquipDataChange += EventHandler<int>::Bind(this, &UIEquip::OnDressedEquipDataChange);
    events->OnEquipDataChange += EventHandler<EquipData*>::Bind(this, &UIEquip::OnEquipDataChange);
    events->EquipLowerQuality += EventHandler<>::Bind(this, &UIEquip::RefreshSort);
    events->MoneyChanged += EventHandler<>::Bind(this, &UIEquip::RefreshDressedEquip);
}

void UIEquip::OnDisable() {
    if (auto* events = Home::Events(); events && subscribed_) {
        events->OnDressedEquipDataChange -= EventHandler<int>::Bind(this, &UIEquip::OnDressedEquipDataChange);
        events->OnEquipDataChange -= EventHandler<EquipData*>::Bind(this, &UIEquip::OnEquipDataChange);
        events->EquipLowerQuality -= EventHandler<>::Bind(this, &UIEquip::RefreshSort);
        events->MoneyChanged -= EventHandler<>::Bind(this, &UIEquip::RefreshDressedEquip);
    }
    subscribed_ = false;
    if (auto* l = list.Get()) l->Clear();
}

void UIEquip::StopRefresh() {
    if (auto* l = list.Get()) l->StopRefresh();
}

void UIEquip::DressPreview(const std::vector<std::pair<SkinPos, int32_t>>& dressed) {
    const UserData* user = Home::User();
    if (auto* skin = customSkin.Get()) skin->Dressed(dressed, user ? user->GetCurrentEquipIdleAnim() : "idle1");
}

void UIEquip::DressPreview() {
    if (const UserData* user = Home::User()) DressPreview(Dressed(*user));
}

// ---- gear tab ----

void UIEquip::RefreshDressedEquip() {
    const UserData* user = Home::User();
    for (const auto& h : equipDressed) {
        UIEquipItem* cell = h.Get();
        if (!cell) continue;
        const EquipPart part = cell->part;
        const int32_t* id = user ? user->dressedEquips().TryGet(part) : nullptr;
        // An id of 0 or less, a part with no entry and an id without data all count as an empty
        // slot, which SetPart then draws.
        const EquipData* piece = id && *id > 0 ? user->GetEquipData(*id) : nullptr;
        if (piece) {
            cell->SetData(*piece, true, true, false, false, true);
            // Restored after SetData because the next refresh looks the slot's piece up by
            // cell->part; a changed part would make the slot follow another kind of gear.
            cell->part = part;  // the slot keeps its own part
            cell->ShowLevelUpTips();
        } else {
            cell->SetPart(part);
            Home::SetActive(cell->go_levelUpTips, false);
        }
    }
}

// Lists the undressed pieces, since the dressed ones have their slots above, followed by the
// materials, both sorted by st. Callers must therefore set st first. The list is restarted from
// the beginning at each call.
void UIEquip::RefreshEquipList() {
    const UserData* user = Home::User();
    auto* l = list.Get();
    if (!user || !l) return;
    equips.clear();
    for (const EquipData* e : user->SortEquips(user->GetUndressedEquipDatas(), st, false)) equips.push_back(*e);
    materials = user->SortMaterial(user->GetEquipMaterialDatas(), st);
    EquipList::Fill fill;
    fill.pieces = equips;
    fill.materials = materials;
    fill.piece = [](UIEquipItem& cell, const EquipData& piece, size_t) {
        cell.SetData(piece, true, true, false, false, true);
        cell.CheckDressRedDot();
        cell.HideEquipped();
    };
    fill.material = [](int32_t id) { Home::OpenUI("UIMoneyInfo", {id, 0}); };
    l->Restart(std::move(fill));
}

void UIEquip::OnSortByQuality() {
    PlaySound("ui_select");
    UserData* user = Home::User();
    const int32_t saved = user ? user->GetSort() : 0;
    // Steps on from the saved sort, not from st, and wraps round: 0, 1, 2, then 0 again. The list
    // is rebuilt with the new st before the choice is saved.
    st = static_cast<SortType>((saved + 1) % 3);
    RefreshSort();
    if (user) user->SetSort(static_cast<int32_t>(st));
}

void UIEquip::RefreshSort() {
    RefreshEquipList();
    const int index = static_cast<int>(st);
    // The label is set even when the list could not be filled; a sort outside 0 to 2 leaves the
    // old text instead of reading past the keys.
    if (index >= 0 && index < 3) Home::SetText(txt_sort, Utils::GetLanguage(kSortKeys[index]));
}

void UIEquip::OnEquipDataChange(EquipData*) { RefreshEquipDataChange(); }

// One change of gear can alter the slots, the inventory, the totals and the king's idle animation,
// so all four are rebuilt together.
void UIEquip::RefreshEquipDataChange() {
    RefreshDressedEquip();
    RefreshEquipList();
    RefreshEquipProperty();
    DressPreview();
}

void UIEquip::OnDressedEquipDataChange(int id) {
    const UserData* user = Home::User();
    const EquipData* piece = user ? user->GetEquipData(id) : nullptr;
    RefreshEquipDataChange();
    // Taking a piece off, or an id without data, ends here: the tips are for a piece that has just
    // been put on. They come after the refresh, which sets the slot's cell anew.
    if (!piece || !piece->Dressed()) return;
    for (const auto& h : equipDressed)
        if (UIEquipItem* cell = h.Get(); cell && static_cast<int32_t>(cell->part) == piece->Part()) {
            cell->ShowLevelUpTips();
            cell->ShowEquipedTips();
        }
}

void UIEquip::RefreshEquipProperty() {
    const UserData* user = Home::User();
    const auto [atk, hp] = user ? user->GetKingTotals(mId) : std::pair<int32_t, int32_t>{0, 0};
    Home::SetText(txt_atk, Utils::FormatNumber(atk));
    Home::SetText(txt_hp, Utils::FormatNumber(hp));
}

void UIEquip::OnEquipMergeBtnClick() {
    PlaySound("ui_switch");
    Home::OpenUI("UIEquipMerge", {});
}

void UIEquip::OnTabSelect(int id) {
    // Switching tabs goes back to what the player really wears, dropping a skin that was only
    // being tried on.
    DressPreview();
    switchType = static_cast<EquipSwitch>(id);
    Home::SetActive(go_skins, switchType == EquipSwitch::Skin);
    Home::SetActive(go_equips, switchType == EquipSwitch::Equip);
    if (switchType == EquipSwitch::Equip) {
        const UserData* user = Home::User();
        // Read from the save before RefreshSort, which both sorts and labels by st.
        st = static_cast<SortType>(user ? user->GetSort() : 0);
        RefreshEquipProperty();
        RefreshSort();
    } else if (switchType == EquipSwitch::Skin) {
        // Enters the skin tab at the position last chosen; pos outlives a change of tab and goes
        // back to Face in UpdateData.
        if (auto* s = uiSkinPosSwitch.Get()) s->OnSelect(static_cast<int>(pos));
    }
}

// The tutorial points at "list/first": it follows the first inventory cell.
void UIEquip::LateUpdate() {
    auto* proxy = firstProxy.Get();
    if (!proxy) return;
    auto* l = list.Get();
    // Null on the skin tab and for an empty list; the proxy is then hidden, so nothing can point
    // at a cell that is not there.
    UIEquipItem* first = l && switchType == EquipSwitch::Equip ? l->FirstCell() : nullptr;
    if (proxy->gameObject()->activeSelf() != (first != nullptr)) proxy->gameObject()->SetActive(first != nullptr);
    if (!first) return;
    const engine::RectF r = engine::RectTransform::Of(first->gameObject())->worldRect();
    auto* parent = engine::RectTransform::Of(proxy->gameObject()->parent());
    // A cell without width has not been laid out yet, so the proxy keeps its earlier place for
    // this frame.
    if (!parent || r.w <= 0) return;
    // Two opposite corners are turned into the parent's space, and centre and size come from them:
    // corners (10, 20) and (110, 80) give centre (60, 50) and size (100, 60).
    const engine::Vector2 a = parent->ScreenToLocal({r.x, r.y});
    const engine::Vector2 b = parent->ScreenToLocal({r.x + r.w, r.y + r.h});
    // Set only when the cell moved, so a page at rest stays a frame that need not be drawn again.
    const engine::Vector2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2}, size{b.x - a.x, b.y - a.y};
    if (proxy->anchoredPosition().x != centre.x || proxy->anchoredPosition().y != centre.y)
        proxy->SetAnchoredPosition(centre);
    if (proxy->sizeDelta().x != size.x || proxy->sizeDelta().y != size.y) proxy->SetSizeDelta(size);
}

// ---- skin tab ----

void UIEquip::OnSkinPosSelect(int id) {
    pos = static_cast<SkinPos>(id);
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    // Starts from the skin worn at this position, so a skin tried on elsewhere is no longer the
    // selected one; 0 without a player.
    skinId = user ? user->GetDressedSkinByPos(pos) : 0;
    DressPreview();
    // The button and both texts start hidden. When the cell of the dressed skin is provided,
    // RefreshAction shows what applies; where no skin is worn they stay hidden.
    for (const auto* go : {&btn_skinUse}) Home::SetActive(*go, false);
    if (auto* t = txt_getChannel.Get()) t->gameObject()->SetActive(false);
    if (auto* t = txt_used.Get()) t->gameObject()->SetActive(false);
    const QuickType::Skin* dressed = config ? config->GetSkin(skinId) : nullptr;
    Home::SetText(skinName, dressed ? Utils::GetLanguage(dressed->Name.str()) : std::string());
    skins.clear();
    if (config)
        for (const auto* row : config->GetSkinByType(static_cast<int>(pos))) skins.push_back(row->Id);
    if (auto* grid = skinList.Get()) {
        // skins is refilled before the count changes, because ProvideSkin finds its row by index
        // in skins.
        grid->SetListItemCount(static_cast<int>(skins.size()), true);
        grid->RefreshAllShownItems();
    }
}

engine::GameObject* UIEquip::ProvideSkin(engine::RecyclingGridView& grid, int index) {
    engine::GameObject* go = grid.NewListItem(UIEquipSkinItem::Template);
    auto* cell = go ? go->GetComponent<UIEquipSkinItem>() : nullptr;
    const ConfigManager* config = Home::Config();
    const QuickType::Skin* row = config && index >= 0 && index < static_cast<int>(skins.size())
                                     ? config->GetSkin(skins[static_cast<size_t>(index)])
                                     : nullptr;
    if (!cell || !row) return go;
    cell->SetSkin(*row);
    if (auto* b = cell->btn.Get()) {
        // Cells are recycled, so the listener of an earlier index must go first; otherwise one tap
        // would select two skins.
        b->onClick.RemoveAllListeners();
        engine::Handle<UIEquip> self(this);
        b->onClick.AddListener([self, index] {
            if (auto* s = self.Get()) s->OnSkinClick(index);
        });
    }
    cell->Refresh(skinId);
    const UserData* user = Home::User();
    if (user && user->CheckSkinDressed(*row)) RefreshAction(*row);
    return go;
}

void UIEquip::RefreshSkinCells() {
    if (auto* grid = skinList.Get()) grid->RefreshAllShownItems();
}

void UIEquip::OnSkinClick(int index) {
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    if (!config || !user || index < 0 || index >= static_cast<int>(skins.size())) return;
    const QuickType::Skin* row = config->GetSkin(skins[static_cast<size_t>(index)]);
    if (!row) return;
    PlaySound("ui_select");
    Home::SetText(skinName, Utils::GetLanguage(row->Name.str()));
    skinId = row->Id;
    // A look only: the player's data keeps the dressed skin.
    auto preview = Dressed(*user);
    // A skin replaces the one worn at its position; if that position is bare, it is appended, so
    // the preview shows it either way.
    bool placed = false;
    for (auto& [p, id] : preview)
        if (static_cast<int32_t>(p) == row->Type) {
            id = row->Id;
            placed = true;
        }
    if (!placed) preview.emplace_back(static_cast<SkinPos>(row->Type), row->Id);
    DressPreview(preview);
    // Cells first, actions last: providing the dressed skin's cell runs RefreshAction for that
    // skin, and the tapped skin's button and texts are the ones that must remain.
    RefreshSkinCells();
    RefreshAction(*row);
}

// Shows one of three states: the use button for a skin owned but not worn, the used text for one
// worn, and the channel text for one not owned. Ownership is looked up by skinId while the rest
// comes from the skin passed in, which is why OnSkinClick sets skinId before calling.
void UIEquip::RefreshAction(const QuickType::Skin& skin) {
    const UserData* user = Home::User();
    const auto& owned = user ? user->skins() : IntList{};
    const bool has = std::find(owned.begin(), owned.end(), skinId) != owned.end();
    const bool dressed = user && user->CheckSkinDressed(skin);
    Home::SetActive(btn_skinUse, has && !dressed);
    if (auto* t = txt_used.Get()) t->gameObject()->SetActive(has && dressed);
    if (auto* t = txt_getChannel.Get()) {
        t->gameObject()->SetActive(!has);
        if (!has) t->SetText(skin.Channel.empty() ? std::string() : Utils::GetLanguage(skin.Channel.str()));
    }
    const std::string des = skin.GetDes();
    Home::SetText(txt_property, des);
    // The property panel is hidden when the skin has no description, so no empty box is left.
    Home::SetActive(go_property, !des.empty());
}

void UIEquip::OnClickSkinUse() {
    PlaySound("ui_skin");
    if (UserData* user = Home::User()) user->DressedSkin(skinId, false);
    // Refreshed after the player's data: a cell whose skin now counts as dressed runs
    // RefreshAction, which hides the use button and shows the used text.
    RefreshSkinCells();
}
