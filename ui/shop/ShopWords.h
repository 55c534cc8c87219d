// Scenario-script words for the shop screens: opening a screen by name, the shop's
// counters on the player's data, purchases and videos of the publisher SDK stand-in, the A/B
// switches the shop reads, and the dice event's window for the event fund. The game registers
// them with the meta screens' words.
#pragma once

namespace ShopWords {

// shop-open NAME [N]        opens the screen NAME (with the integer argument N)
// shop-state                prints the pity counter, today's store videos (equipment, facility)
//                           and the equipment owned by quality (S apart)
// shop-rewards              prints what the open reward screen lists: money id x amount, then each
//                           piece of equipment as its equipment id and quality (S marked)
// shop-pity N               sets the main equipment box's pity counter
// shop-purchases on|off     the stand-in's purchases complete at once (on) or are disabled
// shop-videos ok|fail       rewarded videos complete or never finish
// shop-price PRODUCT TEXT   the store's localised price of a product (the stand-in's catalogue)
// shop-ab NAME VALUE        an A/B switch of the shop: first-charge, relic-module and
//                           sweep-month-card take 0 or 1, avoid-card the no-ads card type
// shop-dice STATUS SECONDS  the dice event's status (-1, 0, 1) and its end SECONDS from now
// shop-lucky STATUS SECONDS the lucky spin's status and its end SECONDS from now (an opening
//                           starts its track afresh)
// shop-dice-state           prints the dice board's position and the dice, shells and pearls held
// shop-lucky-state          prints the lucky track's stage and credits, the free spins and grass
void Register();

}  // namespace ShopWords
