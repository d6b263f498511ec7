#pragma once
// The in-game console of test builds: F1 (or the back-quote key) opens it
// over the top of the screen, where it shows the latest log lines and takes
// a command line: help, clear, state (what test scripts read), scene NAME
// and timescale X. Made once per run and kept across scene loads; hidden
// until opened.

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace startup {

class DebugConsole : public engine::Component {
public:
    static constexpr const char* kTemplate = "Startup/DebugConsole";
    static constexpr std::size_t kKeptLines = 200;
    static constexpr std::size_t kShownLines = 18;

    engine::Handle<engine::Object> Panel;
    engine::Handle<engine::ui::Text> LogText;
    engine::Handle<engine::ui::Text> InputText;

    void Fields(engine::FieldList& field) override {
        field("Panel", Panel);
        field("LogText", LogText);
        field("InputText", InputText);
    }

    /// The console, made from its template on the first call.
    static DebugConsole* Init();
    static DebugConsole* Instance();

    bool IsOpen() const { return Panel && Panel->ActiveSelf(); }
    void SetOpen(bool open);

    /// Runs one command line; what it prints goes to the console's lines.
    void Execute(std::string_view line);
    /// The kept lines, oldest first.
    std::deque<std::string> Lines();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Print(std::string line);
    void TakeInput();

    int sink_ = 0;
    std::mutex mutex_;  // the log may be written from another thread
    std::deque<std::string> lines_;
    std::string input_;
    std::atomic<bool> dirty_{true};
};

}  // namespace startup
