#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Statics.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PlaceholderAds.h"
#include "engine/platform/WebAdPublisher.h"

namespace engine {
namespace {

// Clears leftovers but does not create the folder, so the service under test has to do that
// itself.
std::filesystem::path Folder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() /
                  (std::string("skarvel-local-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

TEST(LocalServices, AnalyticsFileKeepsOrderAndStaysBounded) {
    auto folder = Folder("analytics");
    FileAnalytics analytics(folder / "analytics.jsonl", 1000);
    // The parameters are given as b, then a, which is not alphabetical, so the expected line
    // proves that their order is kept. The line is read while the logger is still open, so it must
    // already have been written out.
    analytics.LogEvent("ad_impression", {{"b", std::string("text")}, {"a", 0.0123}});
    std::ifstream in(analytics.File());
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, R"({"event":"ad_impression","parameters":{"b":"text","a":0.0123}})");
    for (int i = 0; i < 200; ++i)
        analytics.LogEvent("filler", {{"i", double(i)}});
    // A filler line takes about 40 bytes, so 200 of them come to about 8000, many times the limit
    // of 1000. The current file and the single older one beside it must each stay within it.
    auto old = analytics.File();
    old += ".old";
    EXPECT_LE(std::filesystem::file_size(analytics.File()), 1000u);
    EXPECT_LE(std::filesystem::file_size(old), 1000u);
    std::filesystem::remove_all(folder);
}

TEST(LocalServices, RemindersOutliveTheProcessWithTheirFireTimes) {
    auto folder = Folder("reminders");
    auto file = folder / "reminders.json";
    // A whole number of seconds, so the time can go through the file and compare equal afterwards.
    auto fire = std::chrono::system_clock::from_time_t(1'700'000'022);
    int id;
    {
        FileNotifications notifications(file);
        EXPECT_EQ(notifications.Send({"t", "x", "s", "l", fire}, "ChannelId"), -1)
            << "no such channel yet";
        notifications.RegisterChannel({"ChannelId", "Notifications", "Generic notifications", 4});
        id = notifications.Send({"Morning", "Come back", "icon_small", "icon_large", fire, true},
                                "ChannelId");
        EXPECT_EQ(notifications.Status(id), NotificationStatus::Scheduled);
    }
    // The first object is gone by now, so whatever this one knows comes from the file.
    FileNotifications again(file);
    ASSERT_EQ(again.Pending().size(), 1u);
    EXPECT_EQ(again.Pending()[0].notification.title, "Morning");
    EXPECT_EQ(again.Pending()[0].notification.fireTime, fire);
    EXPECT_EQ(FileNotifications::FormatTime(fire), "2023-11-14T22:13:42Z");
    again.CancelAll();
    EXPECT_EQ(again.Status(id), NotificationStatus::Unknown);
    // A third object shows that the cancellation was saved too, not just applied in memory.
    EXPECT_TRUE(FileNotifications(file).Pending().empty());
    std::filesystem::remove_all(folder);
}

// Frames of 0.1 s until the test passes or ten seconds have gone.
template <class Test>
bool Pump(AdMediation& ads, Test test) {
    // 100 steps of 0.1 s of simulated time, with no real waiting. The condition is tested before
    // each step, so Update is not called again once it holds.
    for (int i = 0; i < 100; ++i) {
        if (test()) return true;
        ads.Update(0.1f);
    }
    return test();
}

TEST(LocalServices, MediationRaisesEveryEventOfAPlaceholderAd) {
    ResetStatics();
    auto& placeholder = PlaceholderAds::Shared();
    auto ads = MakeLocalAdMediation();
    std::vector<std::string> seen;
    auto note = [&](const char* what) {
        return [&seen, what](const std::string&) { seen.push_back(what); };
    };
    ads->rewarded.onLoaded.Subscribe(note("loaded"));
    ads->rewarded.onLoadFailed.Subscribe(
        [&](const std::string&, const std::string&) { seen.push_back("load failed"); });
    ads->rewarded.onDisplayed.Subscribe(note("displayed"));
    ads->rewarded.onRewardReceived.Subscribe(note("reward"));
    ads->rewarded.onHidden.Subscribe(note("hidden"));
    ads->rewarded.onDisplayFailed.Subscribe(
        [&](const std::string&, const std::string&) { seen.push_back("display failed"); });
    // Starts at -1 so that a reported revenue of 0 can be told from an event that never came.
    double revenue = -1;
    ads->rewarded.onRevenuePaid.Subscribe(
        [&](const std::string&, const AdImpression& i) { revenue = i.revenue; });

    ads->Initialize();
    // Initialize only begins the work; it is finished by the next Update, even one of zero length.
    EXPECT_FALSE(ads->IsInitialized());
    ads->Update(0);
    EXPECT_TRUE(ads->IsInitialized());

    // Watched to the end and closed.
    ads->LoadRewarded("r");
    ASSERT_TRUE(Pump(*ads, [&] { return ads->IsRewardedReady("r"); }));
    ads->ShowRewarded("r");
    // The card stays on screen after the reward is earned, until Close is called below; "hidden"
    // therefore comes last.
    ASSERT_TRUE(Pump(*ads, [&] { return placeholder.Card() && placeholder.Card()->rewardEarned; }));
    EXPECT_EQ(placeholder.Card()->title, "Advertisement (placeholder)");
    placeholder.Close();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "reward", "hidden"}));
    EXPECT_EQ(revenue, 0.0) << "nothing was earned";

    // Closed early: no reward. A failed load comes only after its delay.
    seen.clear();
    placeholder.options.closeEarly = true;
    ads->LoadRewarded("r");
    ASSERT_TRUE(Pump(*ads, [&] { return ads->IsRewardedReady("r"); }));
    ads->ShowRewarded("r");
    ASSERT_TRUE(Pump(*ads, [&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "hidden"}));

    seen.clear();
    placeholder.options.hasAd = false;
    ads->LoadRewarded("r");
    // 2.5 simulated seconds pass without any event; the failure has to arrive later, within the
    // ten seconds of Pump.
    for (int i = 0; i < 25; ++i)
        ads->Update(0.1f);
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(Pump(*ads, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"load failed"}));

    seen.clear();
    // The load has just failed, so there is nothing to show, and the caller learns it through an
    // event on the next Update.
    ads->ShowRewarded("r");
    ads->Update(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"display failed"}));
    ResetStatics();
}

TEST(LocalServices, WebPublisherPausesAndResumesAroundEachAd) {
    ResetStatics();
    auto& placeholder = PlaceholderAds::Shared();
    // Nobody calls Close in this test, so the card has to close by itself.
    placeholder.options.closeAtEnd = true;
    auto web = MakeLocalWebAdPublisher();
    std::string log;
    web->onGamePaused.Subscribe([&] { log += "P"; });
    web->onGameResumed.Subscribe([&] { log += "R"; });
    web->onRewardGranted.Subscribe([&] { log += "$"; });
    web->Initialize();
    web->PreloadRewarded();
    for (int i = 0; i < 10; ++i)
        web->Update(0.1f);
    ASSERT_TRUE(web->RewardedLoaded());
    web->ShowRewarded();
    web->ShowInterstitial();  // another ad is on screen: it only resumes
    for (int i = 0; i < 80; ++i)
        web->Update(0.1f);
    // P and the last R enclose the rewarded ad, with $ for its reward before it closes. The R in
    // between answers the interstitial, which was turned away and so never paused the game.
    EXPECT_EQ(log, "PR$R");
    ResetStatics();
}

}  // namespace
}  // namespace engine
