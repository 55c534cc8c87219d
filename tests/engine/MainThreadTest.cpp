/*
 * Checks that work posted from a worker waits for Pump on the bound thread and runs in posting
 * order.
 */
#include "engine/MainThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::MainThread;

TEST(MainThread, PostFromWorkerRunsOnPumpingThreadInOrder) {
    MainThread::Bind();
    MainThread::Clear();
    std::vector<int> seen;
    std::thread([&] {
        EXPECT_FALSE(MainThread::IsCurrent());
        MainThread::Post([&] { seen.push_back(1); });
        MainThread::Post([&] { seen.push_back(2); });
    }).join();
    EXPECT_TRUE(seen.empty());
    // Work posted while pumping waits for the next pump.
    MainThread::Post([&] { MainThread::Post([&] { seen.push_back(3); }); });
    // Three counts the two worker items and the outer lambda, while the lambda that one posts is
    // left over.
    EXPECT_EQ(MainThread::Pump(), 3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThread::Pump(), 1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}
