/*
 * Shows log lines in a panel and runs typed commands. Awake makes the console the current one and
 * hooks it into the log, so messages land in a bounded line buffer even while the panel is closed.
 * Update first takes the keyboard input, which may run a command, then redraws the texts if the
 * panel is open and marked dirty. The mutex guards the line buffer.
 */
#include "startup/debug/DebugConsole.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/utilities/Device.h"

namespace startup {
namespace {

constexpr engine::Key kBackQuote = static_cast<engine::Key>('`');
constexpr const char* kHelp = "help | clear | state | scene NAME | timescale X";

engine::Handle<DebugConsole>& Current() {
    static engine::Static<engine::Handle<DebugConsole>> console;
    return *console;
}

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// With "é", the bytes C3 A9, the loop removes A9, sees a continuation byte and goes on, then
// removes C3 and stops. An empty text stays empty.
void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) break;  // not a continuation byte of UTF-8
    }
}

const char* LevelMark(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error:
            return "E ";
        case engine::LogLevel::Warning:
            return "W ";
        default:
            return "  ";
    }
}

}  // namespace

DebugConsole* DebugConsole::Init() {
    if (DebugConsole* console = Instance()) return console;
    engine::Object* object = engine::Resources::Instantiate(kTemplate);
    DebugConsole* console = object ? object->GetComponent<DebugConsole>() : nullptr;
    if (!console) {
        engine::LogError("[DebugConsole::Init] The template \"{}\" gives no console", kTemplate);
        return nullptr;
    }
    engine::World::Current().DontDestroyOnLoad(object);
    return console;
}

DebugConsole* DebugConsole::Instance() {
    return Current().Get();
}

void DebugConsole::Awake() {
    Current() = this;
    sink_ = engine::AddLogSink([this](engine::LogLevel level, std::string_view text) {
        Print(LevelMark(level) + std::string(text));
    });
    SetOpen(false);
}

void DebugConsole::OnDestroy() {
    // The sink holds a plain pointer to this console, so it must be removed before the object is
    // gone.
    engine::RemoveLogSink(sink_);
    // If another console has become the current one since, its registration must stay.
    if (Current().Get() == this) Current() = nullptr;
}

void DebugConsole::SetOpen(bool open) {
    if (Panel) Panel->SetActive(open);
    dirty_ = true;
}

void DebugConsole::Print(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    while (lines_.size() > kKeptLines)
        lines_.pop_front();
    dirty_ = true;
}

std::deque<std::string> DebugConsole::Lines() {
    // The copy is made under the lock, so the caller can walk it while new lines arrive.
    std::lock_guard lock(mutex_);
    return lines_;
}

void DebugConsole::Execute(std::string_view line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) return;
    Print("> " + std::string(line));
    const std::string name = words.front();
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (name == "help") {
        Print(kHelp);
    } else if (name == "clear") {
        std::lock_guard lock(mutex_);
        lines_.clear();
        dirty_ = true;
    } else if (name == "state") {
        Print(engine::ScriptHooks::State().dump());
    } else if (name == "scene" && args.size() == 1) {
        if (!engine::SceneManager::LoadScene(args[0])) Print("no scene named " + args[0]);
    } else if (name == "timescale" && args.size() == 1) {
        try {
            // Negative numbers become 0 and text after a leading number is ignored: "-2" gives 0,
            // "2x" gives 2. Text with no number, or one out of range, throws and is answered
            // below.
            engine::Time::timeScale = std::max(0.0f, std::stof(args[0]));
        } catch (const std::exception&) {
            Print("timescale takes a number");
        }
    } else {
        // A scene or timescale command with the wrong number of words ends up here too.
        Print("unknown command " + name + "; try help");
    }
}

void DebugConsole::TakeInput() {
    engine::Input* input = Device::Input();
    if (!input) return;
    if (input->GetKeyDown(engine::Key::F1) || input->GetKeyDown(kBackQuote)) {
        SetOpen(!IsOpen());
        return;  // the key that opens the console types nothing
    }
    if (!IsOpen()) return;
    // Closing keeps the unfinished input for the next opening.
    if (input->GetKeyDown(engine::Key::Escape)) return SetOpen(false);
    for (char c : input->TextThisFrame())
        if (c != '`') input_ += c;
    if (input->GetKeyDown(engine::Key::Backspace)) EraseLastCharacter(input_);
    if (input->GetKeyDown(engine::Key::Return)) {
        std::string line = std::move(input_);
        input_.clear();
        Execute(line);
    }
    dirty_ = true;
}

void DebugConsole::Update() {
    TakeInput();
    // While the panel is closed the test stops before the exchange, so the flag stays set for the
    // next opening. When open, the flag is cleared before the lines are read, so a line printed
    // later raises it again.
    if (!IsOpen() || !dirty_.exchange(false)) return;
    std::lock_guard lock(mutex_);
    std::string shown;
    // With 5 lines and a kShownLines of 3, first would be 2 and the newest three lines would show.
    std::size_t first = lines_.size() > kShownLines ? lines_.size() - kShownLines : 0;
    for (std::size_t i = first; i < lines_.size(); ++i)
        shown += lines_[i] + (i + 1 < lines_.size() ? "\n" : "");
    if (LogText) LogText->SetText(shown);
    if (InputText) InputText->SetText("> " + input_ + "_");
}

}  // namespace startup
