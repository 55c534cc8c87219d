// Small shared steps of the shop screens: the refusal for want of money, the purchase road of a
// real-money offer, price and ticket labels, money icons, the reward screen, and the shop's
// timers on the device's local clock (the next midnight, the next Monday, the first of the next
// month) in the player data's time zone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/EquipData.h"
#include "config/RewardData.h"
#include "engine/ui/UIBuilder.h"

class PlayerClock;
class UISwitch;
namespace engine {
class UIImage;
}

namespace Shop {

// "ui_error" and the tip "Not enough {money}"; nothing is spent.
void RefuseMoney(int32_t moneyId);
// The purchase road of a real-money offer: while purchases are enabled the waiting screen opens
// and the purchase of the product starts (its delivery is the purchase listener's); false, and
// nothing happens, while they are disabled.
bool StartPurchase(const std::string& productId);
// The store's localised price of a product.
std::string Price(const std::string& productId);
// "{held}/{need}" with the held amount red while none is held, green otherwise.
std::string TicketLabel(int32_t held, int32_t need);
// A chance as the game writes it, "12.5%" (digits after the point: `decimals`; .NET "P").
std::string Percent(float ratio, int decimals);
// The icon address of a money id (its MoneyConfig row), empty for an unknown id.
std::string MoneyIcon(int32_t moneyId);
void LoadMoneyIcon(engine::UIImage* image, int32_t moneyId);
// Opens "UICommonReward" titled "UICommonReward1" with the currencies (and the equipment).
void ShowRewards(const std::vector<RewardData>& rewards);
void ShowRewards(const std::vector<EquipData>& equips, const std::vector<RewardData>& rewards);

// The player data's clock (the device clock without player data).
const PlayerClock& Clock();
// Seconds from `now` (Unix seconds) to the next local midnight, the next Monday 00:00 and the
// first day of the next month 00:00; never below 0.
int64_t SecondsToNextDay(const PlayerClock& clock, int64_t now);
int64_t SecondsToNextWeek(const PlayerClock& clock, int64_t now);
int64_t SecondsToNextMonth(const PlayerClock& clock, int64_t now);
// "HH:MM:SS" with the whole hours of the span (a span of a day and more shows 24 and up).
std::string HoursMinutesSeconds(int64_t seconds);
// Runs the player data's daily refresh when the local date changed since the last one (a shop
// left open across midnight renews its offers on the next look).
void CatchUpDailyRefresh();

// A title ribbon across a section of a page.
engine::UINode SectionTitle(engine::UINode parent, const std::string& name, const std::string& key, float width);
// The title ribbon across the top edge of a popup's panel ("Ribbon/title").
engine::UINode PopupRibbon(engine::UINode panel, const std::string& key, float width = 620, int fontSize = 52);
// A tab of a tab group: a button with its label, the selection bar and the group's item `id`.
engine::UINode Tab(engine::UINode tabs, UISwitch* group, const std::string& name, const std::string& key, int id);
// Fills `mark` with a tick and a green label: what is bought or held.
void HeldMark(engine::UINode mark, const std::string& key, int fontSize = 36);
// Refused with "ui_error" and a tip: a box whose pools cannot draw (the cause is logged).
void RefuseBox();
// A cream card with a dark border, the face of the shop's boxes and offers.
engine::UINode Card(engine::UINode parent, const std::string& name);

}  // namespace Shop
