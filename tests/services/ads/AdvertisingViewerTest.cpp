/*
 * Puts AdvertisingViewer through rewarded and skippable ads on the phone and web adapters, with
 * placeholder ads that can be told how to fail. Requests go in through ShowRewarded or
 * ShowSkipping, frames are advanced by hand, and the tests count callbacks and check the state an
 * ad must restore: time scale, input, sound and loading screen. Options and remote settings are
 * set after SetUp, which resets them, and before StartAds, which already runs the frames in which
 * ads load. The banner, the counters and the ad card have tests of their own.
 */
#include <gtest/gtest.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsBannerDisplayer.h"
#include "services/ads/InterstitialAdsShowTimer.h"
#include "services/ads/PlaceholderAdView.h"
#include "services/ads/RewardSettingsAds.h"
#include "services/config/ConfigWeb.h"
#include "tests/services/ads/AdsFixture.h"

namespace services {
namespace {

using AdvertisingTest = testing::AdsFixture;

// Counts rather than flags, so a callback that arrives twice is caught.
struct Calls {
    int success = 0, fail = 0, other = 0;  // other: onAny, or the rewarded give-up
};

enum class Outcome { Watched, ClosedEarly, NoAd, LoadFails, ShowFails };

// Writes all four options, so an outcome leaves nothing of the one before; Watched stands for an
// ad with no trouble at all.
void Apply(engine::PlaceholderAdOptions& options, Outcome outcome) {
    options.closeEarly = outcome == Outcome::ClosedEarly;
    options.hasAd = outcome != Outcome::NoAd;
    options.failLoad = outcome == Outcome::LoadFails;
    options.failShow = outcome == Outcome::ShowFails;
}

const char* Name(Outcome o) {
    // Indexed by the value of Outcome, so the order must match the enum.
    const char* names[] = {"watched", "closed early", "no ad", "load fails", "show fails"};
    return names[int(o)];
}

TEST_F(AdvertisingTest, RewardIsPaidExactlyWhenEarnedOnBothAdapters) {
    struct Case {
        Outcome outcome;
        bool phone;
        Calls expected;  // success, fail, give-up
    };
    // The adapters differ when no ad can be had: the phone gives up through the third callback,
    // the web reports a fail. A display that fails is a fail on both.
    const Case cases[] = {
        {Outcome::Watched, true, {1, 0, 0}},      {Outcome::ClosedEarly, true, {0, 1, 0}},
        {Outcome::NoAd, true, {0, 0, 1}},         {Outcome::LoadFails, true, {0, 0, 1}},
        {Outcome::ShowFails, true, {0, 1, 0}},    {Outcome::Watched, false, {1, 0, 0}},
        {Outcome::ClosedEarly, false, {0, 1, 0}}, {Outcome::NoAd, false, {0, 1, 0}},
        {Outcome::LoadFails, false, {0, 1, 0}},   {Outcome::ShowFails, false, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        Apply(Placeholder().options, c.outcome);
        AdvertisingViewer& ads = StartAds(c.phone);
        std::string name = std::string(c.phone ? "phone, " : "web, ") + Name(c.outcome);
        Calls calls;
        bool sawCover = false;
        ads.ShowRewarded([&] { ++calls.success; }, [&] { ++calls.fail; }, [&] { ++calls.other; });
        EXPECT_TRUE(loading->ActiveSelf()) << name;
        for (int i = 0; i < 600 && calls.success + calls.fail + calls.other == 0; ++i) {
            Frame();
            if (Placeholder().Card()) {
                sawCover = true;
                // The ad has to run on the real clock, as the game clock stands still under the
                // card.
                EXPECT_EQ(engine::Time::timeScale, 0) << name;
                EXPECT_TRUE(inputBlocked) << name;
                EXPECT_EQ(volume, 0) << name;
            }
        }
        Run(8);  // nothing more may arrive
        EXPECT_EQ(calls.success, c.expected.success) << name;
        EXPECT_EQ(calls.fail, c.expected.fail) << name;
        EXPECT_EQ(calls.other, c.expected.other) << name;
        // The give-up alone tells the player by a message, so messages and give-ups are equal in
        // number.
        EXPECT_EQ(messages.size(), size_t(c.expected.other)) << name;
        EXPECT_EQ(sawCover, c.outcome == Outcome::Watched || c.outcome == Outcome::ClosedEarly)
            << name;
        EXPECT_FALSE(loading->ActiveSelf()) << name;
        EXPECT_EQ(engine::Time::timeScale, 1) << name;
        EXPECT_FALSE(inputBlocked) << name;
        EXPECT_FLOAT_EQ(volume, kMusicVolume) << name;
        TearDown();
    }
}

TEST_F(AdvertisingTest, InterstitialGatesByOutcomeOnBothAdapters) {
    enum class Gate { Open, RemoteOff, Offline, UngatedPlace };
    struct Case {
        Gate gate;
        Outcome outcome;
        bool phone;
        Calls expected;  // success, fail, any
        bool shown;
    };
    // The third callback comes exactly once in each case, so a caller can go on from it. An ad
    // held back by a remote switch or by being offline counts as success. Without an ad the phone
    // reports a fail and the web a success.
    const Case cases[] = {
        {Gate::Open, Outcome::Watched, true, {1, 0, 1}, true},
        {Gate::Open, Outcome::NoAd, true, {0, 1, 1}, false},
        // A display that fails lets the caller go on as if it was seen.
        {Gate::Open, Outcome::ShowFails, true, {1, 0, 1}, false},
        {Gate::RemoteOff, Outcome::Watched, true, {1, 0, 1}, false},
        {Gate::Offline, Outcome::Watched, true, {1, 0, 1}, false},
        {Gate::UngatedPlace, Outcome::Watched, true, {1, 0, 1}, true},
        {Gate::Open, Outcome::Watched, false, {1, 0, 1}, true},
        {Gate::Open, Outcome::NoAd, false, {1, 0, 1}, false},
        {Gate::RemoteOff, Outcome::Watched, false, {1, 0, 1}, false},
        {Gate::Offline, Outcome::Watched, false, {1, 0, 1}, false},
        {Gate::UngatedPlace, Outcome::Watched, false, {1, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Apply(Placeholder().options, c.outcome);
        AdsOptions& remote = ConfigWeb::Data().Ads;
        // UngatedPlace switches off the same flags as RemoteOff but asks for RaceWin, which none
        // of them governs, so the ad still shows.
        if (c.gate == Gate::RemoteOff || c.gate == Gate::UngatedPlace)
            remote.BeforeBattle = remote.AfterBattle = remote.Settings = remote.TimerInGame = false;
        online = c.gate != Gate::Offline;
        AdvertisingViewer& ads = StartAds(c.phone);
        AdsCallPlace place =
            c.gate == Gate::UngatedPlace ? AdsCallPlace::RaceWin : AdsCallPlace::BeforeBattle;
        std::string name = std::string(c.phone ? "phone, " : "web, ") + "gate " +
                           std::to_string(int(c.gate)) + ", " + Name(c.outcome);
        Calls calls;
        bool sawCover = false;
        ads.ShowSkipping(
            place, [&] { ++calls.success; }, [&] { ++calls.fail; }, [&] { ++calls.other; });
        for (int i = 0; i < 600; ++i) {
            Frame();
            // Looked at on each frame, because the card may be gone when the callbacks come. The
            // loop breaks only when the third callback has arrived and no card is up.
            sawCover = sawCover || Placeholder().Card().has_value();
            if (!Placeholder().Card() && calls.other > 0) break;
        }
        Run(2);
        EXPECT_EQ(calls.success, c.expected.success) << name;
        EXPECT_EQ(calls.fail, c.expected.fail) << name;
        EXPECT_EQ(calls.other, c.expected.other) << name;
        EXPECT_EQ(sawCover, c.shown) << name;
        EXPECT_FALSE(loading->ActiveSelf()) << name;
        EXPECT_EQ(engine::Time::timeScale, 1) << name;
        EXPECT_FALSE(inputBlocked) << name;
        EXPECT_FLOAT_EQ(volume, kMusicVolume) << name;
        TearDown();
    }
}

TEST_F(AdvertisingTest, CounterGatesNeverDivideByZero) {
    struct Case {
        int logins, matches, entry, appLogin;
        bool offered;
    };
    // Columns are launches, drives, drive divisor and launch limit. 5 launches exceed the limit of
    // 2, so even the first drive gets an offer; at 1 launch, drive 3 with divisor 3 gets one and
    // drive 4 does not.
    const Case cases[] = {
        {5, 1, 3, 2, true},                         // past the launch count: every drive
        {1, 3, 3, 2, true},                         // every third drive
        {1, 4, 3, 2, false},  {1, 3, 0, 2, false},  // an authored divisor of 0 shows nothing
        {1, 4, -2, 2, false},
    };
    for (const Case& c : cases) {
        RewardSettingsAds settings;
        settings.ShowAdsEntryMatch = c.entry;
        settings.ShowAdsAppLogin = c.appLogin;
        EXPECT_EQ(settings.OffersBeforeBattle(c.logins, c.matches), c.offered)
            << c.logins << " " << c.matches << " " << c.entry;
    }
    RewardSettingsAds settings;
    settings.ShowAdsQuitMatch = 0;
    settings.ShowAdsWinRace = -1;
    EXPECT_FALSE(settings.OffersOnQuit(4));
    EXPECT_FALSE(settings.OffersAfterRaceWin(3));
    settings.ShowAdsWinRace = 2;
    EXPECT_TRUE(settings.OffersAfterRaceWin(1));
    settings.Init();
    EXPECT_EQ(settings.Rewards.size(), 8u);

    // Divisors authored as 0 in the game data stay 0 when read: no ad, rather
    // than an ad at every drive.
    engine::Json authored = {{"ShowAdsQuitMatch", 0},
                             {"ShowAdsEntryMatch", 0},
                             {"ShowAdsWinRace", -1},
                             {"ShowAdsAppLogin", 5}};
    RewardSettingsAds read;
    engine::FieldList reader(engine::FieldList::Mode::Read, authored, nullptr, "GameData");
    read.Fields(reader);
    EXPECT_FALSE(read.OffersOnQuit(3));
    // One launch is below the authored 5, so the answer rests on the divisor of 0.
    EXPECT_FALSE(read.OffersBeforeBattle(1, 3));
    EXPECT_FALSE(read.OffersAfterRaceWin(0));
}

TEST_F(AdvertisingTest, RewardedRequestWhilePausedStillGivesUp) {
    Placeholder().options.hasAd = false;
    AdvertisingViewer& ads = StartAds(true);
    // Set after StartAds, whose frames start the service. The give-up then falls between 1.4 and
    // 1.6 real seconds, which a timer on the stopped game clock would never reach.
    engine::Time::timeScale = 0;
    int gaveUp = 0, other = 0;
    ads.ShowRewarded([&] { ++other; }, [&] { ++other; }, [&] { ++gaveUp; });
    Run(1.4f);
    EXPECT_EQ(gaveUp, 0);
    EXPECT_TRUE(loading->ActiveSelf());
    Run(0.2f);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_EQ(messages, std::vector<std::string>{"<ui.infobox.adserror>"});
    EXPECT_EQ(engine::Time::timeScale, 0) << "the pause is left as it was";
}

TEST_F(AdvertisingTest, AdThatBecomesReadyLateIsTakenAtTheNextTry) {
    Placeholder().options.loadSeconds = 0.7f;
    AdvertisingViewer& ads = StartAds(true, false);
    int success = 0;
    ads.ShowRewarded([&] { ++success; }, nullptr, nullptr);
    // The ad takes 0.7 seconds to load, so it is ready before this run ends; no card yet means the
    // request waits for its next try, which comes within the following 0.2 seconds.
    Run(0.9f);
    EXPECT_FALSE(Placeholder().Card());
    Run(0.2f);
    EXPECT_TRUE(Placeholder().Card());
    Run(6);
    EXPECT_EQ(success, 1);
}

TEST_F(AdvertisingTest, WebBuildStartsCleanlyWithoutBannerOrTimer) {
    engine::LogCapture log;
    StartAds(false);
    // The same scene brings up the banner on the phone, so here it shows that the web build leaves
    // it out.
    engine::SceneManager::sceneLoaded().Raise("MainMenu");
    Run(3);
    EXPECT_FALSE(AdsBannerDisplayer::IsInit());
    EXPECT_FALSE(InterstitialAdsShowTimer::IsRunning());
    EXPECT_EQ(log.Errors(), 0) << log.Text();
    EXPECT_TRUE(log.Contains("РЕКЛАМА: Сервис инициализирован FennomarAdsManager"));
}

TEST_F(AdvertisingTest, BannerFollowsTheScene) {
    StartAds(true);
    EXPECT_TRUE(AdsBannerDisplayer::IsInit());
    EXPECT_FALSE(Placeholder().BannerVisible());
    engine::SceneManager::sceneLoaded().Raise("MainMenu");
    Run(1.05f);
    EXPECT_TRUE(Placeholder().BannerVisible());
    // The view picks up the banner's state in a frame of its own, so one more is run before
    // looking at it.
    Frame();
    EXPECT_TRUE(world.FindObjectOfType<PlaceholderAdView>()->Banner()->ActiveSelf());
    engine::SceneManager::sceneLoaded().Raise("City");
    EXPECT_FALSE(Placeholder().BannerVisible()) << "hidden at once";
    // Longer than the 1.05 seconds in which the banner appeared on MainMenu, so a delayed one
    // would show.
    Run(2);
    EXPECT_FALSE(Placeholder().BannerVisible());
}

TEST_F(AdvertisingTest, CardShowsItsCountdownAndItsCloseButtonEndsIt) {
    Placeholder().options.closeAtEnd = false;
    for (bool early : {true, false}) {
        SetUp();
        // SetUp turns closeAtEnd back on, so it is cleared again in each pass; the card then stays
        // until its button is clicked.
        Placeholder().options.closeAtEnd = false;
        AdvertisingViewer& ads = StartAds(true);
        auto* view = world.FindObjectOfType<PlaceholderAdView>();
        ASSERT_NE(view, nullptr);
        int paid = 0, closed = 0;
        ads.ShowRewarded([&] { ++paid; }, [&] { ++closed; }, nullptr);
        Run(0.1f);
        ASSERT_TRUE(view->Card()->ActiveSelf());
        EXPECT_EQ(view->Countdown()->text, "5");
        // After 0.1 + 2 seconds 2.9 remain, shown rounded up as 3. After 5.2 the reward is earned,
        // but the card keeps the game paused until it is closed.
        Run(early ? 2 : 5.1f);
        EXPECT_EQ(view->Countdown()->text, early ? "3" : "Reward earned");
        EXPECT_EQ(engine::Time::timeScale, 0);
        view->CloseButton()->Click();
        Run(0.1f);
        EXPECT_FALSE(view->Card()->ActiveSelf());
        EXPECT_EQ(paid, early ? 0 : 1) << early;
        EXPECT_EQ(closed, early ? 1 : 0) << early;
        EXPECT_EQ(engine::Time::timeScale, 1);
        TearDown();
    }
}

}  // namespace
}  // namespace services
