/*
 * Builds the shop page and the gem pack cells in its grid. Build creates the page once; OnEnable
 * catches up the daily counts, decides whether the equipment section shows and sets up the top
 * bar, while UpdateData refreshes the box sections and rebuilds the cells from the recharge list.
 * A cell keeps its recharge id and looks the row up again at each refresh and click. Page and
 * cells listen to MoneyChanged separately while enabled, so neither has to pass the news on to the
 * other.
 */
#include "ui/shop/UIStore.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"
#include "ui/shop/UIStoreEquip.h"
#include "ui/shop/UIStoreFacility.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};
constexpr float kGemCellWidth = 320;
constexpr float kGemCellHeight = 400;

// Null without a configuration; callers also allow for an id that has no row.
const QuickType::Recharge* Recharge(int32_t id) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetRecharge(id) : nullptr;
}

}  // namespace

// ---- GemItem ----

void GemItem::SetData(int32_t id) {
    rechargeId = id;
    OnRefresh();
}

// Runs from SetData and again on MoneyChanged, so the badge is worked out afresh when the balance
// changes. With no row the cell keeps what it showed before.
void GemItem::OnRefresh() {
    const QuickType::Recharge* recharge = Recharge(rechargeId);
    if (!recharge) return;
    Home::SetText(txt_price, Shop::Price(recharge->ProductId.str()));
    Home::SetText(txt_gem, std::to_string(recharge->MoneyNum));
    UISpriteLoader::Load(img_icon.Get(), recharge->Icon.str());
    const UserData* user = Home::User();
    // The badge needs all three: a player, an id CheckFirstChargeIds does not report yet, and the
    // Open switch. Without a player it stays hidden.
    const bool firstTime = user && !user->CheckFirstChargeIds(recharge->Id) && GameLanuch::fcabConfig.Open;
    Home::SetActive(go_bonus, firstTime);
    Home::SetText(txt_desc, Utils::FormatLanguage("UIStoreScript1", recharge->Bonus));
}

// Only starts the purchase for the row's product id; no gems are added here.
void GemItem::OnClick() {
    engine::Log::Info("buy " + std::to_string(rechargeId));
    if (const QuickType::Recharge* recharge = Recharge(rechargeId)) Shop::StartPurchase(recharge->ProductId.str());
}

// OnDisable binds the same object and method to take this handler off again, so a hidden cell is
// no longer called.
void GemItem::OnEnable() {
    if (auto* events = Home::Events()) events->MoneyChanged += EventHandler<>::Bind(this, &GemItem::OnRefresh);
}

void GemItem::OnDisable() {
    if (auto* events = Home::Events()) events->MoneyChanged -= EventHandler<>::Bind(this, &GemItem::OnRefresh);
}

GemItem* GemItem::Build(engine::UINode parent, const std::string& name) {
    engine::UINode cell = Shop::Card(parent, name).Size(kGemCellWidth, kGemCellHeight);
    // Inactive before the component is added, so OnEnable does not run on a half-built cell. The
    // caller has to activate it.
    cell.go()->SetActive(false);
    auto* item = cell.go()->AddComponent<GemItem>();
    engine::Handle<GemItem> self(item);
    // One callback serves both the whole card and its buy button, so a tap on either starts the
    // purchase.
    auto click = engine::Call(self, &GemItem::OnClick);
    cell.go()->AddComponent<engine::Button>()->onClick.AddListener(click);
    engine::UINode icon =
        cell.Image("img_icon").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -40).Size(180, 180);
    icon.RaycastTarget(false);
    item->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode gem =
        cell.Text("txt_gem", "", 46, kInk).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -225).Size(-40, 60);
    gem.Align(engine::TextAnchor::MiddleCenter);
    item->txt_gem = engine::Handle<engine::Text>(gem.Get<engine::Text>());
    engine::UINode buy =
        Home::Button(cell, "btn_buy", "", {108, 192, 74, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0});
    buy.Pos(0, 24).Size(260, 96).OnClick(click);
    item->txt_price = engine::Handle<engine::Text>(buy.Child("Label").FontSize(38).Get<engine::Text>());
    // Anchor and pivot are both the top left corner, so (-10, 14) lets the badge stick out 10 to
    // the left of the card and 14 above it.
    engine::UINode bonus =
        cell.Panel("go_bonus", {226, 82, 74, 255}).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(-10, 14);
    bonus.Size(280, 60).Sprite("Assets/Texture/UI/Common/button.png").Sliced().RaycastTarget(false);
    engine::UINode desc = bonus.Text("txt_desc", "", 24).Stretch(8, 0, 8, 0).Align(engine::TextAnchor::MiddleCenter);
    desc.Wrap(false);
    desc.Preset("Outline");
    item->txt_desc = engine::Handle<engine::Text>(desc.Get<engine::Text>());
    item->go_bonus = engine::Handle<engine::GameObject>(bonus.go());
    return item;
}

