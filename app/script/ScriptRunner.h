#pragma once
// Plays a test script against the running game, one command a line, through
// the same input path as a player. A command that fails prints its line and
// why, and the run ends with a failure.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

class ScriptRunner {
public:
    ScriptRunner(engine::Runtime& runtime, std::ostream& out);

    /// Runs every line of the stream; false after the first failing command.
    bool Run(std::istream& in, bool flushEachAnswer);
    /// Runs one line; the error text when it fails.
    std::optional<std::string> RunLine(const std::string& line);

private:
    std::optional<std::string> Wait(double seconds);
    std::optional<std::string> Expect(const std::vector<std::string>& words, double within);
    std::optional<std::string> Touch(const std::vector<std::string>& words);
    std::optional<std::string> Back();
    std::optional<std::string> Tap(const std::string& name);

    engine::Runtime& runtime_;
    std::ostream& out_;
};

/// Adds the runner's own keys to the state: scene, time, timeScale, errors, frame.
void AddRuntimeState(engine::Runtime& runtime);

}  // namespace app
