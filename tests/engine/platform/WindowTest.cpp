/*
 * Opens windows through the real platform layer. One is offscreen and must report its size,
 * context and safe area; the other has no display to go to and must come back null with a single
 * logged error.
 */
#include "engine/platform/Window.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

TEST(WindowTest, OffscreenWindowHasAContextOfTheAskedSize) {
    WindowOptions options;
    options.offscreen = true;
    options.width = 320;
    options.height = 200;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Offscreen());
    EXPECT_EQ(window->Width(), 320);
    EXPECT_EQ(window->Height(), 200);
    EXPECT_NE(window->Describe().find("OpenGL ES"), std::string::npos);

    window->Resize(400, 300);
    EXPECT_EQ(window->Width(), 400);
    EXPECT_EQ(window->Height(), 300);

    window->SetSafeArea({10, 20, 30, 40});
    // The second of the four values is the top and the fourth the bottom.
    EXPECT_EQ(window->SafeArea().top, 20);
    EXPECT_EQ(window->SafeArea().bottom, 40);

    std::vector<InputEvent> events;
    window->PollEvents(events);  // nothing is required; it must not block or crash
    window->Present();
}

TEST(WindowTest, NoDisplayFailsWithOneClearLine) {
    setenv("DISPLAY", ":no-such-display", 1);
    // With these two gone, neither Wayland nor a hand-picked SDL driver can let the open succeed.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    LogCapture log;
    auto window = Window::Open({});
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("Cannot open a window")) << log.Text();
}

}  // namespace
}  // namespace engine
