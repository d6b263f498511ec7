/*
 * Checks the wallet against a real store file in the test's own folder: start balances, charges,
 * credits, prices of cars, upgrades and paint, and income from ads. BankAccount works on global
 * state, so the fixture installs the store, subscribes to OnUpdated and records the announcements
 * in changes. A test that plants a balance writes it to the store and then calls Restart, which
 * drops what BankAccount holds in memory and makes it read the store again.
 */
#include "garage/wallet/BankAccount.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "framework/Register.h"
#include "garage/Garage.h"
#include "garage/menu/CarPurchase.h"
#include "services/ads/RewardSettingsAds.h"
#include "tests/services/ads/AdsFixture.h"
#include "vehicle/Register.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/upgrade/UpgradeController.h"

namespace {

struct Change {
    CurrencyType currency;
    int amount;
    bool operator==(const Change&) const = default;
};

class WalletTest : public services::testing::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Tovr::RegisterVehicleTypes();
        RegisterFrameworkTypes();
        // Must follow the base SetUp, which creates the profile folder and empties the roots. With
        // this root, a JSON file that a test writes into the folder is found as game data.
        engine::Resources::SetRoots({profile});
        OpenStore();
        Listen();
    }
    // The store has two owners, the installed reference and the member; both let go before the
    // base class deletes the folder with the file in it.
    void TearDown() override {
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        AdsFixture::TearDown();
    }
    // Both references are dropped before the new Prefs is built, so the old store does not overlap
    // the new one on the same file.
    void OpenStore() {
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        store = std::make_shared<engine::Prefs>(profile / "prefs.db");
        engine::PlayerPrefs::Install(store);
    }
    /// A new process: globals reset, the same store file opened again.
    void Restart() {
        engine::ResetStatics();
        OpenStore();
        Listen();
    }
    // Called once after each reset, which clears the subscribers of OnUpdated; a second call
    // without a reset would record each change twice.
    void Listen() {
        changes.clear();
        BankAccount::OnUpdated.Subscribe([this](CurrencyType currency, int amount) {
            changes.push_back({currency, amount});
        });
    }

    std::shared_ptr<engine::Prefs> store;
    std::vector<Change> changes;
};

TEST_F(WalletTest, FirstUseStoresTheStartBalancesAndLaterUseReadsThem) {
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), 1000);
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Hard), 0);
    EXPECT_EQ(store->GetInt("Soft"), 1000);
    // Hard starts at 0, so it is the key's presence that shows the balance was stored.
    EXPECT_TRUE(store->HasKey("Hard"));

    store->SetInt("Soft", 42);
    store->SetInt("Hard", 7);
    Restart();
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), 42);
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Hard), 7);
}

TEST_F(WalletTest, StartBalancesAndThePaintPriceComeFromTheGameData) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the first balance is asked for. Painting then leaves 700 - 400 = 300.
    std::ofstream(profile / "GameData.json")
        << R"({"type": "mv_GameData", "StartSoftValue": 700, "StartHardValue": 15,
              "SoftPriceForCustomize": 400})";
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), 700);
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Hard), 15);
    EXPECT_TRUE(BankAccount::TryApplyCustomize());
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), 300);
}

TEST_F(WalletTest, ChargesTakeOnlyWhatTheBalanceCoversAndAnnounceTheirSize) {
    struct Case {
        int balance, price;
        bool bought;
        int left;
    };
    const Case cases[] = {
        {300, 300, true, 0},     // exactly the balance
        {299, 300, false, 299},  // one short
        {50, 0, true, 50},       // free
        {50, -300, false, 50},   // a negative price would pay the player
        {0, -1, false, 0},
    };
    for (const Case& c : cases) {
        store->SetInt("Soft", c.balance);
        Restart();
        SCOPED_TRACE(::testing::Message() << "balance " << c.balance << ", price " << c.price);
        EXPECT_EQ(BankAccount::TryBuy(CurrencyType::Soft, c.price), c.bought);
        EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), c.left);
        EXPECT_EQ(store->GetInt("Soft"), c.left);
        std::vector<Change> expected;
        // A refused charge announces nothing, while a free one still announces 0.
        if (c.bought) expected.push_back({CurrencyType::Soft, c.price});
        EXPECT_EQ(changes, expected);
    }
}

