/*
 * Drives TransferController against a loopback HTTPS server whose paths each produce one kind of
 * outcome: success, an error status, a stall, a cut-off or an oversized body. The fixture points
 * the client at the server's certificate and sets a short attempt timeout and a small size limit.
 * Get() starts the request as a routine, runs frames until a callback arrives and returns what was
 * counted. The tests compare attempts, callbacks, logged errors and the game time spent between
 * retries.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/ServiceSettings.h"
#include "services/net/TransferController.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/net/LoopbackServer.h"

namespace services {
namespace {

using namespace std::chrono_literals;

class TransferTest : public testing::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        server = std::make_unique<testing::LoopbackServer>(profile);
        auto& s = server->server;
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        s.Get("/flaky", [this](const httplib::Request&, httplib::Response& res) {
            // Answers 500 twice and succeeds from the third request on; the table test sets the
            // counter back to 0 before each case.
            if (++flaky <= 2) {
                res.status = 500;
                res.set_content("down", "text/plain");
            } else {
                res.set_content("third time", "text/plain");
            }
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not for anyone", "text/plain");
        });
        s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Sleeps up to 1000 times 10 ms, about 10 s, which is past the 3 s attempt timeout.
            // The stopping flag ends the loop early so that shutting the server down need not wait
            // it out.
            for (int i = 0; i < 1000 && !stopping; ++i)
                std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes, sends 10 and returns false, which makes httplib drop the
            // connection. The announced length does not exceed the limit of 1000, so the failure
            // comes from the cut and not from the size.
            res.set_content_provider(1000, "text/plain",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write("0123456789", 10);
                                         return false;
                                     });
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "text/plain");
        });
        server->Start();
        Settings().caFile = server->credentials.pemFile.string();
        // Long enough for a handshake on a loaded machine under the sanitizers;
        // the stalled answer outlasts it.
        Settings().attemptTimeoutSeconds = 3;
        Settings().maxResponseBytes = 1000;
    }
    void TearDown() override {
        // Set first, so a handler still sleeping in the stall loop returns before the server's
        // thread is joined.
        stopping = true;
        engine::ResetStatics();  // closes the client's kept-alive connections first
        server.reset();
        ServicesFixture::TearDown();
    }

    struct Outcome {
        int successes = 0, failures = 0;
        std::string text;
    };

    Outcome Get(const std::string& url, int attempts) {
        // Shared with both callbacks: if the wait below gives up, a late callback still writes to
        // a living object after this function has returned.
        auto outcome = std::make_shared<Outcome>();
        TransferTask task{url, {}};
        engine::RoutineScheduler::Start(
            TransferController::RequestToServerGet(
                task,
                [outcome](const std::string& body) { ++outcome->successes, outcome->text = body; },
                [outcome](const std::string& error) { ++outcome->failures, outcome->text = error; },
                attempts),
            this);
        int framesBefore = frames;
        EXPECT_TRUE(RunUntil([&] { return outcome->successes + outcome->failures > 0; }));
        framesDuring = frames - framesBefore;
        // Six seconds outlast the 5 s pause between attempts, so one attempt too many would still
        // be counted in the hits or the callbacks.
        Run(6);  // nothing more may arrive
        return *outcome;
    }

    // Released in TearDown() and not left to the destructor: its handlers use flaky and stopping,
    // which are declared later and would be destroyed first.
    std::unique_ptr<testing::LoopbackServer> server;
    // Atomic, because handlers run on the server's threads while the test thread resets or sets
    // these values.
    std::atomic<int> flaky{0};
    std::atomic<bool> stopping{false};
    int framesDuring = 0;
};

TEST_F(TransferTest, EachOutcomeGivesItsAttemptsAndOneCallback) {
    struct Case {
        const char* name;
        std::string url;
        int attempts;
        // Requests that reach the server, which can be fewer than the attempts: a refused
        // connection or a failed handshake never gets as far as the handler that counts.
        int hits;
        bool ok;
        const char* text;  // the body, or a part of the error text
        bool trusted = true;
    };
    const Case cases[] = {
        {"success", server->Url("/ok"), 3, 1, true, "hello"},
        {"success on the third attempt", server->Url("/flaky"), 5, 3, true, "third time"},
        {"error status", server->Url("/missing"), 2, 2, false, "HTTP status 404"},
        {"refused connection", "https://127.0.0.1:1/ok", 2, 0, false, "onnect"},
        {"stall", server->Url("/stall"), 2, 2, false, "timed out"},
        {"cut-off body", server->Url("/cut"), 2, 2, false, ""},
        {"oversized body", server->Url("/big"), 2, 2, false, "larger than 1000"},
        {"untrusted certificate", server->Url("/ok"), 2, 0, false, "certificate", false},
        {"no attempts", server->Url("/ok"), 0, 0, false, "[GET] Unknown Error"},
    };
    for (const Case& c : cases) {
        server->hits = 0;
        flaky = 0;
        Settings().caFile = c.trusted ? server->credentials.pemFile.string() : "";
        engine::LogCapture log;
        double startGameTime = engine::Time::time;
        Outcome outcome = Get(c.url, c.attempts);
        EXPECT_EQ(outcome.successes, c.ok ? 1 : 0) << c.name;
        EXPECT_EQ(outcome.failures, c.ok ? 0 : 1) << c.name;
        // Only a part of the text is looked for, so the wording around it may vary; "onnect" fits
        // a capital or a small c.
        EXPECT_NE(outcome.text.find(c.text), std::string::npos) << c.name << ": " << outcome.text;
        EXPECT_EQ(server->hits.load(), c.hits) << c.name;
        // Each failed attempt logs one error, and a request that fails for good logs one more. The
        // flaky path succeeds on its third hit and gives 2 errors, the missing page with 2
        // attempts gives 2 + 1 = 3, and zero attempts give just the final one.
        int failedAttempts = c.ok ? c.hits - 1 : c.attempts;
        EXPECT_EQ(log.Errors(), failedAttempts + (c.ok ? 0 : 1)) << c.name << "\n" << log.Text();
        // Retries wait 5 s of game time each, and frames run throughout.
        int waits = c.ok ? c.hits - 1 : std::max(c.attempts - 1, 0);
        EXPECT_GE(engine::Time::time - startGameTime, waits * 5.0) << c.name;
        // The flaky path waits twice, so at least 10 s and 100 frames; 50 frames per 5 s wait
        // correspond to frames of 0.1 s. A request that blocked the main thread would fall short
        // of this.
        EXPECT_GE(framesDuring, waits * 50) << c.name;
        if (!c.ok && c.attempts > 0) {
            EXPECT_TRUE(log.Contains("[GET] Fail to async connect: " + c.url + ". All attempts."))
                << c.name;
        }
    }
}

TEST_F(TransferTest, PostSendsFieldsInOrderAndStopsOnFirstSuccess) {
    auto result = std::make_shared<std::string>();
    TransferController::RequestToServer(
        {server->Url("/echo"), {{"store", "2"}, {"lang", "ru ru"}, {"game", "141"}}},
        [result](const std::string& body) { *result = body; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !result->empty(); }));
    // Fields keep the order of the list, and the space in the value is sent as %20.
    EXPECT_EQ(*result, "store=2&lang=ru%20ru&game=141");
    EXPECT_EQ(server->hits.load(), 1);
}

TEST_F(TransferTest, RetriesStandStillWhileThePauseHoldsGameTime) {
    engine::Time::timeScale = 0;
    auto failures = std::make_shared<int>(0);
    engine::RoutineScheduler::Start(TransferController::RequestToServerGet(
                                        {server->Url("/missing"), {}}, nullptr,
                                        [failures](const std::string&) { ++*failures; }, 2),
                                    this);
    ASSERT_TRUE(RunUntil([&] { return server->hits == 1; }));
    // The second attempt is due after 5 s of game time. Twenty seconds of frames with the time
    // scale at 0 must not bring it any closer.
    Run(20, 0.1f);
    EXPECT_EQ(server->hits.load(), 1);
    EXPECT_EQ(*failures, 0);
    // Once game time moves again the waiting routine carries on: the second attempt is made and a
    // single failure is reported.
    engine::Time::timeScale = 1;
    ASSERT_TRUE(RunUntil([&] { return *failures == 1; }));
    EXPECT_EQ(server->hits.load(), 2);
}

}  // namespace
}  // namespace services
