/*
 * Runs the configuration request with no server behind it, on the web and then the phone adapter,
 * and checks that it fails within three frames, leaves the configuration unloaded and does not
 * stop ads from showing and paying. Each pass calls SetUp and TearDown itself, so the second
 * platform starts from reset global state.
 */
#include <gtest/gtest.h>

#include "services/config/ConfigWeb.h"
#include "services/net/TransferController.h"
#include "tests/services/ads/AdsFixture.h"

namespace services {
namespace {

using OfflineTest = testing::AdsFixture;

// No configuration server is set: the fetch fails at once, the defaults stay,
// and the ads that pay rewards still serve.
TEST_F(OfflineTest, NoConfigurationServerStillServesRewardedOffers) {
    for (bool phone : {false, true}) {
        SetUp();
        ConfigWeb::SetFileAddress(backend::Store::EngineEditor);
        EXPECT_EQ(ConfigWeb::FileAddress(), "Config_Skarvel1_EngineEditor.json");
        bool failed = false;
        engine::RoutineScheduler::Start(TransferController::RequestToServerGet(
                                            {ConfigWeb::FileAddress(), {}}, nullptr,
                                            [&](const std::string&) { failed = true; }, 1),
                                        this);
        for (int i = 0; i < 3 && !failed; ++i)
            Frame();
        EXPECT_TRUE(failed) << "offline at once";
        EXPECT_FALSE(ConfigWeb::IsLoaded());

        AdvertisingViewer& ads = StartAds(phone);
        int paid = 0, goOn = 0;
        ads.ShowSkipping(AdsCallPlace::BeforeBattle, nullptr, nullptr, [&] { ++goOn; });
        Run(5);
        EXPECT_EQ(goOn, 1) << phone;
        Run(1);
        // A second offer shows that another ad can be had after the first; 7 seconds cover the
        // card's 5 and its closing.
        for (int offer = 0; offer < 2; ++offer) {
            ads.ShowRewarded([&] { ++paid; }, nullptr, nullptr);
            Run(7);
        }
        EXPECT_EQ(paid, 2) << phone;
        TearDown();
    }
}

}  // namespace
}  // namespace services
