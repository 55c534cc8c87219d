// The two limited-time events and their shared calendar: the dice board and the lucky spin take
// turns (or the lucky spin runs alone, open then closed, while the dice event is switched off),
// each opening resets that event, and the lucky track turns spin credits into passed stages.
//
// Design note: the passed stages pay when the credits arrive; their reward screen waits for the
// track animation. The rewards are worked
// out when the credits arrive and the timer's callback captures only values, so a facade or a
// configuration replaced meanwhile is never touched from the callback.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/UtilsText.h"
#include "engine/Tween.h"
#include "player/UserData.h"

namespace {

constexpr int32_t kDay = 86400;

// Unix seconds of today's local midnight on the facade's clock.
int64_t Midnight(const PlayerClock& clock) {
    LocalDateTime today = clock.Now();
    today.hour = today.minute = today.second = today.millisecond = 0;
    return clock.ToUnixMilliseconds(today) / 1000;
}

int32_t DaysAfterMidnight(const PlayerClock& clock, int64_t days) {
    return static_cast<int32_t>(Midnight(clock) + days * kDay);
}

template <class T>
const T& TopicEntry(const std::vector<T>& list, int32_t topicIndex) {
    const auto n = static_cast<int32_t>(Constants::LuckyTopic.size());
    const int32_t i = ((topicIndex % n) + n) % n;
    return list[static_cast<std::size_t>(std::min<int32_t>(i, static_cast<int32_t>(list.size()) - 1))];
}

}  // namespace

// ---- opening and closing ----

void UserData::SetDiceGame(int32_t status, int32_t finishTime) {
    DiceOpenStatus(status);
    DiceFinishTime(finishTime);
    if (status == 1) {
        DiceBoardIndex(0);
        ResetTask(1);
        ResetActivityGiftData(1);
        constexpr auto shell = static_cast<int32_t>(MoneyType::Shell);
        AddMoney(shell, -GetMoneyNum(shell), ItemTransactionPlacement::dice_activity);
        ResetFundData(10);
        ResetFundData(11);
    }
    SaveRecord<ServerDiceData>();
}

void UserData::SetLuckySpin(int32_t status, int32_t nextUpdateTime) {
    auto lucky = Get<ServerLuckyData>();
    if (!lucky) return;
    lucky->luckyStatus = status;
    lucky->luckyNextUpdateTime = nextUpdateTime;
    if (lucky->luckyStatus == 1) {
        lucky->luckyTopicIndex += 1;
        lucky->luckyCredits = 0;
        lucky->luckyStage = 1;
        lucky->luckyFreeCount = 0;
        lucky->luckyFreeRatio = 0;
    }
    SaveRecord<ServerLuckyData>();
}

// ---- the calendars ----

void UserData::CheckLimitedTimeActivity() {
    // Without the dice event the alternating calendar would open it; the lucky spin runs alone.
    if (!GameLanuch::diceActivityConfig.Open) {
        OpenLuckySpin();
        UpdateLuckySpin();
        return;
    }
    if (level() <= Constants::LuckySpinUnlockLevel) return;
    const PlayerClock& clock = services_.clock;
    if (DiceOpenStatus() == -1 && luckyStatus() == -1) {
        if (GameLanuch::diceActivityFirstConfig.Open)
            SetDiceGame(1, DaysAfterMidnight(clock, Constants::DiceOpenDays));
        else
            SetLuckySpin(1, DaysAfterMidnight(clock, Constants::LuckyOpenDayNum));
        return;
    }
    const int32_t now = clock.NowSeconds();
    struct Turn {
        bool dice;
        int32_t days;
    };
    const Turn dice{true, Constants::DiceOpenDays};
    const Turn lucky{false, Constants::LuckyOpenDayNum};
    Turn order[2] = {dice, lucky};
    int32_t ended = 0;
    if (luckyStatus() == 1 && now > luckyNextUpdateTime()) {
        ended = luckyNextUpdateTime();
        SetLuckySpin(0, 0);
    }
    if (DiceOpenStatus() == 1 && now > DiceFinishTime()) {
        ended = DiceFinishTime();
        SetDiceGame(0, 0);
        order[0] = lucky, order[1] = dice;
    }
    if (ended < 1) return;
    const int64_t days = (int64_t{now} - ended) / kDay;
    int64_t c = days % (Constants::DiceOpenDays + Constants::LuckyOpenDayNum);
    int turn = 0;
    while (c >= order[turn].days) {
        c -= order[turn].days;
        turn = (turn + 1) % 2;
    }
    if (order[turn].dice) {
        SetDiceGame(1, DaysAfterMidnight(clock, Constants::DiceOpenDays - c));
        SetLuckySpin(0, 0);
    } else {
        SetLuckySpin(1, DaysAfterMidnight(clock, Constants::LuckyOpenDayNum - c));
        SetDiceGame(0, 0);
    }
}

void UserData::OpenLuckySpin() {
    if (luckyStatus() == -1 && level() > Constants::LuckySpinUnlockLevel)
        SetLuckySpin(1, DaysAfterMidnight(services_.clock, Constants::LuckyOpenDayNum));
}

void UserData::UpdateLuckySpin() {
    const int32_t now = services_.clock.NowSeconds();
    const int32_t next = luckyNextUpdateTime();
    if (now <= next) return;
    const int64_t open = Constants::LuckyOpenDayNum, close = Constants::LuckyCloseDayNum;
    const int64_t r = (int64_t{now} - next) % ((open + close) * kDay);
    const float rDays = static_cast<float>(r) / static_cast<float>(kDay);
    const auto restOfCycle = static_cast<int64_t>(std::ceil(static_cast<float>(open + close) - rDays));
    const auto daysInto = static_cast<int64_t>(std::floor(rDays));
    const int32_t status = luckyStatus();
    if (status != 0 && status != 1) return;
    // After an open period the cycle runs closed then open; after a closed one, open then closed.
    const int32_t firstStatus = status == 1 ? 0 : 1;
    const int64_t firstDays = status == 1 ? close : open;
    if (r <= firstDays * kDay)
        SetLuckySpin(firstStatus, DaysAfterMidnight(services_.clock, firstDays - daysInto));
    else
        SetLuckySpin(status, DaysAfterMidnight(services_.clock, restOfCycle));
}

