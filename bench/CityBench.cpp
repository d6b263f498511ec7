// The city in the real program: one physics step with the traffic and the
// player's car beside Bullet's own ray-cast vehicles (105 among 3,600 boxes),
// and a downtown frame at 1280x720, at default and lowest quality, beside a
// bare shadowed field of 100,000 triangles drawn by the same renderer (and at
// the highest level, where a desktop starts, for the record). Then
// the loading time, the peak memory, and twenty trips into the city and out.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/Register.h"
#include "control/camera/CameraController.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/reference/RaycastVehicleScene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Quality.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/render/Camera.h"
#include "engine/scene/render/MeshRenderer.h"
#include "engine/scene/render/RenderSystem.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFrames = 30;

// Filled by the benchmarks and read by main once they have all run. Each iteration overwrites its
// figure, so the last one is reported, and a benchmark left out by a filter leaves its zero.
struct Measured {
    double physicsMs = 0, bulletMs = 0, cityMs = 0, cityLowMs = 0, cityTopMs = 0, bareMs = 0,
           loadSeconds = 0;
};
Measured measured;

std::unique_ptr<engine::Runtime> runtime;

// Built on the first call and shared by all the benchmarks that run the game, so the scene and
// quality one of them leaves behind are what the next one finds.
engine::Runtime& Game() {
    if (!runtime)
        runtime = [] {
            engine::RuntimeOptions options;
            options.headless = true;
            options.width = kWidth;
            options.height = kHeight;
            auto r = std::make_unique<engine::Runtime>(options);
            r->Open();
            engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BAKED_DIR});
            engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
            app::RegisterAllTypes(*r);
            return r;
        }();
    return *runtime;
}

void Frames(int n) {
    for (int i = 0; i < n; ++i)
        Game().RunFrame();
}

// The time covers the request and the two frames after it, not the load call alone.
double LoadCity() {
    auto start = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene("City");
    Frames(2);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The drive's own camera, held still where the frame is measured: the chase
// camera stands down for it.
void View(glm::vec3 position, float yaw, float pitch) {
    for (auto* chase : engine::World::Current().FindObjectsOfType<Tovr::CameraController>())
        chase->SetEnabled(false);
    if (engine::Camera* camera = engine::Camera::Main())
        camera->GetTransform().SetPositionAndRotation(position,
                                                      engine::QuatFromEuler({pitch, yaw, 0}));
}

// Three frames run after the drawing switch and their statistics are thrown away, so the second
// TakeStats covers just the frames asked for. Drawing is off again on return, which keeps plain
// Frames calls from drawing every frame.
engine::FrameStats Measure(bool draw, int frames) {
    Game().SetDrawEveryFrame(draw);
    Frames(3);
    Game().TakeStats();
    Frames(frames);
    engine::FrameStats stats = Game().TakeStats();
    Game().SetDrawEveryFrame(false);
    return stats;
}

void CityPhysicsStep(benchmark::State& state) {
    measured.loadSeconds = LoadCity();
    Frames(180);  // the traffic fills the streets and moves off
    for (auto _ : state) {
        engine::FrameStats stats = Measure(false, kFrames);
        measured.physicsMs = stats.physicsMs;
        // The benchmark library wants seconds, hence the division. With manual time it counts this
        // figure and not the loop's wall time, so the warm-up frames in Measure stay out of the
        // result.
        state.SetIterationTime(stats.physicsMs / 1000.0);
    }
}
BENCHMARK(CityPhysicsStep)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BulletRaycastVehicles(benchmark::State& state) {
    using engine::physics::RaycastVehicleScene;
    RaycastVehicleScene scene;
    engine::physics::ReferenceCar car;
    scene.AddStaticBox({0, -1, 0}, {2000, 1, 2000});
    // A grid of 60 by 60 boxes, 12 apart, running from -360 to 348 both ways. Box 61 has remainder
    // 1 and quotient 1, so it stands at x = -348, z = -348.
    for (int i = 0; i < 3600; ++i)
        scene.AddStaticBox({float(i % 60) * 12.0f - 360.0f, 0.5f, float(i / 60) * 12.0f - 360.0f},
                           glm::vec3(0.5f));
    // Seven rows of 15 cars. Their x runs from -78 to 90 in steps of 12, which is halfway between
    // the columns of boxes, so each car starts 6 from the box on either side; their z, from -36 to
    // 36, falls on the boxes' own rows.
    for (int i = 0; i < 105; ++i)
        scene.AddCar(car, {float(i % 15) * 12.0f - 84.0f + 6.0f, 1.0f,
                           float(i / 15) * 12.0f - 42.0f + 6.0f});
    // Untimed steps that let the cars drop and settle before the clock starts.
    for (int i = 0; i < 50; ++i)
        scene.Step();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int step = 0; step < 50; ++step) {
            // Adding the car's number to the step shifts the steering wave, so the cars don't all
            // turn alike. The step count starts again at 0 in each iteration, which repeats the
            // same inputs, while the scene itself carries on from where it was.
            for (int c = 0; c < scene.CarCount(); ++c)
                scene.Drive(c, 1500.0f, 8.0f * std::sin(float(step + c) * 0.05f));
            scene.Step();
        }
        // The mean of the 50 steps, with the cost of the Drive calls included.
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count() /
            50;
        measured.bulletMs = ms;
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BulletRaycastVehicles)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// At the default level, the lowest, and the highest, where a desktop starts.
void DowntownFrame(benchmark::State& state) {
    // The level comes from the Arg list at the registration. Low and VeryHigh have a result field
    // each; any other level is stored as cityMs, so a further Arg would overwrite the Medium
    // figure.
    const auto level = engine::QualityLevel(state.range(0));
    // The city is normally still loaded from the physics benchmark. When a filter runs this one
    // alone it is loaded here, and that load time is not kept.
    if (engine::SceneManager::ActiveSceneName() != "City") LoadCity();
    auto* render = engine::RenderSystem::Get();
    render->SetQuality(engine::QualityFor(level));
    View({6, 3.2f, 150}, 8, 4);  // Grand Avenue, looking up town towards the spire
    for (auto _ : state) {
        engine::FrameStats stats = Measure(true, kFrames);
        (level == engine::QualityLevel::Low        ? measured.cityLowMs
         : level == engine::QualityLevel::VeryHigh ? measured.cityTopMs
                                                   : measured.cityMs) = stats.drawMs;
        state.SetIterationTime(stats.drawMs / 1000.0);
        state.counters["triangles"] = double(stats.triangles);
        state.counters["drawCalls"] = double(stats.drawCalls);
    }
    // The bare field sets no quality of its own, so Medium must be put back for the two frames to
    // be compared at the same level.
    render->SetQuality(engine::QualityFor(engine::QualityLevel::Medium));
}
BENCHMARK(DowntownFrame)
    ->Arg(int(engine::QualityLevel::Medium))
    ->Arg(int(engine::QualityLevel::Low))
    ->Arg(int(engine::QualityLevel::VeryHigh))
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A rolling field of 100,000 triangles that casts shadows on itself.
engine::MeshData Field() {
    engine::MeshData mesh;
    // 224 by 224 squares of two triangles make 100,352 triangles, on 225 by 225 vertices.
    const int n = 224;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            float px = float(x) - n * 0.5f, pz = float(z) - n * 0.5f;
            mesh.positions.push_back({px, 3.0f * std::sin(px * 0.3f) * std::cos(pz * 0.23f), pz});
        }
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Each row holds n + 1 vertices, so c lies one row beyond a. The first square has a =
            // 0, b = 1, c = 225, d = 226 and gives the triangles 0, 1, 225 and 1, 226, 225, both
            // wound the same way.
            uint32_t a = uint32_t(z * (n + 1) + x), b = a + 1, c = a + uint32_t(n + 1), d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
        }
    // Needs the finished positions and indices, so it comes last.
    mesh.ComputeNormals();
    return mesh;
}

