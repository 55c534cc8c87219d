/*
 * Drives the screen's tabs, prices, purchases and tutorial pointer from the player's data.
 * UpdateData fills the currencies and the worker line, builds the talent grid, wires the tabs and
 * then selects the talent tab. The three purchase handlers refuse while a bag is pending and
 * otherwise end in OpenCardBag with a multiplier. Listen ties the screen to the money and card
 * events between OnEnable and OnDisable. rtClass is shared state: the class tabs write it and the
 * grid's row builder reads it. Leaving by tab, hiding or destruction goes through LeaveBag before
 * anything is cleared.
 */
#include "ui/progression/UIRelicsTalent.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/ResourceManager.h"
#include "core/UtilsText.h"
#include "core/Widgets.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UITop.h"
#include "ui/progression/UICard.h"
#include "ui/progression/UIRelicsTalentItem.h"

void UIRelicsTalent::UpdateData(const ParamArray&) {
    if (auto* top = goTop.Get())
        top->Init({static_cast<int32_t>(MoneyType::Gem), static_cast<int32_t>(MoneyType::JuamZhou)}, false);
    MoneyRefresh();
    RefreshWorker();
    // The callback drops its result: the call only starts loading the ball prefab before a card
    // needs it.
    if (auto* resources = ResourceManager::Instance())
        resources->LoadGameObject(CardBallKey, [](const std::string&, std::shared_ptr<const ResourceManager::Template>,
                                                  const ParamArray&) {});
    // Set before ShowGrid, because the row builder reads rtClass for the rows it makes.
    rtClass = 1;
    ShowGrid();
    if (auto* tabs = sw_class.Get()) {
        // The callbacks hold a handle instead of this, so a tap that arrives after the screen is
        // gone finds null and does nothing.
        engine::Handle<UIRelicsTalent> self(this);
        tabs->OnItemSelect = [self](int id) {
            if (auto* s = self.Get()) s->OnClassSelect(id);
        };
    }
    if (auto* tabs = switch_menu.Get()) {
        engine::Handle<UIRelicsTalent> self(this);
        tabs->OnItemSelect = [self](int id) {
            if (auto* s = self.Get()) s->OnMenuSelect(id);
        };
        // -1 matches neither tab. Without the reset, a screen opened again with tab 0 still
        // recorded would treat this selection as a repeated tap and skip the whole setup in
        // OnMenuSelect.
        menu = -1;
        tabs->OnSelect(TalentTab);
    }
    const UserData* user = Home::User();
    // The tutorial step opens only when the remote switch is on, the player has not done it yet
    // and the unlock level is reached.
    if (GameLanuch::rmConfig.Open && user && !user->CheckTutorial(static_cast<int32_t>(TutorialType::RelicsTalent)) &&
        Home::Unlocked(Constants::RelicsTalentUnlockLevel, Home::Level()))
        Home::OpenUI("Tutorial9_1", {});
}

// Entry 0 is the title row and every later index is also the talent level, so the 11 entries are
// one title and levels 1 to 10.
void UIRelicsTalent::ShowGrid() {
    engine::RecyclingListView* grid = gridView.Get();
    if (!grid) return;
    engine::Handle<UIRelicsTalent> self(this);
    grid->Init(GridEntries, [self](engine::RecyclingListView& list, int index) -> engine::GameObject* {
        UIRelicsTalent* s = self.Get();
        // The class is read when a row is built, not captured, so OnClassSelect can change rtClass
        // and refresh the shown rows without a new Init. Class 1 stands in when the screen is
        // gone.
        const int type = s ? s->rtClass : 1;
        if (index == 0) {
            engine::GameObject* go = list.NewListItem("UIRelicsTalentItemTittle");
            if (auto* title = go ? go->GetComponent<UIRelicsTalentItemTittle>() : nullptr) title->Show(type);
            return go;
        }
        engine::GameObject* go = list.NewListItem("UIRelicsTalentItem");
        if (!go) return nullptr;
        go->SetName(std::to_string(index));
        if (auto* row = go->GetComponent<UIRelicsTalentItem>()) row->Show(type, index);
        return go;
    });
}

