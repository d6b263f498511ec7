#pragma once
// The vehicle settings asset ("Settings") and its static accessor B: the unit
// of speeds and distances, the vehicle templates, and the player rig templates.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace Tovr {

enum class MeasurementSystem { KM = 0, Mile = 1 };

inline constexpr float kMpsToKmh = 3.6f;
inline constexpr float kMpsToMph = 2.2369363f;

namespace GameBalance {

struct GameSettings {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    std::vector<std::string> AvailableVehicles;  // template resource paths
    void Fields(engine::FieldList& field) {
        field("EnumMeasurementSystem", EnumMeasurementSystem);
        field("AvailableVehicles", AvailableVehicles);
    }
};

}  // namespace GameBalance

/// Templates of the player rig (standard and phone) and of the older ground lookup.
struct ResourcesSettings {
    std::string PlayerController;
    std::string MobilePlayerController;
    std::string DefaultGroundDetection;
    void Fields(engine::FieldList& field) {
        field("PlayerController", PlayerController);
        field("MobilePlayerController", MobilePlayerController);
        field("DefaultGroundDetection", DefaultGroundDetection);
    }
};

namespace GameBalance {

class Settings : public engine::Asset {
public:
    GameBalance::GameSettings GameSettings;
    Tovr::ResourcesSettings ResourcesSettings;
    void Fields(engine::FieldList& field) override {
        field("GameSettings", GameSettings);
        field("ResourcesSettings", ResourcesSettings);
    }
};

}  // namespace GameBalance

/// Loads "Settings" on first use and keeps it; built-in defaults, with the
/// reason logged, when it cannot be loaded. Changes (the units setting) live
/// in the loaded asset, not in the file.
class B {
public:
    static GameBalance::Settings& Settings();
    static GameBalance::GameSettings& GameSettings() { return Settings().GameSettings; }
    static Tovr::ResourcesSettings& ResourcesSettings() { return Settings().ResourcesSettings; }
    /// Speed in metres per second in the chosen unit (km/h or mph).
    static float SpeedInUnit(float metresPerSecond);
};

struct ActionExtentions {
    static void SafeInvoke(const std::function<void()>& action) {
        if (action) action();
    }
};

}  // namespace Tovr
