/*
 * Runs one opening of card bags, from payment to payout. Pay or CountVideoBag settles the cost,
 * Open builds a shuffled deck and clears the counters, and each Draw takes the front card and
 * updates the unpaid rewards. Ends tells from a drawn card whether the round is over, and Settle
 * pays the player once, times the multiplier. Nothing won reaches the player before Settle.
 */
#include "player/RelicsCardBag.h"

#include <limits>

#include "config/ConfigEnums.h"
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/RandomSource.h"
#include "core/RandomUtils.h"
#include "engine/Log.h"
#include "player/UserData.h"

RelicsCardBag::Payment RelicsCardBag::Pay(UserData& user, Road road, int32_t num) {
    if (num <= 0) return {};
    // There are two sizes only: 1 buys a single bag, and any number from 2 up buys the same bundle
    // at the same price.
    const bool multi = num >= 2;
    const int32_t money = road == Road::Gem ? static_cast<int32_t>(MoneyType::Gem) : static_cast<int32_t>(MoneyType::JuamZhou);
    const int32_t price = road == Road::Gem ? (multi ? Constants::BagCard10GemNum : Constants::BagCard1GemNum)
                                            : (multi ? Constants::BagCard10JZNum : Constants::BagCard1JZNum);
    // On a shortfall nothing is charged or counted, and the result carries the id of the money
    // that is lacking.
    if (user.GetMoneyNum(money) < price) return {false, 0, money};
    const int32_t bags = multi ? Constants::BagCard10JZNum : 1;
    user.AddMoney(money, -price, ItemTransactionPlacement::relics_cardbag);
    user.AddOpenBagCardCount(bags);
    return {true, bags, 0};
}

bool RelicsCardBag::CountVideoBag(UserData& user) {
    // Uses up one of the remaining video bags; at 0 nothing changes.
    if (user.bagCardRvCount() <= 0) return false;
    user.bagCardRvCount(user.bagCardRvCount() - 1);
    user.AddOpenBagCardCount(1);
    return true;
}

std::queue<BagCardRewardType> RelicsCardBag::NewDeck() {
    // The starting list is shuffled apart from the rest and queued first, so its cards come out
    // before any weighted ones.
    std::queue<BagCardRewardType> deck = Utils::CopyAndShuffle(Constants::BagCardRewardTypeStartList);
    const auto counts = RandomUtils::WeightedRandom(Constants::BagCardRewardTypeTemplate);
    std::vector<BagCardRewardType> rest;
    for (BagCardRewardType type : {BagCardRewardType::Money, BagCardRewardType::Double, BagCardRewardType::X}) {
        const auto it = counts.find(type);
        // A type missing from the weighted counts adds no cards.
        for (int32_t i = 0; it != counts.end() && i < it->second; ++i) rest.push_back(type);
    }
    Utils::Shuffle(rest);
    for (BagCardRewardType type : rest) deck.push(type);
    return deck;
}

void RelicsCardBag::Open(UserData& user, int32_t multiplier) {
    deck_ = NewDeck();
    // Rewards of an earlier round that was not settled are lost here.
    rewards_.clear();
    multiplier_ = multiplier;
    openCount_ = xCount_ = doubleCount_ = 0;
    pending_ = true;
    user.DoneTaskType(TaskType::BuyCard, multiplier);
}

std::optional<CardReward> RelicsCardBag::Draw(const ConfigManager* config) {
    if (deck_.empty()) {
        engine::Log::Info("no cards");
        return std::nullopt;
    }
    // Once the X limit is reached no further card is drawn, even if the deck still holds some.
    if (xCount_ >= MaxX) {
        engine::Log::Info("xcard max");
        return std::nullopt;
    }
    const BagCardRewardType type = deck_.front();
    deck_.pop();
    CardReward card;
    card.openCount = ++openCount_;
    switch (type) {
        case BagCardRewardType::Money: {
            const int32_t id = static_cast<int32_t>(RandomUtils::WeightedRandom(Constants::CardBagMoneyWeightedItems));
            Utils::MergeRewardDatas(rewards_, {RewardData(id, Constants::BagCardMoneyNum)});
            const auto* money = config ? config->GetMoneyConfig(id) : nullptr;
            // Without a config or a matching entry the icon is empty, but the reward still counts.
            card.icon = money ? money->Icon.str() : std::string();
            card.moneyId = id;
            card.isMoney = true;
            break;
        }
        case BagCardRewardType::Double:
            card.doubleCount = ++doubleCount_;
            card.icon = DoubleIcon;
            card.isDouble = true;
            // Each second Double doubles everything gathered so far, not later money. With money
            // cards worth 5, the order Money, Double, Money, Double gives (5 + 5) * 2 = 20. The
            // counter then restarts, while the card keeps the 2 it was given.
            if (doubleCount_ >= 2) {
                card.doubleMark = RandomSource::Current().Range(0, std::numeric_limits<int32_t>::max());
                for (RewardData& r : rewards_) r.num *= 2;
                doubleCount_ = 0;
            }
            break;
        case BagCardRewardType::X:
            card.xCount = ++xCount_;
            card.icon = XIcon;
            card.isX = true;
            break;
    }
    return card;
}

bool RelicsCardBag::Ends(const CardReward& card) { return card.openCount >= CardCount || card.xCount >= MaxX; }

std::vector<RewardData> RelicsCardBag::Settle(UserData& user) {
    if (!pending_) return {};
    // Cleared before paying, so a second call returns an empty list and pays nothing.
    pending_ = false;
    std::vector<RewardData> paid;
    for (const RewardData& r : rewards_) {
        if (r.num <= 0) continue;
        // The multiplier enters only here: 20 gathered with a multiplier of 10 pays 200. The
        // returned list holds these final amounts.
        const RewardData entry(r.id, r.num * multiplier_);
        user.AddMoney(entry.id, entry.num, ItemTransactionPlacement::relics_cardbag);
        paid.push_back(entry);
    }
    rewards_.clear();
    return paid;
}
