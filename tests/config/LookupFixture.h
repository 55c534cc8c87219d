// Shared pieces of the lookup tests: a manager loaded from a small document and a game state
// whose A/B items, player level, bonuses and event count the test sets and reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfigGameState.h"
#include "config/ConfigManager.h"
#include "engine/Random.h"

struct FakeGameState : IConfigGameState {
    ConfigABItems items;
    int level = 1;
    int vipEvents = 0;
    double goldBonus = 0;  // added share of gold in CalcRewards
    int exchangedInto = 0; // ExchangeMoney adds each exchange amount to this money id
    ConfigABItems ABItems() const override { return items; }
    int PlayerLevel() const override { return level; }
    void ExchangeMoney(const MoneyMap& exchange, MoneyMap& reward) override {
        if (exchangedInto == 0) return;
        for (const auto& [id, amount] : exchange) reward[exchangedInto] += amount;
    }
    MoneyMap CalcRewards(const MoneyMap& reward) override {
        MoneyMap out;
        for (const auto& [id, amount] : reward)
            out.insert_or_assign(id, id == 2 ? static_cast<int>(amount * (1 + goldBonus)) : amount);
        return out;
    }
    std::string GetLanguage(const std::string& key) const override { return "text of " + key; }
    void EmitOnVipCardChanged() override { ++vipEvents; }
};

// A manager with the document loaded and a fake game state; clears any random script after.
class LookupTest : public ::testing::Test {
protected:
    void Load(const std::string& json) {
        config = std::make_unique<ConfigManager>();
        ASSERT_TRUE(config->LoadConfigText(json)) << (config->LastError() ? config->LastError()->ToString() : "");
        config->SetGameState(game);
    }
    void TearDown() override { engine::Random::ClearScript(); }

    std::shared_ptr<FakeGameState> game = std::make_shared<FakeGameState>();
    std::unique_ptr<ConfigManager> config;
};
