/*
 * Exercises the events of EventManager: subscribing and unsubscribing handlers, emitting to them
 * in order, and the lifetime of the listeners behind them. A handler is found again by equality,
 * so the tests often build a fresh equal one to unsubscribe. An emission works on the list as it
 * stood when it began, which the tests check both for handlers that change their own event and for
 * changes made on another thread. Further tests cover handlers that throw, listeners destroyed
 * while still subscribed, and handlers whose destruction changes the event again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"

namespace {

// The EventListener base is what lets a bound handler notice that its listener has been destroyed.
// Both methods write through log unchecked, so a test has to set it before the first emission that
// reaches them.
struct Listener : EventListener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnMoney() { log->push_back(name); }
    void OnOpen(const std::string& key) { log->push_back(name + ":" + key); }
};

using H0 = EventHandler<>;

// Listener without the EventListener base: here the engine's own destroyed state has to stop the
// calls.
struct ComponentListener : engine::Component {
    int calls = 0;
    void OnMoney() { ++calls; }
};

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::MainThread::Bind();
        bus_ = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    }
    void TearDown() override { engine::SceneManager::Reset(); }
    EventManager* bus_ = nullptr;
};

TEST_F(EventManagerTest, EmitWithoutSubscribersDoesNothing) {
    EventManager& bus = *bus_;
    EXPECT_TRUE(bus.MoneyChanged.Empty());
    bus.EmitMoneyChanged();
    EXPECT_EQ(EventManager::Instance(), &bus);
    EXPECT_EQ(EventManager::EventCount, 92);
}

TEST_F(EventManagerTest, HandlersRunInOrderAndDuplicatesRunTwice) {
    EventManager& bus = *bus_;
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
    // Equal means the same object and the same method, not the same handler instance. From a, b, a
    // the last match goes and leaves a, b; removing the first match would leave b, a.
    bus.MoneyChanged -= H0::Bind(&a, &Listener::OnMoney);
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Unsubscribing something never subscribed changes nothing.
    Listener c;
    c.log = &log;
    bus.MoneyChanged -= H0::Bind(&c, &Listener::OnMoney);
    EXPECT_EQ(bus.MoneyChanged.Count(), 2u);
}

TEST_F(EventManagerTest, ArgumentsReachHandlersAndRenamedEmittersWork) {
    EventManager& bus = *bus_;
    std::vector<std::string> log;
    Listener a;
    a.log = &log;
    a.name = "a";
    bus.OpenUI += EventHandler<const std::string&>::Bind(&a, &Listener::OnOpen);
    bus.EmitOpenUI(std::string("UIMain"));
    EXPECT_EQ(log, (std::vector<std::string>{"a:UIMain"}));

    int seen = 0;
    // A function object cannot be compared, so the pointer and the text are what identify a lambda
    // handler when it is removed later.
    bus.OnFacilityLevelUp += EventHandler<int>::Lambda(&seen, "id", [&](int id) { seen = id; });
    bus.EmitFacilityLevelUp(7);
    EXPECT_EQ(seen, 7);
    float value = 0;
    bus.AttributeChange += EventHandler<UnitType, MinionType, AttributeType, float>::Lambda(
        &value, "attr", [&](UnitType, MinionType, AttributeType, float v) { value = v; });
    bus.PublishAttributeChange(UnitType{}, MinionType{}, AttributeType{}, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(EventManagerTest, ChangesDuringEmissionCountFromTheNextEmission) {
    EventManager& bus = *bus_;
    std::vector<std::string> log;
    // Declared before they are assigned because the body of self captures both by reference: it
    // removes itself by that variable and adds the other, so both must still exist when the event
    // is raised.
    H0 self, added;
    added = H0::Lambda(&log, "added", [&] { log.push_back("added"); });
    self = H0::Lambda(&log, "self", [&] {
        log.push_back("self");
        bus.MoneyChanged -= self;
        bus.MoneyChanged += added;
    });
    bus.MoneyChanged += self;
    bus.MoneyChanged += H0::Lambda(&log, "last", [&] { log.push_back("last"); });
    // The list at this point is self, last. While self runs it becomes last, added, but this
    // emission keeps to the old list: last is not skipped, and added has to wait for the next one.
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "last"}));
    log.clear();
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"last", "added"}));
}

TEST_F(EventManagerTest, AThrowingHandlerEndsTheEmissionAndTheRaiserSeesTheFailure) {
    EventManager& bus = *bus_;
    std::vector<std::string> log;
    bus.HpChange += H0::Lambda(&log, "first", [&] { log.push_back("first"); });
    bus.HpChange += H0::Lambda(&log, "boom", [] { throw std::runtime_error("broken listener"); });
    bus.HpChange += H0::Lambda(&log, "after", [&] { log.push_back("after"); });
    // The raiser's steps after its emit call do not run.
    auto raiser = [&] {
        bus.EmitHpChange();
        log.push_back("raiser went on");
    };
    // The exception passes through the emit call unchanged, so code that raises an event must be
    // ready for whatever its listeners throw.
    EXPECT_THROW(raiser(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // The handlers stay subscribed: the next emission calls them again, up to the failing one.
    EXPECT_EQ(bus.HpChange.Count(), 3u);
    EXPECT_THROW(bus.EmitHpChange(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first"}));
}

TEST_F(EventManagerTest, AHandlerWhoseListenerIsGoneIsNeverCalled) {
    EventManager& bus = *bus_;
    std::vector<std::string> log;
    auto gone = std::make_unique<Listener>();
    gone->log = &log;
    gone->name = "gone";
    Listener stays;
    stays.log = &log;
    stays.name = "stays";
    // Takes a plain pointer, so the handler does not own the listener and cannot keep it alive.
    bus.MoneyChanged += H0::Bind(gone.get(), &Listener::OnMoney);
    bus.MoneyChanged += H0::Bind(&stays, &Listener::OnMoney);
    gone.reset();  // destroyed without unsubscribing
    bus.EmitMoneyChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"stays"}));
    // The dead handler no longer counts either: two were subscribed, one is left.
    EXPECT_EQ(bus.MoneyChanged.Count(), 1u);

    // An explicit token works for listeners that are not EventListeners.
    auto token = std::make_shared<int>(0);
    int calls = 0;
    // The handler must not keep the token alive itself, or the reset below would not stop the
    // calls. The first emission raises calls to 1, the second leaves it there.
    bus.ExitGame += H0::Lambda(&calls, "count", [&] { ++calls; }, token);
    bus.EmitExitGame();
    token.reset();
    bus.EmitExitGame();
    EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, ConcurrentSubscribersAreAllKept) {
    EventManager& bus = *bus_;
    constexpr int kThreads = 4, kEach = 100;
    // One int for each handler gives every one its own identity, since the text is the same for
    // all 400. It also shows later exactly which handlers ran.
    std::vector<int> targets(kThreads * kEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                int* target = &targets[t * kEach + i];
                // Captures the pointer by value: the local variable is gone long before the
                // handler is called.
                bus.StageChange += H0::Lambda(target, "inc", [target] { ++*target; });
            }
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(bus.StageChange.Count(), static_cast<std::size_t>(kThreads * kEach));

    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread removes only its own even entries, so the threads compete for the list
            // but never for the same handler.
            for (int i = 0; i < kEach; i += 2) {
                int* target = &targets[t * kEach + i];
                // The function may be null here because it plays no part in the comparison; the
                // pointer and the text find the handler.
                bus.StageChange -= H0::Lambda(target, "inc", nullptr);
            }
        });
    for (auto& th : threads) th.join();
    bus.EmitStageChange();
    int called = 0;
    for (int v : targets) called += v;
    // Half of each thread's 100 handlers are gone, so one emission increments 200 of the 400 ints.
    // A lost removal would raise the sum, a wrong one would lower it.
    EXPECT_EQ(called, kThreads * kEach / 2);
}

// Long runs of changes (the list grows, and is compacted once most of it is removed) keep every
// handler in subscription order, a removal taking the last equal one.
TEST_F(EventManagerTest, ManyChangesKeepTheHandlersInSubscriptionOrder) {
    EventManager& bus = *bus_;
    std::vector<int> called;
    std::vector<int> expected;  // a plain model of the list
    auto handler = [&](int id) {
        return H0::Lambda(&called, std::to_string(id), [&called, id] { called.push_back(id); });
    };
    // A fixed seed repeats the same sequence on each run, so a failure at a given step can be
    // reproduced.
    engine::Random::InitState(5);
    for (int step = 0; step < 600; ++step) {
        const int id = engine::Random::Range(0, 40);
        if (engine::Random::Range(0, 3) != 0) {
            bus.StageChange += handler(id);
            expected.push_back(id);
        } else {
            bus.StageChange -= handler(id);
            // The search runs from the back because the event removes the last equal handler. The
            // base() of a reverse iterator points one past its element, hence the step before
            // converting: in 7, 3, 7 the match is the last 7, its own base() is the end, and that
            // of the next iterator is index 2.
            if (auto it = std::find(expected.rbegin(), expected.rend(), id); it != expected.rend())
                expected.erase(std::next(it).base());
        }
        // Checking only every seventh step lets several changes pile up between emissions; the
        // last nine steps are each checked.
        if (step % 7 == 0 || step > 590) {
            called.clear();
            bus.EmitStageChange();
            ASSERT_EQ(called, expected) << "after step " << step;
            ASSERT_EQ(bus.StageChange.Count(), expected.size());
        }
    }
    // Emptied, then used again.
    for (int id : std::vector<int>(expected.rbegin(), expected.rend())) bus.StageChange -= handler(id);
    EXPECT_TRUE(bus.StageChange.Empty());
    bus.StageChange += handler(1);
    called.clear();
    bus.EmitStageChange();
    EXPECT_EQ(called, std::vector<int>{1});
}

// An emission on another thread sees one version of the list whatever the main thread changes
// meanwhile: the handlers subscribed then, in order, none missing.
TEST_F(EventManagerTest, AnEmissionOnAnotherThreadSeesOneWholeVersion) {
    EventManager& bus = *bus_;
    constexpr int kWindow = 5, kSteps = 4000;
    std::vector<H0> handlers;
    // A thread_local is not captured by the handlers but looked up in whichever thread runs them.
    // The emitter sets its own copy before its first emission; in any other thread it is still
    // null, so this event must not be raised from the main thread here.
    thread_local std::vector<int>* seen = nullptr;
    for (int i = 0; i < kSteps; ++i)
        handlers.push_back(H0::Lambda(&bus, std::to_string(i), [i] { seen->push_back(i); }));
    std::atomic<bool> done{false};
    // Needs no lock: only the emitter touches it while running, and the main thread reads it after
    // the join.
    std::string fault;
    std::thread emitter([&] {
        std::vector<int> ids;
        seen = &ids;
        while (!done.load() && fault.empty()) {
            ids.clear();
            bus.EmitStageChange();
            for (std::size_t k = 1; k < ids.size(); ++k)
                if (ids[k] != ids[k - 1] + 1) fault = "a gap after " + std::to_string(ids[k - 1]);
            // One more than the window is legal, because a step adds before it removes: at i = 5
            // the list briefly holds 0 to 5, six handlers, until 0 is taken out. An empty or
            // shorter list is accepted too, as the window fills up at the start.
            if (ids.size() > kWindow + 1) fault = std::to_string(ids.size()) + " handlers at once";
        }
    });
    // Each step adds one at the back and removes the oldest once the window is full.
    for (int i = 0; i < kSteps; ++i) {
        bus.StageChange += handlers[static_cast<std::size_t>(i)];
        if (i >= kWindow) bus.StageChange -= handlers[static_cast<std::size_t>(i - kWindow)];
    }
    done = true;
    emitter.join();
    EXPECT_EQ(fault, "");
    EXPECT_EQ(bus.StageChange.Count(), static_cast<std::size_t>(kWindow));
}

// A handler's function may own the last reference to a listener that changes the same event as
// it goes: the change that drops the handler must not hold the event while it is destroyed
// (unsubscribed, compacted away, or cleared), or the listener's change waits on it for ever.
TEST_F(EventManagerTest, AHandlerDroppedByAChangeMayChangeTheEventAsItGoes) {
    EventManager& bus = *bus_;
    // Subscribes a new handler from its destructor, so event must be set before the last owner
    // lets go. The new handler uses the dying object only as an identity; its empty body never
    // touches it.
    struct Leaver {
        Event<>* event = nullptr;
        ~Leaver() {
            *event += H0::Lambda(this, "after", [] {});
        }
    };
    const auto owning = [&] {
        auto leaver = std::make_shared<Leaver>();
        leaver->event = &bus.StageChange;
        bus.StageChange += H0::Lambda(&bus, "owner", [leaver] {});  // the list's copy is the last owner
    };
    // The changes run on their own thread so that the test can give up after a time limit; on the
    // main thread a deadlock would hang the whole run.
    std::packaged_task<std::size_t()> run([&] {
        owning();
        // An equal handler with an empty function is enough to remove the owner. That destroys the
        // captured pointer and with it the Leaver, whose destructor adds its handler while this
        // removal is still under way.
        bus.StageChange -= H0::Lambda(&bus, "owner", [] {});  // the list is compacted without it
        const std::size_t afterRemoval = bus.StageChange.Count();
        owning();
        bus.StageChange.Clear();
        // Packs two counts into one number. The removal leaves the first leaver's handler, 1.
        // Clear then drops that one and the second owner, whose leaver adds another, 1 again: 1 *
        // 10 + 1 = 11.
        return afterRemoval * 10 + bus.StageChange.Count();
    });
    std::future<std::size_t> result = run.get_future();
    std::thread changer(std::move(run));
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "a change of the event waited on itself\n");
        std::abort();  // the changer cannot be stopped
    }
    changer.join();
    EXPECT_EQ(result.get(), 11u) << "the leaver's handler is kept after the removal and after the clear";
}

TEST_F(EventManagerTest, ADestroyedComponentListenerIsSkipped) {
    auto* listener = engine::GameObject::Create("Badge")->AddComponent<ComponentListener>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<ComponentListener>();
    bus_->MoneyChanged += H0::Bind(listener, &ComponentListener::OnMoney);
    bus_->MoneyChanged += H0::Bind(other, &ComponentListener::OnMoney);
    bus_->EmitMoneyChanged();
    engine::Object::Destroy(listener->gameObject());  // memory stays until the end of the frame
    bus_->EmitMoneyChanged();
    // No frame has ended since Destroy, so the component can still be read. It got the first
    // emission only, while the other got both.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(other->calls, 2);
}

TEST_F(EventManagerTest, SingletonSlotIsTheLastCreatedAndClearsOnDestroy) {
    EXPECT_EQ(EventManager::Instance(), bus_);
    auto* second = engine::GameObject::Create("Second")->AddComponent<EventManager>();
    EXPECT_EQ(EventManager::Instance(), second);
    // The slot has to be cleared during this call, as no frame runs before the check.
    engine::Object::Destroy(second->gameObject());
    EXPECT_EQ(EventManager::Instance(), nullptr);  // not the earlier one: it is not told
}

}  // namespace
