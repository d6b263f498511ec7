// Renders the demo street offscreen at each quality level, and a panel of
// 2D layer samples, and saves them as PNG files for looking at.
//   render_demo [output folder]

#include "DemoScene.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/UiBatch.h"

#include <filesystem>
#include <string>

using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Draws nothing when any of the three fonts can't be had, and the caller isn't told: the saved
// picture then shows the street alone. All drawing stays between Begin and End.
void DrawUiSample(UiBatch& ui, FontLibrary& fonts, int width, int height) {
    Font* title = fonts.Get(FontLibrary::TextFontPath("SemiBold"), 30);
    Font* body = fonts.Get(FontLibrary::TextFontPath("Regular"), 20);
    Font* icons = fonts.Get(FontLibrary::IconFontPath(), 22);
    if (!title || !body || !icons) return;
    // One of the body texts below mixes icon code points with words in a single call, so the body
    // font needs the icon font to fall back on.
    body->SetFallback(icons);
    ui.Begin(width, height);
    const UiRect panel{40, 40, 460, 250};
    ui.Quad(panel, {18, 22, 30, 200});
    ui.Quad({panel.x, panel.y, panel.w, 4}, {255, 140, 40, 255});
    ui.Text(*title, {panel.x + 24, panel.y + 52}, "Гонка по городу", {255, 255, 255, 255});
    ui.Text(*body, {panel.x + 24, panel.y + 90}, "Skarvel — late afternoon, ёлки и ЩИТЫ",
            {210, 215, 225, 255});
    // Icons from the icon font's private-use code points, inline with text.
    ui.Text(*body, {panel.x + 24, panel.y + 126},
            "\uf1b9  Garage   \uf013  Options   \uf091  Races", {255, 190, 120, 255});
    const UiRect button{panel.x + 24, panel.y + 160, 180, 56};
    ui.Quad(button, {255, 140, 40, 255});
    // Measured so that the word sits in the middle: a word 100 wide on the 180 wide button starts
    // (180 - 100) / 2 = 40 from its left edge.
    const glm::vec2 size = title->Measure("Играть");
    ui.Text(*title, {button.x + (button.w - size.x) * 0.5f, button.y + 38}, "Играть",
            {20, 20, 24, 255});
    // Text clipped by a scroll view's rectangle.
    const UiRect clip{panel.x + 230, panel.y + 160, 200, 56};
    ui.Quad(clip, {255, 255, 255, 30});
    // The text starts 30 to the left of the clip rectangle, so its beginning is cut as well as
    // whatever runs past the right edge.
    ui.Text(*body, {clip.x - 30, clip.y + 36}, "clipped text runs past the edge",
            {255, 255, 255, 255}, &clip);
    ui.End();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);
    // Declared before the renderer and the 2D layer, so it is destroyed after them: locals go in
    // reverse order.
    auto window =
        Window::Open({.title = "demo", .width = kWidth, .height = kHeight, .offscreen = true});
    if (!window) return 1;
    auto renderer = Renderer::Create();
    auto ui = UiBatch::Create();
    if (!renderer || !ui) return 1;
    Log("{}", window->Describe());

    demo::DemoScene scene(24, 60);
    for (int i = 0; i < 60; ++i)
        scene.Update(1.0f / 60.0f);  // let the smoke build up
    FontLibrary fonts;
    // The scene isn't updated between levels, so the three pictures show the same moment and
    // differ in quality alone. VeryHigh comes last and is the frame the 2D sample is drawn over.
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::High, QualityLevel::VeryHigh}) {
        renderer->SetQuality(QualityFor(level));
        renderer->BeginFrame(scene.View(kWidth, kHeight), kWidth, kHeight);
        scene.Submit(*renderer);
        renderer->EndFrame();
        const std::string path =
            folder + "/demo-street-" + std::string(QualityName(level)) + ".png";
        const RenderStats& s = renderer->Stats();
        Log("{}: {} draw calls, {} triangles ({} in the shadow map), {} instances, {} culled, {} "
            "particles",
            path, s.drawCalls, s.triangles, s.shadowTriangles, s.instances, s.culled, s.particles);
        if (!SavePng(renderer->Screenshot(), path)) return 1;
    }
    // The 2D layer over the street.
    DrawUiSample(*ui, fonts, kWidth, kHeight);
    Log("2D layer: {} draw calls, {} triangles", ui->DrawCalls(), ui->TriangleCount());
    if (!SavePng(renderer->Screenshot(), folder + "/demo-ui.png")) return 1;
    return 0;
}
