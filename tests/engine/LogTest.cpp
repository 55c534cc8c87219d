/*
 * Checks that one LogCapture records lines from its own thread and from a worker, which is joined
 * before the counts are read.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <thread>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesLinesFromEveryThread) {
    LogCapture capture;
    Log::Info("hello");
    std::thread([] { Log::Error("from a worker"); }).join();
    EXPECT_EQ(capture.Count(LogLevel::Info, "hello"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("worker"));
    EXPECT_FALSE(capture.Contains("absent"));
}
