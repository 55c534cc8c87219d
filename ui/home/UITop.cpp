/*
 * Draws a row of currency counters and keeps their figures in step with the user's balance.
 * UITop::Build lays out the bar and one inactive counter template; Init must follow, because it
 * clones the template per currency and registers the clones in a static map that the bars share. A
 * balance change reaches a counter on two paths: MoneyChanged starts a count-up after a short
 * delay, while PlayFlyMoneyAnim cancels that pending count and starts one timed to the flying
 * icons. Enabling or disabling a bar moves its counters into or out of the shared map.
 */
#include "ui/home/UITop.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/ui/Layout.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/UICommonAvatar.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/common/UtilsFly.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/RedDot.h"

namespace {
constexpr int32_t kGold = 2;
constexpr int32_t kGem = 6;
constexpr int32_t kSweepTicket = 14;

// Drops `item` (and any dead handle) from its currency's list.
void Forget(int32_t type, const UITopMoneyItem* item) {
    auto& dic = UITop::moneyItemDic();
    auto it = dic.find(type);
    if (it == dic.end()) return;
    auto& list = it->second;
    // remove_if keeps the survivors in order, so the back of the list is still the newest counter.
    // The list may end up empty but stays in the map; Newest copes with that.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const engine::Handle<UITopMoneyItem>& h) { return !h.Get() || h.Get() == item; }),
               list.end());
}
}  // namespace

// ---- UITopMoneyItem ----

int32_t UITopMoneyItem::GetMoneyNum(int32_t moneyType) {
    const UserData* user = Home::User();
    const int32_t held = user ? user->GetMoneyNum(moneyType) : 0;
    if (moneyType != kGold) return held;
    const auto* root = GameRoot::Instance();
    // With 500 gold held and 120 in totalGold the counter shows 380; it climbs to 500 once
    // totalGold is back at 0.
    return held - (root ? root->totalGold : 0);
}

void UITopMoneyItem::SetMoneyType(int32_t moneyType, bool inMain) {
    Type = moneyType;
    const ConfigManager* config = Home::Config();
    const QuickType::MoneyConfig* money = config ? config->GetMoneyConfig(moneyType) : nullptr;
    const int32_t amount = GetMoneyNum(Type);
    // Both baselines start at the amount on display, so the first MoneyChanged with an unchanged
    // balance animates nothing.
    lastCount = lastFlyCount = amount;
    Home::SetText(txtMoney, Utils::FormatNumber(amount));
    if (money) UISpriteLoader::Load(imgMoney.Get(), money->Icon.str());
    RedDot* badge = redDot.Get();
    if (badge) badge->types = {RedDotType::None};
    const bool buys = inMain && (moneyType == kGold || moneyType == kGem);
    Home::SetActive(goPlus, buys);
    // The amount makes room for the "+".
    if (auto* text = txtMoney.Get()) text->rectTransform()->SetOffsetMax({buys ? -50.0f : -8.0f, 0});
    if (auto* button = btnClick.Get()) {
        // Clearing first keeps a repeated call from stacking a second action on the same button.
        button->onClick.RemoveAllListeners();
        if (buys)
            button->onClick.AddListener([] {
                if (auto* events = Home::Events()) events->EmitOnBottomMenuChange("ButtonStore");
            });
        if (moneyType == kSweepTicket && inMain) {
            // The listener holds a weak handle instead of `this`, so a click that outlives the
            // counter does nothing.
            engine::Handle<UITopMoneyItem> self(this);
            button->onClick.AddListener([self] {
                if (auto* s = self.Get()) s->OnSweepTicketClick();
            });
            if (badge) badge->types = {RedDotType::RaidTicketExchange};
        }
    }
    // Refresh comes last because the badge's types are settled only now: reset above, then
    // possibly replaced for the sweep ticket.
    if (badge) badge->Refresh();
}

void UITopMoneyItem::CountTo(int32_t from, int32_t to, float delay) {
    engine::Handle<engine::Text> text = txtMoney;
    // The callback captures a handle to the text, not the counter, and runs on unscaled time, so a
    // paused or slowed game does not hold the figures back.
    count_ = engine::Tweens::Counter(from, to, CountTime, [text](int value) { Home::SetText(text, Utils::FormatNumber(value)); })
                 .SetDelay(delay)
                 .SetUnscaled()
                 .SetTarget(this);
}

