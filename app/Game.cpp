/*
 * Turns the command line into a running game and an exit code for the process. RunGame sets the
 * program-wide state first (content roots, random seed, clock, profile folder, service settings),
 * then opens the runtime and registers the types, so the frame that builds the first scene finds
 * all of it in place. From there control passes to a script or to the frame loop. The code is 1
 * when set-up, content or a script command fails, and 2 for a wrong option, scene name or script
 * file.
 */
#include "app/Game.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/Options.h"
#include "app/Register.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Links.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/System.h"
#include "engine/scene/Runtime.h"
#include "services/ServiceSettings.h"

namespace app {
namespace {

std::string FirstScene(const Options& options) {
    return options.scene.empty() ? "FirstScene" : options.scene;
}

bool OpenProfile(const Options& options) {
    std::filesystem::path folder = options.profile.empty() ? engine::DefaultProfileFolder()
                                                           : std::filesystem::path(options.profile);
    std::error_code error;
    // Missing parent folders are made too, and a folder that already exists is no error. This has
    // to come before the preferences open their database inside it.
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::LogError("[Game] the profile folder '{}' cannot be made: {}", folder.string(),
                         error.message());
        return false;
    }
    engine::SetProfileFolder(folder);
    engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(folder / "progress.db"));
    return true;
}

// Gives 0 when no command failed, 1 when one did, and 2 when the script file cannot be opened.
int RunScript(engine::Runtime& runtime, const std::string& script) {
    ScriptRunner runner(runtime, std::cout);
    bool ok;
    if (script == "-") {
        // Answers are flushed after each line here, so a program feeding commands through a pipe
        // can read one answer before it sends the next command.
        ok = runner.Run(std::cin, true);
    } else {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "skarvel: cannot read the script '" << script << "'\n";
            return 2;
        }
        ok = runner.Run(in, false);
    }
    std::cout.flush();
    return ok ? 0 : 1;
}

}  // namespace

std::optional<int> StartFirstScene(engine::Runtime& runtime, const std::string& scene,
                                   std::ostream& err) {
    if (scene.empty() || !engine::SceneManager::SceneExists(scene)) {
        err << "skarvel: no scene named '" << scene << "'\n";
        return 2;
    }
    // The first frame builds the first scene; a bad content file stops the game
    // here. The log has already named the file and the field.
    engine::SceneManager::LoadScene(scene);
    runtime.RunFrame();
    if (!engine::Resources::TakeErrors().empty()) return 1;
    return std::nullopt;
}

int RunGame(int argc, char** argv) {
    Options options;
    // The test is for a value being present, not for a nonzero one: help gives 0 and must still
    // end the program.
    if (auto exit = ParseOptions(argc, argv, options)) return *exit;

    engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BAKED_DIR});
    engine::Random::Seed(options.seed);
    // The dereference relies on ParseOptions, which has already refused text that ParseIso cannot
    // read.
    if (!options.now.empty()) engine::Clock::StartAt(*engine::Clock::ParseIso(options.now));
    if (!OpenProfile(options)) return 1;
    services::Settings().configRoot = options.configRoot;
    services::Settings().caFile = options.caFile;

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = options.headless;
    runtimeOptions.width = options.width;
    runtimeOptions.height = options.height;
    runtimeOptions.phone = options.phone;
    runtimeOptions.seed = options.seed;
    // Reads back the folder that OpenProfile set, so OpenProfile must have run by now.
    runtimeOptions.profile = engine::ProfileFolder();
    engine::Runtime runtime(runtimeOptions);
    if (!runtime.Open()) return 1;
    if (!options.headless) engine::SetLinkMode(engine::LinkMode::Browser);
    // The state callbacks added here hold a reference to this local runtime, so they may be called
    // only while RunGame is still on the stack.
    AddRuntimeState(runtime);
    RegisterAllTypes(runtime);

    if (auto exit = StartFirstScene(runtime, FirstScene(options), std::cerr)) return *exit;
    if (!options.script.empty()) return RunScript(runtime, options.script);
    while (!runtime.QuitRequested() && !engine::QuitRequested())
        runtime.RunFrame();
    return 0;
}

}  // namespace app
