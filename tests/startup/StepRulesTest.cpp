/*
 * Checks two start-up rules without a runtime: which backend language a name maps to, and when
 * consent applies. The consent rule depends on global state, so its test resets the statics before
 * and after.
 */
#include <gtest/gtest.h>

#include "backend/core/Settings.h"
#include "engine/core/Statics.h"
#include "services/config/ConfigWeb.h"
#include "services/config/GdprController.h"
#include "startup/steps/DalInitStep.h"

namespace startup {
namespace {

TEST(StepRulesTest, TheBackendLanguageIsTheMemberOfTheSameNameOrNone) {
    EXPECT_EQ(BackendLanguage("Russian"), backend::Language::Russian);
    EXPECT_EQ(BackendLanguage("Arabic"), backend::Language::Arabic);
    // The match is exact: a lower-case letter or a trailing space defeats it, and an unmatched
    // name gives the value 0.
    for (const char* name : {"russian", "Ukrainian", "", "English "})
        EXPECT_EQ(static_cast<int>(BackendLanguage(name)), 0) << name;
}

TEST(StepRulesTest, ConsentAppliesOnlyToGooglePlayWithTheRemoteSwitchOn) {
    engine::ResetStatics();
    EXPECT_FALSE(services::GdprController::IsActive());  // the client is not set up yet
    struct Case {
        backend::Store store;
        bool enabled, active;
    };
    // Each inactive row turns off just one of the two conditions.
    for (Case c :
         {Case{backend::Store::GooglePlay, true, true},
          Case{backend::Store::GooglePlay, false, false}, Case{backend::Store::IOS, true, false}}) {
        backend::Settings::SetMyStore(c.store);
        services::ConfigWeb::Data().GdprEnabled = c.enabled;
        EXPECT_EQ(services::GdprController::IsActive(), c.active);
    }
    // The iOS row ran last, so consent is inactive here; the callback must still run, and before
    // the call returns.
    bool completed = false;
    services::GdprController::ShowPrivacyOptionsForm([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(services::GdprController::IsPrivacyOptionsFormRequired());
    engine::ResetStatics();
}

}  // namespace
}  // namespace startup
