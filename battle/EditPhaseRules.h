// The edit phase's rules between waves: the prices of the shelf's reroll and of the board's
// cells (paid in battle gold), the purchases themselves, and the wave's gift box with the gold
// the board's facilities pay when the phase opens. The edit screen and the automatic player
// call these; the screen shows the prices and animates what they did.
#pragma once

#include <cstdint>
#include <string_view>

namespace QuickType {
struct BuyCell;
}

class EditPhaseRules {
public:
    // (refreshGold + 1) × the gold of the reroll row of this battle's reroll count, rounded half
    // to even, never below 0 (a discount above 100 % makes it free).
    static int32_t RerollPrice();
    // The row's own gold, or discounted like the reroll while the card switch
    // "DiscountApplyToBuyCell" is on; never below 0.
    static int32_t CellPrice(const QuickType::BuyCell& row);
    // The next cell row on sale, or none when every row has been bought.
    static const QuickType::BuyCell* NextCell();
    // Any value of the card attribute reads true (an "or" of its switches).
    static bool CardSwitch(std::string_view name);
    // The battle has at least that much gold.
    static bool CanAfford(int32_t price);

    // A paid new shelf: the leftovers pay their coins while "PropDestroyByRefresh" is on, the
    // price is paid, the shelf is emptied and rolled again, and the snapshot is written. False,
    // and nothing changes, when the gold is short.
    static bool Reroll();
    // The row's price in gold is paid; false, and nothing paid, when the gold is short.
    static bool PayCell(const QuickType::BuyCell& row);
    // A bought cell piece (gold or video): one of the row's cell kinds at random, put on the
    // shelf. The caller writes the snapshot.
    static void GiveCell(const QuickType::BuyCell& row);
    // After a wave: the gift box shows and opens at once, the facilities pay their wave gold and
    // the snapshot is written before and after the box opens.
    static void OpenWaveGiftBox();
};
