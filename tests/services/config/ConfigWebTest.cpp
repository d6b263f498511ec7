/*
 * Covers the remote configuration from its JSON text to the values the services read, and the
 * build profile and device identity beside it. Parsing lays a document over a record already
 * filled with defaults, and a refused document must leave that record as it was. The later tests
 * read the static ConfigWeb holder before anything is loaded, then build version texts and device
 * ids from plain settings objects and the deviceId hook.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "services/ServiceSettings.h"
#include "services/config/ConfigWeb.h"
#include "services/config/GameSettings.h"
#include "tests/services/ServicesFixture.h"

namespace services {
namespace {

using ConfigWebTest = testing::ServicesFixture;

TEST_F(ConfigWebTest, FileValuesLayOverTheDefaults) {
    struct Case {
        const char* json;
        std::string minVersion;
        std::string webHost;
        AdsOptions ads;
        bool gdpr;
    };
    const std::string defaultHost = Settings().defaultWebHost;
    // Expected values start from a default AdsOptions and change just what the document names, so
    // a field lost or reset by a partial AdsOptions object shows up. In the third case AfterBattle
    // and BannerReShowing change while BeforeBattle, Settings and TimerInGame keep their defaults;
    // its keys also differ in letter case and include an unknown array, which is skipped.
    AdsOptions on;
    AdsOptions timerOff;
    timerOff.TimerInGame = false;
    AdsOptions mixedCase;
    mixedCase.AfterBattle = false;
    mixedCase.BannerReShowing = true;
    Case cases[] = {
        {R"({"MinVersion": "1.0"})", "1.0", defaultHost, on, false},
        {R"({"AdsOptions": {"TimerInGame": false}})", "0.5.1", defaultHost, timerOff, false},
        {R"({"webhost": "https://b.example/", "ADSOPTIONS": {"afterbattle": false,
            "BannerReShowing": true}, "gdprEnabled": true, "Unknown": [1, 2]})",
         "0.5.1", "https://b.example/", mixedCase, true},
    };
    for (const Case& c : cases) {
        ConfigWebData data;
        ASSERT_TRUE(ConfigWebData::Parse(c.json, data)) << c.json;
        EXPECT_EQ(data.MinVersion, c.minVersion) << c.json;
        EXPECT_EQ(data.WebHost, c.webHost) << c.json;
        EXPECT_EQ(data.Ads.BeforeBattle, c.ads.BeforeBattle) << c.json;
        EXPECT_EQ(data.Ads.AfterBattle, c.ads.AfterBattle) << c.json;
        EXPECT_EQ(data.Ads.Settings, c.ads.Settings) << c.json;
        EXPECT_EQ(data.Ads.TimerInGame, c.ads.TimerInGame) << c.json;
        EXPECT_EQ(data.Ads.BannerReShowing, c.ads.BannerReShowing) << c.json;
        EXPECT_EQ(data.GdprEnabled, c.gdpr) << c.json;
        EXPECT_TRUE(data.ShopLink.empty());
    }
}

TEST_F(ConfigWebTest, BrokenFilesAreRefusedAndLeaveTheRecordAlone) {
    for (const char* json : {"", "[1]", "{\"MinVersion\": 2}", "{\"AdsOptions\": true}",
                             "{\"GdprEnabled\": \"yes\"}", "{\"MinVersion\": \"1.0\""}) {
        ConfigWebData data;
        // A value that is not the default tells an untouched record from one that was reset before
        // the parse failed. The inputs cover no text, a wrong root type, wrong value types and a
        // missing closing brace.
        data.MinVersion = "kept";
        std::string why;
        EXPECT_FALSE(ConfigWebData::Parse(json, data, &why)) << json;
        EXPECT_FALSE(why.empty()) << json;
        EXPECT_EQ(data.MinVersion, "kept") << json;
    }
}

TEST_F(ConfigWebTest, HolderStartsWithDefaultsAndNamesTheFile) {
    EXPECT_FALSE(ConfigWeb::IsLoaded());
    EXPECT_EQ(ConfigWeb::Data().MinVersion, "0.5.1");
    EXPECT_EQ(ConfigWeb::Data().WebHost, "https://backend.invalid:9911/");
    EXPECT_TRUE(ConfigWeb::Data().Ads.BeforeBattle);
    EXPECT_FALSE(ConfigWeb::Data().Ads.BannerReShowing);
    Settings().configRoot = "https://config.example:9901/";
    // The file address is the root followed directly by the file name, which ends in the store's
    // name; the root therefore brings its own closing slash.
    ConfigWeb::SetFileAddress(backend::Store::GooglePlay);
    EXPECT_EQ(ConfigWeb::FileAddress(),
              "https://config.example:9901/Config_Skarvel1_GooglePlay.json");
}

TEST_F(ConfigWebTest, BuildProfilePicksSettingsAndIdentity) {
    GameSettings profile;
    EXPECT_EQ(profile.ActiveStoreSettings().FullGameVersion(), " ()");
    profile._googlePlayStoreSettings = {"1.4", "112"};
    profile.Store = backend::Store::GooglePlay;
    EXPECT_EQ(profile.ActiveStoreSettings().FullGameVersion(), "1.4 (112)");
    // A number outside the enumeration must fall back to the unknown store's settings. Addresses
    // are compared, since equal contents would not prove which member was returned.
    profile.Store = static_cast<backend::Store>(99);
    EXPECT_EQ(&profile.ActiveStoreSettings(), &profile._unknownStoreSettings);

    Hooks().deviceId = [] { return std::string("dev42"); };
    ConfigurationSettings identity;
    EXPECT_EQ(identity.GetDeviceId(), "dev42");
    identity.Authorization = AuthorizationType::CustomId;
    identity.CustomId = "tester";
    EXPECT_EQ(identity.GetDeviceId(), "tester");
    identity.Authorization = AuthorizationType::AlwaysNewAccount;
    // The device id, an underscore and a random UUID of version 4: the third group starts with 4
    // and the fourth with 8, 9, a or b.
    std::regex form("dev42_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        std::string id = identity.GetDeviceId();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so 20 entries mean that all 20 calls gave different ids.
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace services
