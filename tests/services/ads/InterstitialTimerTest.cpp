/*
 * Runs the in-game ad timer frame by frame and records every number it announces together with the
 * unscaled time since the start. The fixture supplies a first delay of 60 s and a 20 s interval
 * for the scene City, handing its own settings object to the services through a hook. A test that
 * needs the interval calls EnterCity() before StartTimer(), because the entry is matched with the
 * active scene's name. A requested ad is seen as a card on the placeholder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneManager.h"
#include "services/ads/InterstitialAdsShowTimer.h"
#include "services/ads/RewardSettingsAds.h"
#include "services/config/ConfigWeb.h"
#include "tests/services/ads/AdsFixture.h"

namespace services {
namespace {

class InterstitialTimerTest : public testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        settings.DelayFirstShowScene = 60;
        settings.interstitialSettingsAds = {{"City", 20}};
        Hooks().adSettings = [this] { return &settings; };
        InterstitialAdsShowTimer::onAdAlert().Subscribe([this](int n) {
            alerts.push_back(n);
            alertTimes.push_back(engine::Time::unscaledTime - start);
        });
    }

    // The driving scene, so the timer finds its interval.
    void EnterCity() {
        auto root = profile / "content";
        std::filesystem::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "City.json") << R"({"objects": []})";
        engine::Resources::SetRoots({root});
        ASSERT_TRUE(engine::SceneManager::LoadScene("City"));
        engine::SceneManager::Process(world);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "City");
    }

    void StartTimer() {
        StartAds(true, false);
        start = engine::Time::unscaledTime;
    }

    RewardSettingsAds settings;
    std::vector<int> alerts;
    std::vector<double> alertTimes;
    double start = 0;
};

TEST_F(InterstitialTimerTest, CountsDownInRealTimeThenAsksForTheAd) {
    EnterCity();
    StartTimer();
    engine::Time::timeScale = 0;  // a paused drive does not stop it
    // The numbers 5 to 0 fall on seconds 55 to 60 of the first delay, so 54.9 s is still silent
    // and 61.1 s has passed all six.
    Run(54.9f, 0.1f);
    EXPECT_TRUE(alerts.empty());
    Run(6.2f, 0.1f);
    ASSERT_EQ(alerts, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_NEAR(alertTimes.front(), 55, 0.15);
    EXPECT_NEAR(alertTimes.back(), 60, 0.15);
    Run(0.2f, 0.1f);
    EXPECT_TRUE(Placeholder().Card()) << "the ad is requested a second after the 0";
    Run(4, 0.1f);
    EXPECT_FALSE(Placeholder().Card());
    EXPECT_EQ(engine::Time::timeScale, 0) << "the pause is kept";
    // The next cycle follows the scene's interval of 20 s.
    alerts.clear();
    // With a 20 s interval the numbers begin 15 s into the cycle; after a 60 s delay, 16 s would
    // show nothing.
    Run(16, 0.1f);
    EXPECT_FALSE(alerts.empty());
}

TEST_F(InterstitialTimerTest, StoppingTakesTheCountdownOffTheScreen) {
    EnterCity();
    StartTimer();
    Run(57.05f, 0.1f);
    ASSERT_EQ(alerts, (std::vector<int>{5, 4, 3}));
    // The countdown is at 3 here. Stop() sends a single 0, and the next 10 s bring neither the 2
    // and 1 nor an ad.
    InterstitialAdsShowTimer::Stop();
    Run(10, 0.1f);
    EXPECT_EQ(alerts, (std::vector<int>{5, 4, 3, 0}));
    EXPECT_FALSE(Placeholder().Card());
    EXPECT_FALSE(InterstitialAdsShowTimer::IsRunning());
}

TEST_F(InterstitialTimerTest, RemoteSwitchOffSilencesItForTheRun) {
    ConfigWeb::Data().Ads.TimerInGame = false;
    EnterCity();
    StartTimer();
    // Even an explicit Restart() does not revive the timer: 120 s is twice the first delay and
    // still nothing is announced.
    InterstitialAdsShowTimer::Restart();
    Run(120, 0.25f);
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(InterstitialAdsShowTimer::IsSwitchedOff());
}

TEST_F(InterstitialTimerTest, SceneWithoutIntervalIdlesAfterOneCountdown) {
    StartTimer();  // no scene entry for the active scene
    Run(70, 0.25f);
    EXPECT_EQ(alerts.size(), 6u);
    EXPECT_FALSE(Placeholder().Card()) << "no entry, no ad";
    Run(120, 0.25f);
    EXPECT_EQ(alerts.size(), 6u);
    InterstitialAdsShowTimer::Restart();  // starts again after the first delay
    EXPECT_EQ(alerts.size(), 7u) << "the stop before it shows 0";
    // Counted from the restart, 54 s ends before the first number at 55 s, and the 2 s after it
    // cross that mark.
    Run(54, 0.25f);
    EXPECT_EQ(alerts.size(), 7u);
    Run(2, 0.25f);
    EXPECT_GT(alerts.size(), 7u);
}

}  // namespace
}  // namespace services
