// Twenty drives into the city and back to the menu, through the loading
// scene as a player makes them: nothing is left behind from one to the next,
// neither objects nor memory.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/Register.h"
#include "driving/modes/BattleData.h"
#include "driving/traffic/TrafficCar.h"
#include "driving/traffic/TrafficSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Runtime.h"

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

class CityTripsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeOptions options;
        options.headless = true;
        runtime = std::make_unique<engine::Runtime>(options);
        ASSERT_TRUE(runtime->Open());
        engine::Resources::SetRoots({SKARVEL_CONTENT_DIR, SKARVEL_BINARY_DIR "/baked"});
        engine::PlayerPrefs::Install(std::make_shared<engine::Prefs>(":memory:"));
        app::RegisterAllTypes(*runtime);
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainMenu"));
        Run(2);
    }
    void TearDown() override { runtime.reset(); }

    void Run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i)
            runtime->RunFrame();
    }
    // Loads the scene through the loading screen and waits until the loading
    // object has gone and the scene has run a while.
    void Go(const std::string& scene) {
        BattleData::LoadLevel(scene);
        for (int i = 0; i < 60 * 30; ++i) {
            runtime->RunFrame();
            if (engine::SceneManager::ActiveSceneName() == scene &&
                !engine::World::Current().FindByName("LevelLoader"))
                break;
        }
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene);
        Run(3);
    }
    // Objects outside the traffic's pool: the pool itself grows by a car now
    // and then when one model runs short, and is counted apart.
    size_t Objects() const {
        size_t n = 0;
        for (const engine::Object* object : engine::World::Current().Objects()) {
            bool pooled = false;
            for (const engine::Object* o = object; o && !pooled; o = o->Parent())
                pooled = o->name == "Pool" || o->name == "CarContainer";
            n += pooled ? 0 : 1;
        }
        return n;
    }
    size_t TrafficCars() const {
        return engine::World::Current().FindObjectsOfType<TrafficCar>(true).size();
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(CityTripsTest, TwentyTripsLeaveObjectsAndMemoryFlat) {
    size_t menuObjects = 0, cityObjects = 0;
    long memory = 0;
    for (int trip = 1; trip <= 20; ++trip) {
        Go("City");
        ASSERT_NE(TrafficSystem::Instance(), nullptr);
        const size_t city = Objects(), cars = TrafficCars();
        // The pool's prewarmed cars, which cover the hundred on the streets
        // whatever the mix of models, and no more.
        EXPECT_LE(cars, 220u) << "trip " << trip;
        Go("MainMenu");
        const size_t menu = Objects();
        const long kb = ResidentKilobytes();
        std::printf("trip %2d: city %zu objects and %zu traffic cars, menu %zu objects, %.1f MB\n",
                    trip, city, cars, menu, double(kb) / 1024.0);
        // The first trips fill the caches and the pools; from then on all is flat.
        if (trip == 3) {
            menuObjects = menu, cityObjects = city, memory = kb;
        } else if (trip > 3) {
            EXPECT_EQ(menu, menuObjects) << "trip " << trip;
            EXPECT_EQ(city, cityObjects) << "trip " << trip;
        }
    }
#ifndef __SANITIZE_ADDRESS__
    // Under the address sanitizer freed memory waits in its quarantine, so the
    // resident size grows without a leak; its leak checker looks at exit instead.
    EXPECT_LT(double(ResidentKilobytes() - memory) / 1024.0, 24.0)
        << "megabytes gained over seventeen trips";
#endif
}

}  // namespace
