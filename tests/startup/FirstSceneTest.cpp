// The first scene from the game's content, run headless against a real HTTPS
// server on loopback (its certificate made for the run): the configuration
// and the news, trouble with the server, a bad file and a version floor.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "backend/core/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/utilities/Device.h"
#include "framework/windows/GlobalMessage.h"
#include "garage/news/NewsLoader.h"
#include "services/ads/AdvertisingViewer.h"
#include "services/config/ConfigWeb.h"
#include "startup/debug/DebugConsole.h"
#include "tests/services/net/LoopbackServer.h"
#include "tests/startup/StartupFixture.h"

namespace startup {
namespace {

using namespace std::chrono_literals;
using services::ConfigWeb;

constexpr const char* kConfigPath = "/Config_Skarvel1_GooglePlay.json";
// The part after /backend/ is what the client appends to the WebHost value of the configuration.
constexpr const char* kNewsPath = "/backend/api/News/Get/Alone";
// The second item has only an id and a note, so the loader also meets an entry without the other
// fields.
constexpr const char* kNews = R"({"error": 0, "Items": [
    {"Id": 4, "Note": "Night races are open", "ButtonName": "Go", "ButtonLink": "https://example.org/4",
     "ActivePicture": true, "PictureLink": "https://example.org/4.png"},
    {"Id": 5, "Note": "Second item"}]})";

// Each test sets the answers of the loopback server, opens the first scene and follows its
// numbered steps until the next scene opens or start-up stops. Tests that run several cases call
// Restart() for each one, which also clears the request records.
class FirstSceneTest : public testing::StartupFixture {
protected:
    void SetUp() override {
        server = std::make_unique<services::testing::LoopbackServer>(TestFolder());
        server->server.Get(kConfigPath, [this](const httplib::Request&, httplib::Response& res) {
            ++configHits;
            // Holds the answer for up to 1000 times 5 ms, about 5 s, which is past the 3 s timeout
            // the stalled case sets. Clearing stall or setting stopping lets it go early.
            for (int i = 0; stall && i < 1000 && !stopping; ++i)
                std::this_thread::sleep_for(5ms);
            res.status = configStatus;
            res.set_content(config, "application/json");
        });
        server->server.Post(kNewsPath, [this](const httplib::Request& req, httplib::Response& res) {
            newsBody = req.body;
            res.set_content(kNews, "application/json");
        });
        // Started before the base fixture's set-up, because Restart() needs the server's port and
        // certificate.
        server->Start();
        StartupFixture::SetUp();
        // Can be written only now that the port is known. It names no minimum version, so tests
        // that keep it run with the default one.
        config = R"({"WebHost": ")" + server->Url("/backend/") + R"("})";
    }
    // Every run talks to the loopback server and trusts its certificate.
    void Restart() override {
        // The base class goes first and the settings follow, so that they apply to the new run.
        StartupFixture::Restart();
        Device::SetSystemLanguage("Russian");
        services::Settings().configRoot = server->Url("/");
        services::Settings().caFile = server->credentials.pemFile.string();
        configHits = 0;
        newsBody.clear();
    }
    static std::filesystem::path TestFolder() {
        // The process id in the name keeps test processes running side by side out of each other's
        // files.
        auto folder = std::filesystem::temp_directory_path() /
                      ("skarvel-startup-server-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }
    void TearDown() override {
        stopping = true;
        StartupFixture::TearDown();  // closes kept-alive connections before the server goes
        server.reset();
    }

    /// Opens the first scene and runs it until start-up has opened the next.
    void StartUp() {
        Open();
        // A failed assertion here only leaves this helper; the calling test continues with its own
        // checks.
        ASSERT_TRUE(RunUntil([this] { return !InFirstScene(); })) << "still at " << Step();
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kStandIn);
    }

    std::unique_ptr<services::testing::LoopbackServer> server;
    // The server's thread reads this text and the status when a request comes in, so tests set
    // both before they open the scene.
    std::string config;
    int configStatus = 200;
    std::atomic<bool> stall{false}, stopping{false};
    std::atomic<int> configHits{0};
    std::string newsBody;
};

TEST_F(FirstSceneTest, WithNoServerTheStandInOpensWithinASecond) {
    // Without a root for the configuration file start-up makes no request, which the hit count of
    // 0 confirms below.
    services::Settings().configRoot.clear();
    Open();
    int64_t firstFrame = engine::Time::frameCount;
    std::string lastTitle;
    ASSERT_TRUE(RunUntil([&] {
        // The controller can be gone once the next scene is open, so the title is copied in every
        // frame and the last copy is checked afterwards.
        if (auto* c = Controller()) lastTitle = c->_bar->_titleLabel->text;
        return !InFirstScene();
    }));
    // Frames are counted and divided by 60, not timed, so a slow machine does not fail the test:
    // the limit of one second means fewer than 60 frames.
    double seconds = double(engine::Time::frameCount - firstFrame) / 60;
    RecordProperty("offline_start_seconds", std::to_string(seconds));
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(lastTitle, "90/90");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), kStandIn);
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
    EXPECT_EQ(configHits.load(), 0);
    EXPECT_FALSE(ConfigWeb::IsLoaded());
    EXPECT_EQ(ConfigWeb::Data().MinVersion, "0.5.1");
    // The services' host came along, its services started.
    EXPECT_NE(runtime->GetWorld().FindByName("ServiceHost"), nullptr);
    EXPECT_TRUE(services::AdvertisingViewer::HasInstance());
    EXPECT_EQ(backend::Settings::MyStore(), backend::Store::GooglePlay);
    EXPECT_EQ(backend::Settings::MyLanguage(), backend::Language::Russian);
}