// ---- the lucky track ----

void UserData::LuckyStageUpgrade() {
    const ConfigManager* config = Config();
    auto lucky = Get<ServerLuckyData>();
    if (!config || !lucky) return;
    const int32_t before = lucky->luckyStage;
    while (const QuickType::LuckyStage* row = config->GetLuckyStage(lucky->luckyStage)) {
        if (lucky->luckyCredits < row->Points) break;
        lucky->luckyCredits -= row->Points;
        lucky->luckyStage += 1;
    }
    if (lucky->luckyStage == before) return;
    SaveRecord<ServerLuckyData>();
    if (auto* events = Events()) events->EmitLuckyStageChanged();
}

float UserData::LuckyCreditsAdd(int32_t num) {
    const ConfigManager* config = Config();
    auto lucky = Get<ServerLuckyData>();
    if (!config || !lucky) return 0;
    const float speed = Constants::LuckyMoveAnimSpeed;
    // The filled part of a stage's bar; a stage that needs no credits counts as full.
    auto filled = [](int32_t credits, const QuickType::LuckyStage& row) {
        return row.Points > 0 ? static_cast<float>(credits) / static_cast<float>(row.Points) : 1.0f;
    };
    float a = 0;
    if (const QuickType::LuckyStage* row = config->GetLuckyStage(lucky->luckyStage))
        a = (1 - filled(lucky->luckyCredits, *row)) * static_cast<float>(row->Pixel) / speed;
    lucky->luckyCredits += num;
    const int32_t initStage = lucky->luckyStage;
    LuckyStageUpgrade();
    const int32_t newStage = luckyStage();
    if (newStage <= initStage) {
        SaveRecord<ServerLuckyData>();
        return 0;
    }
    float b = 0;
    if (const QuickType::LuckyStage* row = config->GetLuckyStage(newStage))
        b = filled(luckyCredits(), *row) * static_cast<float>(row->Pixel) / speed;
    float duration = a + b;
    for (int32_t i = initStage + 1; i < newStage; ++i)
        if (const QuickType::LuckyStage* row = config->GetLuckyStage(i))
            duration += static_cast<float>(row->Pixel) / speed;

    // Gold is worth the stage factor times the gold of a stage clear, times the row's factor.
    float rewardsF = 0;
    if (const auto* stages = config->GetStagePropertys(); stages && !stages->empty()) {
        const auto at = std::clamp<int64_t>(int64_t{level()} - 1, 0, static_cast<int64_t>(stages->size()) - 1);
        rewardsF = (*stages)[static_cast<std::size_t>(at)].RewardsF;
    }
    const int32_t gold = static_cast<int32_t>(MoneyType::Gold);
    std::optional<float> coins;
    std::vector<RewardData> rewards;
    for (int32_t i = initStage; i < newStage; ++i) {
        const QuickType::LuckyStage* row = config->GetLuckyStage(i);
        if (!row) continue;
        int32_t amount = row->MoneyNum;
        if (row->MoneyId == gold) {
            if (!coins) coins = static_cast<float>(config->GetStageRewardCoinNum(level() - 1, 1));
            amount = static_cast<int32_t>(rewardsF * *coins * row->GoldNum);
        }
        Utils::AddRewardToRewards(rewards, RewardData(row->MoneyId, amount));
    }
    // Each passed stage pays here, once, with the credits that pass it: the track's bars only
    // show it, so a spin whose animation is cut short still pays.
    for (const RewardData& r : rewards) AddMoney(r.id, r.num, ItemTransactionPlacement::lucky_spin);
    // On real time: a battle's stopped clock must not hold the home screen's rewards back.
    engine::Tweens::Delay(duration, [open = ScreenOpener(), rewards = std::move(rewards)] {
        open("UICommonReward", {Utils::GetLanguage("UICommonReward1"), rewards});
    }).SetUnscaled();
    SaveRecord<ServerLuckyData>();
    return duration;
}

bool UserData::CheckLuckyMax() const {
    const ConfigManager* config = Config();
    return !config || !config->GetLuckyStage(luckyStage());
}

void UserData::SetLuckyFree(int32_t index, int32_t count) {
    auto lucky = Get<ServerLuckyData>();
    if (!lucky) return;
    lucky->luckyFreeCount = count;
    lucky->luckyFreeRatio = index;
    if (auto* events = Events()) events->EmitLuckyFreeChange();
    SaveRecord<ServerLuckyData>();
}

void UserData::CostLuckyFreeCount() {
    auto lucky = Get<ServerLuckyData>();
    if (!lucky) return;
    lucky->luckyFreeCount = std::max(0, lucky->luckyFreeCount - 1);
    if (auto* events = Events()) events->EmitLuckyFreeChange();
    SaveRecord<ServerLuckyData>();
}

std::string UserData::GetCurrentTopic() const { return TopicEntry(Constants::LuckyTopic, luckyTopicIndex()); }

ConstantColor UserData::GetCurrentTopicBgColor() const {
    return TopicEntry(Constants::LuckyTopicBgColor, luckyTopicIndex());
}

ConstantColor UserData::GetCurrentTopicRoadColor() const {
    return TopicEntry(Constants::LuckyTopicRoadColor, luckyTopicIndex());
}
