// The configuration server and the backend's news for play-throughs of the
// real program: HTTPS on a free loopback port with a certificate made for the
// run. It writes the certificate and then its root address into the folder it
// is given, and serves until its standard input closes.
//
//   startup_server SCENARIO FOLDER
//
// Scenarios: news (configuration and two news items), old-version (a minimum
// above the installed version), malformed (a file that is not JSON) and slow
// (the file comes after two seconds).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "tests/services/net/LoopbackServer.h"

namespace {

constexpr const char* kConfigPath = "/Config_Skarvel1_GooglePlay.json";
constexpr const char* kNews = R"({"error": 0, "Items": [
    {"Id": 4, "Note": "Night races are open", "ButtonName": "Go", "ButtonLink": "https://example.org/4",
     "ActivePicture": true, "PictureLink": "https://example.org/4.png"},
    {"Id": 5, "Note": "New paint in the garage"}]})";

std::string Config(const std::string& scenario, const std::string& root) {
    if (scenario == "old-version") return R"({"MinVersion": "99.0"})";
    if (scenario == "malformed") return R"({"MinVersion": "1.0", "WebHost": )";
    return R"({"MinVersion": "1.0", "WebHost": ")" + root + R"(backend/"})";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: startup_server SCENARIO FOLDER\n";
        return 2;
    }
    const std::string scenario = argv[1];
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    services::testing::LoopbackServer server(folder);
    std::string root;
    server.server.Get(kConfigPath, [&](const httplib::Request&, httplib::Response& res) {
        if (scenario == "slow") std::this_thread::sleep_for(std::chrono::seconds(2));
        res.set_content(Config(scenario, root), "application/json");
    });
    server.server.Post("/backend/api/News/Get/Alone",
                       [](const httplib::Request&, httplib::Response& res) {
                           res.set_content(kNews, "application/json");
                       });
    server.Start();
    root = server.Url("/");
    std::ofstream(folder / "root.tmp") << root;
    std::filesystem::rename(folder / "root.tmp", folder / "root");
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
