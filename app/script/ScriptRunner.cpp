/*
 * Turns lines of text into input events, frames and checks on the running game. Run reads the
 * lines and RunLine picks the command; a failure travels back as text, and an empty result means
 * success. Game time moves on only in commands that run frames, such as wait, until, tap and back,
 * while axis, button and touch run none themselves. Checks and printed state both come from
 * ScriptHooks, where AddRuntimeState puts the runtime's own keys.
 */
#include "app/script/ScriptRunner.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "app/script/StatePath.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/UiQuery.h"

namespace app {
namespace {

constexpr int64_t kTapFinger = 9000;  // a finger id no script uses

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// The whole word must be a number: "1.5" passes, but "1.5s" stops at the s and is refused. strtod
// also reads "nan" and "inf", and turns "1e999" into infinity, so the finite check drops those.
std::optional<double> Number(const std::string& word) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

ScriptRunner::ScriptRunner(engine::Runtime& runtime, std::ostream& out)
    : runtime_(runtime), out_(out) {}

// When the game asks to quit, the rest of the script is left unread and the run still counts as a
// success.
bool ScriptRunner::Run(std::istream& in, bool flushEachAnswer) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // script file.
        ++number;
        if (auto error = RunLine(line)) {
            std::cerr << "script line " << number << ": " << line << ": " << *error << std::endl;
            return false;
        }
        if (flushEachAnswer) out_.flush();
        if (runtime_.QuitRequested()) break;
    }
    return true;
}

// A '#' cuts the line wherever it stands, so no argument can contain one. Without it, find gives
// npos and substr keeps the whole line. The built-in names are tested first, so a registered
// command with the same name would not be reached.
std::optional<std::string> ScriptRunner::RunLine(const std::string& raw) {
    std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> words = Words(line);
    if (words.empty()) return std::nullopt;
    const std::string& name = words[0];
    std::vector<std::string> args(words.begin() + 1, words.end());
    engine::Input& input = runtime_.GetInput();

    if (name == "wait") {
        if (args.size() != 1 || !Number(args[0]) || *Number(args[0]) < 0)
            return "wait takes a number of seconds";
        return Wait(*Number(args[0]));
    }
    if (name == "expect") {
        if (args.size() != 3) return "expect takes PATH OP VALUE";
        // With no time allowed the deadline has already come, so the state is looked at once and
        // no frame runs.
        return Expect(args, 0);
    }
    if (name == "until") {
        if (args.size() != 4 || !Number(args[3])) return "until takes PATH OP VALUE SECONDS";
        // The fourth word is used up here as the time limit; Expect reads only the first three.
        return Expect(args, *Number(args[3]));
    }
    if (name == "axis") {
        if (args.size() != 2 || !Number(args[1])) return "axis takes NAME VALUE";
        // Checked first so that a misspelt name fails the script. Values beyond the range are not
        // refused but clamped: 1.7 becomes 1.
        if (!input.HasInput(args[0])) return "no input named '" + args[0] + "'";
        input.SetVirtualAxis(args[0], float(std::clamp(*Number(args[1]), -1.0, 1.0)));
        return std::nullopt;
    }
    if (name == "button") {
        if (args.size() != 2 || (args[1] != "down" && args[1] != "up"))
            return "button takes NAME down|up";
        if (!input.HasInput(args[0])) return "no input named '" + args[0] + "'";
        input.SetVirtualButton(args[0], args[1] == "down");
        return std::nullopt;
    }
    if (name == "back") return Back();
    if (name == "tap") {
        if (args.size() != 1) return "tap takes the name of an interface object";
        return Tap(args[0]);
    }
    if (name == "touch") return Touch(args);
    if (name == "suspend" || name == "resume") {
        if (!args.empty()) return name + " takes no words";
        name == "suspend" ? runtime_.Suspend() : runtime_.Resume();
        return std::nullopt;
    }
    if (name == "online") {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "online takes on|off";
        engine::Reachability::SetForced(args[0] == "on");
        return std::nullopt;
    }
    if (name == "draw") {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "draw takes on|off";
        runtime_.SetDrawEveryFrame(args[0] == "on");
        return std::nullopt;
    }
    if (name == "shot") {
        if (args.size() != 1) return "shot takes a file name";
        if (!runtime_.Screenshot(args[0])) return "the screenshot could not be written";
        return std::nullopt;
    }
    if (name == "state") {
        if (!args.empty()) return "state takes no words";
        out_ << engine::ScriptHooks::State().dump() << "\n";
        runtime_.TakeStats();  // the next state's frame figures start here
        return std::nullopt;
    }
    if (const auto* command = engine::ScriptHooks::FindCommand(name)) return (*command)(args);
    return "unknown command '" + name + "'";
}

