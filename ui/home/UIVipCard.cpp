/*
 * Shows privilege cards and lets the player claim, buy or renew them, based on the config rows and
 * the user's card state. The Build functions create the objects and wire the buttons but leave the
 * data blank; Init then reads everything afresh, and is run again after a change instead of
 * patching single fields. Claims go through Home::ClaimCardDailyReward and are followed by Init in
 * the same call. A purchase returns no result here: the offer panel redraws when the CardChange
 * event arrives, which it hears only while enabled.
 */
#include "ui/home/UIVipCard.h"

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/TimeSpan.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "platform/CorvaneBrume.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UIWaiting.h"

namespace {

// Gives null without a config, so callers must test the result before reading the row.
const QuickType::VipCard* Row(PrivilegeCardType type) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetVipCard(static_cast<int>(type)) : nullptr;
}

// Without a config the list is empty, which makes ShowRewards hide the cells.
std::vector<ItemData> DailyRewards(PrivilegeCardType type) {
    const ConfigManager* config = Home::Config();
    return config ? config->GetVipCardEveryDayReward(static_cast<int>(type)) : std::vector<ItemData>{};
}

bool Claimable(PrivilegeCardType type) {
    const UserData* user = Home::User();
    return user && user->CheckPrivilegeCardEveryDayReward(type);
}

void SetLabel(const engine::Handle<engine::Text>& text, const char* key) {
    if (auto* t = text.Get()) t->SetKey(key);
}

// Makes a fixed set of cells that later Init calls refill. The row is created under `name`, and
// the Build functions look it up again by that same name to stretch it, so the two must match.
std::vector<engine::Handle<UICommonItem>> RewardRow(engine::UINode parent, const char* name, int cells) {
    engine::UINode row = parent.Row(name, 16);
    row.ControlChildSize(false, false).ExpandChildren(false, false).ChildAlignment(engine::TextAnchor::MiddleLeft);
    std::vector<engine::Handle<UICommonItem>> list;
    for (int i = 0; i < cells; ++i) {
        UICommonItem* cell = UICommonItem::Build(row, "item" + std::to_string(i));
        engine::UIBuilder::Wrap(cell->gameObject()).Size(150, 150);
        list.emplace_back(cell);
    }
    return list;
}

}  // namespace

namespace Home {

void ShowRewards(const std::vector<engine::Handle<UICommonItem>>& cells, const std::vector<ItemData>& entries) {
    for (size_t k = 0; k < cells.size(); ++k) {
        UICommonItem* cell = cells[k].Get();
        // A dead cell is skipped together with its entry; the following entries do not move up to
        // fill the gap.
        if (!cell) continue;
        // The cells set the limit. With 3 cells and 2 entries the third cell is hidden; with 4
        // entries the fourth is not drawn, although a claim still pays it and lists it in the
        // popup.
        if (k < entries.size()) {
            cell->Show(RewardData(entries[k].id, entries[k].num), true, true, false);
            // Needed because an earlier call with fewer entries may have hidden this cell.
            cell->gameObject()->SetActive(true);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
}

// Does not test whether the reward is due; the panels rely on Init having made their claim button
// usable only then. Without a user nothing is paid, recorded or shown.
void ClaimCardDailyReward(PrivilegeCardType type) {
    UserData* user = User();
    if (!user) return;
    std::vector<RewardData> rewards;
    for (const ItemData& entry : DailyRewards(type)) {
        user->AddMoney(entry.id, entry.num, ItemTransactionPlacement::vip_daily_reward, true);
        rewards.emplace_back(entry.id, entry.num);
    }
    // Recorded after the payment loop and before the popup, so a panel that runs Init afterwards
    // reads the updated state.
    user->GetPrivilegeCardEveryDayReward(type);
    OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards});
}

}  // namespace Home

// ---- UIVipCardEveryDay ----

void UIVipCardEveryDay::Init() {
    card = Row(type);
    // A missing row only leaves the name as it was; button, countdown and reward cells are still
    // refreshed.
    if (card) Home::SetText(txt_name, Utils::GetLanguage(card->Name.str()));
    engine::Button* button = btn_get.Get();
    if (Claimable(type)) {
        SetLabel(txt_btnContent, "UIGameResult5");
        Home::SetUsable(button, true);
        Home::SetActive(go_expire, false);
    } else {
        const UserData* user = Home::User();
        // Written here as well as in Update, so the countdown is current when go_expire appears.
        Home::SetText(txt_expireTime, user ? user->GetRemainingTimeFormatted() : std::string());
        SetLabel(txt_btnContent, "UIVipCardEveryDayScript2");
        Home::SetUsable(button, false);
        if (button) {
            // The object ends up active again; switching it off and on only puts its components
            // through another disable and enable.
            button->gameObject()->SetActive(false);
            button->gameObject()->SetActive(true);
        }
        Home::SetActive(go_expire, true);
    }
    Home::ShowRewards(everyDayItems, DailyRewards(type));
}

