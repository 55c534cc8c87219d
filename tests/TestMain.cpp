// Test entry point: quiet console logging unless KEEPLINE_TEST_LOG is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("KEEPLINE_TEST_LOG")) engine::Log::SetEnabled(false);
    return RUN_ALL_TESTS();
}