void BareShadowedField(benchmark::State& state) {
    engine::SceneManager::LoadScene("BenchBare");
    Frames(2);
    engine::Object* field = engine::World::Current().FindByName("Field");
    // The mesh is built and set once, ahead of the timed loop.
    if (field)
        field->GetComponent<engine::MeshRenderer>()->SetMesh(
            std::make_shared<engine::Mesh>(Field()));
    for (auto _ : state) {
        engine::FrameStats stats = Measure(true, kFrames);
        measured.bareMs = stats.drawMs;
        state.SetIterationTime(stats.drawMs / 1000.0);
        state.counters["triangles"] = double(stats.triangles);
    }
}
BENCHMARK(BareShadowedField)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Reads one line of Linux's process status, such as VmRSS for the memory held now or VmHWM for its
// peak; the key decides which. The key must start the line and include the colon, since the rest
// is parsed as a number: stol skips the blanks and stops at the unit. Without the file or the key
// the result is 0.
long PeakKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return 0;
}

// Objects and memory are printed after trips 1, 5, 10, 15 and 20; figures that climb from row to
// row show that something outlives its scene.
void Trips() {
    std::printf("trip objects  memory MB\n");
    for (int trip = 1; trip <= 20; ++trip) {
        engine::SceneManager::LoadScene("BenchBare");
        Frames(3);
        LoadCity();
        Frames(30);
        if (trip == 1 || trip % 5 == 0)
            std::printf("%4d %7zu %10.1f\n", trip, engine::World::Current().Objects().size(),
                        double(PeakKilobytes("VmRSS:")) / 1024.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Opens the game before the first benchmark, so that its start-up falls into no measurement.
    Game();
    benchmark::RunSpecifiedBenchmarks();
    // The small floor under each divisor prevents a division by zero when a filter left that
    // benchmark out. The limits are only printed: missing them does not change the exit code.
    std::printf(
        "\nphysics step: %.2f ms with the traffic, Bullet alone %.2f ms: %.2fx (at most 2x)\n",
        measured.physicsMs, measured.bulletMs,
        measured.physicsMs / std::max(1e-6, measured.bulletMs));
    std::printf(
        "downtown frame: %.1f ms, bare 100k field %.1f ms: %.2fx (at most 2x); lowest quality "
        "%.2fx (at most 1x)\n",
        measured.cityMs, measured.bareMs, measured.cityMs / std::max(1e-6, measured.bareMs),
        measured.cityLowMs / std::max(1e-6, measured.bareMs));
    std::printf("downtown frame at the highest quality, a desktop's first: %.1f ms, %.2fx\n",
                measured.cityTopMs, measured.cityTopMs / std::max(1e-6, measured.bareMs));
    std::printf("loading the city: %.2f s (aim: under 2 s)\n", measured.loadSeconds);
    std::fflush(stdout);
    Trips();
    // The peak is that of the whole process, benchmarks and trips together.
    std::printf("peak memory: %.0f MB (aim: under 400 MB)\n",
                double(PeakKilobytes("VmHWM:")) / 1024.0);
    std::fflush(stdout);
    runtime.reset();  // before the game's globals go
    benchmark::Shutdown();
    return 0;
}
