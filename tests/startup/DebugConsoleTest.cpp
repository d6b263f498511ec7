/*
 * Operates the debug console as a player would, by feeding key and text events to the runtime's
 * input and running a frame after each. The results are read from the console's own labels and
 * kept lines, so both the commands and their display are covered. Some commands go straight to
 * Execute(), which skips the typing.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/ScriptHooks.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "startup/debug/DebugConsole.h"
#include "tests/startup/StartupFixture.h"

namespace startup {
namespace {

class DebugConsoleTest : public testing::StartupFixture {
protected:
    // The press and the release get a frame each; a default event with only its key set counts as
    // the press.
    void Key(engine::Key key) {
        engine::InputEvent down;
        down.key = key;
        runtime->GetInput().Handle(down);
        RunFrame();
        engine::InputEvent up = down;
        up.type = engine::InputEvent::Type::KeyUp;
        runtime->GetInput().Handle(up);
        RunFrame();
    }
    void Type(const std::string& text) {
        engine::InputEvent typed;
        typed.type = engine::InputEvent::Type::TextInput;
        typed.text = text;
        runtime->GetInput().Handle(typed);
        RunFrame();
    }
    std::string Shown(DebugConsole& console) { return console.LogText->text; }
};

TEST_F(DebugConsoleTest, OpensWithItsKeyShowsTheLogAndRunsCommands) {
    DebugConsole* console = DebugConsole::Init();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(DebugConsole::Init(), console);  // one per run
    EXPECT_FALSE(console->IsOpen());
    // Logged while the console is closed, to show that it collects lines from Init() on.
    engine::Log("before it opens");

    Key(engine::Key::F1);
    ASSERT_TRUE(console->IsOpen());
    EXPECT_NE(Shown(*console).find("before it opens"), std::string::npos);

    Type("timescale 0.5x");
    // Takes the x off again, leaving a number the command can read; the underscore expected after
    // the text is the cursor.
    Key(engine::Key::Backspace);
    EXPECT_EQ(console->InputText->text, "> timescale 0.5_");
    Key(engine::Key::Return);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);

    engine::ScriptHooks::AddState("probe", [] { return "probe state"; });
    console->Execute("state");
    console->Execute("scene Nowhere");
    console->Execute("fly");
    RunFrame();
    for (const char* line : {"> state", "\"probe\":\"probe state\"", "no scene named Nowhere",
                             "unknown command fly; try help"})
        EXPECT_NE(Shown(*console).find(line), std::string::npos) << line << "\n" << Shown(*console);

    console->Execute("clear");
    // More lines than are kept: the list stays at its limit and the newest line is still last, so
    // the oldest ones are dropped.
    for (int i = 0; i < 300; ++i)
        engine::Log("line {}", i);
    EXPECT_EQ(console->Lines().size(), DebugConsole::kKeptLines);
    EXPECT_EQ(console->Lines().back(), "  line 299");
    Key(engine::Key::Escape);
    EXPECT_FALSE(console->IsOpen());
}

}  // namespace
}  // namespace startup