TEST_F(FirstSceneTest, ConfigurationAndNewsComeFromTheServer) {
    config =
        R"({"MinVersion": "0.9", "WebHost": ")" + server->Url("/backend/") +
        R"(", "shoplink": "https://shop.example/skarvel", "AdsOptions": {"TimerInGame": false}})";
    std::set<int> steps;
    Open();
    ASSERT_TRUE(RunUntil([&] {
        // Collects every step seen at the end of a frame. Steps 30 and 80 wait for an answer from
        // the server, so each must last long enough to be drawn.
        steps.insert(Step());
        return !InFirstScene();
    }));
    EXPECT_EQ(configHits.load(), 1);
    EXPECT_TRUE(ConfigWeb::IsLoaded());
    EXPECT_EQ(ConfigWeb::Data().ShopLink, "https://shop.example/skarvel");
    EXPECT_FALSE(ConfigWeb::Data().Ads.TimerInGame);
    EXPECT_TRUE(ConfigWeb::Data().Ads.BeforeBattle);
    EXPECT_EQ(backend::Settings::WebHost(), server->Url("/backend/"));
    EXPECT_EQ(backend::Settings::Version(), "1.0.0");
    // The language set in Restart() and the store of the build reach the server as numbers in the
    // form body.
    EXPECT_EQ(newsBody, "store=2&lang=2&game=141");
    const auto& news = SuperNews::NewsLoader::Items();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].Description(), "Night races are open");
    EXPECT_EQ(news[0].PictureLink(), "https://example.org/4.png");
    EXPECT_TRUE(news[0].PictureActive());
    EXPECT_EQ(news[1].Id(), 5);
    // The steps that wait for the network were seen on the bar.
    EXPECT_TRUE(steps.count(30) && steps.count(80));
    EXPECT_EQ(engine::LoggedErrorCount(), 0);
}

