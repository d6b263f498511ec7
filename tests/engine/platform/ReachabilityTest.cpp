/*
 * Puts a counting fake check behind the cached network state, so the test can tell a fresh look
 * from a remembered answer, then asks the machine's real interfaces once. The state is static, so
 * it is reset before the fake goes in and again at the end.
 */
#include "engine/platform/Reachability.h"

#include <gtest/gtest.h>

#include "engine/core/Statics.h"

using engine::NetworkReach;
using engine::Reachability;

namespace {

TEST(ReachabilityTest, ChecksOnItsPeriodAndCanBeForced) {
    engine::ResetStatics();
    int checks = 0;
    NetworkReach answer = NetworkReach::ViaCarrier;
    // The lambda holds both locals by reference: changing `answer` later changes what the next
    // check reports.
    Reachability::SetCheck([&] {
        ++checks;
        return answer;
    });
    EXPECT_TRUE(Reachability::IsOnline());
    EXPECT_EQ(checks, 1);

    answer = NetworkReach::NotReachable;
    for (int frame = 0; frame < 60; ++frame)
        Reachability::Update(1.0 / 60);
    EXPECT_EQ(checks, 1);  // not yet time
    EXPECT_EQ(Reachability::Reach(), NetworkReach::ViaCarrier);
    Reachability::Update(Reachability::kRecheckSeconds);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(Reachability::IsOnline());

    Reachability::SetForced(true);
    EXPECT_EQ(Reachability::Reach(), NetworkReach::ViaLocalArea);
    Reachability::Update(100);
    EXPECT_EQ(checks, 2);  // a forced answer checks nothing
    // Forced false still counts as a forced answer, namely offline. Passing nullopt is what lifts
    // the override.
    Reachability::SetForced(false);
    EXPECT_FALSE(Reachability::IsOnline());
    Reachability::SetForced(std::nullopt);
    EXPECT_FALSE(Reachability::Forced());

    engine::ResetStatics();
    EXPECT_FALSE(Reachability::Forced());
}

TEST(ReachabilityTest, InterfaceCheckAnswersWithoutWaiting) {
    // Whatever this machine's network, the answer is one of the three states.
    const NetworkReach reach = Reachability::CheckInterfaces();
    EXPECT_TRUE(reach == NetworkReach::NotReachable || reach == NetworkReach::ViaLocalArea);
}

}  // namespace
