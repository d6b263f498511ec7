#pragma once
// Shared set-up of the garage's tests: fresh globals, a store file in a
// scratch profile, the framework's and the vehicle's types, a small game data
// asset and a calendar clock set by the test.

#include <chrono>
#include <string>

#include "engine/core/Clock.h"
#include "framework/Register.h"
#include "garage/Register.h"
#include "garage/script/GarageScriptHooks.h"
#include "tests/vehicle/VehicleTestSupport.h"

class GarageFixture : public VehicleDataTest {
protected:
    void SetUp() override {
        VehicleDataTest::SetUp();
        RegisterTypes();
        Write("GameData.json", R"({"type": "mv_GameData", "StartSoftValue": 1000,
            "dailyRewards": [{"type": 0, "count": 100}, {"type": 1, "count": 2},
                             {"type": 4, "count": 1}, {"type": 0, "count": 400}]})");
        SetClock("2026-03-10T10:00:00");
    }

    void RegisterTypes() {
        Tovr::RegisterVehicleTypes();
        RegisterFrameworkTypes();
        RegisterGarageTypes();
    }

    /// A new process: globals reset, the same store file opened again, the
    /// clock where it was.
    void Restart() {
        auto now = engine::Clock::Now();
        engine::ResetStatics();
        RegisterTypes();
        OpenStore();
        engine::Clock::StartAt(now);
    }

    static void SetClock(const char* iso) { engine::Clock::StartAt(*engine::Clock::ParseIso(iso)); }
    static void Advance(std::chrono::seconds span) {
        engine::Clock::StartAt(engine::Clock::Now() + span);
    }
};
