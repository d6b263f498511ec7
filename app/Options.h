#pragma once
// The command line.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    std::string profile;  // empty: the user's data folder
    bool phone = false;
    int width = 1280, height = 720;
    std::string scene;  // empty: the first scene
    std::string configRoot;
    std::string caFile;
    bool headless = false;
    uint64_t seed = 1;
    std::string now;     // ISO time the calendar clock starts at
    std::string script;  // "-" reads standard input
};

/// Parses the command line; prints usage or one clear line and gives an exit code on failure.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace app
