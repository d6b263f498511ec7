/*
 * Drives the static Settings accessors and checks what they return, throw and log. A refused call
 * surfaces as a ClientError, whose text the tests compare word for word, so rewording a message in
 * Settings breaks them. Values persist from one call to the next inside a test, so a line may
 * depend on the writes above it. The last two tests follow the same events into a logger, first
 * the built-in one and then one supplied by the test.
 */
#include "backend/core/Settings.h"

#include "backend/core/ClientError.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <functional>

namespace backend {
namespace {

// Settings lives in static state that outlasts a test object. Resetting before and after each test
// keeps values, the debug flag and a custom logger from leaking in either direction.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetStatics(); }
    void TearDown() override { engine::ResetStatics(); }
};

// Turns a throw into a comparable string. Another exception type is not caught and fails the test,
// while a call that returns normally yields "no error", which matches none of the expected
// messages.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const ClientError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(SettingsTest, RequiredValuesRefuseToBeReadUnsetOrWrittenBlank) {
    struct Case {
        std::function<void()> action;
        const char* message;
    };
    // A getter here relies on its value never having been set since the reset. Blank covers more
    // than the empty string: spaces, a tab, and the no-break and ideographic spaces are refused
    // too.
    std::vector<Case> cases = {
        {[] { Settings::WebHost(); }, "WebHost in DAL is NULL or Empty"},
        {[] { Settings::SetWebHost("   "); }, "Value (from set) WebHost DAL is NULL or Empty"},
        {[] { Settings::SessionServerHost(); }, "sessionServerHost in DAL is NULL or Empty"},
        {[] { Settings::SetSessionServerHost(""); },
         "Value (from set) _sessionServerHost DAL is NULL or Empty"},
        {[] { Settings::AccountId(); }, "No AccountId in DAL"},
        {[] { Settings::SetAccountId("\t"); }, "Not correct value for AccountId"},
        {[] { Settings::DeviceId(); }, "No DeviceId in DAL"},
        {[] { Settings::SetDeviceId(""); }, "Not correct value for DeviceId"},
        {[] { Settings::SetDeviceId("\u00a0\u3000"); }, "Not correct value for DeviceId"},
        {[] { Settings::MyUserId(); }, "No user in DAL (Possible not yet authorized)"},
        {[] { Settings::SetMyUserId(0); },
         "Not correct user:'0' in DAL (Possible not yet authorized)"},
        {[] { Settings::SetMyUserId(-5); },
         "Not correct user:'-5' in DAL (Possible not yet authorized)"},
        {[] { Settings::MyStore(); }, "No store in DAL (Possible not yet init)"},
        {[] { Settings::MyLanguage(); }, "No language in DAL (Possible not yet init)"},
        {[] { Settings::MyGameType(); }, "No game in DAL (Possible not yet init)"},
        {[] { Settings::MyPlatform(); }, "No platform in DAL"},
    };
    // The cases share one state with no reset between them. That works because each write in the
    // table is expected to be refused and so leaves nothing behind for a later read.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(c.action), c.message);
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldValue) {
    Settings::SetWebHost("https://one.example/");
    // The check has to come before the store: had the blank been written first, the read below
    // would throw or return spaces.
    EXPECT_THROW(Settings::SetWebHost("   "), ClientError);
    EXPECT_EQ(Settings::WebHost(), "https://one.example/");
    Settings::SetMyUserId(1);
    EXPECT_THROW(Settings::SetMyUserId(-5), ClientError);
    EXPECT_EQ(Settings::MyUserId(), 1);
}

TEST_F(SettingsTest, PlainValuesAndTheirStarts) {
    EXPECT_EQ(Settings::Version(), "N/A");
    // Unlike the hosts and ids, a blank version is dropped silently: no exception, and the earlier
    // "N/A" stays.
    Settings::SetVersion("  ");
    EXPECT_EQ(Settings::Version(), "N/A");
    Settings::SetVersion("1.0.3");
    EXPECT_EQ(Settings::Version(), "1.0.3");
    EXPECT_EQ(Settings::VersionId(), 1);
    EXPECT_EQ(Settings::MyToken(), "");
    EXPECT_EQ(Settings::SessionID().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_FALSE(Settings::InnerSign().has_value());
    EXPECT_FALSE(Settings::IsBan());
    EXPECT_FALSE(Settings::IsDebug());
    EXPECT_FALSE(Settings::UseCustomTransport());
    Settings::SetMyGameType(GameType::Skarvel);
    // The cast pins the number behind the enumerator, so renumbering GameType fails here.
    EXPECT_EQ(static_cast<int>(Settings::MyGameType()), 141);
}

TEST_F(SettingsTest, TheDefaultLoggerSpeaksOnlyWhileDebugging) {
    engine::LogCapture log;
    Settings::SetWebHost("https://quiet.example/");
    Settings::Log().Error("e1");
    EXPECT_EQ(log.Text(), "");

    Settings::SetIsDebug(true);
    Settings::SetWebHost("https://loud.example/");
    Settings::Log().Error("e2");
    // A refused write is both thrown and logged. ErrorOf absorbs the throw so that the log can
    // still be examined.
    EXPECT_EQ(ErrorOf([] { Settings::SetAccountId(""); }), "Not correct value for AccountId");
    // The match is exact, including the missing space after the tag in the change line. Nothing
    // from before SetIsDebug appears, so silenced lines are not kept and replayed later.
    EXPECT_EQ(log.Text(),
              "[DAL]WebHost in DAL changed on https://loud.example/\n"
              "[DAL] e2\n"
              "[DAL] Not correct value for AccountId\n");
}

TEST_F(SettingsTest, ACustomLoggerHearsEverything) {
    struct Collect : Logger {
        std::vector<std::string> lines;
        void Error(std::string_view m) override { lines.push_back("E " + std::string(m)); }
        void Info(std::string_view m) override { lines.push_back("I " + std::string(m)); }
    };
    auto collect = std::make_shared<Collect>();
    // Debugging is still off here, yet both lines arrive: the flag does not silence a custom
    // logger.
    Settings::SetCustomLogger(collect);
    Settings::SetWebHost("https://h.example/");
    EXPECT_THROW(Settings::DeviceId(), ClientError);
    EXPECT_EQ(collect->lines,
              (std::vector<std::string>{"I WebHost in DAL changed on https://h.example/",
                                        "E No DeviceId in DAL"}));
}

}  // namespace
}  // namespace backend
