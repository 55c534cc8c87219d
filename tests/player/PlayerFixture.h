// Shared pieces of the player-data tests: a small configuration, the twenty records in a real
// record store over the test's data directory (offline), a facade on a fixed clock and zone,
// and a restart that drops everything in memory without writing, as a kill would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "online/DataManager.h"
#include "platform/CorvaneBrume.h"
#include "player/GameCloudDataConfig.h"
#include "player/UserData.h"
#include "tests/online/OnlineFixture.h"

namespace playertest {

// A facade that records the calls into the task and event rules of later topics.
class TestUserData : public UserData {
public:
    using UserData::UserData;
    std::vector<std::pair<TaskType, int32_t>> tasks;
    std::vector<std::string> eventCalls;
    // Also runs the real rules after recording (the task and event tests).
    bool live = false;
    void DoneTaskType(TaskType type, int32_t count) override {
        tasks.emplace_back(type, count);
        if (live) UserData::DoneTaskType(type, count);
    }
    void CheckLimitedTimeActivity() override {
        eventCalls.push_back("CheckLimitedTimeActivity");
        if (live) UserData::CheckLimitedTimeActivity();
    }
    void OpenLuckySpin() override {
        eventCalls.push_back("OpenLuckySpin");
        if (live) UserData::OpenLuckySpin();
    }
    void UpdateLuckySpin() override {
        eventCalls.push_back("UpdateLuckySpin");
        if (live) UserData::UpdateLuckySpin();
    }
    using UserData::TrailTheme;
};

struct Profile {
    std::string name, head, frame;
    bool operator==(const Profile&) const = default;
};

class PlayerFixture : public onlinetest::OnlineFixture {
protected:
    // 2026-12-26 12:00:00 UTC, a Saturday.
    static constexpr int64_t kNoon = 1'798'286'400'000;

    void SetUp() override {
        OnlineFixture::SetUp();
        GameLanuch::ResetStatics();
        CorvaneBrume::Reset();
        CorvaneBrumeOptions sdk;
        sdk.writeAnalyticsFile = false;
        CorvaneBrume::Initialize(sdk);
        ServerAccountData::SendProfile = [this](const std::string& n, const std::string& h, const std::string& f) {
            profiles.push_back({n, h, f});
        };
        bus = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        LoadConfig(10);
        OpenStore();
    }
    void TearDown() override {
        user.reset();
        store.reset();
        config.reset();
        ServerAccountData::SendProfile = nullptr;
        UserData::PlayFlyMoneyAnim = nullptr;
        CorvaneBrume::Reset();
        GameLanuch::ResetStatics();
        engine::SceneManager::Reset();
        OnlineFixture::TearDown();
    }

    // A document with `stages` normal stages, money rows 1-30 and 1001, talents of three
    // stages (top levels 5, 10, 15), one starter template, daily and other activity gifts,
    // two stage-pass rewards and the Month card.
    void LoadConfig(int stages, const std::string& extra = "") {
        std::string rows;
        for (int i = 1; i <= stages; ++i)
            rows += std::string(i > 1 ? "," : "") + (stageRow ? stageRow(i) : "{\"id\":" + std::to_string(i) + "}");
        std::string money;
        for (int id = 1; id <= 30; ++id) money += "{\"id\":" + std::to_string(id) + "},";
        money += "{\"id\":1001}";
        const std::string sheet = ConfigManager::StagePropertysSheetName(ConfigABItems{});
        const std::string doc = "{\"" + sheet + "\":[" + rows + "],\"MoneyConfig\":[" + money + "]," + R"(
            "TalentLevel": [{"stage":1,"level":5},{"stage":2,"level":10},{"stage":3,"level":15}],
            "ManorLevel": [{"level":1},{"level":2},{"level":3}],
            "EquipTemplate": [{"id":1102,"equipId":11,"level":2,"tier":1,"quality":3,"qualityLv":0,"s":1}],
            "ActivityGift": [{"id":1,"sys":1,"limit":1},{"id":2,"sys":1,"limit":0},{"id":3,"sys":2,"limit":1},
                             {"id":4,"sys":2,"limit":0,"ids":[2,6,13],"nums":[100,5,2]}],
            "newStagePassReward": [{"id":1,"stage":1,"wave":3},{"id":2,"stage":2,"wave":1}],
            "VipCard": [{"id":0,"limit":-1},{"id":2,"limit":30}],
            "PassPoint": [{"id":1,"type":10,"point":50},{"id":2,"type":10,"point":120},{"id":3,"type":10,"point":300}])" +
                                extra + "}";
        config = std::make_unique<ConfigManager>();
        ASSERT_TRUE(config->LoadConfigText(doc)) << (config->LastError() ? config->LastError()->ToString() : "");
        ASSERT_NE(config->GetStagePropertys(), nullptr);
    }