TEST_F(WalletTest, CreditsStopAtTheTopInsteadOfWrappingRound) {
    BankAccount::AddValue(CurrencyType::Hard, 300);
    EXPECT_TRUE(BankAccount::TryBuy(CurrencyType::Hard, 300));
    // A credit and a charge of one size are announced alike.
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyType::Hard, 300}, {CurrencyType::Hard, 300}}));

    // Only 10 fit below INT_MAX, so a credit of 100 is announced as 10 and the next one as 0. The
    // negative credit is ignored without an announcement.
    store->SetInt("Soft", INT_MAX - 10);
    Restart();
    BankAccount::AddValue(CurrencyType::Soft, 100);
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), INT_MAX);
    BankAccount::AddValue(CurrencyType::Soft, INT_MAX);
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), INT_MAX);
    BankAccount::AddValue(CurrencyType::Soft, -5);  // not a way to charge
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), INT_MAX);
    EXPECT_EQ(changes, (std::vector<Change>{{CurrencyType::Soft, 10}, {CurrencyType::Soft, 0}}));
    EXPECT_EQ(store->GetInt("Soft"), INT_MAX);
}

TEST_F(WalletTest, ABalanceSurvivesARestartRightAfterAPurchase) {
    EXPECT_TRUE(BankAccount::TryBuy(CurrencyType::Soft, 400));
    Restart();
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), 600);
}

TEST_F(WalletTest, CarsUpgradesAndPaintAreChargedAtTheirPrices) {
    std::filesystem::create_directories(profile / "Cars");
    // PriceType 2 charges hard currency and 1 soft: the car takes 500 of the 600 hard coins, and
    // the engine's level 1 takes 120 soft ones.
    std::ofstream(profile / "Cars/CarStorageNew.json")
        << R"({"type": "CarStorageNew", "Cars": [{"Id": 4,
              "General": {"PriceType": 2, "Price": 500, "SequenceNumber": 1},
              "UpgradeLevels": [{"General": {"PriceType": 1, "Level": 0, "Price": 0}},
                                {"General": {"PriceType": 1, "Level": 1, "Price": 120}}]}]})";
    EXPECT_FALSE(BankAccount::TryBuyCar(4));  // no hard currency yet
    BankAccount::AddValue(CurrencyType::Hard, 600);
    EXPECT_TRUE(BankAccount::TryBuyCar(4));
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Hard), 100);
    EXPECT_FALSE(BankAccount::TryBuyCar(99));

    const CarDataNew::CarData& car = *CarDataNew::CarStorageNew::Instance().Find(4);
    Upgrade::PanelInfo next =
        Upgrade::UpgradeController::MakePanelInfo(Upgrade::UpgradeType::Engine, car);
    EXPECT_TRUE(BankAccount::TryUpgradeLevel(next));
    // TryUpgradeLevel takes the money and Buy records the level. Level 1 is the last one listed,
    // so the next panel has nothing to sell and the charge is refused.
    Upgrade::UpgradeController::Buy(Upgrade::UpgradeType::Engine, 4, 1);
    Upgrade::PanelInfo top =
        Upgrade::UpgradeController::MakePanelInfo(Upgrade::UpgradeType::Engine, car);
    EXPECT_FALSE(BankAccount::TryUpgradeLevel(top));
    EXPECT_TRUE(BankAccount::TryApplyCustomize());
    // 250 is the paint price when no GameData.json sets one.
    EXPECT_EQ(BankAccount::GetBalance(CurrencyType::Soft), 1000 - 120 - 250);
}