void UIRelicsTalent::OnMenuSelect(int id) {
    if (id != TalentTab && id != CardTab) return;
    // The shown tab tapped again changes nothing (a bag under way goes on).
    if (id == menu) return;
    // Recorded before the work below, since FirstNode and the repeated-tap check both go by menu.
    menu = id;
    if (id == CardTab) {
        if (auto* meter = slider_double.Get()) meter->SetValueWithoutNotify(0);
        Home::SetActive(go_talent, false);
        Home::SetActive(go_cardView, true);
        if (auto* a = animator.Get()) a->Play("Open");
        // The card tab starts from an empty bag with no cards dealt. The old bag can be
        // overwritten because going back to the talent tab has already put it through LeaveBag.
        count = 0;
        bag = RelicsCardBag();
        RefreshX();
        RefreshBtns();
        return;
    }
    // Must come before ClearCard: a bag still pending is settled while its cards and state are in
    // place.
    LeaveBag();
    rtClass = 1;
    if (auto* tabs = sw_class.Get()) tabs->OnSelect(1);
    Home::SetActive(go_talent, true);
    Home::SetActive(go_cardView, false);
    ClearCard();
    ClearFrenchBall();
    RefreshBtns();
    const UserData* user = Home::User();
    // Loads a video ahead only while the day still has video bags left.
    if (user && user->bagCardRvCount() > 0) SDKManager::PreLoadVideoReward(RewardVideoType::BagCard);
}

// The last tab, 5, has no class to show: it gives a tip and puts the selection back. With class 2
// shown, a tap on 5 leaves rtClass at 2 and selects tab 2 again. rtClass must not be set before
// this check, or the old choice would be lost.
void UIRelicsTalent::OnClassSelect(int id) {
    if (id == ClassCount) {
        Home::Tip(Utils::GetLanguage("UITipScript22"));
        if (auto* tabs = sw_class.Get()) tabs->OnSelect(rtClass);
        return;
    }
    rtClass = id;
    if (auto* grid = gridView.Get()) {
        // Back to the title first, so the new class is read from level 1 and not from the old
        // scroll position.
        grid->MovePanelToItemIndex(0);
        grid->RefreshAllShownItems();
    }
    const ConfigManager* config = Home::Config();
    // The description line is taken from the class's first column; it is emptied when the config
    // has no such entry.
    const auto* cls = config ? config->GetRelicsTalentClassByTypeAndCol(rtClass, 1) : nullptr;
    Home::SetText(txt_desc, cls ? Utils::GetLanguage(cls->Desc.str()) : std::string());
}

void UIRelicsTalent::MoneyRefresh() {
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    // The currency ids, texts and icons are parallel lists matched by index. The size checks let
    // the view lists be shorter than the id list.
    for (size_t i = 0; i < enum_moneyTypes.size(); ++i) {
        const int32_t id = enum_moneyTypes[i];
        if (i < moneyTexts.size())
            Home::SetText(moneyTexts[i], Utils::FormatNumber(user ? user->GetMoneyNum(id) : 0, ""));
        const auto* money = config ? config->GetMoneyConfig(id) : nullptr;
        if (i < moneyIcons.size() && money) UISpriteLoader::Load(moneyIcons[i].Get(), money->Icon.str());
    }
    // The buttons depend on the ticket count, so a money change must refresh them too.
    RefreshBtns();
}

void UIRelicsTalent::RefreshWorker() {
    const UserData* user = Home::User();
    Home::SetText(txt_worker, Utils::FormatLanguage("UIRelicsTalentScript1",
                                                    user ? user->GetWorkerNum() : Constants::StartWorkerNum));
}

