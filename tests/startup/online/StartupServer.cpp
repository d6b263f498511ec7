// The configuration server and the backend's news for play-throughs of the
// real program: HTTPS on a free loopback port with a certificate made for the
// run. It writes the certificate and then its root address into the folder it
// is given, and serves until its standard input closes.
//
//   startup_server SCENARIO FOLDER
//
// Scenarios: news (configuration and two news items), old-version (a minimum
// above the installed version), malformed (a file that is not JSON) and slow
// (the file comes after two seconds); news-broken and news-huge (one news item
// whose picture is not a picture, or claims to be 60000 pixels wide, and whose
// link is a web page or a local file); news-picture (one news item with a
// picture from this server).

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

std::string News(const std::string& scenario, const std::string& root) {
    if (scenario == "news-broken")
        return R"({"error": 0, "Items": [{"Id": 6, "Note": "Unpictured", "ButtonName": "Go",
            "ButtonLink": "https://example.org/6", "ActivePicture": true,
            "PictureLink": ")" +
               root + R"(broken.png"}]})";
    if (scenario == "news-picture")
        return R"({"error": 0, "Items": [{"Id": 8, "Note": "Pictured", "ButtonName": "Go",
            "ButtonLink": "https://example.org/8", "ActivePicture": true,
            "PictureLink": ")" +
               root + R"(picture.png"}, {"Id": 9, "Note": "Second"}]})";
    if (scenario == "news-huge")
        return R"({"error": 0, "Items": [{"Id": 7, "Note": "Oversized", "ButtonName": "Go",
            "ButtonLink": "file:///etc/passwd", "ActivePicture": true,
            "PictureLink": ")" +
               root + R"(huge.png"}]})";
    return kNews;
}

// A PNG of 4 x 4 orange pixels.
std::string Picture() {
    return std::string(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04"
        "\x00\x00\x00\x04\x08\x02\x00\x00\x00\x26\x93\x09\x29\x00\x00\x00\x10\x49\x44\x41"
        "\x54\x78\xda\x63\x78\x56\xa1\x01\x47\x0c\xc4\x71\x00\x85\xf2\x18\x61\xdc\x70\xad"
        "\xb7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
        73);
}

// A PNG signature and header that claim 60000 x 60000 pixels, and nothing more.
std::string HugePicture() {
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    png += std::string("\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 13);
    return png + std::string(64, '\0');
}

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
                       [&](const httplib::Request&, httplib::Response& res) {
                           res.set_content(News(scenario, root), "application/json");
                       });
    server.server.Get("/broken.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>not a picture</html>", "image/png");
    });
    server.server.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Picture(), "image/png");
    });
    server.server.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(HugePicture(), "image/png");
    });
    server.Start();
    root = server.Url("/");
    std::ofstream(folder / "root.tmp") << root;
    std::filesystem::rename(folder / "root.tmp", folder / "root");
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