// The tiny amount taken off the end time absorbs rounding in the summed frame times, which could
// otherwise cost an extra frame: "wait 0.5" is meant to be 30 frames of 1/60 s.
std::optional<std::string> ScriptRunner::Wait(double seconds) {
    // Whole frames of 1/60 s in headless runs; real frames in a window.
    double until = engine::Time::unscaledTime + seconds - 1e-9;
    // The frame comes before the test, so even "wait 0" runs one.
    do {
        runtime_.RunFrame();
        if (runtime_.QuitRequested()) break;
    } while (engine::Time::unscaledTime < until);
    return std::nullopt;
}

// Looks at the state, then at the deadline, then runs a frame, and repeats. Because the look comes
// first, a value that turns right in the last frame still passes.
std::optional<std::string> ScriptRunner::Expect(const std::vector<std::string>& args,
                                                double within) {
    const std::string& path = args[0];
    const std::string& op = args[1];
    nlohmann::ordered_json expected = ParseValue(args[2]);
    double deadline = engine::Time::unscaledTime + within;
    while (true) {
        auto state = engine::ScriptHooks::State();
        auto actual = StateAt(state, path);
        // An absent path is not an error yet, so until can wait for a key to appear; it does not
        // satisfy != either. An error from Compare, such as an unknown operator, ends the wait at
        // once, since more frames would not mend it.
        if (actual) {
            bool holds = false;
            if (auto error = Compare(*actual, op, expected, holds)) return error;
            if (holds) return std::nullopt;
        }
        // A quit request also ends the wait, and the condition is then reported as failed.
        if (engine::Time::unscaledTime >= deadline || runtime_.QuitRequested()) {
            return path + " is " + (actual ? actual->dump() : std::string("absent")) + ", not " +
                   op + " " + expected.dump();
        }
        runtime_.RunFrame();
    }
}

