/*
 * Checks how upgrade levels are stored, turned into stat scales and shown in the upgrade panel. A
 * level is an integer row in the store under a key made of car id and upgrade type: Buy writes it,
 * GetLevel reads it raw and GetLevelsSet reads it clamped. The scales add weighted levels to the
 * car's base stats from the catalogue. Tests that need a car write the catalogue file before
 * asking the storage for it.
 */
#include <gtest/gtest.h>

#include "tests/vehicle/VehicleTestSupport.h"
#include "vehicle/catalogue/CarStorageNew.h"
#include "vehicle/upgrade/UpgradeController.h"
#include "vehicle/upgrade/UpgradeScales.h"

using Upgrade::UpgradeController;
using Upgrade::UpgradeType;

using Upgrades = VehicleDataTest;

TEST_F(Upgrades, LevelsLiveInTheStoreUnderTheirKeys) {
    EXPECT_EQ(UpgradeController::GetKey(UpgradeType::Engine, 3), "Car_3_Engine");
    EXPECT_EQ(UpgradeController::GetKey(UpgradeType::Tires, 12), "Car_12_Tires");
    EXPECT_EQ(UpgradeController::GetLevel(UpgradeType::Turbo, 3), 0);
    UpgradeController::Buy(UpgradeType::Engine, 3, 2);
    EXPECT_EQ(store->GetInt("Car_3_Engine"), 2);
    // Opening the store again between write and read means that the level must come back from what
    // was saved.
    OpenStore();
    EXPECT_EQ(UpgradeController::GetLevel(UpgradeType::Engine, 3), 2);
}

TEST_F(Upgrades, OutOfRangeLevelsAreClampedInTheSetButNotInTheRow) {
    store->SetInt("Car_3_Engine", 7);
    store->SetInt("Car_3_Tires", -2);
    // Text where a number belongs reads as level 0 instead of failing.
    store->SetString("Car_3_Suspension", "lots");
    auto levels = UpgradeController::GetLevelsSet(3);
    EXPECT_EQ(levels.Engine, 4);
    EXPECT_EQ(levels.Tires, 0);
    EXPECT_EQ(levels.Suspension, 0);
    // The raw read still gives 7, so code that indexes by level has to use the clamped set or
    // check the range itself.
    EXPECT_EQ(UpgradeController::GetLevel(UpgradeType::Engine, 3), 7);
}

TEST_F(Upgrades, StatScalesGrowWithLevels) {
    Write("Cars/CarStorageNew.json", Catalogue({3}));
    const auto& car = *CarDataNew::CarStorageNew::Instance().Find(3);
    auto stock = Upgrade::UpgradeScales::CalculateSet(3);
    EXPECT_FLOAT_EQ(stock.Acceleration, 2.0f);
    EXPECT_FLOAT_EQ(stock.Speed, 3.0f);
    EXPECT_FLOAT_EQ(stock.Handling, 4.0f);
    // Speed and acceleration use the same two levels, 2 and 1, with the weights swapped: 3 + 2.4 +
    // 0.6 = 6 and 2 + 1.2 + 1.2 = 4.4.
    auto scales = Upgrade::UpgradeScales::CalculateSet(car, Upgrade::LevelsSet(2, 1, 4, 3, 1));
    EXPECT_FLOAT_EQ(scales.Speed, 3.0f + 1.2f * 2 + 0.6f * 1);
    EXPECT_FLOAT_EQ(scales.Acceleration, 2.0f + 0.6f * 2 + 1.2f * 1);
    EXPECT_FLOAT_EQ(scales.Handling, 4.0f + 1 + 3);
    // A car missing from the catalogue gets a scale of zero, not an error.
    EXPECT_FLOAT_EQ(Upgrade::UpgradeScales::CalculateSet(99).Speed, 0.0f);
}

TEST_F(Upgrades, PanelRowsKnowTheirNextLevel) {
    Write("Cars/CarStorageNew.json", Catalogue({3}));
    const auto& car = *CarDataNew::CarStorageNew::Instance().Find(3);
    auto row = UpgradeController::MakePanelInfo(UpgradeType::Engine, car);
    EXPECT_EQ(row.MaxLevel, 4);
    ASSERT_TRUE(row.NextLevelData);
    EXPECT_EQ(row.NextLevelData->Level(), 1);
    EXPECT_EQ(row.NextLevelData->Price(), 100);
    UpgradeController::Buy(UpgradeType::Engine, 3, 4);
    EXPECT_FALSE(UpgradeController::MakePanelInfo(UpgradeType::Engine, car).NextLevelData);
    // Buy does not limit the level, so the row must cope with 9 of 4 and offer no next level.
    UpgradeController::Buy(UpgradeType::Engine, 3, 9);  // past the catalogue's top
    EXPECT_FALSE(UpgradeController::MakePanelInfo(UpgradeType::Engine, car).NextLevelData);
    EXPECT_EQ(Upgrade::UpgradeLevelText(2, 4), "lvl  <size=46>2<size=36><#8C8D92>/4</color>");
    EXPECT_EQ(Upgrade::UpgradePriceText(750), "<sprite name=\"currency_cash\"> 750");
}
