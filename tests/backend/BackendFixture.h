/*
 * Runs a real HTTP server on its own thread and gives each test a client set up to talk to it. The
 * server's handlers and the test run on different threads, so the recorded requests and the
 * prepared answers are shared under one mutex. A test sets its answers, makes a request, calls
 * Settle to drive the client until the request completes, and then reads what the server received.
 */
#pragma once
// A backend on loopback for the client's tests: it records every request and
// answers each path with a body set by the test (a POST gets "{}" by default,
// a GET of a path without an answer 404). The fixture starts each test from
// fresh client settings pointing at it.

#include "backend/core/Settings.h"
#include "backend/pipeline/ResponseHandle.h"
#include "backend/transport/WebController.h"
#include "engine/core/Statics.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace backend::testing {

using Form = std::vector<std::pair<std::string, std::string>>;

// One request as the server saw it; acceptEncoding is empty when the header was not sent.
struct Received {
    std::string path;
    std::string body;
    std::string acceptEncoding;
};

// Decodes an url-encoded form, independently of the client's encoder.
inline Form ParseForm(const std::string& body) {
    auto decode = [](const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // An escape needs two characters after the `%`. For `%41` the test is 0 + 2 < 3, so it
            // decodes to `A`; a `%` with fewer characters behind it is kept as it stands.
            if (text[i] == '%' && i + 2 < text.size()) {
                out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                out.push_back(text[i] == '+' ? ' ' : text[i]);
            }
        }
        return out;
    };
    Form form;
    std::size_t start = 0;
    // `a=1&b` gives the pairs (a, 1) and (b, empty). Because of `<=`, a trailing `&` adds one last
    // pair with both sides empty, so a stray separator shows up in a comparison. An empty body
    // gives an empty form.
    while (!body.empty() && start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string part = body.substr(start, end - start);
        // Only the first `=` splits the pair. Decoding comes after all splitting, so an escaped
        // `&` or `=` stays inside its name or value.
        std::size_t eq = part.find('=');
        form.emplace_back(decode(part.substr(0, eq)),
                          eq == std::string::npos ? "" : decode(part.substr(eq + 1)));
        start = end + 1;
    }
    return form;
}

class LoopbackBackend {
public:
    LoopbackBackend() {
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            // The lock is held until the handler returns and the response is sent after that, so a
            // test that has its answer also finds the request in Requests.
            std::lock_guard lock(mutex_);
            received_.push_back({req.path, req.body, req.get_header_value("Accept-Encoding")});
            auto answer = answers_.find(req.path);
            if (answer == answers_.end()) {
                res.set_content("{}", "application/json");
                return;
            }
            res.status = answer->second.first;
            res.set_content(answer->second.second, "application/json");
        });
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            received_.push_back({req.path, req.body, req.get_header_value("Accept-Encoding")});
            auto answer = answers_.find(req.path);
            res.status = answer == answers_.end() ? 404 : answer->second.first;
            if (answer != answers_.end())
                res.set_content(answer->second.second, "application/json");
        });
        // Small answers go out at once instead of being held back to be merged with later data.
        server_.set_tcp_nodelay(true);
        // Binding happens here, before the thread starts, so the port is known to BaseUrl and
        // servers running side by side get different ports.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The constructor returns only once the server is running, so neither the first request
        // nor an early stop races with its start.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackBackend() {
        // Stopping makes listen_after_bind return, which is what join waits for. The thread must
        // be joined, as destroying a joinable std::thread ends the program.
        server_.stop();
        thread_.join();
    }

    // The address ends in a slash, so a path is appended without one, in the same form that Answer
    // takes.
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    /// Answers "/" + path with this body and status from now on.
    void Answer(const std::string& path, std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        // The key gets the leading slash that req.path carries. A second answer for the same path
        // replaces the first.
        answers_["/" + path] = {status, std::move(body)};
    }
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex_);
        // This is a copy, so the caller can go through it while the server keeps recording.
        return received_;
    }
    // Forgets the recorded requests but keeps the answers set so far.
    void Clear() {
        std::lock_guard lock(mutex_);
        received_.clear();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Received> received_;
    std::map<std::string, std::pair<int, std::string>> answers_;
};

constexpr const char* kToken = "tok-1";
constexpr std::int64_t kUserId = 77;

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first, so the values below are set on fresh statics and nothing from an
        // earlier test remains.
        engine::ResetStatics();
        Settings::SetWebHost(server.BaseUrl());
        Settings::SetMyToken(kToken);
        Settings::SetMyUserId(kUserId);
        Settings::SetMyStore(Store::GooglePlay);
        Settings::SetMyLanguage(Language::Russian);
        Settings::SetMyGameType(GameType::Skarvel);
        Settings::SetAccountId("acc-9");
        Settings::SetDeviceId("dev-3");
        Settings::SetMyPlatform(Platform::Native);
        Settings::SetVersion("1.4.2");
        Settings::SetInnerSign(std::vector<std::string>{"s1", "s2"});
    }
    void TearDown() override { engine::ResetStatics(); }

    /// Runs frames until `complete` holds; fails after the deadline.
    static void Settle(const std::function<bool()>& complete) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!complete() && std::chrono::steady_clock::now() < deadline) {
            // The test itself drives the client: each turn waits briefly for network activity and
            // then polls, so that the condition gets a chance to change.
            WebController::OwnTransport().Client().WaitForActivity(0.02);
            WebController::Poll();
        }
        // Tells completion from a timeout after ten seconds. A failed ASSERT_TRUE returns from
        // Settle only, so the calling test carries on unless it checks for the failure.
        ASSERT_TRUE(complete()) << "the request did not complete";
    }
    template <class T>
    static void Settle(const Handle<T>& handle) {
        Settle([handle] { return handle.IsComplete(); });
    }

    // GoogleTest builds a new fixture object for each test, so every test has its own server,
    // already listening when SetUp asks for its address.
    LoopbackBackend server;
};

}  // namespace backend::testing
