/*
 * Sends ad events through AnalyticManager and checks what reaches analytics.jsonl in the profile
 * folder, one JSON object per line. A paid impression is written there, while the opened and
 * rewarded events leave no file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "services/analytics/AnalyticManager.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using AnalyticsTest = testing::ServicesFixture;

TEST_F(AnalyticsTest, PaidImpressionIsOneEventWithSixParametersInOrder) {
    // The whole line is compared as text, so a changed parameter order or number format fails as
    // well.
    AnalyticManager::OnAdRevenuePaidEvent("unit-7", {"unit-7", "NetworkX", "REWARDED", 0.0123});
    std::ifstream in(profile / "analytics.jsonl");
    std::string line, extra;
    std::getline(in, line);
    EXPECT_EQ(line, R"({"event":"ad_impression","parameters":{"ad_platform":"Mediation",)"
                    R"("ad_source":"NetworkX","ad_unit_name":"unit-7","ad_format":"REWARDED",)"
                    R"("value":0.0123,"currency":"USD"}})");
    EXPECT_FALSE(std::getline(in, extra));
}

TEST_F(AnalyticsTest, OpenedAdsSendNothingAndMakeOneHost) {
    AnalyticManager::EventOpenRewardAD();
    AnalyticManager::EventOpenInterstialAD();
    AnalyticManager::EventRewardAD("watched");
    int hosts = 0;
    // Three events go out, yet one host object may exist: it is made once and then reused.
    for (auto* object : world.Objects())
        hosts += object->name == "AnalyticsHost";
    EXPECT_EQ(hosts, 1);
    EXPECT_FALSE(std::filesystem::exists(profile / "analytics.jsonl"));
}

}  // namespace
}  // namespace services