void UIRelicsTalent::RefreshBtns() {
    const UserData* user = Home::User();
    const int32_t rv = user ? user->bagCardRvCount() : 0;
    Home::SetActive(go_rv, rv > 0);
    Home::SetText(txt_rv, std::to_string(rv) + "/" + std::to_string(Constants::BagCardEverydayRVCount));
    const int32_t tickets = user ? user->GetMoneyNum(static_cast<int32_t>(MoneyType::JuamZhou)) : 0;
    // Shows one of the two payment buttons for a pack, tickets winning whenever they cover its
    // price. Each pack is judged alone: a player with enough tickets for the single pack but not
    // for the ten sees the ticket button on the first and the gem button on the second.
    const auto road = [&](const engine::Handle<engine::GameObject>& gem, const engine::Handle<engine::Text>& gemText,
                          const engine::Handle<engine::GameObject>& jz, const engine::Handle<engine::Text>& jzText,
                          int32_t gemPrice, int32_t ticketPrice) {
        const bool byTicket = tickets >= ticketPrice;
        Home::SetActive(gem, !byTicket);
        Home::SetActive(jz, byTicket);
        Home::SetText(gemText, std::to_string(gemPrice));
        Home::SetText(jzText, Utils::FormatNumber(tickets, "") + "/" + std::to_string(ticketPrice));
    };
    road(go_gem1, txt_gem1, go_jz1, txt_jz1, Constants::BagCard1GemNum, Constants::BagCard1JZNum);
    road(go_gem10, txt_gem10, go_jz10, txt_jz10, Constants::BagCard10GemNum, Constants::BagCard10JZNum);
}

// BagRunning is checked before Pay, so a second tap during a bag costs nothing. Pay reports either
// the multiplier to open with or the currency that fell short, which the tip names.
void UIRelicsTalent::OnClickOpenCardByGem(int num) {
    UserData* user = Home::User();
    if (!user || num <= 0 || BagRunning()) return;
    const RelicsCardBag::Payment paid = RelicsCardBag::Pay(*user, RelicsCardBag::Road::Gem, num);
    if (!paid.paid) {
        Home::PlaySound("ui_error");
        if (const ConfigManager* config = Home::Config())
            Home::Tip(Utils::FormatLanguage("UITipScript5", config->GetMoneyName(paid.wantMoney)));
        return;
    }
    OpenCardBag(paid.multiplier);
}

void UIRelicsTalent::OnClickOpenCardByJz(int num) {
    UserData* user = Home::User();
    if (!user || num <= 0 || BagRunning()) return;
    const RelicsCardBag::Payment paid = RelicsCardBag::Pay(*user, RelicsCardBag::Road::Ticket, num);
    if (!paid.paid) {
        if (const ConfigManager* config = Home::Config())
            Home::Tip(Utils::FormatLanguage("UITipScript5", config->GetMoneyName(paid.wantMoney)));
        return;
    }
    OpenCardBag(paid.multiplier);
}

// Only a single bag can be had for a video, so another num is ignored.
void UIRelicsTalent::OnClickOpenCardByRv(int num) {
    UserData* user = Home::User();
    if (!user || num != 1 || BagRunning()) return;
    if (user->bagCardRvCount() <= 0) {
        Home::Tip(Utils::GetLanguage("UITipScript24"));
        return;
    }
    // The video ends later, so the callback looks up the screen and the user afresh. CountVideoBag
    // stands last in its condition and is reached only once the other checks hold, so a refused
    // callback does not use up one of the day's videos.
    engine::Handle<UIRelicsTalent> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool paidOut) {
            UIRelicsTalent* s = self.Get();
            UserData* u = Home::User();
            // A video that did not pay out, or a screen gone meanwhile, opens and spends nothing.
            if (!paidOut || !s || !u || s->BagRunning() || !RelicsCardBag::CountVideoBag(*u)) return;
            s->RefreshBtns();
            s->OpenCardBag(1);
        },
        RewardVideoType::BagCard);
}

void UIRelicsTalent::OnMessageBtnClick() {
    const UserData* user = Home::User();
    Home::OpenUI("UICommonMessage",
                 {Utils::GetLanguage(Constants::WorkerMessageTittle),
                  Utils::FormatLanguage(Constants::WorkerMessageContent, user ? user->openBagCardCount() : 0)});
}

