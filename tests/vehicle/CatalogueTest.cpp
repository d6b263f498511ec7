/*
 * Reads car catalogues and settings, some written by the test into a scratch directory and some
 * shipped, and checks the order, lookup and fallbacks they give. The catalogue is a shared
 * instance filled from the resource roots, so each test writes its file or sets the roots before
 * first asking for it. Reading a second catalogue in one test takes a reset of the statics and of
 * the resource cache. Captured logs show whether bad input was reported.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "garage/Garage.h"
#include "tests/vehicle/VehicleTestSupport.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/settings/B.h"
#include "vehicle/tuning/MainCarSettings.h"
#include "vehicle/tuning/WheelColliderSettings.h"

using CarDataNew::CarStorageNew;

using CatalogueTest = VehicleDataTest;

TEST_F(CatalogueTest, SortsBySequenceKeepingAuthoredOrderOfEqualsAndIndexesById) {
    Write("Cars/CarStorageNew.json", R"({"type": "CarStorageNew", "Cars": [
        {"Id": 10, "General": {"SequenceNumber": 5}},
        {"Id": 11, "General": {"SequenceNumber": 2}},
        {"Id": 12, "General": {"SequenceNumber": 5}},
        {"Id": 13, "General": {"SequenceNumber": 1}}]})");
    auto& catalogue = CarStorageNew::Instance();
    std::vector<int> order;
    for (const auto& car : catalogue.CarList())
        order.push_back(car.Id);
    // Sequence numbers 1 and 2 put 13 and 11 first. Cars 10 and 12 share number 5 and stay in file
    // order, which calls for a stable sort.
    EXPECT_EQ(order, (std::vector<int>{13, 11, 10, 12}));
    ASSERT_TRUE(catalogue.Find(12));
    EXPECT_EQ(catalogue.Find(12)->General.SequenceNumber, 5);
    EXPECT_EQ(catalogue.CarDictionary().size(), 4u);
    EXPECT_FALSE(catalogue.Find(99));
}

TEST_F(CatalogueTest, RepeatedIdKeepsTheFirstRecordAndSaysSo) {
    engine::LogCapture log;
    Write("Cars/CarStorageNew.json", R"({"type": "CarStorageNew", "Cars": [
        {"Id": 3, "General": {"Price": 1}}, {"Id": 3, "General": {"Price": 2}}]})");
    // The first price, 1, wins; the second record is reported in the log instead of replacing it.
    EXPECT_EQ(CarStorageNew::Instance().Find(3)->General.Price, 1);
    EXPECT_TRUE(log.Contains("listed twice"));
}

TEST_F(CatalogueTest, CurrentCarFallsBackWhenTheGarageNamesAnUnknownCar) {
    Write("Cars/CarStorageNew.json", Catalogue({3, 8}));
    store->SetString(Garage::CARS, "8");
    store->SetInt(Garage::CURRENT_CAR, 8);
    EXPECT_EQ(CarStorageNew::Instance().CurrentCarData()->Id, 8);
    // Drops the loaded catalogue along with the other statics, so the vehicle types must be
    // registered and the player's store installed again. It is the same store, so the garage still
    // names car 8.
    engine::ResetStatics();
    Tovr::RegisterVehicleTypes();
    engine::PlayerPrefs::Install(store);
    Write("Cars/CarStorageNew.json", Catalogue({3}));
    // Without this the catalogue read earlier could be served again in place of the new file.
    engine::Resources::ClearCache();
    // Car 8 is no longer listed, so the choice falls to car 3, the only one left.
    EXPECT_EQ(CarStorageNew::Instance().CurrentCarData()->Id, 3);
}

TEST_F(CatalogueTest, MissingCatalogueIsEmptyNotACrash) {
    engine::LogCapture log;
    EXPECT_TRUE(CarStorageNew::Instance().CarList().empty());
    // With no car to fall back on, the current car is null, and callers have to allow for that.
    EXPECT_EQ(CarStorageNew::Instance().CurrentCarData(), nullptr);
    EXPECT_GE(log.Errors(), 1);
}

// The shipped content: every car sells, upgrades in five levels, and dearer
// levels are better.
TEST_F(CatalogueTest, ShippedCatalogueAndTuningRead) {
    // Leaves only the shipped content as a root, so no scratch file can stand in for it.
    engine::Resources::SetRoots({SKARVEL_CONTENT_DIR});
    engine::LogCapture log;
    auto& catalogue = CarStorageNew::Instance();
    // An assert, because front() below must not be called on an empty list.
    ASSERT_GE(catalogue.CarList().size(), 8u);
    EXPECT_TRUE(catalogue.Has(3));
    EXPECT_TRUE(catalogue.Has(4));
    EXPECT_EQ(catalogue.CarList().front().Id, 3);
    for (const auto& car : catalogue.CarList()) {
        ASSERT_EQ(car.UpgradeLevels.size(), 5u) << car.Id;
        // Starts at 1 so that each level has one below it to compare with: five levels give four
        // comparisons of price, engine and tyres.
        for (size_t n = 1; n < car.UpgradeLevels.size(); ++n) {
            const auto& level = car.UpgradeLevels[n];
            const auto& below = car.UpgradeLevels[n - 1];
            EXPECT_EQ(level.General.Level(), int(n)) << car.Id;
            EXPECT_GT(level.General.Price(), below.General.Price()) << car.Id;
            EXPECT_GT(level.Engine, below.Engine) << car.Id;
            EXPECT_GT(level.Tires, below.Tires) << car.Id;
        }
    }
    auto drift = engine::Resources::Load<Skarvel::MainCarSettings>("Tuning/CarSettings/Main/Drift");
    ASSERT_TRUE(drift);
    EXPECT_GT(drift->Steer().MaxAngle(), 25.0f);
    for (const char* path : {"Tuning/CarSettings/WheelColliders/FrontDrift",
                             "Tuning/CarSettings/WheelColliders/RearDrift"}) {
        auto wheels = engine::Resources::Load<Skarvel::WheelColliderSettings>(path);
        ASSERT_TRUE(wheels) << path;
        EXPECT_GT(wheels->SuspensionSpring().Spring(), 0.0f);
    }
    // The game settings must offer as many vehicles as the catalogue lists, so a car added to one
    // needs an entry in the other.
    EXPECT_EQ(Tovr::B::GameSettings().AvailableVehicles.size(), catalogue.CarList().size());
    EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(CatalogueTest, SpeedUnitFollowsTheSettings) {
    Write("Settings.json", R"({"type": "Settings", "GameSettings": {"EnumMeasurementSystem": 1}})");
    // The stored value 1 selects miles per hour: 10 m/s x 2.2369363 = 22.369363.
    EXPECT_NEAR(Tovr::B::SpeedInUnit(10.0f), 22.369363f, 1e-4f);
    // Changed in the loaded settings, without a reload; the next conversion must already use it,
    // 10 x 3.6 = 36 km/h.
    Tovr::B::GameSettings().EnumMeasurementSystem = Tovr::MeasurementSystem::KM;
    EXPECT_FLOAT_EQ(Tovr::B::SpeedInUnit(10.0f), 36.0f);
}
