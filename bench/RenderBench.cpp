// Frame times of the demo street at 1280x720 with a 1024 shadow map, scaled
// to three triangle budgets, beside the floors that a software renderer on an
// 8-core machine without a GPU reaches (6.6, 12 and 17.5 ms; 4x multisampling
// adds 8 ms).

#include "DemoScene.h"

#include "engine/platform/Window.h"

#include <benchmark/benchmark.h>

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
};

Context& Shared() {
    static Context context = [] {
        Context c;
        c.window =
            Window::Open({.title = "bench", .width = kWidth, .height = kHeight, .offscreen = true});
        if (c.window) c.renderer = Renderer::Create();
        return c;
    }();
    return context;
}

long long DrawFrame(Renderer& renderer, demo::DemoScene& scene) {
    renderer.BeginFrame(scene.View(kWidth, kHeight), kWidth, kHeight);
    scene.Submit(renderer);
    renderer.EndFrame();
    renderer.Finish();
    return renderer.Stats().triangles;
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
    long long triangles = 0;
    for (auto _ : state)
        triangles = DrawFrame(*c.renderer, *scene);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["drawCalls"] = c.renderer->Stats().drawCalls;
    state.counters["floor_ms"] = budget.floorMs + (samples > 1 ? kMultisampleFloorMs : 0.0);
}

}  // namespace

BENCHMARK(Frame)
    ->ArgNames({"budget", "msaa"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

BENCHMARK_MAIN();
