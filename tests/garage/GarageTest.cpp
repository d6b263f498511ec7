/*
 * Runs the garage's static interface against a real store file: which cars are owned, which is
 * current and how each is customised. The store keeps the cars under "CIG", with records split by
 * ";" and fields by "|", and the current id under "CCR". Tests that plant stored text do so before
 * the garage is first asked, or after a Restart, so that it is read afresh.
 */
#include "garage/Garage.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/vehicle/VehicleTestSupport.h"

class GarageTest : public VehicleDataTest {
protected:
    void SetUp() override {
        VehicleDataTest::SetUp();
        // The catalogue holds just these four ids; the tests use 55 as a car it does not have.
        Write("Cars/CarStorageNew.json", Catalogue({3, 4, 7, 8}));
    }
    /// A new process: globals reset, the same store file opened again.
    void Restart() {
        // The reset comes first and the types are registered again after it, before the store is
        // reopened.
        engine::ResetStatics();
        Tovr::RegisterVehicleTypes();
        OpenStore();
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& car : Garage::Cars())
            ids.push_back(car.id);
        return ids;
    }
};

TEST_F(GarageTest, FirstRunOwnsTheStartingCar) {
    EXPECT_EQ(Garage::CurrentCarId(), 3);
    EXPECT_EQ(Ids(), std::vector<int>{3});
    EXPECT_TRUE(Garage::GetCurrentCustomizeSettings().IsDefault());
    // A record is the id, three colours as r:g:b:a and two numbers, the last being the clearance.
    // The main colour is the first of the three.
    EXPECT_EQ(store->GetString("CIG"), "3|0:0:0:0|0:0:0:0|0:0:0:0|0|0");
    EXPECT_EQ(store->GetInt("CCR"), 3);
}

TEST_F(GarageTest, CarsAndSelectionSurviveARestart) {
    store->SetString("CIG", "3");  // no "CCR": the current car is 3
    EXPECT_EQ(Garage::CurrentCarId(), 3);
    Garage::AddCar(7);
    Garage::SelectCar(7);
    Restart();
    EXPECT_EQ(Ids(), (std::vector<int>{3, 7}));
    EXPECT_EQ(Garage::CurrentCarId(), 7);
    EXPECT_TRUE(Garage::IsHaveCar(7));
    EXPECT_FALSE(Garage::IsHaveCar(8));
}

TEST_F(GarageTest, CustomisingChangesOnlyTheCurrentCarsFirstRecord) {
    // Owning the same car twice gives two records, and only the first may take the paint.
    Garage::AddCar(7);
    Garage::AddCar(7);
    Garage::SelectCar(7);
    CarDataNew::CustomizeSettings paint;
    paint.mainColor = {0.8f, 0.1f, 0.1f, 1.0f};
    paint.clearance = 0.05f;
    Garage::ApplyCustomizeSettings(paint);
    EXPECT_EQ(store->GetString("CIG"),
              "3|0:0:0:0|0:0:0:0|0:0:0:0|0|0;7|0.8:0.1:0.1:1|0:0:0:0|0:0:0:0|0|0.05;"
              "7|0:0:0:0|0:0:0:0|0:0:0:0|0|0");
    Restart();
    EXPECT_EQ(Garage::GetCurrentCustomizeSettings().clearance, 0.05f);
}

// A damaged store costs the player only what cannot be read.
TEST_F(GarageTest, UnreadableRecordsAreSkippedAndTheRestKept) {
    engine::LogCapture log;
    // "3" alone is enough for a record and the full 8 is read whole. "garbage" has no id, and
    // "7|1:2" is dropped despite its id because its colour is cut short.
    store->SetString("CIG", "3;garbage;8|0.1:0.2:0.3:1|0:0:0:0|0:0:0:0|1|0;;7|1:2");
    store->SetInt("CCR", 8);
    EXPECT_EQ(Ids(), (std::vector<int>{3, 8}));
    EXPECT_EQ(Garage::CurrentCarId(), 8);
    EXPECT_FLOAT_EQ(Garage::GetCurrentCustomizeSettings().mainColor.g, 0.2f);
    EXPECT_TRUE(log.Contains("unreadable car record"));
}

TEST_F(GarageTest, CurrentIdOfACarNotOwnedOrNotInTheCatalogueFallsBack) {
    struct Case {
        const char* cars;
        int current;
        int expected;
    };
    // Car 4 is in the catalogue but not owned, and 55 is neither, so both fall back to 7, the
    // first owned. In the last case 55 is owned but unknown to the catalogue, so 8 is taken.
    for (Case c : {Case{"7;8", 4, 7}, Case{"7;8", 55, 7}, Case{"55;8", 55, 8}}) {
        Restart();
        store->DeleteAll();
        store->SetString("CIG", c.cars);
        store->SetInt("CCR", c.current);
        EXPECT_EQ(Garage::CurrentCarId(), c.expected) << c.cars << " / " << c.current;
        EXPECT_EQ(store->GetInt("CCR"), c.expected);
        // A car missing from the catalogue cannot be current but still counts as owned, so 55 is
        // expected just where the stored list begins with it.
        EXPECT_TRUE(Garage::IsHaveCar(55) == (std::string(c.cars).find("55") == 0));
    }
}

TEST_F(GarageTest, NothingUsableGivesTheStartingCar) {
    for (const char* cars : {"", ";;", "x|y", "55", "55|0:0:0:0"}) {
        Restart();
        store->DeleteAll();
        store->SetString("CIG", cars);
        store->SetInt("CCR", 55);
        EXPECT_EQ(Garage::CurrentCarId(), 3) << '"' << cars << '"';
        EXPECT_TRUE(Garage::IsHaveCar(3));
    }
}
