/*
 * Gathers the steps the shop's screens repeat: refusals, starting a purchase, labels, icons, small
 * widget groups and countdowns. The three countdowns take the clock and the moment from the caller
 * and meet in SecondsTo, which turns the moment into a local date, moves the date and turns it
 * back. The only state kept here is the fallback clock in Clock. Missing config gives an empty
 * name or icon address, and missing player data gives the fallback clock or no refresh.
 */
#include "ui/shop/ShopUtils.h"

#include <algorithm>
#include <cstdio>

#include "config/ConfigManager.h"
#include "core/UtilsText.h"
#include "core/Widgets.h"
#include "engine/Format.h"
#include "engine/ui/Graphic.h"
#include "platform/CorvaneBrume.h"
#include "player/PlayerClock.h"
#include "player/UserData.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/UIWaiting.h"

namespace Shop {

void RefuseMoney(int32_t moneyId) {
    Home::PlaySound("ui_error");
    const ConfigManager* config = Home::Config();
    // Without config the tip still shows, with an empty name in place of the money's.
    Home::Tip(Utils::FormatLanguage("UITipScript5", config ? config->GetMoneyName(moneyId) : std::string()));
}

bool StartPurchase(const std::string& productId) {
    if (!CorvaneBrume::IsIAPEnabled()) return false;
    Home::OpenUI(UIWaiting::Key, {});
    // The waiting screen is opened first, so it is already requested when the purchase begins.
    // Both callbacks are null, so true means only that the purchase was started, not that it
    // succeeded.
    CorvaneBrume::Purchase(productId, nullptr, nullptr);
    return true;
}

std::string Price(const std::string& productId) { return CorvaneBrume::GetLocalizedProductPrice(productId); }

std::string TicketLabel(int32_t held, int32_t need) {
    // The colour depends on `held` alone, not on `need`: 3 held of 10 gives a green 3 followed by
    // /10, and 0 held gives a red 0.
    const char* colour = held <= 0 ? "#FF0000" : "#00FF00";
    return std::string("<color=") + colour + ">" + std::to_string(held) + "</color>/" + std::to_string(need);
}

std::string Percent(float ratio, int decimals) {
    // The invariant culture puts a space before the sign; the game's culture does not.
    std::string text = engine::ToString(ratio, "P" + std::to_string(decimals));
    // Only the first space before the sign goes: 0.125 with one decimal is formatted as "12.5 %"
    // and returned as "12.5%".
    if (const auto at = text.find(" %"); at != std::string::npos) text.erase(at, 1);
    return text;
}

std::string MoneyIcon(int32_t moneyId) {
    const ConfigManager* config = Home::Config();
    const QuickType::MoneyConfig* money = config ? config->GetMoneyConfig(moneyId) : nullptr;
    return money ? money->Icon.str() : std::string();
}

void LoadMoneyIcon(engine::UIImage* image, int32_t moneyId) {
    const std::string icon = MoneyIcon(moneyId);
    // An unknown money id or a null image loads nothing, so the image keeps the picture it had.
    if (image && !icon.empty()) UISpriteLoader::Load(image, icon);
}

void ShowRewards(const std::vector<RewardData>& rewards) {
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards});
}

void ShowRewards(const std::vector<EquipData>& equips, const std::vector<RewardData>& rewards) {
    Home::OpenUI("UICommonReward", {Utils::GetLanguage("UICommonReward1"), equips, rewards});
}

const PlayerClock& Clock() {
    // Built once, on the first call, and shared by later calls made without player data. The
    // player data is looked up on each call, so its clock takes over as soon as the data exists.
    static const PlayerClock device;
    const UserData* user = Home::User();
    return user ? user->Services().clock : device;
}

namespace {

// Seconds from now to the local midnight that starts the day `days` after today's date, with
// the day of the month set to `monthDay` (0 keeps today's) and the month moved by `months`.
int64_t SecondsTo(const PlayerClock& clock, int64_t now, int days, int months, int monthDay) {
    LocalDateTime day = clock.ToLocal(now * 1000);
    // Clearing the time of day first makes every shift below land on a midnight; otherwise the
    // countdown would end at the present hour of the target day.
    day.hour = day.minute = day.second = day.millisecond = 0;
    day.month += months;
    // Setting the day while moving the month keeps a late date from spilling over: 31 January
    // moved by one month would be 31 February, but with `monthDay` 1 it is 1 February.
    if (monthDay > 0) day.day = monthDay;
    day.day += days;
    // The conversion normalises a day or a month past its end into the next one.
    const int64_t at = clock.ToUnixMilliseconds(day) / 1000;
    return std::max<int64_t>(0, at - now);
}

}  // namespace

