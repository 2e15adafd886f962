#pragma once

// How long a test waits for something that is to come: a child's end, a daemon's port, a host script's start,
// a logon. An idle machine brings it in seconds; one busy with a parallel test run under the sanitizers may
// take minutes, and a wait that ends once the condition holds costs nothing for a long limit. So such a wait
// may take what is left of the test's time: its ctest TIMEOUT (YVD_TEST_TIMEOUT, tests/CMakeLists.txt) less a
// margin for what the test does after a failed wait. A test's waits together thus end before ctest would kill
// it, and a condition that never comes fails the test with its own message. A wait for what must not happen
// keeps a short limit of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

// What is left of the running test's time for its waits.
inline std::chrono::seconds ConditionWaitLimit()
{
    using namespace std::chrono;
    // Ending the children, stopping a daemon, dropping the test's repository.
    constexpr seconds CleanUp{30};
    const seconds budget = seconds(YVD_TEST_TIMEOUT) - CleanUp;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return budget;
    // The test's start as GoogleTest took it: milliseconds of the system clock.
    const system_clock::time_point started{milliseconds(test->result()->start_timestamp())};
    const auto passed = duration_cast<seconds>(system_clock::now() - started);
    return std::max(budget - passed, seconds(0));
}

// Polls the condition until it holds or the limit has passed; whether it held.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = ConditionWaitLimit())
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
