// One physics step of many cars among 3,600 static boxes: on our wheel
// collider, and on Bullet's own ray-cast vehicle in the same scene. The
// floors to compare with: Bullet alone steps 105 ray-cast cars among 3,600
// boxes in 0.67 ms, and 420 in 2.8 ms, on an 8-core machine without a GPU.
// The third benchmark steps both scenes in turn and reports their ratio.

#include "engine/physics/World.h"
#include "engine/physics/reference/RaycastVehicleScene.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace engine::physics;

constexpr int kBoxesAcross = 60;      // 60 x 60 = 3,600 boxes
constexpr float kBoxSpacing = 12.0f;  // metres between box centres
constexpr float kBoxHalf = 1.0f;
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 500;
constexpr float kEngineForce = 1500.0f;  // newtons on the rear axle

// Both scenes build their cars from this one description, so the two sides simulate the same
// vehicle.
const ReferenceCar kCar;

// Height of the car's origin at which the springs carry its weight, so cars start close to rest.
// The springs are taken as neutral at half travel, and a quarter of the weight presses each one
// further. For example, a mass of 1,200 on springs of 29,430 sinks 2,943 / 29,430 = 0.1 m; with a
// travel of 0.3 that is a compression of 0.25, leaving the wheel 0.05 below its mount.
float RestHeight() {
    const float compression = 0.5f * kCar.travel + kCar.mass * 9.81f / 4 / kCar.spring;
    return kCar.wheelRadius + (kCar.travel - compression) - kCar.mountHeight;
}

// The boxes stand in a grid; the cars drive down the lanes between them.
glm::vec3 BoxAt(int i) {
    // Columns and rows run from -30 to 29, so centres lie between -360 and 348 m. Lifting a box by
    // its half size stands it on the ground, whose top is at y = 0.
    return {(float(i % kBoxesAcross) - kBoxesAcross / 2) * kBoxSpacing, kBoxHalf,
            (float(i / kBoxesAcross) - kBoxesAcross / 2) * kBoxSpacing};
}

// Fills a roughly square block of lanes. 105 cars give ceil(10.25) = 11 lanes, and car 0 starts at
// x = -54, z = -138. Both are odd multiples of 6 m, so cars start midway between box centres, with
// rows 24 m apart.
glm::vec3 CarAt(int i, int cars) {
    const int lanes = int(std::ceil(std::sqrt(float(cars))));
    const float x = (float(i % lanes - lanes / 2) + 0.5f) * kBoxSpacing;
    const float z = (float(i / lanes) - float(lanes) / 2) * 2 * kBoxSpacing - 0.5f * kBoxSpacing;
    return {x, RestHeight(), z};
}

// A slow weave that repeats about every 314 steps and is shifted by the car's index, so the cars
// do not steer in unison. Both scenes use it with their own step count and so get the same input
// at the same step.
float SteerAt(int car, int step) {
    return 1.5f * std::sin(0.02f * float(step) + float(car));
}

struct OurScene {
    World world;
    std::vector<BodyId> cars;
    std::vector<std::array<WheelId, 4>> wheels;
    int steps = 0;

    explicit OurScene(int count) {
        BodyDesc ground;
        ground.type = BodyType::Static;
        ground.pose.position = {0, -1, 0};
        ground.colliders = {Collider::Box({2000, 1, 2000})};
        world.CreateBody(ground);
        for (int i = 0; i < kBoxesAcross * kBoxesAcross; ++i) {
            BodyDesc box;
            box.type = BodyType::Static;
            box.pose.position = BoxAt(i);
            box.colliders = {Collider::Box(glm::vec3(kBoxHalf))};
            world.CreateBody(box);
        }
        for (int i = 0; i < count; ++i)
            AddCar(CarAt(i, count));
        // The cars settle and pick up speed here, before a benchmark starts its clock.
        for (int i = 0; i < kWarmUpSteps; ++i)
            Step();
    }