TEST_F(FirstSceneTest, TroubleWithTheServerKeepsTheDefaultsAndGoesOn) {
    struct Case {
        const char* name;
        int status;
        bool stalled;
        bool refused;
        int hits;
    };
    // One attempt is made for the configuration, so an error status or a stall gives one hit. The
    // refused case uses a port where nobody listens and never reaches the server.
    const Case cases[] = {
        {"error status", 404, false, false, 1},
        {"stalled", 200, true, false, 1},
        {"refused", 200, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        services::Settings().attemptTimeoutSeconds = 3;  // a handshake fits even under load
        if (c.refused) services::Settings().configRoot = "https://127.0.0.1:1/";
        configStatus = c.status, stall = c.stalled;
        engine::LogCapture log;
        Open();
        int framesAt30 = 0;
        ASSERT_TRUE(RunUntil([&] {
            // Adds 1 for each frame spent in step 30, the step that waits for the configuration.
            framesAt30 += Step() == 30;
            return !InFirstScene();
        }));
        EXPECT_EQ(configHits.load(), c.hits);
        // One failed download is noticed by three steps in turn: the load step reports the error,
        // the next keeps the defaults, and the news step sends no request, so the news body stays
        // empty.
        EXPECT_TRUE(log.Contains("[ConfigWebLoadStep::Act] Error: ")) << log.Text();
        EXPECT_TRUE(log.Contains("[ConfigWebInitStep::Act] Config is not loaded"));
        EXPECT_TRUE(log.Contains("[NewsLoadStep::Act] Config is not loaded"));
        EXPECT_FALSE(ConfigWeb::IsLoaded());
        EXPECT_EQ(ConfigWeb::Data().MinVersion, "0.5.1");
        EXPECT_TRUE(newsBody.empty());
        if (c.stalled) {
            // The window goes on drawing frames while the request hangs: a
            // request made on the main thread would hold one frame for the
            // whole attempt.
            EXPECT_GT(framesAt30, 60);
            EXPECT_LT(worstFrameSeconds, services::Settings().attemptTimeoutSeconds);
            RecordProperty("stalled_worst_frame_ms", std::to_string(worstFrameSeconds * 1000));
        }
    }
}

TEST_F(FirstSceneTest, AnUnreadableFileEndsTheApplication) {
    // Cut-off JSON, a number where text belongs and an array as the root. In contrast to a failed
    // download, a file that arrives but cannot be parsed ends the run.
    for (const char* text : {R"({"MinVersion": "1.0",)", R"({"MinVersion": 5})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        Restart();
        config = text;
        engine::LogCapture log;
        Open();
        ASSERT_TRUE(RunUntil([] { return engine::QuitRequested(); }));
        // Gives start-up time to move on after the quit request; it must remain at step 40.
        Run(3);
        EXPECT_TRUE(InFirstScene());
        EXPECT_EQ(Step(), 40);
        EXPECT_TRUE(log.Contains("[ConfigWebInitStep::Act] Exception: ")) << log.Text();
        EXPECT_TRUE(
            log.Contains("[StartupController::OnStepFailed] Step ConfigWebInitStep (40) failed: "));
        // One error from the step itself and one from the controller that reports the failed step.
        EXPECT_EQ(log.Errors(), 2) << log.Text();
        EXPECT_TRUE(runtime->QuitRequested());
    }
}

TEST_F(FirstSceneTest, DocumentsWithoutValuesKeepTheDefaultsAndAskForNews) {
    for (const char* text : {"{}", "null", "  "}) {
        SCOPED_TRACE(text);
        Restart();
        // These documents name no host, so the default one has to lead to the loopback server for
        // the news request to be seen.
        services::Settings().defaultWebHost = server->Url("/backend/");
        config = text;
        StartUp();
        EXPECT_TRUE(ConfigWeb::IsLoaded());
        EXPECT_EQ(ConfigWeb::Data().MinVersion, "0.5.1");
        EXPECT_EQ(newsBody, "store=2&lang=2&game=141");
        EXPECT_EQ(SuperNews::NewsLoader::Items().size(), 2u);
    }
}

TEST_F(FirstSceneTest, BelowTheMinimumVersionStartUpStaysAtFiftyQuietly) {
    // Just above the installed 1.0.0, so the last part of the version decides.
    config = R"({"MinVersion": "1.0.1"})";
    engine::LogCapture log;
    Open();
    // Gives an empty text when no message is showing, so that one comparison covers both the
    // wording and the visibility.
    auto shown = [] {
        GlobalMessage* message = GlobalMessage::Instance();
        return message && message->IsShowing() ? message->_message->text : std::string();
    };
    ASSERT_TRUE(RunUntil([&] { return !shown().empty(); }));
    EXPECT_EQ(shown(), "Version not available");
    EXPECT_TRUE(
        log.Contains("[VersionCheckStep::Act] Version not available! Cur: 1.0.0. Min: 1.0.1"))
        << log.Text();
    int restarts = 0;
    // Subscribed after the message has appeared, so it counts only steps started from here on.
    // Staying at 0 shows that the message returns without any step being run again.
    Controller()->Loader()->StepStarted.Subscribe([&](StepsLoader::Step&) { ++restarts; });
    int errors = log.Errors();
    double since = engine::Time::unscaledTime;
    auto runTo = [&](double seconds) {
        // Runs up to a moment measured from the first message and not for a length of time, so the
        // overshoot of one run does not add to the next: after 59 s, going to 60.6 s takes about
        // 1.6 s.
        Run(static_cast<float>(since + seconds - engine::Time::unscaledTime));
    };
    runTo(59);
    EXPECT_EQ(shown(), "Version not available");  // held for its 60 s
    runTo(60.6);
    EXPECT_EQ(shown(), "");  // slid away
    runTo(62);
    EXPECT_EQ(shown(), "Version not available");  // and back
    // Long enough for the message to go and return several times; the scene, the step and the
    // error count must not change meanwhile.
    runTo(200);
    EXPECT_TRUE(InFirstScene());
    EXPECT_EQ(Step(), 50);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(log.Errors(), errors);
    EXPECT_EQ(Controller()->_bar->_titleLabel->text, "50/90");
}

TEST_F(FirstSceneTest, AVersionTextThatCannotBeReadIsNamedAndStartUpGoesOn) {
    struct Case {
        const char* installed;
        const char* minimum;
        const char* error;
    };
    const Case cases[] = {
        {"1.0.x", "0.5.1", "The installed version \"1.0.x\" cannot be read"},
        {"1.0.0", "banana", "The minimum version \"banana\" of the remote configuration cannot"},
        {"", "0.5.1", "The installed version \"\" cannot be read (the text is empty)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed);
        // The profile is written before Restart(), so the new run starts with the version under
        // test.
        BuildProfile(c.installed);
        Restart();
        config = std::string(R"({"MinVersion": ")") + c.minimum + R"(", "WebHost": ")" +
                 server->Url("/backend/") + R"("})";
        engine::LogCapture log;
        StartUp();
        EXPECT_TRUE(log.Contains(c.error)) << log.Text();
        // The unreadable version is logged once and the check lets start-up pass, so the next
        // scene still opens.
        EXPECT_EQ(log.Errors(), 1);
    }
}

TEST_F(FirstSceneTest, AnUnreachableBackendCostsFiftyAttemptsThenNoNews) {
    // The configuration itself comes from the loopback server; only the host it names for the
    // backend refuses connections, so the delay belongs to the news step.
    config = R"({"WebHost": "https://127.0.0.1:1/"})";
    Open();
    ASSERT_TRUE(RunUntil([this] { return Step() == 80; }));
    double at80 = engine::Time::time;
    ASSERT_TRUE(RunUntil([this] { return !InFirstScene(); }, 120));
    // Fifty attempts have 49 pauses of 5 s between them: 49 times 5 is 245 s of game time.
    EXPECT_GE(engine::Time::time - at80, 245);
    EXPECT_TRUE(SuperNews::NewsLoader::Items().empty());
}

TEST_F(FirstSceneTest, OnlyTestBuildsHaveTheConsoleAndTheirMark) {
    for (int configuration : {1, 2}) {
        SCOPED_TRACE(configuration);
        BuildProfile("1.0.0", configuration);
        Restart();
        services::Settings().configRoot.clear();
        Open();
        // The view belongs to the first scene, so all its labels are checked before the run that
        // leaves that scene.
        StartupView& view = *Controller()->_view;
        EXPECT_EQ(view._testLabel->GetObject().ActiveSelf(), configuration == 2);
        EXPECT_FALSE(view._debugLabel->GetObject().ActiveSelf());
        EXPECT_EQ(view._versionLabel->text, "1.0.0 (7)");
        EXPECT_EQ(view._noticeLabel->text, StartupView::Notice());
        ASSERT_TRUE(RunUntil([this] { return !InFirstScene(); }));
        // Checked after start-up has finished: configuration 2 must have made the console by then,
        // and configuration 1 must not have.
        EXPECT_EQ(DebugConsole::Instance() != nullptr, configuration == 2);
    }
}

}  // namespace
}  // namespace startup
