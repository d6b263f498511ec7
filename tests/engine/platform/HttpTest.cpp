/*
 * Runs HttpClient against real httplib servers on the loopback interface, so each check covers the
 * bytes that crossed a socket. A test registers its handlers on a Loopback, calls Start, and only
 * then builds URLs, because the port is unknown until the bind. RunOne plays the part of the frame
 * loop: it sends one request and polls until the completion has stored a response. Handlers run on
 * server threads and leave what they saw in the test's local variables, which the test reads once
 * the answer has arrived. The cancellation test drives Poll itself, since it needs several
 * requests in flight at once.
 */
#include "engine/platform/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "tests/engine/platform/SelfSigned.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Wall-clock limit for one RunOne call. It is well above the longest handler delay used with it,
// 1.5 s, so reaching it means that a completion got lost.
constexpr double kDeadlineSeconds = 10;

// A server on a free loopback port, answering on its own thread.
struct Loopback {
    // Held through the base class so that the same struct can also run an httplib::SSLServer.
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;

    explicit Loopback(std::unique_ptr<httplib::Server> s = std::make_unique<httplib::Server>())
        : server(std::move(s)) {}
    // Register the handlers before this call. The port is bound on the calling thread, so Url() is
    // usable as soon as Start returns. The wait for is_running() keeps a short test from reaching
    // stop() before the listening loop has begun, which could leave the destructor stuck in
    // join().
    void Start() {
        server->set_tcp_nodelay(true);
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running())
            std::this_thread::sleep_for(1ms);
    }
    // stop() makes listen_after_bind return, and only then can the thread be joined. A server that
    // was never started has no joinable thread, hence the test.
    ~Loopback() {
        server->stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1",
                    const std::string& scheme = "http") const {
        return scheme + "://" + host + ":" + std::to_string(port) + path;
    }
};

// Runs frames until the request completes; fails the test after the deadline.
HttpResponse RunOne(HttpClient& client, HttpRequest request) {
    // Written by the completion and read by the loop below without a lock, so the completion has
    // to run on this thread, from within the client's calls.
    std::optional<HttpResponse> result;
    client.Send(std::move(request), [&](const HttpResponse& r) { result = r; });
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kDeadlineSeconds);
    // Waiting first saves the loop from spinning; the wait is short, so the deadline is looked at
    // again at least about every 0.05 s when nothing arrives.
    while (!result && std::chrono::steady_clock::now() < deadline) {
        client.WaitForActivity(0.05);
        client.Poll();
    }
    // A missing completion is a non-fatal failure. The caller then gets a default response, so its
    // own checks still run instead of reading an empty optional.
    EXPECT_TRUE(result.has_value()) << "no completion";
    return result.value_or(HttpResponse{});
}

TEST(Http, GetAndOrderedFormPostArriveAsSent) {
    Loopback loop;
    std::string seenBody, seenHeader, seenType;
    std::vector<std::pair<std::string, std::string>> seenParams;
    loop.server->Get("/hello", [&](const httplib::Request& req, httplib::Response& res) {
        seenHeader = req.get_header_value("X-Probe");
        res.set_content("hi", "text/plain");
    });
    loop.server->Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
        seenBody = req.body;
        seenType = req.get_header_value("Content-Type");
        // httplib has already decoded these, so they show how a server understands the form, while
        // seenBody shows the exact bytes.
        for (const auto& [k, v] : req.params)
            seenParams.emplace_back(k, v);
        res.set_content("ok", "text/plain");
    });
    loop.Start();
    HttpClient client;

    HttpRequest get = HttpRequest::Get(loop.Url("/hello"));
    get.headers = {{"X-Probe", "42"}};
    HttpResponse hello = RunOne(client, get);
    EXPECT_TRUE(hello.ok) << hello.error;
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hi");
    EXPECT_EQ(seenHeader, "42");

    // A value that looks like more fields, or like a path, stays one value.
    HttpFields form = {{"b", "1&token=stolen"}, {"a", "x y+z/../?#"}, {"name", "Ёж"}, {"e", ""}};
    HttpResponse posted = RunOne(client, HttpRequest::PostForm(loop.Url("/echo"), form));
    EXPECT_TRUE(posted.ok) << posted.error;
    EXPECT_EQ(seenType, "application/x-www-form-urlencoded");
    // Fields stay in the order given, b before a. Inside a value & becomes %26 and = becomes %3D,
    // so "1&token=stolen" cannot start a second field; a space becomes %20 and a plus sign %2B.
    // Non-ASCII text is encoded byte by byte from UTF-8: Ё is D0 81 and ж is D0 B6.
    EXPECT_EQ(seenBody, "b=1%26token%3Dstolen&a=x%20y%2Bz%2F..%2F%3F%23&name=%D0%81%D0%B6&e=");
    // httplib keeps parameters in a multimap, which loses the order of sending. Both sides are
    // therefore compared as multimaps; the order itself was settled by the body comparison above.
    std::multimap<std::string, std::string> expected(form.begin(), form.end());
    std::multimap<std::string, std::string> arrived(seenParams.begin(), seenParams.end());
    EXPECT_EQ(arrived, expected);

    HttpResponse empty = RunOne(client, HttpRequest::PostForm(loop.Url("/echo"), {}));
    EXPECT_TRUE(empty.ok) << empty.error;
    EXPECT_EQ(seenBody, "");

    // PostForm only fills in the fields of the request, so a body and content type set afterwards
    // replace the form, and "ignored" never reaches the server.
    HttpRequest raw = HttpRequest::PostForm(loop.Url("/echo"), {{"ignored", "1"}});
    raw.body = "{\"a\":1}";
    raw.contentType = "application/json";
    RunOne(client, raw);
    EXPECT_EQ(seenBody, "{\"a\":1}");
    EXPECT_EQ(seenType, "application/json");
}

