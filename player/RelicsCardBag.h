// The rules of the relic card bag: paying for a bag (gems, tickets or the day's video), its deck
// of twelve face-down cards (the four start cards in random order, then a weighted template's
// eight), each flip's draw (a Money card adds 5 of a relic currency, every second Double doubles
// everything collected, the third X ends the bag) and the settlement that credits what was
// collected times the bag's multiplier.
//
// Design note: the screen owns one bag and drives it with its animations; the bag itself holds
// no view state. Settle credits at most once per opened bag, so a bag left half-way (a tab
// switch, the screen hidden or destroyed) and a bag that runs to its end pay the same way and
// never twice.
#pragma once

#include <cstdint>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "config/RewardData.h"

class ConfigManager;
class UserData;

enum class BagCardRewardType : int32_t { Money = 0, Double = 1, X = 2 };

// The relic talent classes; a relic's ChildType names one of them.
enum class RelicsTalentClassType : int32_t { FaMu = 1, CaiShi = 2, WaKuang = 3, DiaoYu = 4, JianZhu = 5 };

// One flipped card, as the card view and the event bus see it.
class CardReward {
public:
    std::string icon;
    bool isDouble = false, isX = false, isMoney = false;
    int32_t moneyId = 0;      // the currency of a Money card
    int32_t doubleMark = 0;   // set on the Double that completes a pair
    int32_t doubleCount = 0;  // a Double's place in its pair, 1 or 2
    int32_t xCount = 0;       // X cards revealed in this bag, this one included
    int32_t openCount = 0;    // cards flipped in this bag, this one included
};

class RelicsCardBag {
public:
    static constexpr int32_t CardCount = 12;
    static constexpr int32_t MaxX = 3;
    static constexpr const char* DoubleIcon = "Assets/Texture/Main/Card/ui_card26.png";
    static constexpr const char* XIcon = "Assets/Texture/Main/Card/ui_card28.png";

    enum class Road { Gem, Ticket };
    struct Payment {
        bool paid = false;
        int32_t multiplier = 0;  // 1 single bag, BagCard10JZNum multi bag
        int32_t wantMoney = 0;   // the currency not held when refused (0: nothing to say)
    };

    // A single bag for num 1, a multi bag for num 2 or more; num 0 or less does nothing. Pays
    // the price (placement relics_cardbag) and counts the opened bags; refuses when not held.
    static Payment Pay(UserData& user, Road road, int32_t num);
    // The day's video bag has paid out: one video bag less, one opened bag more. False (and
    // nothing changes) when no video bag is left.
    static bool CountVideoBag(UserData& user);

    // A new bag of that multiplier: a fresh deck, nothing collected, the BuyCard task counted.
    void Open(UserData& user, int32_t multiplier);
    // The next flip; none when the deck is empty or three X are out (logged).
    std::optional<CardReward> Draw(const ConfigManager* config);
    // True once the flip ends the bag: the third X or the twelfth card.
    static bool Ends(const CardReward& card);
    // Credits what was collected times the multiplier and returns it; empty when there was
    // nothing or the bag was already settled.
    std::vector<RewardData> Settle(UserData& user);

    // A bag is open and not yet settled.
    bool pending() const { return pending_; }
    const std::vector<RewardData>& rewards() const { return rewards_; }
    int32_t multiplier() const { return multiplier_; }
    int32_t openCount() const { return openCount_; }
    int32_t xCount() const { return xCount_; }
    int32_t doubleCount() const { return doubleCount_; }
    // The undealt cards, in deck order.
    const std::queue<BagCardRewardType>& deck() const { return deck_; }
    // Replaces the deck (tests).
    void SetDeck(std::queue<BagCardRewardType> deck) { deck_ = std::move(deck); }

    // The deck of a new bag: the start set shuffled, then one weighted template's cards shuffled.
    static std::queue<BagCardRewardType> NewDeck();

private:
    std::queue<BagCardRewardType> deck_;
    std::vector<RewardData> rewards_;
    int32_t multiplier_ = 1;
    int32_t openCount_ = 0;
    int32_t xCount_ = 0;
    int32_t doubleCount_ = 0;
    bool pending_ = false;
};
