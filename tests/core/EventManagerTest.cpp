#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/EventManager.h"
#include "engine/Log.h"

namespace {

struct Listener : EventListener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnMoney() { log->push_back(name); }
    void OnOpen(const std::string& key) { log->push_back(name + ":" + key); }
};

using H0 = EventHandler<>;

TEST(EventManagerTest, EmitWithoutSubscribersDoesNothing) {
    EventManager bus;
    EXPECT_TRUE(bus.MoneyChanged.Empty());
    bus.EmitMoneyChanged();
    EXPECT_EQ(EventManager::Instance(), &bus);
}

TEST(EventManagerTest, HandlersRunInOrderAndDuplicatesRunTwice) {
    EventManager bus;
    std::vector<std::string> log;
    Listener a, b;
    a.log = b.log = &log;
    a.name = "a";
    b.name = "b";
    bus.MoneyChanged += H0::Bind(&a, &Listener::OnMoney);
    bus.MoneyChanged += H0::Bind(&b, &Listener::OnMoney);
    bus.MoneyChanged += H0::Bind(&a, &Listener::OnMoney);
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // A freshly made equal handler removes the later duplicate only.
    log.clear();
    bus.MoneyChanged -= H0::Bind(&a, &Listener::OnMoney);
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Unsubscribing something never subscribed changes nothing.
    Listener c;
    c.log = &log;
    bus.MoneyChanged -= H0::Bind(&c, &Listener::OnMoney);
    EXPECT_EQ(bus.MoneyChanged.Count(), 2u);
}

TEST(EventManagerTest, ArgumentsReachHandlersAndRenamedEmittersWork) {
    EventManager bus;
    std::vector<std::string> log;
    Listener a;
    a.log = &log;
    a.name = "a";
    bus.OpenUI += EventHandler<const std::string&>::Bind(&a, &Listener::OnOpen);
    bus.EmitOpenUI(std::string("UIMain"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:UIMain"}));

    int seen = 0;
    bus.OnFacilityLevelUp += EventHandler<int>::Lambda(&seen, "id", [&](int id) { seen = id; });
    bus.EmitFacilityLevelUp(7);
    EXPECT_EQ(seen, 7);
    float value = 0;
    bus.AttributeChange += EventHandler<UnitType, MinionType, AttributeType, float>::Lambda(
        &value, "attr", [&](UnitType, MinionType, AttributeType, float v) { value = v; });
    bus.PublishAttributeChange(UnitType{}, MinionType{}, AttributeType{}, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST(EventManagerTest, ChangesDuringEmissionCountFromTheNextEmission) {
    EventManager bus;
    std::vector<std::string> log;
    H0 self, added;
    added = H0::Lambda(&log, "added", [&] { log.push_back("added"); });
    self = H0::Lambda(&log, "self", [&] {
        log.push_back("self");
        bus.MoneyChanged -= self;
        bus.MoneyChanged += added;
    });
    bus.MoneyChanged += self;
    bus.MoneyChanged += H0::Lambda(&log, "last", [&] { log.push_back("last"); });
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "last"}));
    log.clear();
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"last", "added"}));
}

TEST(EventManagerTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    EventManager bus;
    engine::LogCapture capture;
    std::vector<std::string> log;
    bus.HpChange += H0::Lambda(&log, "first", [&] { log.push_back("first"); });
    bus.HpChange += H0::Lambda(&log, "boom", [] { throw std::runtime_error("broken listener"); });
    bus.HpChange += H0::Lambda(&log, "after", [&] { log.push_back("after"); });
    EXPECT_NO_THROW(bus.EmitHpChange());
    EXPECT_EQ(log, (std::vector<std::string>{"first", "after"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "HpChange"), 1u);
}

TEST(EventManagerTest, AHandlerWhoseListenerIsGoneIsNeverCalled) {
    EventManager bus;
    std::vector<std::string> log;
    auto gone = std::make_unique<Listener>();
    gone->log = &log;
    gone->name = "gone";
    Listener stays;
    stays.log = &log;
    stays.name = "stays";
    bus.MoneyChanged += H0::Bind(gone.get(), &Listener::OnMoney);
    bus.MoneyChanged += H0::Bind(&stays, &Listener::OnMoney);
    gone.reset();  // destroyed without unsubscribing
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"stays"}));
    EXPECT_EQ(bus.MoneyChanged.Count(), 1u);

    // An explicit token works for listeners that are not EventListeners.
    auto token = std::make_shared<int>(0);
    int calls = 0;
    bus.ExitGame += H0::Lambda(&calls, "count", [&] { ++calls; }, token);
    bus.EmitExitGame();
    token.reset();
    bus.EmitExitGame();
    EXPECT_EQ(calls, 1);
}

TEST(EventManagerTest, ConcurrentSubscribersAreAllKept) {
    EventManager bus;
    constexpr int kThreads = 8, kEach = 200;
    std::vector<int> targets(kThreads * kEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                int* target = &targets[t * kEach + i];
                bus.StageChange += H0::Lambda(target, "inc", [target] { ++*target; });
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(bus.StageChange.Count(), static_cast<std::size_t>(kThreads * kEach));

    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; i += 2) {
                int* target = &targets[t * kEach + i];
                bus.StageChange -= H0::Lambda(target, "inc", nullptr);
            }
        });
    for (auto& th : threads) th.join();
    bus.EmitStageChange();
    int called = 0;
    for (int v : targets) called += v;
    EXPECT_EQ(called, kThreads * kEach / 2);
}

TEST(EventManagerTest, SingletonSlotIsTheLastCreatedAndClearsOnDestroy) {
    auto first = std::make_unique<EventManager>();
    auto second = std::make_unique<EventManager>();
    EXPECT_EQ(EventManager::Instance(), second.get());
    second.reset();
    EXPECT_EQ(EventManager::Instance(), nullptr);
    first.reset();
    EXPECT_EQ(EventManager::Instance(), nullptr);
}

}  // namespace
