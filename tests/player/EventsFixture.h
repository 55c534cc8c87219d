// The player fixture with the real task and event rules, a few task, lucky-track and trail
// rows and a stage sheet whose gold reward is known.
#pragma once

#include <string>
#include <vector>

#include "engine/Tween.h"
#include "tests/player/PlayerFixture.h"

namespace playertest {

class EventsFixture : public PlayerFixture {
protected:
    // (The lucky track is the sheet in force under the A/B items' defaults.)
    // Tasks: system 1 kills in two stages and one login stage; system 2 logins in two stages;
    // system 3 lists the video task's stages backwards. Lucky track: gold, grade stone twice,
    // gems. Trail theme 1 has three difficulties. Stage 5 pays 100 gold; stage 6's factor is 1.5.
    static constexpr const char* kRows = R"(,
        "Task": [{"id":101,"sys":1,"type":5,"stage":1,"args":10,"ids":[6],"nums":[20]},
                 {"id":102,"sys":1,"type":5,"stage":2,"args":50,"ids":[6],"nums":[40]},
                 {"id":111,"sys":1,"type":1,"stage":1,"args":1,"ids":[6],"nums":[5]},
                 {"id":201,"sys":2,"type":1,"stage":1,"args":1,"ids":[6],"nums":[5]},
                 {"id":202,"sys":2,"type":1,"stage":2,"args":2,"ids":[6],"nums":[5]},
                 {"id":302,"sys":3,"type":10,"stage":2,"args":4,"ids":[6],"nums":[5]},
                 {"id":301,"sys":3,"type":10,"stage":1,"args":2,"ids":[6],"nums":[5]}],
        "SweepLuckStage": [{"stage":1,"points":50,"pixel":60,"moneyId":2,"moneyNum":999,"goldNum":2.5},
                       {"stage":2,"points":60,"pixel":120,"moneyId":13,"moneyNum":6},
                       {"stage":3,"points":70,"pixel":90,"moneyId":13,"moneyNum":4},
                       {"stage":4,"points":80,"pixel":150,"moneyId":6,"moneyNum":10}],
        "TrailChallenge": [{"theme":1,"diff":1},{"theme":1,"diff":2},{"theme":1,"diff":3}],
        "Lm1": [{"wave":1,"count":1,"rewards":[2],"rewardsNum":[100]}])";

    void SetUp() override {
        PlayerFixture::SetUp();
        stageRow = [](int i) {
            return "{\"stage\":" + std::to_string(i) + (i == 5 ? ",\"template\":\"Lm1\",\"rewardsF\":1.0" : "") +
                   (i == 6 ? ",\"rewardsF\":1.5" : "") + "}";
        };
        LoadConfig(6, kRows);
        user->live = true;
        user->level(6);
    }
    void TearDown() override {
        engine::Tweens::Clear();
        PlayerFixture::TearDown();
    }

    int32_t Midnight() const { return static_cast<int32_t>(kNoon / 1000 - 43200); }
    int32_t Now() const { return static_cast<int32_t>(nowMs / 1000); }
    static constexpr int32_t kDay = 86400;

    // The reward lists handed to "UICommonReward" so far.
    std::vector<std::vector<RewardData>> RewardScreens() const {
        std::vector<std::vector<RewardData>> out;
        for (const auto& [name, args] : openings) {
            if (name != kReward) continue;
            EXPECT_EQ(args.size(), 2u);
            std::string storage;
            const std::string* title = TextParamAt(args, 0, storage);
            EXPECT_TRUE(title && *title == Utils::GetLanguage("UICommonReward1"));
            const auto* list = ParamAt<std::vector<RewardData>>(args, 1);
            out.push_back(list ? *list : std::vector<RewardData>{});
        }
        return out;
    }

    static constexpr const char* kReward = "UICommonReward";
};

}  // namespace playertest
