/*
 * Tests the abuse harness itself: how numbered cases are shared out between shards, and how a
 * process that outgrows its memory cap is killed and named.
 */
#include "abuse/AbuseTest.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

namespace quietus {
namespace {

class AbuseRun : public AbuseTest {};

// So that runs over other numbers can be spread out and added up.
TEST_P(AbuseRun, GoesOnPastItsSizeFromTheFirstNumberGiven) {
    setenv("QUIETUS_ABUSE_FIRST", "1000", 1);
    setenv("QUIETUS_ABUSE_COUNT", "9", 1);
    const std::vector<int> cases = Cases(3);
    // Cleared before the check, so that later tests in this process do not pick up these numbers.
    unsetenv("QUIETUS_ABUSE_FIRST");
    unsetenv("QUIETUS_ABUSE_COUNT");

    std::vector<int> expected;
    // With four shards, shard 1 expects 1001 and 1005. The 9 from the environment overrides the 3
    // passed to Cases.
    for (int number = 1000 + GetParam(); number < 1009; number += Shards()) {
        expected.push_back(number);
    }
    EXPECT_EQ(cases, expected);
}

TEST_P(AbuseRun, StopsACaseThatTakesTooMuchMemoryByItsNumber) {
    constexpr long kCap = 200'000'000;
    constexpr std::size_t kStep = 10'000'000;
    EXPECT_EXIT(
        {
            CapMemory(kCap);
            Report("case 17: a runaway");
            std::vector<std::unique_ptr<char[]>> hoard;
            for (std::size_t held = 0; held < 5 * kCap; held += kStep) {
                // A hundred steps of 10 ms spread the growth over at least a second, which gives
                // the watching process time to see it.
                hoard.push_back(std::make_unique<char[]>(kStep)); // zeroed, so every page is touched
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "case 17: a runaway: stopped, holding [0-9]+ MB, more than 200 MB");
}

INSTANTIATE_TEST_SUITE_P(Abuse, AbuseRun, ::testing::Range(0, AbuseTest::Shards()));

} // namespace
} // namespace quietus
