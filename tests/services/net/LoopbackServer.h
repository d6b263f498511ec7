/*
 * Lets a test register its handlers on the httplib server, then Start() binds, listens and counts
 * requests until the destructor stops the server and joins the thread.
 */
#pragma once
// An HTTPS server on a free loopback port, answering on its own thread, with
// a self-signed certificate made for the test run.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/engine/platform/SelfSigned.h"

namespace services::testing {

struct LoopbackServer {
    // Declared before server, as members are built in this order and the server's constructor
    // needs the certificate and key.
    engine::testing::SelfSigned credentials;
    httplib::SSLServer server;
    std::thread thread;
    int port = 0;
    std::atomic<int> hits{0};

    explicit LoopbackServer(const std::filesystem::path& folder)
        : credentials(folder / "loopback-ca.pem"),
          server(credentials.cert.get(), credentials.key.get()) {}
    void Start() {
        server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++hits;
            // Unhandled passes the request on to the registered handlers, so counting changes no
            // answer.
            return httplib::Server::HandlerResponse::Unhandled;
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Returns only once the server is listening, so a client may connect straight after
        // Start().
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(port) + path;
    }
};

}  // namespace services::testing