// What a game killed at any moment of a purchase finds in its store file: the
// coins and the car of before, or the coins and the car of after.
TEST_F(WalletTest, ACarPurchaseReachesTheStoreFileWholeOrNotAtAll) {
    std::filesystem::create_directories(profile / "Cars");
    std::ofstream(profile / "Cars/CarStorageNew.json") << R"({"type": "CarStorageNew", "Cars": [
              {"Id": 3, "General": {"PriceType": 1, "Price": 0, "SequenceNumber": 1}},
              {"Id": 7, "General": {"PriceType": 1, "Price": 600, "SequenceNumber": 2}}]})";
    Garage::CurrentCarId();
    BankAccount::GetBalance(CurrencyType::Soft);  // both in the file before the purchase
    // Opens the file a second time, so it sees what has been written out and not what the live
    // store still holds in memory.
    auto onDisk = [this] {
        engine::Prefs file(profile / "prefs.db");
        return std::pair(file.GetInt("Soft"), file.GetString("CIG"));
    };
    const auto before = onDisk();
    std::vector<std::pair<int, std::string>> midway;
    // OnUpdated fires inside BuyCar, at the point where the wallet has been charged but the file
    // must still be as it was before.
    BankAccount::OnUpdated.Subscribe([&](CurrencyType, int) { midway.push_back(onDisk()); });

    EXPECT_TRUE(garage::BuyCar(7));
    ASSERT_EQ(midway.size(), 1u) << "charged once";
    EXPECT_EQ(midway[0], before) << "the charge is not in the file before the car";
    const auto after = onDisk();
    EXPECT_EQ(after.first, before.first - 600);
    EXPECT_TRUE(Garage::IsHaveCar(7));
    EXPECT_NE(after.second.find(";7"), std::string::npos) << after.second;

    EXPECT_FALSE(garage::BuyCar(7)) << "400 left is short of 600";
    EXPECT_EQ(onDisk(), after);
    // Car 3 costs nothing and is already owned, so one purchase makes two.
    EXPECT_EQ(Garage::Cars().size(), 2u);
}

TEST_F(WalletTest, AdIncomeIsCreditedOnlyForAWatchedAd) {
    services::RewardSettingsAds settings;
    settings.SoftBankAdsReward = 3;
    settings.HardBankAdsReward = 7;
    settings.Init();
    services::Hooks().adSettings = [&settings] { return &settings; };

    enum class Ad { Watched, ClosedEarly, None };
    struct Case {
        Ad ad;
        CurrencyType currency;
        int value;
        int credited, successes, fails;
    };
    // A value of -1 asks for the amount in the settings, 7 hard or 3 soft. An ad closed early
    // calls the fail callback; with no ad at all neither callback runs.
    const Case cases[] = {
        {Ad::Watched, CurrencyType::Hard, -1, 7, 1, 0},  // the hard element of the bank pair
        {Ad::Watched, CurrencyType::Soft, -1, 3, 1, 0},
        {Ad::Watched, CurrencyType::Soft, 500, 500, 1, 0},  // an explicit amount wins
        {Ad::ClosedEarly, CurrencyType::Soft, 500, 0, 0, 1},
        {Ad::None, CurrencyType::Soft, 500, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << int(c.ad) << " " << c.value);
        // The test runner has already called SetUp, so each case first tears that down, and the
        // runner's own TearDown then matches the last SetUp. The hook is set again because SetUp
        // resets the global state, while settings outlives the loop.
        TearDown();
        SetUp();
        services::Hooks().adSettings = [&settings] { return &settings; };
        Placeholder().options.closeEarly = c.ad == Ad::ClosedEarly;
        Placeholder().options.hasAd = c.ad != Ad::None;
        StartAds(true);
        int before = BankAccount::GetBalance(c.currency);
        int successes = 0, fails = 0;
        BankAccount::TryAddForAd(
            c.currency, services::AdvertisingCallPlace::Bank, c.value, [&] { ++successes; },
            [&] { ++fails; });
        Run(12);
        EXPECT_EQ(BankAccount::GetBalance(c.currency) - before, c.credited);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(fails, c.fails);
    }
}

}  // namespace