void UIVipCardEveryDay::Update() {
    // The countdown is visible only while the reward is not claimable, so there is no text to
    // renew otherwise.
    if (Claimable(type)) return;
    if (const UserData* user = Home::User()) Home::SetText(txt_expireTime, user->GetRemainingTimeFormatted());
}

void UIVipCardEveryDay::GetEveryDayReward() {
    Home::ClaimCardDailyReward(type);
    // Reads the claim state again, which turns the button and countdown over to waiting once the
    // claim is recorded.
    Init();
}

UIVipCardEveryDay* UIVipCardEveryDay::Build(engine::UINode parent, PrivilegeCardType type) {
    engine::UINode panel = parent.Panel("every", {52, 62, 92, 255}).Layout(-1, 300);
    // Kept inactive until the type and handles below are set, so Update does not run on a
    // half-built panel.
    panel.Active(false);
    auto* every = panel.go()->AddComponent<UIVipCardEveryDay>();
    every->type = type;
    engine::UINode name = panel.Text("txt_name", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Pos(30, -16).Size(-60, 60);
    name.Align(engine::TextAnchor::MiddleLeft);
    every->txt_name = engine::Handle<engine::Text>(name.Get<engine::Text>());
    engine::UINode rewards = panel.Empty("rewards").Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Pos(30, 20).Size(560, 160);
    // Three cells of 150 with two gaps of 16 need 482, which fits the 560-wide box.
    every->everyDayItems = RewardRow(rewards, "list", 3);
    engine::UIBuilder::Wrap(rewards.go()->FindChild("list")).Stretch();
    engine::Handle<UIVipCardEveryDay> self(every);
    engine::UINode get = Home::Button(panel, "btn_get", "UIGameResult5", {70, 170, 90, 255})
                             .Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-30, 30).Size(260, 110);
    get.OnClick([self] {
        if (auto* s = self.Get()) s->GetEveryDayReward();
    });
    every->btn_get = engine::Handle<engine::Button>(get.Get<engine::Button>());
    // The caption is kept because Init swaps its text key between the claim and the waiting state.
    every->txt_btnContent = engine::Handle<engine::Text>(get.Child("Label").Get<engine::Text>());
    engine::UINode expire = panel.Empty("go_expire").Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Pos(-30, 150).Size(260, 50);
    engine::UINode time = expire.Text("txt_expireTime", "", 30).Stretch().Align(engine::TextAnchor::MiddleCenter);
    every->txt_expireTime = engine::Handle<engine::Text>(time.Get<engine::Text>());
    every->go_expire = engine::Handle<engine::GameObject>(expire.go());
    panel.Active(true);
    return every;
}

// ---- UIVipCardItem ----

