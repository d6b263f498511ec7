/*
 * Fills Options from the command line through CLI11, then checks by hand what the declarations
 * leave open: the form and range of the window size and the ISO time. Options that are not given
 * keep the defaults of the struct. A returned number means the program should end with it; an
 * empty result means carry on.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Clock.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App cli{"Skarvel: drive a city, race, win cars."};
    std::string size;
    cli.add_option("--profile", options.profile, "where progress is kept");
    cli.add_flag("--phone", options.phone, "the phone build profile");
    cli.add_option("--size", size, "window size, WxH");
    cli.add_option("--scene", options.scene, "open this scene in place of the first");
    cli.add_option("--config-root", options.configRoot, "the configuration server");
    cli.add_option("--ca-file", options.caFile, "an extra trusted certificate")
        ->check(CLI::ExistingFile);
    cli.add_flag("--headless", options.headless, "no window or sound; fixed 1/60 s frames");
    cli.add_option("--seed", options.seed, "random seed");
    cli.add_option("--now", options.now, "the calendar clock's start, ISO time");
    cli.add_option("--script", options.script, "play a script, then quit; - reads standard input");
    // CLI11 throws for a help request as well as for a mistake, so the exit code inside the
    // exception tells them apart.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help goes out as CLI11 writes it; a mistake gets one line, no advice after it.
        if (error.get_exit_code() == 0) return cli.exit(error);
        std::cerr << "skarvel: " << error.what() << "\n";
        return 2;
    }
    if (!size.empty()) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // Exactly three conversions must succeed: "1280x720" gives 3, while "1280" gives 1 and
        // "1280x720p" gives 4 through the extra character, so both are refused.
        if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 ||
            (x != 'x' && x != 'X') || w < 320 || h < 240 || w > 8192 || h > 8192) {
            std::cerr << "skarvel: --size takes WxH, from 320x240 to 8192x8192, not '" << size
                      << "'\n";
            return 2;
        }
        options.width = w;
        options.height = h;
    }
    if (!options.now.empty() && !engine::Clock::ParseIso(options.now)) {
        std::cerr << "skarvel: --now takes an ISO time like 2026-12-29T10:00:00, not '"
                  << options.now << "'\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
