// Frame times of the demo street at 1280x720 with a 1024 shadow map, scaled
// to three triangle budgets. In the same run, taking turns so that all see the
// same load, each frame is timed beside two others of the same triangles and
// pixels: the street baked into one textured batch and drawn by the renderer
// ("bare": what its draws, state changes, lights and effects add), and that
// batch drawn by the least program a shadowed, textured frame needs ("least":
// what the renderer's shading adds; it never multisamples). The floors that a
// software renderer on an idle 8-core machine without a GPU reaches (6.6, 12
// and 17.5 ms; 4x multisampling adds 8 ms) are printed for scale.

#include "DemoScene.h"
#include "FloorRenderer.h"

#include "engine/platform/Window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Budget {
    long long triangles;
    double floorMs;
};
constexpr Budget kBudgets[] = {{28'000, 6.6}, {97'000, 12.0}, {270'000, 17.5}};
constexpr double kMultisampleFloorMs = 8.0;

struct Context {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    demo::FloorRenderer floor;
};

Context& Shared() {
    static Context context;
    static const bool opened = [] {
        context.window =
            Window::Open({.title = "bench", .width = kWidth, .height = kHeight, .offscreen = true});
        if (context.window) context.renderer = Renderer::Create();
        if (context.renderer && !context.floor.Build()) context.renderer.reset();
        return context.renderer != nullptr;
    }();
    (void)opened;
    return context;
}

template <class Submit>
long long DrawFrame(Renderer& renderer, const RenderView& view, Submit submit) {
    renderer.BeginFrame(view, kWidth, kHeight);
    submit(renderer);
    renderer.EndFrame();
    renderer.Finish();
    return renderer.Stats().triangles;
}

long long DrawFrame(Renderer& renderer, demo::DemoScene& scene) {
    return DrawFrame(renderer, scene.View(kWidth, kHeight), [&](Renderer& r) { scene.Submit(r); });
}

double Millis(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

// Refines the rounded shapes until the frame draws about the budget's triangles.
std::unique_ptr<demo::DemoScene> SceneFor(Renderer& renderer, long long target) {
    double detail = 1.0;
    std::unique_ptr<demo::DemoScene> scene;
    for (int attempt = 0; attempt < 8; ++attempt) {
        scene = std::make_unique<demo::DemoScene>(24, 60, static_cast<float>(detail));
        const long long drawn = DrawFrame(renderer, *scene);
        const double ratio =
            static_cast<double>(target) / static_cast<double>(std::max(drawn, 1LL));
        if (ratio > 0.97 && ratio < 1.03) break;
        detail *= std::sqrt(ratio);  // triangles grow with the square of the segments
    }
    return scene;
}

void Frame(benchmark::State& state) {
    Context& c = Shared();
    if (!c.renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    const Budget& budget = kBudgets[state.range(0)];
    const int samples = static_cast<int>(state.range(1));
    QualitySettings quality = QualityFor(QualityLevel::High);
    quality.shadowMapSize = 1024;
    quality.msaaSamples = samples;
    c.renderer->SetQuality(quality);
    auto scene = SceneFor(*c.renderer, budget.triangles);
    const RenderView view = scene->View(kWidth, kHeight);
    const StaticBatch bare = scene->Bare(view);
    long long triangles = 0, bareTriangles = 0;
    int drawCalls = 0;
    double frameMs = 0, bareMs = 0, floorMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        triangles = DrawFrame(*c.renderer, *scene);
        drawCalls = c.renderer->Stats().drawCalls;
        const double frame = Millis(start);
        start = std::chrono::steady_clock::now();
        bareTriangles = DrawFrame(*c.renderer, view, [&](Renderer& r) { r.Draw(bare); });
        bareMs += Millis(start);
        start = std::chrono::steady_clock::now();
        c.floor.Draw(bare, view, c.renderer->GetEnvironment().sun.direction, kWidth, kHeight,
                     quality.shadowMapSize);
        floorMs += Millis(start);
        frameMs += frame;
        state.SetIterationTime(frame / 1000.0);
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["bare_triangles"] = static_cast<double>(bareTriangles);
    state.counters["drawCalls"] = drawCalls;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["least_ms"] = floorMs / n;
    state.counters["x_bare"] = frameMs / std::max(bareMs, 1e-9);
    state.counters["x_least"] = frameMs / std::max(floorMs, 1e-9);
    state.counters["idle_floor_ms"] = budget.floorMs + (samples > 1 ? kMultisampleFloorMs : 0.0);
}

}  // namespace

BENCHMARK(Frame)
    ->ArgNames({"budget", "msaa"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

BENCHMARK_MAIN();
