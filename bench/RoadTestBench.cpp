// The road test of every car in the catalogue, stock and fully upgraded,
// printed as a table; then the cost of one physics step of a car.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/RoadTest.h"
#include "driving/Register.h"
#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/EngineTypes.h"
#include "vehicle/Register.h"
#include "vehicle/car/CarController.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/proving/ProvingGround.h"

namespace {

void SetUpGame() {
    engine::ResetStatics();
    engine::RegisterEngineTypes();
    Tovr::RegisterVehicleTypes();
    RegisterDrivingTypes();  // the car templates carry the city's brake-flare fading
    engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BAKED_DIR});
    engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
}

void PrintRoadTest() {
    SetUpGame();
    std::printf("%-6s %-5s %10s %10s %10s %10s\n", "car", "level", "0-100 s", "top km/h", "100-0 m",
                "pad g");
    const char* only = std::getenv("ROAD_TEST_CAR");
    for (const auto& car : CarDataNew::CarStorageNew::Instance().CarList()) {
        if (only && std::to_string(car.Id) != only) continue;
        if (!engine::Resources::Find("Cars/Car_" + std::to_string(car.Id), ".json")) continue;
        for (int level : {0, 4}) {
            auto f = Tovr::RunRoadTest(car.Id, level);
            std::printf("%-6d %-5d %10.2f %10.1f %10.1f %10.3f\n", car.Id, level, f.zeroToHundred,
                        f.topSpeedKmh, f.hundredToZero, f.skidPadG);
            std::fflush(stdout);
        }
    }
}

void CarPhysicsStep(benchmark::State& state) {
    SetUpGame();
    engine::World world;
    engine::World::SetCurrent(&world);
    Tovr::ProvingGround ground(world);
    Tovr::CarControlValues driver;
    driver.acceleration = 1.0f;
    auto* car = ground.SpawnCar("Cars/Car_3", {0, 0.1f, -300});
    car->CarControl = &driver;
    for (auto _ : state)
        ground.Step();
    engine::World::SetCurrent(nullptr);
}
BENCHMARK(CarPhysicsStep);

}  // namespace

int main(int argc, char** argv) {
    // bench_road_test --trace CAR [LEVEL]: the standing start of one car, for tuning.
    if (argc >= 3 && std::string(argv[1]) == "--trace") {
        SetUpGame();
        Tovr::TraceAcceleration(std::stoi(argv[2]), argc >= 4 ? std::stoi(argv[3]) : 0);
        return 0;
    }
    PrintRoadTest();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
