// The interstitials around a drive, through every gate and with every ad
// outcome, on both adapters: starting a drive counts the match, offers the
// pre-drive ad by the launch and match counters, restarts the in-game timer
// only after that ad went through, and always goes on to the city; quitting
// from the pause window offers the after-drive ad every so many matches and
// always reaches the menu; the pause window's rewarded offers pay exactly when
// the ad was watched. Sound, time scale and input come back each time.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "driving/modes/BattleData.h"
#include "driving/modes/LevelLoader.h"
#include "driving/ui/windows/PauseWindow.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "framework/gamedata/mv_GameData.h"
#include "garage/wallet/BankAccount.h"
#include "services/ads/InterstitialAdsShowTimer.h"
#include "services/ads/RewardSettingsAds.h"
#include "services/config/ConfigWeb.h"
#include "services/stats/PlayerStat.h"
#include "tests/services/ads/AdsFixture.h"

namespace {

using services::PlayerStat;

enum class Outcome { Watched, ClosedEarly, NoAd, ShowFails, LoadFails };
enum class Gate { Open, RemoteOff, Offline };

class DriveAdGatesTest : public services::testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Only the game data: the loading scene is not there, so nothing loads for real.
        std::filesystem::copy_file(SKARVEL_CONTENT_DIR "/GameData.json", profile / "GameData.json");
        engine::Resources::SetRoots({profile});
        engine::TypeRegistry::RegisterAsset<mv_GameData>("mv_GameData");
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(profile / "prefs.db"));
        settings.ShowAdsEntryMatch = 3;
        settings.ShowAdsAppLogin = 2;
        settings.ShowAdsQuitMatch = 3;
        settings.SoftPauseMenuAdsReward = 200;
        settings.HardPauseMenuAdsReward = 1;
        settings.DelayFirstShowScene = 600;  // the in-game timer stays idle meanwhile
        settings.Init();
        services::Hooks().adSettings = [this] { return &settings; };
    }
    void TearDown() override {
        AdsFixture::TearDown();
        engine::PlayerPrefs::Install(nullptr);
    }

    void Prepare(Outcome outcome, Gate gate, bool phone) {
        engine::PlaceholderAdOptions& options = Placeholder().options;
        options.closeEarly = outcome == Outcome::ClosedEarly;
        options.hasAd = outcome != Outcome::NoAd;
        options.failShow = outcome == Outcome::ShowFails;
        options.failLoad = outcome == Outcome::LoadFails;
        services::AdsOptions& remote = services::ConfigWeb::Data().Ads;
        remote.BeforeBattle = remote.AfterBattle = gate != Gate::RemoteOff;
        StartAds(phone);
        online = gate != Gate::Offline;  // after the start, so the service is ready
        stops = 0;
        services::InterstitialAdsShowTimer::onAdAlert().Subscribe(
            [this](int seconds) { stops += seconds == 0; });
    }

    // Frames until the request has ended and the card is gone; whether a card showed.
    bool Settle() {
        bool shown = false;
        for (int i = 0; i < 900; ++i) {
            Frame();
            shown = shown || Placeholder().Card().has_value();
        }
        return shown;
    }

    void ExpectRestored(const std::string& name) {
        EXPECT_FALSE(loading->ActiveSelf()) << name;
        EXPECT_EQ(engine::Time::timeScale, 1) << name;
        EXPECT_FALSE(inputBlocked) << name;
        EXPECT_FLOAT_EQ(volume, kMusicVolume) << name;
    }

    services::RewardSettingsAds settings;
    int stops = 0;  // the timer raises 0 as it stops for a restart
};

const char* Name(Outcome o) {
    const char* names[] = {"watched", "closed early", "no ad", "show fails", "load fails"};
    return names[int(o)];
}