    // A new store over the data directory, the twenty kinds installed and loaded, and a facade.
    void OpenStore() {
        user.reset();
        store = std::make_unique<DataManager>();
        handler = std::make_shared<NakamaDataHandler>(server_);
        store->SetDataManager(handler);
        ForEachRecordKind([&]<class T>() { store->AddDataToSystem<T>(); });
        bool loaded = false;
        store->LoadAll([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        UserDataServices services;
        DataManager* s = store.get();
        services.getData = [s](const RecordType& type) { return s->GetData(type.index); };
        services.flushPending = [this] { return flushWorks && (store->Dispose(), true); };
        services.clock.unixMilliseconds = [this] { return nowMs; };
        services.clock.timeZone = zone;
        services.openUI = [this](const std::string& name, ParamArray args) {
            const std::string* text = args.empty() ? nullptr : ParamAt<std::string>(args, 0);
            screens.push_back(text ? name + ": " + *text : name);
            openings.emplace_back(name, std::move(args));
        };
        user = std::make_unique<TestUserData>(std::move(services));
    }
    // Everything in memory is dropped unwritten (queued records, unsaved preferences).
    void Kill() {
        user.reset();
        store.reset();
        engine::PlayerPrefs::Discard();
    }
    void Restart() {
        Kill();
        OpenStore();
    }
    // The store's periodic tick: queued records to their files.
    void Tick() { store->Tick(); }
    bool Queued(const std::string& kind) const { return store->DataToSave().contains(kind); }
    size_t QueuedCount() const { return store->DataToSave().size(); }

    std::vector<nlohmann::json> Transactions() const {
        std::vector<nlohmann::json> out;
        for (const auto& r : CorvaneBrume::RecordedAnalytics())
            if (r.kind == "item_transaction") out.push_back(r.data);
        return out;
    }

    // The text of normal stage row i for LoadConfig; unset: {"id":i}.
    std::function<std::string(int)> stageRow;
    int64_t nowMs = kNoon;
    std::string zone = "UTC0";
    bool flushWorks = true;
    std::vector<Profile> profiles;
    // Screens the facade opened: the name, and ": " and the first argument when it is a text;
    // and each opening with its arguments.
    std::vector<std::string> screens;
    std::vector<std::pair<std::string, ParamArray>> openings;
    EventManager* bus = nullptr;
    std::unique_ptr<ConfigManager> config;
    std::shared_ptr<NakamaDataHandler> handler;
    std::unique_ptr<DataManager> store;
    std::unique_ptr<TestUserData> user;
};

// Counts the raises of one event while alive.
class EventCounter {
public:
    EventCounter(Event<>& event) : event_(event) {
        event_ += EventHandler<>::Lambda(this, "count", [this] { ++count; });
    }
    ~EventCounter() { event_ -= EventHandler<>::Lambda(this, "count", [this] { ++count; }); }
    int count = 0;

private:
    Event<>& event_;
};

}  // namespace playertest