    void AddCar(glm::vec3 at) {
        BodyDesc desc;
        desc.pose.position = at;
        desc.mass = kCar.mass;
        desc.centerOfMass = glm::vec3(0.0f);
        desc.colliders = {Collider::Box(kCar.halfExtents)};
        // A sleeping car would cost next to nothing and make the step look cheaper than it is.
        desc.canSleep = false;
        const BodyId body = world.CreateBody(desc);
        std::array<WheelId, 4> ids;
        for (int w = 0; w < 4; ++w) {
            WheelSettings s;
            // Wheels 0 and 1 are at the front and 2 and 3 at the rear, with the even ones at -x.
            // Step relies on this order to steer the front and drive the rear.
            s.center = {(w % 2 == 0 ? -1.0f : 1.0f) * kCar.halfTrack, kCar.mountHeight,
                        (w < 2 ? 1.0f : -1.0f) * kCar.halfBase};
            s.radius = kCar.wheelRadius;
            s.suspensionDistance = kCar.travel;
            s.spring.spring = kCar.spring;
            ids[w] = world.AddWheel(body, s);
        }
        world.ConfigureWheelSubsteps(body, 40.0f, 13, 8);
        cars.push_back(body);
        // Kept in step with cars: the same index means the same car in both lists.
        wheels.push_back(ids);
    }

    void Step() {
        for (size_t c = 0; c < cars.size(); ++c) {
            const float steer = SteerAt(int(c), steps);
            world.Wheel(wheels[c][0])->steerAngle = steer;
            world.Wheel(wheels[c][1])->steerAngle = steer;
            // Torque is force times radius. Each rear wheel gets half of the 1,500 N, so the pair
            // pushes as hard as the force that BulletScene passes to Drive.
            world.Wheel(wheels[c][2])->motorTorque = kEngineForce / 2 * kCar.wheelRadius;
            world.Wheel(wheels[c][3])->motorTorque = kEngineForce / 2 * kCar.wheelRadius;
        }
        world.Step();
        ++steps;
    }
};

// The same ground, boxes, starting places and warm-up as OurScene, so that the vehicle and physics
// code is what differs.
struct BulletScene {
    RaycastVehicleScene scene;
    int steps = 0;

    explicit BulletScene(int count) {
        scene.AddStaticBox({0, -1, 0}, {2000, 1, 2000});
        for (int i = 0; i < kBoxesAcross * kBoxesAcross; ++i)
            scene.AddStaticBox(BoxAt(i), glm::vec3(kBoxHalf));
        for (int i = 0; i < count; ++i)
            scene.AddCar(kCar, CarAt(i, count));
        for (int i = 0; i < kWarmUpSteps; ++i)
            Step();
    }

    void Step() {
        for (int c = 0; c < scene.CarCount(); ++c)
            scene.Drive(c, kEngineForce, SteerAt(c, steps));
        scene.Step();
        ++steps;
    }
};

void WheelColliders(benchmark::State& state) {
    // Built outside the loop, so neither the set-up nor the warm-up is timed.
    OurScene scene(int(state.range(0)));
    for (auto _ : state)
        scene.Step();
}
// The fixed iteration count makes each run time the same stretch, the 500 steps after the warm-up,
// however fast the machine is.
BENCHMARK(WheelColliders)
    ->Arg(105)
    ->Arg(420)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMillisecond);

void RaycastVehicles(benchmark::State& state) {
    BulletScene scene(int(state.range(0)));
    for (auto _ : state)
        scene.Step();
}
BENCHMARK(RaycastVehicles)
    ->Arg(105)
    ->Arg(420)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMillisecond);

// Both scenes stepped in turn, so that they share the machine's state.
void WheelsOverRaycastVehicles(benchmark::State& state) {
    OurScene ours(int(state.range(0)));
    BulletScene theirs(int(state.range(0)));
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0, theirsSeconds = 0;
    for (auto _ : state) {
        // t1 both ends the first measurement and starts the second, so nothing falls between them.
        // The benchmark's own time covers the two steps together; the split is in the counters.
        const auto t0 = Clock::now();
        ours.Step();
        const auto t1 = Clock::now();
        theirs.Step();
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        theirsSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double steps = double(state.iterations());
    state.counters["ours_ms"] = 1000 * oursSeconds / steps;
    state.counters["bullet_ms"] = 1000 * theirsSeconds / steps;
    // Above 1 means our step is the slower one. It divides the totals, so one odd step weighs no
    // more than its own duration.
    state.counters["ratio"] = oursSeconds / theirsSeconds;
}
BENCHMARK(WheelsOverRaycastVehicles)
    ->Arg(105)
    ->Arg(420)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
