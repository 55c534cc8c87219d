/*
 * Trades a day's limited exchanges for tickets and keeps the screen in step with the player data.
 * The three exchange methods share one shape: check the count left, lower it, pay out, show the
 * reward, then call Show to redraw. Show reads everything afresh from the user, so the screen
 * holds no counters of its own; a routine repeats it each second while the screen is enabled.
 * Build wires the rows and buttons first and activates the root last, which is what lets OnEnable
 * find its fields filled.
 */
#include "ui/events/UIPowerExchange.h"

#include <algorithm>
#include <functional>

#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuilder.h"
#include "player/UserData.h"
#include "sdk/SDKManager.h"
#include "ui/home/HomeUtils.h"
#include "ui/shop/ShopUtils.h"

namespace {

constexpr engine::Color kInk{62, 39, 25, 255};

std::string Amount(int n) { return "x" + std::to_string(n); }

}  // namespace

// The exchanges already used today pick the entry in the price table: none used gives index 0, two
// used gives index 2. The clamp keeps the last price when the count used runs past the table, and
// the first when more are left than the daily number. Without a user the full daily count is
// assumed, so the first price comes back.
int UIPowerExchange::GetDiamondExchangePowerDiamondNum() {
    const UserData* user = Home::User();
    const int left = user ? user->diamondExchangePowerRemainCount() : Constants::DiamondExchangePowerCountEveryDay;
    const auto& prices = Constants::DiamondExchangePowerDiamondNum;
    const int i =
        std::clamp(Constants::DiamondExchangePowerCountEveryDay - left, 0, static_cast<int>(prices.size()) - 1);
    return prices[static_cast<std::size_t>(i)];
}

// The parameters are ignored, as all the screen shows comes from the user data.
void UIPowerExchange::UpdateData(const ParamArray&) { Show(); }

// Writes the ticket total alone, so it can serve as the money event's handler without redrawing
// the rows. Without a user it shows 0.
void UIPowerExchange::RefreshSweepTicket() {
    const UserData* user = Home::User();
    Home::SetText(txt_ticket, std::to_string(user ? user->GetMoneyNum(TicketMoney) : 0));
}

void UIPowerExchange::Show() {
    // A new day's counters, also while the screen stays open across midnight.
    Shop::CatchUpDailyRefresh();
    // Read after the daily catch-up, so the counts below already belong to the new day.
    const UserData* user = Home::User();
    if (!user) return;
    RefreshSweepTicket();
    const int videos = user->videoExchangePowerRemainCount();
    const int gems = user->diamondExchangePowerRemainCount();
    const bool free = user->everydayExchangePowerRemainCount() > 0;
    Home::SetText(txt_videoCount, Utils::FormatLanguage("UIPowerExchangeScript1", videos));
    // The button and the done mark stand on the same spot in the row, so their conditions must
    // stay exact opposites: one left shows the button, zero left shows the mark.
    Home::SetActive(engine::Handle<engine::GameObject>(btn_video ? btn_video->gameObject() : nullptr), videos > 0);
    Home::SetActive(go_videoDone, videos <= 0);
    const int price = GetDiamondExchangePowerDiamondNum();
    Home::SetText(txt_gemCount, Utils::FormatLanguage("UIPowerExchangeScript1", gems));
    Home::SetText(txt_gemPrice, std::to_string(price));
    Home::SetActive(engine::Handle<engine::GameObject>(btn_gem ? btn_gem->gameObject() : nullptr), gems > 0);
    Home::SetActive(go_gemDone, gems <= 0);
    // Greys the button by the gems held now. DiamondExchange compares the price again on the tap,
    // since the gems can change between two redraws.
    Home::SetUsable(btn_gem.Get(), user->GetMoneyNum(GemMoney) >= price);
    Home::SetActive(engine::Handle<engine::GameObject>(btn_free ? btn_free->gameObject() : nullptr), free);
    Home::SetActive(go_freeDone, !free);
    // The countdown to the next day appears only once the free exchange is used up; until then its
    // text is emptied and hidden.
    if (auto* t = txt_freeTime.Get()) {
        t->gameObject()->SetActive(!free);
        t->SetText(free ? std::string()
                        : Shop::HoursMinutesSeconds(Shop::SecondsToNextDay(Shop::Clock(), Home::Now())));
    }
}

// Nothing is paid here: the count and the tickets change only in the callback, once the video
// reports success.
void UIPowerExchange::VideoExchange() {
    const UserData* user = Home::User();
    if (!user || user->videoExchangePowerRemainCount() <= 0) {
        Home::Tip(Utils::GetLanguage("UITipScript19"));
        return;
    }
    // A handle instead of a bare pointer, because the screen may be gone by the time the video
    // ends.
    engine::Handle<UIPowerExchange> self(this);
    SDKManager::ShowRewardVideo(
        [self](bool ok) {
            // The user and the count are looked up again, as both may have changed while the video
            // played. A failed video returns here and uses up no exchange.
            UserData* u = Home::User();
            if (!ok || !u || u->videoExchangePowerRemainCount() <= 0) return;
            u->videoExchangePowerRemainCount(u->videoExchangePowerRemainCount() - 1);
            u->AddMoney(TicketMoney, Constants::VideoRecoverPowerNum, ItemTransactionPlacement::video_power_exchange);
            Shop::ShowRewards({RewardData(TicketMoney, Constants::VideoRecoverPowerNum)});
            // Loads the next video ahead only while another exchange is left to use it.
            if (u->videoExchangePowerRemainCount() > 0)
                SDKManager::PreLoadVideoReward(RewardVideoType::VideoExchangeSweepTicket);
            // The reward above is paid whether or not the screen still exists; only the redraw
            // needs it.
            if (auto* s = self.Get()) s->Show();
        },
        RewardVideoType::VideoExchangeSweepTicket);
}

