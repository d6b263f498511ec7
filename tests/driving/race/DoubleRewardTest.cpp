#include "driving/ui/DoubleReward.h"

#include "RaceFixture.h"
#include "engine/platform/PlaceholderAds.h"
#include "framework/utilities/Device.h"
#include "garage/wallet/BankAccount.h"
#include "services/ServiceHooks.h"
#include "services/ads/AdvertisingViewer.h"

namespace {

using CheckPoints::GUI::WatchAdSettings;

// The offer of 150 soft currency, its handlers counted.
class DoubleRewardTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        auto& hooks = services::Hooks();
        hooks.online = [] { return true; };
        hooks.showMessage = [](const std::string&, float) {};
        hooks.blockInput = [](bool) {};
        engine::PlaceholderAds::Shared().options = {};
        engine::PlaceholderAds::Shared().options.closeAtEnd = true;
        Device::SetPlatform(DevicePlatform::Android);
        panel = panels->DoubleReward();
        start = BankAccount::GetBalance(CurrencyType::Soft);
    }
    void Offer() {
        panel->Show(WatchAdSettings(
            CurrencyType::Soft, 150, [this] { ++yes; }, [this] { ++no; }, [this] { ++any; }));
    }
    int Paid() const { return BankAccount::GetBalance(CurrencyType::Soft) - start; }

    CheckPoints::GUI::DoubleReward* panel = nullptr;
    int start = 0, yes = 0, no = 0, any = 0;
};

TEST_F(DoubleRewardTest, EveryWayOutPaysExactlyOnce) {
    struct Case {
        const char* name;
        bool hasAd, failShow, takeAd;
        int paid, yes, no;
    };
    const Case cases[] = {
        {"no ad to show", false, false, true, 150, 1, 0},  // first: nothing loaded yet
        {"ad watched", true, false, true, 300, 1, 0},
        {"ad fails", true, true, true, 150, 1, 0},
        {"single reward", true, false, false, 150, 0, 1},
    };
    for (const Case& c : cases) {
        engine::PlaceholderAds::Shared().options.hasAd = c.hasAd;
        engine::PlaceholderAds::Shared().options.failShow = c.failShow;
        services::AdvertisingViewer::Instance();
        Run(6.0f);  // loads are retried a few seconds after one comes back empty
        start = BankAccount::GetBalance(CurrencyType::Soft);
        yes = no = any = 0;
        Offer();
        c.takeAd ? panel->OnYesClick() : panel->OnNoClick();
        panel->OnYesClick();  // the panel is gone: a second press does nothing
        Run(12);
        EXPECT_EQ(Paid(), c.paid) << c.name;
        EXPECT_EQ(yes, c.yes) << c.name;
        EXPECT_EQ(no, c.no) << c.name;
        EXPECT_EQ(any, 1) << c.name;
    }
}

// A landing that offers its reward while a won race's offer is still open:
// the open one is paid single, with its handlers, and the new one is offered.
TEST_F(DoubleRewardTest, ANewOfferSettlesTheOpenOne) {
    Offer();
    int second = 0;
    panel->Show(WatchAdSettings(CurrencyType::Soft, 40, nullptr, nullptr, [&] { ++second; }));
    EXPECT_EQ(Paid(), 150);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(any, 1);
    ASSERT_TRUE(panel->IsShown());
    panel->OnNoClick();
    EXPECT_EQ(Paid(), 190);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(any, 1) << "the first offer's handlers ran once";
}

}  // namespace
