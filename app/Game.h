#pragma once
// The whole program: options, profile, content, component registration, the
// first scene, and either the frame loop or a script.

#include <optional>
#include <ostream>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

int RunGame(int argc, char** argv);

/// Loads the scene and runs the frame that builds it. A missing scene gives one
/// line on `err`, a bad content file one line in the log, and both the exit
/// code; nothing when all is well.
std::optional<int> StartFirstScene(engine::Runtime& runtime, const std::string& scene,
                                   std::ostream& err);

}  // namespace app