// Refuses in order: first when no exchange is left, then when the gems fall short. Both return
// before any data is touched.
void UIPowerExchange::DiamondExchange() {
    UserData* user = Home::User();
    if (!user || user->diamondExchangePowerRemainCount() <= 0) {
        Home::Tip(Utils::GetLanguage("UITipScript20"));
        return;
    }
    // The price must be taken before the count is lowered, because it is derived from that count;
    // read afterwards it would be the next exchange's price. The same value serves the check and
    // the payment.
    const int price = GetDiamondExchangePowerDiamondNum();
    if (user->GetMoneyNum(GemMoney) < price) {
        Shop::RefuseMoney(GemMoney);
        return;
    }
    user->diamondExchangePowerRemainCount(user->diamondExchangePowerRemainCount() - 1);
    user->AddMoney(GemMoney, -price, ItemTransactionPlacement::diamond_power_exchange);
    user->AddMoney(TicketMoney, Constants::DiamondExchangePowerPowerNum,
                   ItemTransactionPlacement::diamond_power_exchange);
    Shop::ShowRewards({RewardData(TicketMoney, Constants::DiamondExchangePowerPowerNum)});
    Show();
}

// Costs nothing but the day's count, so that count is the one condition.
void UIPowerExchange::EveryDayExchange() {
    UserData* user = Home::User();
    if (!user || user->everydayExchangePowerRemainCount() <= 0) {
        Home::Tip(Utils::GetLanguage("UITipScript21"));
        return;
    }
    user->everydayExchangePowerRemainCount(user->everydayExchangePowerRemainCount() - 1);
    user->AddMoney(TicketMoney, Constants::GetPowerCountEveryDay, ItemTransactionPlacement::diamond_power_exchange);
    Shop::ShowRewards({RewardData(TicketMoney, Constants::GetPowerCountEveryDay)});
    Show();
}

void UIPowerExchange::OnOpenSweepTicketDetail() { Home::OpenUI("UIMoneyInfo", {TicketMoney}); }

// Show runs before the wait, so the countdown is right from the first pass. The wait uses real
// time and keeps ticking when game time is paused. The loop has no end of its own: OnDisable stops
// it.
engine::Routine UIPowerExchange::ShowEachSecond() {
    while (true) {
        Show();
        co_await engine::WaitForSecondsRealtime(1);
    }
}

void UIPowerExchange::OnEnable() {
    if (auto* events = Home::Events())
        events->MoneyChanged += EventHandler<>::Bind(this, &UIPowerExchange::RefreshSweepTicket);
    // Show returns early without a user, so this call is what puts a 0 in the ticket text in that
    // case.
    RefreshSweepTicket();
    const UserData* user = Home::User();
    if (user && user->videoExchangePowerRemainCount() > 0)
        SDKManager::PreLoadVideoReward(RewardVideoType::VideoExchangeSweepTicket);
    Show();
    // Stops a routine left from an earlier enable, so at most one loop redraws the screen.
    StopRoutine(routine_);
    routine_ = StartRoutine(ShowEachSecond());
    Home::PlaySound("ui_open");
}

// Mirrors OnEnable: the same handler is taken off the event and the redraw loop ends, so a hidden
// screen does no work.
void UIPowerExchange::OnDisable() {
    if (auto* events = Home::Events())
        events->MoneyChanged -= EventHandler<>::Bind(this, &UIPowerExchange::RefreshSweepTicket);
    StopRoutine(routine_);
    Home::PlaySound("ui_close");
}