void UIVipCardItem::Init() {
    card = Row(type);
    // Everything below reads `card`, so a type without a config row hides the whole panel instead.
    if (!card) {
        gameObject()->SetActive(false);
        return;
    }
    // Build leaves img_hero unset, so the preview is drawn only where the panel's owner has
    // supplied an image.
    if (auto* hero = img_hero.Get())
        if (auto* root = GameRoot::Instance()) hero->renderTexture = root->rt;
    Home::SetText(txt_name, Utils::GetLanguage(card->Name.str()));
    Home::SetText(txt_mul, card->Value.str() + "%");
    if (auto* full = txt_fullTime.Get()) {
        // A positive Limit is a duration and is shown; zero or a negative value hides the line.
        full->gameObject()->SetActive(card->Limit > 0);
        full->SetText(Utils::FormatLanguage("UIVipCardItemScript2", card->Limit));
    }
    const UserData* user = Home::User();
    // An AvoidAd2499 panel takes over the type of an open AvoidAd or AvoidAd1 card, with AvoidAd
    // winning if both are open. The new type is stored, so the open state, rewards and later
    // claims follow the owned card. `card` was read earlier and keeps the first row until the next
    // Init.
    if (type == PrivilegeCardType::AvoidAd2499 && user) {
        if (user->CheckCardOpen(PrivilegeCardType::AvoidAd))
            type = PrivilegeCardType::AvoidAd;
        else if (user->CheckCardOpen(PrivilegeCardType::AvoidAd1))
            type = PrivilegeCardType::AvoidAd1;
    }
    const bool permanent = card->Limit < 0;
    auto* expire = txt_expireTime.Get();
    if (user && user->CheckCardOpen(type)) {
        SetLabel(txt_open, "UIVipCardItemScript1");
        if (const PrivilegeCard* owned = user->cards().TryGet(type); owned && expire) {
            // The difference is in seconds: an endTime 7200 past Now() gives two hours.
            const int64_t left = static_cast<int64_t>(owned->endTime) - Home::Now();
            expire->SetText(Utils::FormatLanguage("UIVipCardItemScript2",
                                                  Utils::FormatRemainTime(engine::TimeSpan::FromSeconds(static_cast<double>(left)))));
        }
        Home::SetActive(go_buy, false);
        Home::SetActive(go_renew, false);
        // The claim button stays visible after the day's reward is taken; only its caption and
        // usability change.
        Home::SetActive(go_get, true);
        const bool claimable = user->CheckPrivilegeCardEveryDayReward(type);
        SetLabel(txt_btnContent, claimable ? "UIGameResult5" : "UIVipCardEveryDayScript2");
        Home::SetUsable(btn_get.Get(), claimable);
        // A permanent card has a negative Limit, and its remaining time is hidden even if the text
        // was just filled in.
        if (expire) expire->gameObject()->SetActive(!permanent);
    } else {
        SetLabel(txt_open, "UIVipCardItemScript3");
        if (expire) expire->gameObject()->SetActive(false);
        Home::SetActive(go_get, false);
        const std::string price = CorvaneBrume::GetLocalizedProductPrice(card->ProductId.str());
        // Renewal is offered for a card with a time limit that CheckCardOpened accepts although
        // CheckCardOpen has just refused it. With a Limit of 30 that shows renew; with -1, or
        // without a user, it shows buy.
        const bool renew = card->Limit > 0 && user && user->CheckCardOpened(type);
        Home::SetActive(go_renew, renew);
        Home::SetActive(go_buy, !renew);
        // Just one of the two buttons is visible, so only that one's label receives the price.
        Home::SetText(renew ? txt_reprice : txt_price, price);
    }
    const ConfigManager* config = Home::Config();
    Home::ShowRewards(openItems, config ? config->GetVipCardOpenReward(static_cast<int>(type)) : std::vector<ItemData>{});
    Home::ShowRewards(everyDayItems, DailyRewards(type));
    // An inactive panel skips the layout pass, as its routine could not run.
    if (gameObject()->activeInHierarchy()) StartRoutine(RebuildLayouts());
}

