/*
 * Opens an offscreen window to get a GL context, then builds a shader, draws one triangle and
 * compares pixels read back from the framebuffer. A second test feeds in a shader that cannot
 * compile and expects Build to return false with the program left invalid. Each test opens its own
 * window before it touches GL or ShaderProgram.
 */
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The smallest end-to-end check of the context: one shader, one triangle,
// read back.
TEST(TriangleTest, DrawsAndReadsBack) {
    WindowOptions options;
    options.offscreen = true;
    options.width = 64;
    options.height = 64;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr);

    ShaderProgram program;
    ASSERT_TRUE(program.Build("triangle", R"(
        layout(location = 0) in vec2 position;
        void main() { gl_Position = vec4(position, 0.0, 1.0); })",
                              R"(
        uniform vec4 colour;
        out vec4 result;
        void main() { result = colour; })"));

    // Clip space runs from -1 to 1, so over 64 pixels -0.5 lands at (-0.5 + 1) / 2 * 64 = 16 and
    // 0.5 at 48.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    GLuint buffer = 0, layout = 0;
    glGenVertexArrays(1, &layout);
    // The vertex array must be bound before the attribute calls below, because it records them.
    glBindVertexArray(layout);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glViewport(0, 0, 64, 64);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    program.Use();
    program.Set("colour", glm::vec4(1, 0, 0, 1));
    glDrawArrays(GL_TRIANGLES, 0, 3);

    Image image = ReadFramebuffer(64, 64);
    EXPECT_EQ(image.At(32, 36), glm::u8vec4(255, 0, 0, 255));  // inside, below the apex
    EXPECT_EQ(image.At(2, 2), glm::u8vec4(0, 0, 255, 255));    // top-left corner is clear
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &layout);
}

TEST(TriangleTest, BrokenShaderIsReportedNotFatal) {
    WindowOptions options;
    options.offscreen = true;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr);
    ShaderProgram program;
    // Only the vertex stage is broken, by an undeclared name; the fragment stage is valid.
    EXPECT_FALSE(program.Build("broken", "void main() { gl_Position = nonsense; }",
                               "out vec4 r; void main() { r = vec4(1); }"));
    EXPECT_FALSE(program.Valid());
}

}  // namespace
}  // namespace engine