void UITopMoneyItem::RefreshMoney() {
    // Type 0 means SetMoneyType has not run yet, so there is no currency to read.
    if (Type == 0) return;
    const int32_t cur = GetMoneyNum(Type);
    // The event carries no currency, so a counter is also called for changes in other currencies
    // and stops here.
    if (cur == lastCount) return;
    const int32_t from = lastCount;
    // lastCount moves at once but lastFlyCount only when the delayed count starts. Going from 100
    // to 150, a fly that begins within the 0.05 s delay still finds 100 in lastFlyCount and can
    // count the whole way from there.
    lastCount = cur;
    engine::Handle<UITopMoneyItem> self(this);
    tweener = engine::Tweens::Delay(ChangeDelay, [self, from, cur] {
                  auto* s = self.Get();
                  if (!s) return;
                  s->tweener = {};
                  s->lastFlyCount = cur;
                  s->CountTo(from, cur, 0);
              })
                  .SetUnscaled()
                  .SetTarget(this);
}

void UITopMoneyItem::RefreshByFly() {
    // Drops a plain count that is still waiting out its delay; otherwise the figure would reach
    // the new balance before the icons land.
    if (tweener.IsActive()) tweener.Kill(false);
    tweener = {};
    const int32_t target = GetMoneyNum(Type);
    // The count waits 1.3 s for the flight and then runs 0.5 s, so the final amount stands after
    // about 1.8 s.
    CountTo(lastFlyCount, target, FlyTime);
    lastFlyCount = target;
}

engine::RectTransform* UITopMoneyItem::GetFlyToRect() const {
    auto* image = imgMoney.Get();
    return image ? image->rectTransform() : nullptr;
}

void UITopMoneyItem::OnSweepTicketClick() { Home::OpenUI("UIPowerExchange", {}); }

void UITopMoneyItem::OnEnable() {
    if (auto* events = Home::Events()) events->MoneyChanged += EventHandler<>::Bind(this, &UITopMoneyItem::RefreshMoney);
}

void UITopMoneyItem::OnDisable() {
    if (auto* events = Home::Events()) events->MoneyChanged -= EventHandler<>::Bind(this, &UITopMoneyItem::RefreshMoney);
    if (auto* button = btnClick.Get()) button->onClick.RemoveAllListeners();
}

// After cloning, the handles still point at the template's children; mapping them makes the copy
// write to its own text, icon and button. The tweens are reset so that the copy cannot kill one
// belonging to the template.
void UITopMoneyItem::RemapReferences(const engine::CopyMap& map) {
    imgMoney = map.Map(imgMoney);
    txtMoney = map.Map(txtMoney);
    btnClick = map.Map(btnClick);
    redDot = map.Map(redDot);
    goPlus = map.Map(goPlus);
    tweener = {};
    count_ = {};
}

// ---- UITop ----

const std::map<int32_t, std::string>& UITop::moneyPrefabDic() {
    static const std::map<int32_t, std::string> dic{{2, "Assets/Prefab/UI/Game/gold.prefab"},
                                                    {6, "Assets/Prefab/UI/Game/gem.prefab"},
                                                    {29, "Assets/Prefab/UI/Game/shell.prefab"}};
    return dic;
}

std::map<int32_t, std::vector<engine::Handle<UITopMoneyItem>>>& UITop::moneyItemDic() {
    static std::map<int32_t, std::vector<engine::Handle<UITopMoneyItem>>> dic;
    return dic;
}

std::vector<engine::Handle<UITopMoneyItem>>& UITop::moneyItems() {
    static std::vector<engine::Handle<UITopMoneyItem>> items;
    return items;
}

std::string UITop::GetMoneyPrefab(int32_t moneyType) {
    const auto& dic = moneyPrefabDic();
    auto it = dic.find(moneyType);
    // A currency without an entry, such as 14, gets the gold icon. The table must keep its gold
    // row, since at() throws on a missing key.
    return it != dic.end() ? it->second : dic.at(kGold);
}

