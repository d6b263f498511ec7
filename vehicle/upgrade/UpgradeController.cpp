/*
 * Stores upgrade levels as single integers in the player's preferences and turns them into data
 * for the menus. Reads and writes build the same key from car and kind, so nothing is cached here
 * and a purchase shows up in the next read. Raw levels go to the panel rows, clamped ones to the
 * level sets.
 */
#include "vehicle/upgrade/UpgradeController.h"

#include <algorithm>

#include "engine/platform/PlayerPrefs.h"

namespace Upgrade {

// These names end up inside the stored keys, so changing one makes levels already saved under the
// old name read as 0.
const char* ToString(UpgradeType type) {
    switch (type) {
        case UpgradeType::Engine:
            return "Engine";
        case UpgradeType::Transmission:
            return "Transmission";
        case UpgradeType::Turbo:
            return "Turbo";
        case UpgradeType::Suspension:
            return "Suspension";
        case UpgradeType::Tires:
            return "Tires";
    }
    return "Unknown";
}

std::string UpgradeController::GetKey(UpgradeType type, int carId) {
    return "Car_" + std::to_string(carId) + "_" + ToString(type);
}

int UpgradeController::GetLevel(UpgradeType type, int carId) {
    return engine::PlayerPrefs::GetInt(GetKey(type, carId), DEFAULT_LEVEL);
}

LevelsSet UpgradeController::GetLevelsSet(int carId) {
    // Clamping happens on reading only: a stored 7 counts as 4 here, while the store keeps 7.
    auto level = [carId](UpgradeType type) { return Limit(GetLevel(type, carId)); };
    return LevelsSet(level(UpgradeType::Engine), level(UpgradeType::Transmission),
                     level(UpgradeType::Turbo), level(UpgradeType::Suspension),
                     level(UpgradeType::Tires));
}

void UpgradeController::Buy(UpgradeType type, int carId, int level) {
    engine::PlayerPrefs::SetInt(GetKey(type, carId), level);
}

int UpgradeController::Limit(int value) {
    return std::clamp(value, DEFAULT_LEVEL, MAX_LEVEL);
}

PanelInfo UpgradeController::MakePanelInfo(UpgradeType type, const CarDataNew::CarData& car) {
    PanelInfo info;
    info.Type = type;
    info.CarId = car.Id;
    info.CurrentLevel = GetLevel(type, car.Id);
    info.MaxLevel = car.MaxLevel();
    // With five entries in UpgradeLevels, a stored 1 points at entry 2, and a stored 4 gives 5,
    // which is out of range and leaves the pointer null. The pointer refers into the car's own
    // list, so the row must not outlive it.
    const int next = info.CurrentLevel + 1;
    // A stored level past the catalogue's top (a shrunk catalogue) has no next level.
    if (next >= 1 && next < int(car.UpgradeLevels.size()))
        info.NextLevelData = &car.UpgradeLevels[size_t(next)].General;
    return info;
}

}  // namespace Upgrade
