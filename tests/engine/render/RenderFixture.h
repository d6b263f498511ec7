#pragma once
// An offscreen window and a renderer for the render tests.

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace engine {

class RenderFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

protected:
    void SetUp() override {
        WindowOptions options;
        options.offscreen = true;
        options.width = kWidth;
        options.height = kHeight;
        window = Window::Open(options);
        ASSERT_NE(window, nullptr);
        renderer = Renderer::Create();
        ASSERT_NE(renderer, nullptr);
    }

    /// Where a world point lands in a screenshot, in pixels.
    glm::ivec2 PixelOf(const RenderView& view, const glm::vec3& world) const {
        glm::vec2 screen;
        float depth;
        EXPECT_TRUE(view.Project(world, screen, depth));
        return glm::ivec2(screen * glm::vec2(kWidth, kHeight));
    }

    static float Brightness(const glm::vec4& c) { return (c.r + c.g + c.b) / 3.0f; }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace engine