std::optional<std::string> ScriptRunner::Touch(const std::vector<std::string>& args) {
    if (args.size() < 2) return "touch takes ID X Y, or ID up";
    auto id = Number(args[0]);
    if (!id) return "a finger id is a number";
    engine::InputEvent event;
    // The fraction is cut off, so "1.9" means finger 1.
    event.finger = int64_t(*id);
    if (args.size() == 2 && args[1] == "up") {
        event.type = engine::InputEvent::Type::FingerUp;
        // The finger lifts where it was last seen. If no such touch is held, the event is still
        // sent, with its default position.
        if (const auto* touch = runtime_.GetInput().FindTouch(event.finger)) {
            event.x = touch->position.x;
            event.y = touch->position.y;
        }
    } else {
        // A wrong word count leaves both values empty, so the one check below covers missing,
        // unreadable and out-of-range coordinates.
        auto x = args.size() == 3 ? Number(args[1]) : std::nullopt;
        auto y = args.size() == 3 ? Number(args[2]) : std::nullopt;
        if (!x || !y || *x < 0 || *x > 1 || *y < 0 || *y > 1)
            return "touch takes X and Y as screen fractions 0..1";
        // The script does not say whether it presses or drags: an id that is not yet held goes
        // down, and a held one moves.
        bool down = runtime_.GetInput().FindTouch(event.finger) == nullptr;
        event.type =
            down ? engine::InputEvent::Type::FingerDown : engine::InputEvent::Type::FingerMove;
        // Fractions become pixels here: 0.5 on a screen 1280 wide gives 640.
        event.x = float(*x * runtime_.ScreenWidth());
        event.y = float(*y * runtime_.ScreenHeight());
    }
    runtime_.GetInput().Handle(event);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Tap(const std::string& name) {
    // What the last frame made (a list of buttons) is placed by the next layout; place it now.
    engine::ui::RunLayout(runtime_.GetWorld());
    engine::ui::TapTarget target = engine::ui::FindTapTarget(runtime_.GetWorld(), name);
    if (!target.Ok())
        return target.reason.empty() ? "'" + name + "' cannot be tapped" : target.reason;
    // A press and a release a frame apart, as a finger on phones and the mouse elsewhere.
    bool finger = runtime_.Options().phone;
    // One event object serves the whole tap and only its type changes, so the press and the
    // release share the same position, finger and button.
    engine::InputEvent event;
    event.x = target.windowPixel.x;
    event.y = target.windowPixel.y;
    event.finger = kTapFinger;
    event.mouseButton = 1;
    // The mouse is moved onto the target before the press; a finger needs no such step, as its
    // press carries the position.
    if (!finger) {
        event.type = engine::InputEvent::Type::MouseMove;
        runtime_.GetInput().Handle(event);
    }
    event.type =
        finger ? engine::InputEvent::Type::FingerDown : engine::InputEvent::Type::MouseDown;
    runtime_.GetInput().Handle(event);
    runtime_.RunFrame();
    event.type = finger ? engine::InputEvent::Type::FingerUp : engine::InputEvent::Type::MouseUp;
    runtime_.GetInput().Handle(event);
    runtime_.RunFrame();
    runtime_.RunFrame();  // what the click started (a window shown, a language set) has happened
    return std::nullopt;
}

// Sends Escape as a key press and lets one frame run with it. The release follows without a frame
// of its own, so the next command starts with the key up.
std::optional<std::string> ScriptRunner::Back() {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::KeyDown;
    event.key = engine::Key::Escape;
    runtime_.GetInput().Handle(event);
    runtime_.RunFrame();
    event.type = engine::InputEvent::Type::KeyUp;
    runtime_.GetInput().Handle(event);
    return std::nullopt;
}

// The callbacks run later, whenever the state is asked for, and some keep a reference to the
// runtime, which must outlive their use.
void AddRuntimeState(engine::Runtime& runtime) {
    using engine::ScriptHooks;
    ScriptHooks::AddState("scene", [] { return engine::SceneManager::ActiveSceneName(); });
    ScriptHooks::AddState("time", [] { return engine::Time::time; });
    ScriptHooks::AddState("timeScale", [] { return engine::Time::timeScale; });
    ScriptHooks::AddState("errors", [] { return engine::LoggedErrorCount(); });
    ScriptHooks::AddState("buttons", [&runtime] {
        return nlohmann::json(engine::ui::TappableControls(runtime.GetWorld()));
    });
    ScriptHooks::AddState("texts", [&runtime] {
        return nlohmann::json(engine::ui::VisibleTexts(runtime.GetWorld()));
    });
    ScriptHooks::AddState("frame", [&runtime] {
        // Peeking leaves the figures running while expect and until poll the state; the state
        // command restarts them with TakeStats after it has printed.
        engine::FrameStats stats = runtime.PeekStats();
        return nlohmann::json{{"count", stats.count},         {"steps", stats.steps},
                              {"updateMs", stats.updateMs},   {"physicsMs", stats.physicsMs},
                              {"drawMs", stats.drawMs},       {"worstMs", stats.worstMs},
                              {"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
    });
}

}  // namespace app