void UITop::DropCounters() {
    // Unregistering needs live handles, because it reads Type from each counter, so it has to
    // precede the destruction below.
    Unregister();
    for (const auto& h : own_)
        if (auto* item = h.Get()) {
            // Hidden before being destroyed, so the old counter is out of sight even if Destroy
            // takes effect later.
            item->gameObject()->SetActive(false);
            engine::Object::Destroy(item->gameObject());
        }
    own_.clear();
}

void UITop::Unregister() {
    // own_ is left intact, which lets OnEnable register the same counters again. Running this
    // twice is harmless: the second pass finds nothing to remove.
    for (const auto& h : own_)
        if (auto* item = h.Get()) Forget(item->Type, item);
}

void UITop::Init(const std::vector<int32_t>& moneyTypes, bool inMain) {
    // An empty request changes nothing: existing counters stay, and avatar and name are not
    // refreshed.
    if (moneyTypes.empty()) return;
    DropCounters();
    auto& latest = moneyItems();
    // Slot i belongs to moneyTypes[i]. It keeps an empty handle when the template, the row or the
    // clone's component is missing, so indices never shift.
    latest.assign(moneyTypes.size(), {});
    engine::GameObject* templ = goMoneyItem.Get();
    engine::RectTransform* layout = rectLayout.Get();
    for (size_t i = 0; i < moneyTypes.size() && templ && layout; ++i) {
        engine::GameObject* copy = engine::Instantiate(templ, layout->gameObject());
        copy->SetName("money" + std::to_string(moneyTypes[i]));
        auto* item = copy->GetComponent<UITopMoneyItem>();
        if (!item) continue;
        // Filled in while the clone is still inactive, so it appears with its icon and amount
        // already set.
        item->SetMoneyType(moneyTypes[i], inMain);
        copy->SetActive(true);
        engine::Handle<UITopMoneyItem> handle(item);
        // A currency listed twice gets two entries here, and the later one becomes the fly target.
        moneyItemDic()[moneyTypes[i]].push_back(handle);
        own_.push_back(handle);
        latest[i] = handle;
    }
    RefreshAvatar();
    RefreshName();
}

void UITop::RefreshAvatar() {
    const UserData* user = Home::User();
    if (auto* avatar = goAvatar.Get(); avatar && user) avatar->SetData(user->UserHeadId(), user->UserFrameId());
}

void UITop::RefreshName() {
    const UserData* user = Home::User();
    Home::SetText(txtName, user ? user->UserName() : std::string());
}

void UITop::OnClickSettings() { Home::OpenUI("UISetting", {}); }
void UITop::OnClickAvatar() { Home::OpenUI("UIAvatar", {}); }

UITopMoneyItem* UITop::Newest(int32_t moneyType) {
    auto& dic = moneyItemDic();
    auto it = dic.find(moneyType);
    if (it == dic.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty() && !list.back().Get()) list.pop_back();
    return list.empty() ? nullptr : list.back().Get();
}

void UITop::PlayFlyMoneyAnim(int32_t moneyType, int32_t num, engine::Vector3 fromPos) {
    UITopMoneyItem* item = Newest(moneyType);
    if (!item) return;
    // The balance must already include the reward at this point, because RefreshByFly reads its
    // target now. The count-up is timed by FlyTime, which is why the animation's own callback is
    // empty.
    item->RefreshByFly();
    Utils::PlayFlyItemAnim(GetMoneyPrefab(moneyType), num, fromPos, item->GetFlyToRect(), [] {});
}

void UITop::OnEnable() {
    if (auto* events = Home::Events()) {
        events->OnAvatarChanged += EventHandler<>::Bind(this, &UITop::RefreshAvatar);
        events->OnNameChanged += EventHandler<>::Bind(this, &UITop::RefreshName);
    }
    // Shown again: its counters become fly targets again, newest last.
    for (const auto& h : own_)
        if (auto* item = h.Get()) {
            // Init may have registered the counter while the bar was hidden, so it is taken out
            // first; otherwise it would be listed twice.
            Forget(item->Type, item);
            moneyItemDic()[item->Type].push_back(h);
        }
}

void UITop::OnDisable() {
    if (auto* events = Home::Events()) {
        events->OnAvatarChanged -= EventHandler<>::Bind(this, &UITop::RefreshAvatar);
        events->OnNameChanged -= EventHandler<>::Bind(this, &UITop::RefreshName);
    }
    // With this bar's counters gone, icons fly to the newest counter of another bar that is still
    // registered.
    Unregister();
}