// ---- UIStore ----

void UIStore::UpdateData(const ParamArray&) {
    // Comes before the checks below, so the box sections refresh even when the grid or the
    // configuration is missing.
    RefreshSections();
    engine::RectTransform* parent = trans_gemParent.Get();
    const ConfigManager* config = Home::Config();
    if (!parent || !config) return;
    // Destroyed cells stay listed to the frame's end: out of the layout and the way at once.
    const std::vector<engine::GameObject*> old = parent->gameObject()->children();
    // Walks a copy of the child list, so changes to the parent's children cannot disturb the loop.
    for (engine::GameObject* cell : old) {
        cell->SetActive(false);
        // Frees the names: the new cells are called gem1, gem2 and so on again while the old ones
        // still exist.
        cell->SetName("old");
        engine::Object::Destroy(cell);
    }
    int n = 0;
    for (const QuickType::Recharge* recharge : config->GetRechargeList()) {
        GemItem* item = GemItem::Build(engine::UIBuilder::Wrap(parent->gameObject()), "gem" + std::to_string(++n));
        // Activating lets the cell subscribe to MoneyChanged; SetData then gives it the id and
        // fills it.
        item->gameObject()->SetActive(true);
        item->SetData(recharge->Id);
    }
}

void UIStore::RefreshSections() {
    if (auto* f = facility.Get()) f->Refresh();
    if (auto* e = equip.Get()) e->Refresh();
}

// The gem cells handle the same event themselves, so only the box sections are refreshed here.
void UIStore::OnMoneyChange() { RefreshSections(); }

// The kinds match the odds numbers the sections put in their Look: 1 and 2 for facilities, 3 and 4
// for equipment.
void UIStore::OnOpenGachaInfo(int kind) { Home::OpenUI("UIGachaInfo", {kind}); }

void UIStore::OnEnable() {
    // A shop opened on a new day shows the day's renewed videos.
    Shop::CatchUpDailyRefresh();
    // The unlock is read only when the page is enabled; a level gained while it is open shows the
    // section at the next enabling.
    const bool equipment = Home::Unlocked(Constants::EquipUnlockLevel, Home::Level());
    Home::SetActive(go_equipTittle, equipment);
    Home::SetActive(go_equip, equipment);
    // Has to follow the daily catch-up above, because the sections read the watched video counts.
    RefreshSections();
    if (auto* top = goTop.Get()) top->Init({6, 2}, false);
    if (auto* events = Home::Events()) events->MoneyChanged += EventHandler<>::Bind(this, &UIStore::OnMoneyChange);
}

void UIStore::OnDisable() {
    if (auto* events = Home::Events()) events->MoneyChanged -= EventHandler<>::Bind(this, &UIStore::OnMoneyChange);
}

engine::GameObject* UIStore::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Stays inactive until the end of Build, so OnEnable finds the top bar, the sections and the
    // title already in their handles.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIStore>();
    screen->layer = 0;
    root.Panel("Background", {255, 255, 255, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    // Between the top bar and the bottom bar's band.
    engine::UINode scroll = root.ScrollView("scroll").Stretch(0, 220, 0, 150);
    engine::UINode content = scroll.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(36);
    column->SetPadding({30, 30, 30, 40});
    content.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::UpperCenter);
    content.FitContent(false, true);

    screen->facility = engine::Handle<UIStoreFacility>(UIStoreFacility::Build(content));
    UIStoreEquip* equip = UIStoreEquip::Build(content);
    screen->equip = engine::Handle<UIStoreEquip>(equip);
    screen->go_equip = engine::Handle<engine::GameObject>(equip->gameObject());
    // Relies on BuildCards naming the section's heading node "title".
    screen->go_equipTittle = engine::Handle<engine::GameObject>(equip->gameObject()->FindChild("title"));

    const int rows = 2;
    // Two rows give 2 * 400 + 30 = 830, and with the 116 above the grid the block is 946 high.
    // Three cells of 320 and two gaps of 30 fill the width of 1020. The row count is fixed, not
    // taken from the recharge list, so this height has room for six packs.
    const float gridHeight = rows * kGemCellHeight + (rows - 1) * 30;
    engine::UINode gems = content.Empty("gems").Size(1020, 116 + gridHeight).Layout(1020, 116 + gridHeight);
    Shop::SectionTitle(gems, "title", "UIStore3", 760).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, 0);
    engine::UINode grid = gems.Grid("trans_gemParent", {kGemCellWidth, kGemCellHeight}, {30, 30}, 3);
    grid.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -116).Size(1020, gridHeight);
    screen->trans_gemParent = grid.rect();
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    root.Active(true);
    return root.go();
}
