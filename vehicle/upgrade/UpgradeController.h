#pragma once
// Upgrade levels of every car, one integer per car and kind in the player's
// store under "Car_{id}_{Kind}". A level never bought reads as 0.

#include <string>

#include "vehicle/catalogue/CarData.h"

namespace Upgrade {

enum class UpgradeType { Engine = 0, Transmission = 1, Turbo = 2, Suspension = 3, Tires = 4 };

const char* ToString(UpgradeType type);

/// The five levels of one car, copied by value.
struct LevelsSet {
    int Engine = 0;
    int Transmission = 0;
    int Turbo = 0;
    int Suspension = 0;
    int Tires = 0;

    LevelsSet() = default;
    explicit LevelsSet(int level)
        : Engine(level), Transmission(level), Turbo(level), Suspension(level), Tires(level) {}
    LevelsSet(int engine, int transmission, int turbo, int suspension, int tires)
        : Engine(engine),
          Transmission(transmission),
          Turbo(turbo),
          Suspension(suspension),
          Tires(tires) {}
};

/// Data of one row of the upgrade window.
struct PanelInfo {
    const CarDataNew::Upgrade::General* NextLevelData = nullptr;  // none at the top level
    UpgradeType Type = UpgradeType::Engine;
    int CarId = 0;
    int CurrentLevel = 0;
    int MaxLevel = 0;
};

class UpgradeController {
public:
    static constexpr int DEFAULT_LEVEL = 0;
    static constexpr int MAX_LEVEL = 4;

    static std::string GetKey(UpgradeType type, int carId);
    /// The stored level, unclamped; 0 when never bought.
    static int GetLevel(UpgradeType type, int carId);
    /// All five stored levels, each clamped to 0..4.
    static LevelsSet GetLevelsSet(int carId);
    /// Stores the level at once; the caller has paid.
    static void Buy(UpgradeType type, int carId, int level);
    static int Limit(int value);

    /// The row of one kind for a car of the catalogue.
    static PanelInfo MakePanelInfo(UpgradeType type, const CarDataNew::CarData& car);
};

}  // namespace Upgrade