namespace {

// One way of exchanging: the ticket, its amount, the count left, the button and its done mark.
struct ExchangeRowParts {
    engine::UINode row, button;
};

// Build finds the count text and the done mark again by the child names "txt_count" and "go_done",
// so those names must match on both sides.
ExchangeRowParts ExchangeRow(engine::UINode panel, const std::string& name, const std::string& titleKey, float y,
                             int amount, const std::string& buttonKey, engine::Color color,
                             std::function<void()> onClick) {
    // Anchored and pivoted at the top centre, so y is the row's upper edge below the panel's top.
    // The row at -250 ends at -500 and the next starts at -520, leaving a gap of 20.
    engine::UINode row =
        Shop::Card(panel, name).Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, y).Size(860, 250);
    row.Image("icon", "Assets/Texture/Icon/Money/14.png").Anchors({0, 0.5f}, {0, 0.5f}).Pos(110, 10).Size(150, 150);
    row.Text("txt_amount", Amount(amount), 36, kInk)
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pos(110, -85)
        .Size(180, 50)
        .Align(engine::TextAnchor::MiddleCenter);
    row.Text("title", "", 34, kInk)
        .Key(titleKey)
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .Pos(220, 40)
        .Size(330, 60);
    row.Text("txt_count", "", 28, kInk).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(220, -30).Size(330, 50);
    // Same anchor and position as the button below, since Show displays one or the other.
    engine::UINode done = row.Empty("go_done").Anchors({1, 0.5f}, {1, 0.5f}).Pos(-160, 0).Size(260, 100);
    Shop::HeldMark(done, "UIPowerExchange5", 34);
    engine::UINode button = Home::Button(row, "btn_" + name, buttonKey, color)
                                .Anchors({1, 0.5f}, {1, 0.5f})
                                .Pos(-160, 0)
                                .Size(260, 110)
                                .OnClick(std::move(onClick));
    return {row, button};
}

}  // namespace

engine::GameObject* UIPowerExchange::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    // Kept inactive while it is built, so OnEnable does not run before the handles are set.
    root.Active(false);
    auto* screen = root.go()->AddComponent<UIPowerExchange>();
    screen->layer = 2;
    engine::Handle<UIPowerExchange> self(screen);
    Home::Backdrop(root);
    engine::UINode panel = root.Panel("Panel", {255, 255, 255, 255}).Size(940, 1180).Pos(0, 40);
    panel.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    Home::CloseButton(panel, screen);
    Shop::PopupRibbon(panel, "UIPowerExchange1");
    // The tickets held; a tap tells what they are for.
    engine::UINode held =
        panel.Button("ticket", "", {250, 240, 220, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pos(0, -150).Size(320, 80);
    // The icon and the number take the place of the button's own label.
    held.Child("Label").Active(false);
    held.Image("icon", "Assets/Texture/Icon/Money/14.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pos(50, 0)
        .Size(70, 70)
        .RaycastTarget(false);
    screen->txt_ticket = engine::Handle<engine::Text>(held.Text("txt_ticket", "", 40, kInk)
                                                          .Stretch(100, 0, 10, 0)
                                                          .Align(engine::TextAnchor::MiddleCenter)
                                                          .Get<engine::Text>());
    held.OnClick(engine::Call(self, &UIPowerExchange::OnOpenSweepTicketDetail));

    auto video =
        ExchangeRow(panel, "video", "UIPowerExchange2", -250, Constants::VideoRecoverPowerNum, "UIPowerExchange6",
                    {90, 170, 80, 255}, engine::Call(self, &UIPowerExchange::VideoExchange));
    screen->txt_videoCount = engine::Handle<engine::Text>(video.row.Child("txt_count").Get<engine::Text>());
    screen->go_videoDone = engine::Handle<engine::GameObject>(video.row.Child("go_done").go());
    screen->btn_video = engine::Handle<engine::Button>(video.button.Get<engine::Button>());

    // The button gets no text key, because Show writes the gem price into its label.
    auto gem = ExchangeRow(panel, "gem", "UIPowerExchange3", -520, Constants::DiamondExchangePowerPowerNum, "",
                           {70, 130, 210, 255}, engine::Call(self, &UIPowerExchange::DiamondExchange));
    screen->txt_gemCount = engine::Handle<engine::Text>(gem.row.Child("txt_count").Get<engine::Text>());
    screen->go_gemDone = engine::Handle<engine::GameObject>(gem.row.Child("go_done").go());
    gem.button.Image("icon", "Assets/Texture/Icon/Money/6.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pos(55, 0)
        .Size(64, 64)
        .RaycastTarget(false);
    screen->txt_gemPrice =
        engine::Handle<engine::Text>(gem.button.Child("Label").Stretch(90, 0, 10, 0).FontSize(40).Get<engine::Text>());
    screen->btn_gem = engine::Handle<engine::Button>(gem.button.Get<engine::Button>());

    auto free =
        ExchangeRow(panel, "free", "UIPowerExchange4", -790, Constants::GetPowerCountEveryDay, "UIPowerExchange8",
                    {245, 154, 46, 255}, engine::Call(self, &UIPowerExchange::EveryDayExchange));
    screen->go_freeDone = engine::Handle<engine::GameObject>(free.row.Child("go_done").go());
    // This row's line is a fixed text, so no handle is kept and Show leaves it alone.
    free.row.Child("txt_count").Key("UIPowerExchange7");
    screen->btn_free = engine::Handle<engine::Button>(free.button.Get<engine::Button>());
    screen->txt_freeTime = engine::Handle<engine::Text>(free.row.Text("txt_freeTime", "", 30, {200, 70, 60, 255})
                                                            .Anchors({1, 0.5f}, {1, 0.5f})
                                                            .Pos(-160, -80)
                                                            .Size(260, 44)
                                                            .Align(engine::TextAnchor::MiddleCenter)
                                                            .Get<engine::Text>());
    // All handles are set by now, so the first OnEnable can fill the texts.
    root.Active(true);
    return root.go();
}