void UITop::OnDestroy() { Unregister(); }

UITop* UITop::Build(engine::UINode parent) {
    engine::UINode bar =
        parent.Panel("goTop", {120, 78, 46, 255}).Top(150).Sprite("Assets/Texture/UI/Common/bar.png").Sliced();
    auto* top = bar.go()->AddComponent<UITop>();
    engine::Handle<UITop> self(top);
    UICommonAvatar* avatar = UICommonAvatar::Build(bar, "goAvatar", 120);
    engine::UINode avatarNode = engine::UIBuilder::Wrap(avatar->gameObject());
    avatarNode.Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(16, 0);
    avatarNode.go()->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0};
    avatarNode.go()->AddComponent<engine::Button>()->onClick.AddListener([self] {
        if (auto* t = self.Get()) t->OnClickAvatar();
    });
    RedDot::Build(avatar->gameObject(), {RedDotType::Avatar}, 30);
    top->goAvatar = engine::Handle<UICommonAvatar>(avatar);
    engine::UINode name = bar.Text("txtName", "", 25).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(150, 0).Size(165, 60);
    name.Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Wrap(false);
    top->txtName = engine::Handle<engine::Text>(name.Get<engine::Text>());
    // The insets clear the neighbours: the name ends at 150 + 165 = 315, left of 318, and the
    // settings button takes 16 + 100 = 116 of the 120 on the right.
    engine::UINode row = bar.Row("rectLayout", 10).Stretch(318, 20, 120, 20);
    row.ChildAlignment(engine::TextAnchor::MiddleRight).ControlChildSize(false, false).ExpandChildren(false, false);
    top->rectLayout = row.rect();
    engine::UINode settings = Home::Button(bar, "btnSettings", "", {60, 70, 100, 255})
                                  .Anchors({1, 0.5f}, {1, 0.5f})
                                  .Pivot({1, 0.5f})
                                  .Pos(-16, 0)
                                  .Size(100, 100);
    settings.Sprite("Assets/Texture/UI/icon_setting.png");
    settings.OnClick([self] {
        if (auto* t = self.Get()) t->OnClickSettings();
    });

    // The counter template: icon, amount, and a badge; kept inactive under the bar.
    engine::UINode templ = bar.Panel("goMoneyItem", {255, 255, 255, 255}).Size(204, 64).Active(false);
    templ.Sprite("Assets/Texture/UI/Common/bar_back.png").Sliced();
    auto* item = templ.go()->AddComponent<UITopMoneyItem>();
    item->btnClick = engine::Handle<engine::Button>(templ.go()->AddComponent<engine::Button>());
    engine::UINode icon = templ.Image("imgMoney").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(4, 0).Size(56, 56);
    // Icon, plus sign and its label ignore raycasts, leaving the tap to the button on the counter
    // itself.
    icon.RaycastTarget(false);
    item->imgMoney = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    engine::UINode plus = templ.Panel("btnPlus", {255, 255, 255, 255}).Anchors({1, 0.5f}, {1, 0.5f}).Pivot({1, 0.5f});
    // The sign takes 44 + 4 = 48 from the right edge, inside the 50 that SetMoneyType frees for
    // it.
    plus.Pos(-4, 0).Size(44, 44).Sprite("Assets/Texture/UI/Common/button_green.png").Sliced().RaycastTarget(false);
    plus.Text("Label", "+", 36).Stretch(0, 4, 0, 0).Align(engine::TextAnchor::MiddleCenter).Preset("Outline").RaycastTarget(false);
    item->goPlus = engine::Handle<engine::GameObject>(plus.go());
    engine::UINode amount = templ.Text("txtMoney", "0", 26).Stretch(58, 0, 8, 0).Align(engine::TextAnchor::MiddleRight).Wrap(false);
    amount.Preset("Outline");
    item->txtMoney = engine::Handle<engine::Text>(amount.Get<engine::Text>());
    item->redDot = engine::Handle<RedDot>(RedDot::Build(templ.go(), {RedDotType::None}, 28));
    top->goMoneyItem = engine::Handle<engine::GameObject>(templ.go());
    return top;
}
