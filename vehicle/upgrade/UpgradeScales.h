#pragma once
// The three stat scales the menus show for a car: its base ratings raised by
// its upgrade levels. The turbo level takes no part.

#include <string>

#include "vehicle/catalogue/CarData.h"
#include "vehicle/upgrade/UpgradeController.h"

namespace Upgrade {

struct VisualScalesSet {
    float Speed = 0.0f;
    float Handling = 0.0f;
    float Acceleration = 0.0f;
};

class UpgradeScales {
public:
    static float CalculateSpeed(const CarDataNew::CarData& car, const LevelsSet& levels);
    static float CalculateHandling(const CarDataNew::CarData& car, const LevelsSet& levels);
    static float CalculateAcceleration(const CarDataNew::CarData& car, const LevelsSet& levels);
    static VisualScalesSet CalculateSet(const CarDataNew::CarData& car, const LevelsSet& levels);
    /// From the catalogue and the stored levels; zero scales for an unknown car.
    static VisualScalesSet CalculateSet(int carId);
};

/// The level label of an upgrade row: "lvl  <size=46>2<size=36><#8C8D92>/4</color>".
std::string UpgradeLevelText(int currentLevel, int maxLevel);
/// The price label of an upgrade row, with the cash icon.
std::string UpgradePriceText(int price);

}  // namespace Upgrade
