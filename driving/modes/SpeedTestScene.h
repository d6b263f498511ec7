#pragma once
// A developer's proving run in the speed-test scene: it times the player's
// car from the moment the throttle goes down, logging the time at every 50 of
// speed, when the engine's speed limit is passed and at 60, 160, 250 and 402
// metres from the start. Its buttons add and pick a car, buy an upgrade level
// and restart the scene.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "vehicle/upgrade/UpgradeController.h"

namespace Tovr {
class CarController;
}

class SpeedTestScene : public engine::Component {
public:
    static constexpr float ERROR = 0.25f;  // of speed, around each multiple of 50

    int newCarId = 0;
    Upgrade::UpgradeType upgradeType = Upgrade::UpgradeType::Engine;
    int newUpgradeLevel = 0;

    void Fields(engine::FieldList& field) override {
        field("newCarId", newCarId);
        field("upgradeType", upgradeType);
        field("newUpgradeLevel", newUpgradeLevel);
    }

    void AddCar();
    void UpgradeCar();
    void Restart();
    float Magnitude() const { return _magnitude; }

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    float Since() const;

    engine::Handle<Tovr::CarController> _currentCar;
    float _startTime = 0.0f;
    bool _state = false;
    bool _speedLimitState = false;
    float _magnitude = 0.0f;
    glm::vec3 _startPos{0.0f};
};