int64_t SecondsToNextDay(const PlayerClock& clock, int64_t now) { return SecondsTo(clock, now, 1, 0, 0); }

int64_t SecondsToNextWeek(const PlayerClock& clock, int64_t now) {
    // The week ends on Sunday (day 0): its midnight plus one day is the next Monday 00:00.
    const int dayOfWeek = clock.ToLocal(now * 1000).dayOfWeek;
    // Worked through: Wednesday (3) gives (7 - 3) % 7 + 1 = 5 days, Monday (1) gives 7 and Sunday
    // (0) gives 1. The remainder is what keeps Sunday from becoming 8 days.
    return SecondsTo(clock, now, (7 - dayOfWeek) % 7 + 1, 0, 0);
}

int64_t SecondsToNextMonth(const PlayerClock& clock, int64_t now) { return SecondsTo(clock, now, 0, 1, 1); }

std::string HoursMinutesSeconds(int64_t seconds) {
    // Negative spans are raised to 0 before the split, so no field can carry a minus sign. 90061
    // seconds gives 25:01:01, as the hours are not wrapped at 24.
    seconds = std::max<int64_t>(0, seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void CatchUpDailyRefresh() {
    if (UserData* user = Home::User()) user->CalcTime();
}

engine::UINode SectionTitle(engine::UINode parent, const std::string& name, const std::string& key, float width) {
    engine::UINode ribbon = parent.Panel(name, {200, 70, 60, 255}).Size(width, 96).Layout(width, 96);
    ribbon.Sprite("Assets/Texture/UI/Common/button.png").Sliced();
    ribbon.Text("Title", "", 44)
        .Key(key)
        .Stretch(20, 0, 20, 0)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    return ribbon;
}

engine::UINode PopupRibbon(engine::UINode panel, const std::string& key, float width, int fontSize) {
    engine::UINode ribbon =
        panel.Panel("Ribbon", {200, 70, 60, 255}).Anchors({0.5f, 1}, {0.5f, 1}).Pos(0, 10).Size(width, 120);
    ribbon.Sprite("Assets/Texture/UI/Common/button.png").Sliced();
    ribbon.Text("title", "", fontSize)
        .Key(key)
        .Stretch(20, 0, 20, 0)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    return ribbon;
}

engine::UINode Tab(engine::UINode tabs, UISwitch* group, const std::string& name, const std::string& key, int id) {
    engine::UINode tab = Home::Button(tabs, name, key, {74, 144, 226, 255});
    engine::UINode select = tab.Panel("select", {250, 200, 60, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 4);
    // The bar ignores raycasts so that a tap on it reaches the tab's button.
    select.Size(-30, 10).RaycastTarget(false);
    auto* item = tab.go()->AddComponent<UISwitchItem>();
    item->id = id;
    item->group = engine::Handle<engine::Component>(group);
    item->select = engine::Handle<engine::GameObject>(select.go());
    // The click handler keeps a handle instead of the raw pointer and checks it at each tap, so a
    // tap does nothing once the item can no longer be reached.
    engine::Handle<UISwitchItem> handle(item);
    tab.OnClick([handle] {
        if (auto* i = handle.Get()) i->OnClick();
    });
    return tab;
}

void HeldMark(engine::UINode mark, const std::string& key, int fontSize) {
    mark.Image("tick", "Assets/Texture/UI/tick.png")
        .Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0, 0.5f})
        .Pos(12, 0)
        .Size(60, 60)
        .RaycastTarget(false);
    // The left inset of 72 is the tick's offset of 12 plus its width of 60, so the label starts
    // where the tick ends; change the three together.
    mark.Text("label", "", fontSize, {40, 130, 40, 255})
        .Key(key)
        .Stretch(72, 0, 8, 0)
        .Align(engine::TextAnchor::MiddleCenter);
}

void RefuseBox() {
    Home::PlaySound("ui_error");
    Home::Tip(Utils::GetLanguage("UIStoreScript2"));
}

engine::UINode Card(engine::UINode parent, const std::string& name) {
    engine::UINode card = parent.Panel(name, {255, 255, 255, 255});
    card.Sprite("Assets/Texture/UI/Common/panel.png").Sliced();
    return card;
}

}  // namespace Shop
