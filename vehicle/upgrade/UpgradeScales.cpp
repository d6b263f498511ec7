/*
 * Computes the menu ratings by adding weighted upgrade levels to a car's base ratings, and formats
 * the two labels of an upgrade row. The overload taking an id looks up the car and its clamped
 * levels, then hands both to the overload that does the sums.
 */
#include "vehicle/upgrade/UpgradeScales.h"

#include <fmt/format.h>

#include "vehicle/catalogue/CarStorageNew.h"

namespace Upgrade {

float UpgradeScales::CalculateSpeed(const CarDataNew::CarData& car, const LevelsSet& levels) {
    // Engine counts double here and transmission double in acceleration: engine 2 with
    // transmission 1 adds 2.4 + 0.6 = 3.0 to speed, but 1.2 + 1.2 = 2.4 to acceleration.
    return car.General.Rate.Speed + 1.2f * levels.Engine + 0.6f * levels.Transmission;
}

float UpgradeScales::CalculateHandling(const CarDataNew::CarData& car, const LevelsSet& levels) {
    return car.General.Rate.Handling + float(levels.Tires) + float(levels.Suspension);
}

float UpgradeScales::CalculateAcceleration(const CarDataNew::CarData& car,
                                           const LevelsSet& levels) {
    return car.General.Rate.Acceleration + 0.6f * levels.Engine + 1.2f * levels.Transmission;
}

VisualScalesSet UpgradeScales::CalculateSet(const CarDataNew::CarData& car,
                                            const LevelsSet& levels) {
    return {CalculateSpeed(car, levels), CalculateHandling(car, levels),
            CalculateAcceleration(car, levels)};
}

VisualScalesSet UpgradeScales::CalculateSet(int carId) {
    const auto* car = CarDataNew::CarStorageNew::Instance().Find(carId);
    // Without a catalogue entry there is no base rating to raise, so the levels are not even read.
    if (!car) return {};
    return CalculateSet(*car, UpgradeController::GetLevelsSet(carId));
}

std::string UpgradeLevelText(int currentLevel, int maxLevel) {
    return fmt::format("lvl  <size=46>{}<size=36><#8C8D92>/{}</color>", currentLevel, maxLevel);
}

std::string UpgradePriceText(int price) {
    return fmt::format("<sprite name=\"currency_cash\"> {}", price);
}

}  // namespace Upgrade
