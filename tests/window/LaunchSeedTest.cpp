// The window's seed: a given one is kept, a script keeps the runner's default, and a child's launches
// each draw their own.

#include <gtest/gtest.h>

#include <set>

#include "app/window/LaunchSeed.hpp"

using window::LaunchSeed;

TEST(LaunchSeed, AGivenSeedIsKeptAndAScriptRepeatsTheRunnersDefault) {
    EXPECT_EQ(LaunchSeed::Choose(42, false), 42u);
    EXPECT_EQ(LaunchSeed::Choose(42, true), 42u);
    EXPECT_EQ(LaunchSeed::Choose(1, false), 1u);
    EXPECT_EQ(LaunchSeed::Choose(std::nullopt, true), 1u);
}

TEST(LaunchSeed, EveryLaunchWithoutASeedDrawsItsOwn) {
    std::set<std::uint64_t> drawn;
    for (int i = 0; i < 8; ++i) drawn.insert(LaunchSeed::Choose(std::nullopt, false));
    // Two equal 64-bit draws from the system's source would be a broken source, not bad luck.
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_FALSE(drawn.contains(1));
}