TEST(Http, FailuresCompleteWithAReason) {
    Loopback loop;
    loop.server->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("nope", "text/plain");
    });
    loop.server->Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(100000, 'x'), "text/plain");
    });
    loop.server->Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
        // Sends 25 parts of 4000 bytes, 100000 in all, without announcing a length. The size limit
        // can then be noticed only while the body is coming in, unlike /big, whose length stands
        // in its header.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            std::string part(4000, 'y');
            for (int i = 0; i < 25; ++i)
                sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    loop.server->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(1500ms);
        res.set_content("late", "text/plain");
    });
    loop.Start();

    // The reason is a fragment that must occur somewhere in the error text, so the wording around
    // it may change freely.
    struct Case {
        const char* name;
        HttpRequest request;
        long status;
        const char* reason;
    };
    auto limited = [&](const std::string& path) {
        HttpRequest r = HttpRequest::Get(loop.Url(path));
        r.maxResponseBytes = 1000;
        return r;
    };
    // The handler sleeps 1.5 s and the client gives up after 0.2 s, so the time-out comes first by
    // a wide margin.
    HttpRequest slow = HttpRequest::Get(loop.Url("/slow"));
    slow.timeoutSeconds = 0.2;
    HttpRequest badHeader = HttpRequest::Get(loop.Url("/missing"));
    badHeader.headers = {{"X-Evil", "1\r\nX-Injected: 2"}};
    // Status is 0 where no answer was received, and stays 200 for the oversized bodies, because
    // their header had arrived before the limit was hit. "rotocol" leaves out the first letter so
    // that either case of it matches.
    std::vector<Case> cases = {
        {"error status", HttpRequest::Get(loop.Url("/missing")), 404, "HTTP status 404"},
        {"refused", HttpRequest::Get("http://127.0.0.1:1/"), 0, "127.0.0.1"},
        {"too large", limited("/big"), 200, "larger than 1000 bytes"},
        {"too large, chunked", limited("/bigchunked"), 200, "larger than 1000 bytes"},
        {"time-out", slow, 0, "timed out"},
        {"header with a line break", badHeader, 0, "bad request header"},
        {"other scheme", HttpRequest::Get("file:///etc/hostname"), 0, "rotocol"},
    };
    // One client serves all the cases in turn, so a failure that left it in a bad state would show
    // up in the next case.
    HttpClient client;
    for (const Case& c : cases) {
        HttpResponse response = RunOne(client, c.request);
        EXPECT_FALSE(response.ok) << c.name;
        EXPECT_EQ(response.status, c.status) << c.name;
        EXPECT_NE(response.error.find(c.reason), std::string::npos)
            << c.name << ": " << response.error;
    }
    // Failed requests have to leave the client's list too, not just report their error.
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(Http, PollNeverWaitsAndCancelledRequestsStaySilent) {
    Loopback loop;
    // Atomic because the test thread and the server's handler threads both touch them.
    std::atomic<bool> release{false};
    std::atomic<int> served{0};
    loop.server->Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        while (!release)
            std::this_thread::sleep_for(1ms);
        ++served;
        res.set_content("done", "text/plain");
    });
    loop.Start();
    HttpClient client;
    int kept = 0, cancelled = 0, chained = 0;
    // The inner Send happens while Poll is delivering this completion, so the client must cope
    // with its request list growing during delivery.
    client.Send(HttpRequest::Get(loop.Url("/held")), [&](const HttpResponse& r) {
        ++kept;
        EXPECT_EQ(r.body, "done");
        // A completion may start the next request.
        client.Send(HttpRequest::Get(loop.Url("/held")), [&](const HttpResponse&) { ++chained; });
    });
    HttpRequestId dropped =
        client.Send(HttpRequest::Get(loop.Url("/held")), [&](const HttpResponse&) { ++cancelled; });

    // The server holds both answers; a frame's Poll() returns all the same.
    for (int frame = 0; frame < 50; ++frame) {
        // Fifty frames with 2 ms pauses last at least 0.1 s. The handlers cannot answer before
        // release is set further down, so a Poll that waited for an answer would hang the test
        // here.
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(client.Pending(), 2u);
    // The first Cancel finds the request, the second reports that there is nothing left to cancel.
    // Both come before release, so the answer cannot have overtaken them.
    EXPECT_TRUE(client.Cancel(dropped));
    EXPECT_FALSE(client.Cancel(dropped));
    release = true;

    auto deadline = std::chrono::steady_clock::now() + 10s;
    // chained rises only after the kept request has completed and its follow-up has been answered,
    // so this one condition waits for both.
    while (chained == 0 && std::chrono::steady_clock::now() < deadline) {
        client.WaitForActivity(0.05);
        client.Poll();
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST(Http, CompressedAnswerIsUnpacked) {
    // "packed hello, packed hello", gzip-compressed.
    static const unsigned char kPacked[] = {
        0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0x2b, 0x48, 0x4c,
        0xce, 0x4e, 0x4d, 0x51, 0xc8, 0x48, 0xcd, 0xc9, 0xc9, 0xd7, 0x51, 0x28, 0x40,
        0xe2, 0x01, 0x00, 0x18, 0x5e, 0x6b, 0x69, 0x1a, 0x00, 0x00, 0x00};
    Loopback loop;
    std::string accepted;
    loop.server->Post("/packed", [&](const httplib::Request& req, httplib::Response& res) {
        accepted = req.get_header_value("Accept-Encoding");
        res.set_header("Content-Encoding", "gzip");
        // The length is passed explicitly because the data contains zero bytes, where a C string
        // would end.
        res.set_content(reinterpret_cast<const char*>(kPacked), sizeof kPacked, "text/plain");
    });
    loop.Start();
    HttpClient client;
    HttpRequest request = HttpRequest::PostForm(loop.Url("/packed"), {{"a", "1"}});
    // Asking for compression is what puts "gzip, deflate" into the Accept-Encoding header checked
    // below; the body must nevertheless reach the caller unpacked.
    request.acceptCompressed = true;
    HttpResponse response = RunOne(client, request);
    EXPECT_TRUE(response.ok) << response.error;
    EXPECT_EQ(accepted, "gzip, deflate");
    EXPECT_EQ(response.body, "packed hello, packed hello");
}

// A self-signed certificate for the host name, removed with the test.
struct Credentials : testing::SelfSigned {
    explicit Credentials(const std::string& altName) : SelfSigned(TempPem(), altName) {}
    ~Credentials() { std::filesystem::remove(pemFile); }

    // Static because it runs while the base class is still being constructed. The process id keeps
    // parallel runs apart, and the counter keeps apart the two certificates that one test holds.
    static std::filesystem::path TempPem() {
        static int made = 0;
        return std::filesystem::temp_directory_path() /
               ("skarvel-http-ca-" + std::to_string(::getpid()) + "-" + std::to_string(++made) +
                ".pem");
    }
};

TEST(Http, HttpsChecksCertificateAndHostName) {
    Credentials good("IP:127.0.0.1");
    Credentials otherHost("DNS:elsewhere.invalid");
    struct Case {
        const char* name;
        // A reference, so the certificate and key stay owned by the locals above, which outlive
        // each server made from them.
        Credentials& served;
        bool trusted;
        bool ok;
        const char* reason;
    };
    std::vector<Case> cases = {
        {"unknown authority", good, false, false, "certificate"},
        {"trusted through the extra CA file", good, true, true, ""},
        {"trusted, but for another host", otherHost, true, false, "127.0.0.1"},
    };
    for (const Case& c : cases) {
        // A new server and client for each case, so no connection or accepted certificate carries
        // over from the one before.
        Loopback loop(
            std::make_unique<httplib::SSLServer>(c.served.cert.get(), c.served.key.get()));
        loop.server->Get("/secure", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("sealed", "text/plain");
        });
        loop.Start();
        HttpClient client;
        HttpRequest request = HttpRequest::Get(loop.Url("/secure", "127.0.0.1", "https"));
        // Without this file the self-signed certificate has no known issuer. With it the issuer is
        // accepted, and the third case still fails because the certificate names another host than
        // 127.0.0.1.
        if (c.trusted) request.caFile = c.served.pemFile.string();
        HttpResponse response = RunOne(client, request);
        EXPECT_EQ(response.ok, c.ok) << c.name << ": " << response.error;
        EXPECT_NE(response.error.find(c.reason), std::string::npos)
            << c.name << ": " << response.error;
        if (c.ok) {
            EXPECT_EQ(response.body, "sealed");
        }
    }
}

TEST(Http, UrlHelpers) {
    EXPECT_EQ(UrlEncode("AZaz09-._~"), "AZaz09-._~");
    // Each escape has two upper-case hex digits, so a line break is %0A. The slash is escaped too,
    // which means UrlEncode is for single values and not for whole URLs.
    EXPECT_EQ(UrlEncode(" &=+%/\n"), "%20%26%3D%2B%25%2F%0A");
    EXPECT_EQ(EncodeForm({{"a b", "1"}, {"c", "&d=2"}}), "a%20b=1&c=%26d%3D2");
    EXPECT_TRUE(IsHttpUrl("https://example.org/api/"));
    EXPECT_TRUE(IsHttpUrl("http://127.0.0.1:9901/x"));
    for (const char* bad : {"", "example.org/api", "ftp://example.org/", "http://", "https:// a b/",
                            "file:///etc/passwd"})
        EXPECT_FALSE(IsHttpUrl(bad)) << bad;
}

}  // namespace
}  // namespace engine