TEST_F(DriveAdGatesTest, StartingADriveCountsOffersAndAlwaysDrives) {
    struct Case {
        bool phone;
        int logins, matchesBefore;
        Gate gate;
        Outcome outcome;
        bool shown, restarted;
    };
    const Case cases[] = {
        {true, 1, 2, Gate::Open, Outcome::Watched, true, true},    // the third match
        {true, 1, 0, Gate::Open, Outcome::Watched, false, false},  // the first: no offer
        {true, 3, 0, Gate::Open, Outcome::Watched, true, true},    // past the launches: each
        {true, 1, 2, Gate::Open, Outcome::ClosedEarly, true, true},
        {true, 1, 2, Gate::Open, Outcome::NoAd, false, false},
        {true, 1, 2, Gate::Open, Outcome::ShowFails, false, true},
        {true, 1, 2, Gate::RemoteOff, Outcome::Watched, false, true},
        {true, 1, 2, Gate::Offline, Outcome::Watched, false, true},
        {false, 1, 2, Gate::Open, Outcome::Watched, true, false},
        {false, 1, 2, Gate::Open, Outcome::NoAd, false, false},
        {false, 1, 0, Gate::Open, Outcome::Watched, false, false},
        {false, 3, 0, Gate::Offline, Outcome::Watched, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::string name = std::string(c.phone ? "phone" : "web") + ", logins " +
                                 std::to_string(c.logins) + ", match " +
                                 std::to_string(c.matchesBefore + 1) + ", gate " +
                                 std::to_string(int(c.gate)) + ", " + Name(c.outcome);
        PlayerStat::AddCountAppLogin(c.logins);
        PlayerStat::AddCountMatch(c.matchesBefore);
        Prepare(c.outcome, c.gate, c.phone);
        const bool timerRan = services::InterstitialAdsShowTimer::IsRunning();
        BattleData::StartGameMode(GameMode::GameModeType::Free);
        EXPECT_EQ(PlayerStat::CountMatch(), c.matchesBefore + 1) << name;
        EXPECT_EQ(Settle(), c.shown) << name;
        EXPECT_EQ(LevelLoader::LoadedSceneName(), BattleData::kCityScene) << name;
        EXPECT_TRUE(BattleData::IsInBattle()) << name;
        // Only a running timer reports its restart; the web's never runs before one.
        if (timerRan) {
            EXPECT_EQ(stops, c.restarted ? 1 : 0) << name;
        }
        // The web publisher's build never runs the in-game timer, even after a watched ad.
        EXPECT_EQ(services::InterstitialAdsShowTimer::IsRunning(), c.phone) << name;
        ExpectRestored(name);
        TearDown();
    }
}

TEST_F(DriveAdGatesTest, QuittingFromThePauseWindowOffersEverySoOftenAndAlwaysLeaves) {
    struct Case {
        bool phone;
        int matches;
        Gate gate;
        Outcome outcome;
        bool shown;
    };
    const Case cases[] = {
        {true, 6, Gate::Open, Outcome::Watched, true},
        {true, 7, Gate::Open, Outcome::Watched, false},
        {true, 6, Gate::Open, Outcome::NoAd, false},
        {true, 6, Gate::RemoteOff, Outcome::Watched, false},
        {true, 6, Gate::Offline, Outcome::Watched, false},
        {false, 6, Gate::Open, Outcome::Watched, true},
        {false, 7, Gate::Open, Outcome::Watched, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::string name = std::string(c.phone ? "phone" : "web") + ", match " +
                                 std::to_string(c.matches) + ", gate " +
                                 std::to_string(int(c.gate)) + ", " + Name(c.outcome);
        PlayerStat::AddCountMatch(c.matches);
        Prepare(c.outcome, c.gate, c.phone);
        BattleData::IsInBattle() = true;
        auto* pause = world.CreateObject("PauseWindow")->AddComponent<PauseWindow>();
        engine::Time::timeScale = 0;  // the pause window holds the game
        pause->Quit();
        EXPECT_EQ(Settle(), c.shown) << name;
        EXPECT_EQ(LevelLoader::LoadedSceneName(), BattleData::kMenuScene) << name;
        EXPECT_FALSE(BattleData::IsInBattle()) << name;
        ExpectRestored(name);
        TearDown();
    }
}

// The pause window's offers pay the pause menu's amount exactly when the ad
// was watched to its reward, while the drive stays paused throughout.
TEST_F(DriveAdGatesTest, PauseOffersPayOnlyForAWatchedAd) {
    struct Case {
        bool phone;
        Outcome outcome;
        bool paid;
    };
    const Case cases[] = {
        {true, Outcome::Watched, true},       {true, Outcome::ClosedEarly, false},
        {true, Outcome::NoAd, false},         {true, Outcome::LoadFails, false},
        {true, Outcome::ShowFails, false},    {false, Outcome::Watched, true},
        {false, Outcome::ClosedEarly, false}, {false, Outcome::NoAd, false},
    };
    for (const Case& c : cases) {
        for (CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard}) {
            SetUp();
            const bool soft = currency == CurrencyType::Soft;
            const std::string name = std::string(c.phone ? "phone, " : "web, ") +
                                     (soft ? "soft, " : "hard, ") + Name(c.outcome);
            Prepare(c.outcome, Gate::Open, c.phone);
            auto* pause = world.CreateObject("PauseWindow")->AddComponent<PauseWindow>();
            const int before = BankAccount::GetBalance(currency);
            engine::Time::timeScale = 0;
            soft ? pause->OnAddSoftClick() : pause->OnAddHardClick();
            Settle();
            EXPECT_EQ(BankAccount::GetBalance(currency) - before, c.paid ? (soft ? 200 : 1) : 0)
                << name;
            EXPECT_FALSE(loading->ActiveSelf()) << name;
            EXPECT_EQ(engine::Time::timeScale, 0) << name << ": still paused";
            EXPECT_FALSE(inputBlocked) << name;
            EXPECT_FLOAT_EQ(volume, kMusicVolume) << name;
            TearDown();
        }
    }
}

}  // namespace