void UIRelicsTalent::OnBagCardMessageBtnClick() {
    Home::OpenUI("UICommonMessage", {Utils::GetLanguage(Constants::BagCardMessageTittle),
                                     Utils::GetLanguage(Constants::BagCardMessageContent)});
}

// listening_ keeps the handlers from being added twice or removed when absent. With no event
// manager it stays unchanged, so a later call can still subscribe. Each Bind under on needs its
// twin in the other branch.
void UIRelicsTalent::Listen(bool on) {
    EventManager* events = Home::Events();
    if (!events || listening_ == on) return;
    listening_ = on;
    if (on) {
        events->MoneyChanged += EventHandler<>::Bind(this, &UIRelicsTalent::MoneyRefresh);
        events->OnNewCard += EventHandler<>::Bind(this, &UIRelicsTalent::OnNewOneCard);
        events->OnOpenCard += EventHandler<CardReward*>::Bind(this, &UIRelicsTalent::OnCardFlipOver);
    } else {
        events->MoneyChanged -= EventHandler<>::Bind(this, &UIRelicsTalent::MoneyRefresh);
        events->OnNewCard -= EventHandler<>::Bind(this, &UIRelicsTalent::OnNewOneCard);
        events->OnOpenCard -= EventHandler<CardReward*>::Bind(this, &UIRelicsTalent::OnCardFlipOver);
    }
}

void UIRelicsTalent::OnEnable() { Listen(true); }

void UIRelicsTalent::OnDisable() {
    // Settled while the handlers are still attached, so a money change raised by the settlement
    // still reaches MoneyRefresh.
    LeaveBag();
    Listen(false);
}

void UIRelicsTalent::OnDestroy() {
    LeaveBag();
    ClearFrenchBall();
}

// Index 1 is the level 1 row, as 0 is the title, and the front split is column 1. The result is
// null on the card tab or when that row is not among the shown ones.
UIRelicsTalentItemSplit* UIRelicsTalent::FirstNode() const {
    engine::RecyclingListView* grid = gridView.Get();
    engine::GameObject* row = grid && menu == TalentTab ? grid->GetShownItemByIndex(1) : nullptr;
    auto* item = row ? row->GetComponent<UIRelicsTalentItem>() : nullptr;
    return item && !item->splits.empty() ? item->splits.front().Get() : nullptr;
}

// The tutorial points at "list/first": it follows the first node's button.
void UIRelicsTalent::LateUpdate() {
    engine::RectTransform* proxy = firstProxy.Get();
    if (!proxy) return;
    UIRelicsTalentItemSplit* node = FirstNode();
    engine::GameObject* button = node ? node->gameObject()->FindChild("btn") : nullptr;
    if (proxy->gameObject()->activeSelf() != (button != nullptr)) proxy->gameObject()->SetActive(button != nullptr);
    if (!button) return;
    const engine::RectF r = engine::RectTransform::Of(button)->worldRect();
    auto* parent = engine::RectTransform::Of(proxy->gameObject()->parent());
    if (!parent || r.w <= 0) return;
    // Two opposite corners are converted into the parent's space, then averaged for the centre and
    // subtracted for the size: (100, 40) and (300, 100) give centre (200, 70) and size 200 by 60.
    const engine::Vector2 a = parent->ScreenToLocal({r.x, r.y});
    const engine::Vector2 b = parent->ScreenToLocal({r.x + r.w, r.y + r.h});
    // Set only when the node moved, so a page at rest stays a frame that need not be drawn again.
    const engine::Vector2 centre{(a.x + b.x) / 2, (a.y + b.y) / 2}, size{b.x - a.x, b.y - a.y};
    if (proxy->anchoredPosition().x != centre.x || proxy->anchoredPosition().y != centre.y)
        proxy->SetAnchoredPosition(centre);
    if (proxy->sizeDelta().x != size.x || proxy->sizeDelta().y != size.y) proxy->SetSizeDelta(size);
}