engine::Routine UIVipCardItem::RebuildLayouts() {
    for (auto& layout : layouts)
        if (auto* rect = layout.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
    // The forced rebuild waits until the end of the frame, after the texts and cells set by Init
    // have changed. The handle is fetched again afterwards because the rect may be gone by then.
    co_await engine::WaitForEndOfFrame();
    if (!layouts.empty())
        if (auto* rect = layouts.front().Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UIVipCardItem::OnGetEveryDayReward() {
    Home::ClaimCardDailyReward(type);
    Init();
}

void UIVipCardItem::OnOpenCard() {
    // Init must have found a row first, since the product id comes from it.
    if (!card || !CorvaneBrume::IsIAPEnabled()) return;
    // The waiting screen goes up before the purchase starts, so whatever Purchase does at once
    // already finds it open.
    Home::OpenUI(UIWaiting::Key, {});
    CorvaneBrume::Purchase(card->ProductId.str(), nullptr, nullptr);
}

// Renewing buys the same product again; the two buttons differ only in look and label.
void UIVipCardItem::OnRenewCard() { OnOpenCard(); }

// The event does not say which card changed, so an enabled panel re-reads its own state each time.
void UIVipCardItem::OnCardChange() { Init(); }

void UIVipCardItem::OnEnable() {
    // Changes that happen while the panel is disabled are not replayed, so whoever shows it again
    // should call Init, as UIVipCard::UpdateData does.
    if (auto* events = Home::Events()) events->CardChange += EventHandler<>::Bind(this, &UIVipCardItem::OnCardChange);
}

void UIVipCardItem::OnDisable() {
    if (auto* events = Home::Events()) events->CardChange -= EventHandler<>::Bind(this, &UIVipCardItem::OnCardChange);
}

UIVipCardItem* UIVipCardItem::Build(engine::UINode parent, PrivilegeCardType type) {
    engine::UINode panel = parent.Panel("item" + std::to_string(static_cast<int>(type)), {52, 62, 92, 255}).Layout(-1, 520);
    // Held inactive so that OnEnable does not subscribe to CardChange before the type and handles
    // are in place.
    panel.Active(false);
    auto* item = panel.go()->AddComponent<UIVipCardItem>();
    item->type = type;
    engine::Handle<UIVipCardItem> self(item);
    auto on = [self](void (UIVipCardItem::*fn)()) { return engine::Call(self, fn); };
    auto text = [&](const char* name, int size, engine::Vector2 anchor, engine::Vector2 pos, engine::Vector2 box) {
        // The anchor doubles as the pivot, so positions are measured from that corner: {1, 1} with
        // {-30, -16} puts the text's top right corner 30 left of and 16 below the panel's.
        engine::UINode t = panel.Text(name, "", size).Anchors(anchor, anchor).Pivot(anchor).Pos(pos.x, pos.y).Size(box.x, box.y);
        t.Align(engine::TextAnchor::MiddleLeft);
        return engine::Handle<engine::Text>(t.Get<engine::Text>());
    };
    item->txt_name = text("txt_name", 42, {0, 1}, {30, -16}, {600, 60});
    item->txt_mul = text("txt_mul", 40, {1, 1}, {-30, -16}, {240, 60});
    item->txt_open = text("txt_open", 30, {0, 1}, {30, -80}, {400, 50});
    item->txt_fullTime = text("txt_fullTime", 30, {0, 1}, {440, -80}, {300, 50});
    item->txt_expireTime = text("txt_expireTime", 30, {1, 1}, {-30, -80}, {300, 50});
    panel.Text("openLabel", "", 28).Key("UIVipCardItemScript4").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(30, -140).Size(400, 44);
    engine::UINode open = panel.Empty("open").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(30, -185).Size(480, 150);
    item->openItems = RewardRow(open, "list", 3);
    engine::UIBuilder::Wrap(open.go()->FindChild("list")).Stretch();
    panel.Text("dailyLabel", "", 28).Key("UIVipCardItemScript5").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(540, -140).Size(400, 44);
    engine::UINode daily = panel.Empty("daily").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(540, -185).Size(480, 150);
    item->everyDayItems = RewardRow(daily, "list", 3);
    engine::UIBuilder::Wrap(daily.go()->FindChild("list")).Stretch();
    // The three action buttons share one spot at the bottom centre, which works because Init
    // leaves exactly one of them active.
    auto action = [&](const char* name, const char* key, engine::Color color, void (UIVipCardItem::*fn)()) {
        engine::UINode b = Home::Button(panel, name, key, color).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 30).Size(420, 120);
        b.OnClick(on(fn));
        return b;
    };
    engine::UINode buy = action("go_buy", "", {230, 150, 40, 255}, &UIVipCardItem::OnOpenCard);
    item->go_buy = engine::Handle<engine::GameObject>(buy.go());
    item->txt_price = engine::Handle<engine::Text>(buy.Child("Label").Get<engine::Text>());
    engine::UINode renew = action("go_renew", "", {200, 120, 40, 255}, &UIVipCardItem::OnRenewCard);
    item->go_renew = engine::Handle<engine::GameObject>(renew.go());
    item->txt_reprice = engine::Handle<engine::Text>(renew.Child("Label").Get<engine::Text>());
    engine::UINode get = action("go_get", "UIGameResult5", {70, 170, 90, 255}, &UIVipCardItem::OnGetEveryDayReward);
    // Three handles cover this one button: the object to show or hide it, the button to make it
    // usable, and the label to change its caption.
    item->go_get = engine::Handle<engine::GameObject>(get.go());
    item->btn_get = engine::Handle<engine::Button>(get.Get<engine::Button>());
    item->txt_btnContent = engine::Handle<engine::Text>(get.Child("Label").Get<engine::Text>());
    // RebuildLayouts forces a rebuild of the first entry only, so the panel's own rect has to stay
    // at the front.
    item->layouts.push_back(panel.rect());
    panel.Active(true);
    return item;
}

// ---- UIVipCard ----

void UIVipCard::UpdateData(const ParamArray&) {
    // The parameters are ignored; opening the screen simply makes each panel read its data again.
    if (auto* e = every.Get()) e->Init();
    for (auto& h : items)
        if (auto* item = h.Get()) item->Init();
}

engine::GameObject* UIVipCard::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIVipCard>();
    screen->layer = 2;
    root.Panel("Background", {26, 40, 60, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    engine::UINode panel = root.Empty("Panel").Stretch(30, 30, 30, 60);
    Home::CloseButton(panel, screen);
    panel.Text("title", "", 56).Key("UIVipCard1").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -20).Size(0, 90)
        .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    engine::UINode scroll = panel.ScrollView("scroll").Stretch(0, 0, 0, 130);
    engine::UINode content = scroll.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(24);
    // The column sets the children's sizes and the content grows to fit them, which gives the
    // scroll view its range: 300 + 3 × 520 + 3 × 24 = 1932 high with all four panels shown.
    content.ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    screen->every = engine::Handle<UIVipCardEveryDay>(UIVipCardEveryDay::Build(content, PrivilegeCardType::EveryDay));
    for (PrivilegeCardType type : {PrivilegeCardType::Month, PrivilegeCardType::LifeTime, PrivilegeCardType::AvoidAd})
        screen->items.emplace_back(UIVipCardItem::Build(content, type));
    // The screen is returned without data; its panels stay blank until UpdateData runs.
    return root.go();
}
