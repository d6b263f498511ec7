/*
 * Starts the game headless on a temporary content root with one scene file and checks what
 * StartFirstScene returns and reports. StartOn writes the scene, runs the start and removes the
 * root again; the tests look only at the Start it returns. A good scene gives no exit code and no
 * text, a bad one gives a code and a single line that names the culprit.
 */
#include "app/Game.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Register.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/scene/Runtime.h"

namespace {

namespace fs = std::filesystem;

// A content root of one scene file; the game starts on it headless.
struct Start {
    // Empty when the scene started; otherwise the code the program would exit with.
    std::optional<int> exit;
    std::string err;  // the program's own lines, and the errors it logged
};

Start StartOn(const std::string& sceneText, const std::string& scene = "Test") {
    // The process id keeps test processes that run side by side out of each other's directory.
    // Anything left under the same name is removed first.
    const fs::path root = fs::temp_directory_path() / ("first-scene-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "Test.json") << sceneText;
    // Statics and cached resources live for the whole process, so without these resets one case
    // could see what an earlier case loaded.
    engine::ResetStatics();
    engine::Resources::ClearCache();
    engine::Resources::SetRoots(
        {root, SKARVEL_CONTENT_DIR, fs::path(SKARVEL_BINARY_DIR) / "baked"});
    engine::RuntimeOptions options;
    options.headless = true;
    options.profile = root / "profile";
    Start start;
    {
        // The inner scope destroys the runtime before the statics are reset and before the
        // directory holding its profile is removed.
        engine::Runtime runtime(options);
        EXPECT_TRUE(runtime.Open());
        app::RegisterAllTypes(runtime);
        std::ostringstream err;
        // Capturing begins after the types are registered, so an error logged before this point
        // does not count towards the scene's start.
        engine::LogCapture log;
        start.exit = app::StartFirstScene(runtime, scene, err);
        start.err = err.str();
        // The captured text is added only when an error was logged, so ordinary log lines do not
        // break the test that expects silence.
        if (log.Errors() > 0) start.err += log.Text();
    }
    engine::ResetStatics();
    fs::remove_all(root);
    return start;
}

// Counts line ends, so a last line without a newline is not counted.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(FirstScene, GoodSceneStartsSilently) {
    const Start start = StartOn(R"({"objects": [{"name": "Sun",
        "components": [{"type": "Light", "Intensity": 2}]}]})");
    EXPECT_FALSE(start.exit.has_value());
    EXPECT_EQ(start.err, "");
}

TEST(FirstScene, MissingSceneOrBadContentFileGivesOneLineAndAnExitCode) {
    struct Case {
        const char* what;
        std::string text;
        std::string scene;
        int exit;
        std::string mentions;
    };
    // A scene that does not exist gives exit code 2, content that cannot be used gives 1.
    // `mentions` is what the report has to name: the scene, the file, the field or the component
    // type.
    const Case cases[] = {
        {"no such scene", "{}", "Nowhere", 2, "Nowhere"},
        {"not JSON", R"({"objects": [ {"name": )", "Test", 1, "Test.json"},
        {"a field of the wrong kind",
         R"({"objects": [{"name": "Sun",
             "components": [{"type": "Light", "Intensity": "bright"}]}]})",
         "Test", 1, "Intensity"},
        {"an unknown component",
         R"({"objects": [{"name": "Sun", "components": [{"type": "NoSuchThing"}]}]})", "Test", 1,
         "NoSuchThing"},
    };
    for (const Case& c : cases) {
        const Start start = StartOn(c.text, c.scene);
        // A fatal check, because the next line dereferences the optional.
        ASSERT_TRUE(start.exit.has_value()) << c.what;
        EXPECT_EQ(*start.exit, c.exit) << c.what;
        EXPECT_EQ(Lines(start.err), 1) << c.what << ": " << start.err;
        EXPECT_NE(start.err.find(c.mentions), std::string::npos) << c.what << ": " << start.err;
    }
}

}  // namespace
