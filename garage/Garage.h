#pragma once
// The player's cars: which cars of the catalogue are owned, the paint and
// wheel settings of each, and the current car that the menu shows and the
// driving scene spawns. Loaded from the player's store on first use and
// written back the moment anything changes. Buying is the caller's business.

#include <vector>

#include "vehicle/catalogue/Car.h"

class Garage {
public:
    static constexpr const char* CARS = "CIG";
    static constexpr const char* CURRENT_CAR = "CCR";
    static constexpr int DEFAULT_CAR_ID = 3;

    static int CurrentCarId();
    /// Appends a car with default settings and saves; does not test ownership.
    static void AddCar(int carId);
    /// Makes the car current and stores it; does not test ownership.
    static void SelectCar(int carId);
    static bool IsHaveCar(int carId);
    /// The live settings of the current car's first record; changing them
    /// changes the garage in memory until the next save.
    static CarDataNew::CustomizeSettings& GetCurrentCustomizeSettings();
    /// Copies the settings into the current car's record and saves.
    static void ApplyCustomizeSettings(const CarDataNew::CustomizeSettings& settings);

    /// The owned cars in order of acquisition.
    static const std::vector<CarDataNew::Car>& Cars();
    /// Drops what was loaded, so that the next use reads the store again.
    static void Forget();
};
